#pragma once

#include "projector/ProjectorConsole.h"
#include "projector/SongInfoLook.h"
#include "settings/clsOptions.h"

#include <QColor>
#include <QList>
#include <memory>

// A console that records what the engine tells it.
class FakeConsole : public ProjectorConsole {
public:
    QString toggleCaption = QStringLiteral("On");
    int miniViewChanges = 0;
    bool messageLabelVisible = false;
    bool songChanged = true;
    bool pictureBoxDirty = true;
    SongInfoFields song;
    bool rs232 = false;
    bool disableTransitions = false;
    bool songInfoShown = false;
    QColor messageFore, messageBack;
    QList<SongInfoCaptions> miniViewLines;

    QString SongName() const override { return song.SongName; }
    QString SongNumber() const override { return song.SongNumber; }
    QString SongKey() const override { return song.SongKey; }
    QString Author() const override { return song.Author; }
    QString Date() const override { return song.Date; }
    QString Publisher() const override { return song.Publisher; }
    bool RS232FreezeTicked() const override { return rs232; }
    bool DisableTransitionsTicked() const override { return disableTransitions; }
    bool SongInfoShown() const override { return songInfoShown; }
    void SetSongInfoShown(bool shown) override { songInfoShown = shown; }
    void SetMessageLabelColors(const QColor& fore, const QColor& back) override {
        messageFore = fore;
        messageBack = back;
    }
    void ShowSongInfoInMiniView(const SongInfoLook&, const SongInfoCaptions& lines) override {
        miniViewLines.append(lines);
    }

    QString ProjWindowToggleCaption() const override { return toggleCaption; }
    void MiniViewChanged() override { ++miniViewChanges; }
    void SetMessageLabelVisible(bool visible) override { messageLabelVisible = visible; }
    void SetSongChanged(bool changed) override { songChanged = changed; }
    void SetPictureBoxDirty(bool dirty) override { pictureBoxDirty = dirty; }
};

// A settings object with the look the engine's tests start from: four lines
// a screen and at least two, the projector on monitor 2, bold Arial at 30
// points, no background picture, a fixed text size.
inline std::unique_ptr<clsOptions> TestOptions() {
    auto o = std::make_unique<clsOptions>();
    o->SetPreferredMaxLines(4);
    o->SetPreferredMinLines(2);
    o->SetTopDown(false);
    o->SetProjectorDisplay(2);
    o->SetProjectorTitleAuthorFrame(QStringLiteral("Box"));
    o->SetProjectorBackgroundImageFileName(QStringLiteral("None"));
    o->SetUseBackgroundImage(false);
    o->SetDefaultFontName(QStringLiteral("Arial"));
    o->SetDefaultFontBold(true);
    o->SetDefaultFontItalic(false);
    o->SetPreferredFontSize(30);
    o->SetAdjustedFontSizeToScreenRes(false);
    return o;
}
