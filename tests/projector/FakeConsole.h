#pragma once

#include "projector/ProjectorConsole.h"
#include "settings/clsOptions.h"

#include <memory>

// A console that records what the engine tells it.
class FakeConsole : public ProjectorConsole {
public:
    QString toggleCaption = QStringLiteral("On");
    int miniViewChanges = 0;
    bool messageLabelVisible = false;
    bool songChanged = true;
    bool pictureBoxDirty = true;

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
