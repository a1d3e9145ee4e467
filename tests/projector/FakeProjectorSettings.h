/*
 * Feeds the engine settings and a console made of plain fields, so a test arranges a case by
 * assigning members and reads back what the engine changed. The settings class answers single
 * questions straight from its fields and builds the whole look on request, laying seven of those
 * fields over a stored base look. The console class returns the song's details from one record and
 * keeps the last state the engine set. It has the same name as the console in FakeConsole.h, so a
 * source file can include just one of the two headers.
 */
#pragma once

#include "projector/ProjectorConsole.h"

#include "projector/ProjectorSettings.h"
#include "projector/SongInfoLook.h"
#include <QList>

// Settings as plain values for the engine's tests.
class FakeProjectorSettings : public ProjectorSettings {
public:
    qint16 maxLines = 4;
    qint16 minLines = 2;
    bool topDown = false;
    qint16 projectorDisplay = 2;
    QString titleAuthorFrame = QStringLiteral("Box");
    QString backgroundFile = QStringLiteral("None");
    bool useBackground = false;
    QString fontName = QStringLiteral("Arial");
    bool fontBold = true;
    bool fontItalic = false;
    qint32 fontSize = 30;
    bool adjusted = false;
    // Returned whether or not adjusted is set, since the two are independent here. 36 differs from
    // the plain 30, so a test can tell which size was used.
    qint16 adjustedSize = 36;
    // The rest of the look; the fields above take precedence.
    ProjectorLook look = [] {
        // SetTailDefaults runs first so that the assignments after it have the last word. The
        // lambda is called on the spot, once for each settings object.
        ProjectorLook l;
        l.SetTailDefaults();
        l.DefaultForeColor = 0xFFFFFF;
        l.DoubleSpace = QStringLiteral("False");
        l.Shade = QStringLiteral("None");
        l.VerticalCentered = QStringLiteral("True");
        return l;
    }();
    QString transitionCurrent;
    bool transitionsEnabled = true;
    QString ccliNumber;
    bool showNumber = false;
    bool showKey = false;
    bool showSongInfoInMini = false;

    qint16 PreferredMaxLines() const override { return maxLines; }
    qint16 PreferredMinLines() const override { return minLines; }
    bool TopDown() const override { return topDown; }
    qint16 ProjectorDisplay() const override { return projectorDisplay; }
    QString ProjectorTitleAuthorFrame() const override { return titleAuthorFrame; }
    QString ProjectorBackgroundImageFileName() const override { return backgroundFile; }
    bool UseBackgroundImage() const override { return useBackground; }
    QString DefaultFontName() const override { return fontName; }
    bool DefaultFontBold() const override { return fontBold; }
    bool DefaultFontItalic() const override { return fontItalic; }
    qint32 PreferredFontSize() const override { return fontSize; }
    // Writes the field that both getters read: after SetPreferredFontSize(24), PreferredFontSize()
    // and the next Look() report 24, while a look fetched earlier keeps its old size.
    void SetPreferredFontSize(qint32 size) override { fontSize = size; }
    bool AdjustedFontSizeToScreenRes() const override { return adjusted; }
    qint16 AdjustFontSizeForProjectorRes() const override { return adjustedSize; }
    ProjectorLook Look() const override {
        // Works on a copy, so look itself stays as the test set it. A font name put into look is
        // overwritten by fontName. The line limits, topDown and projectorDisplay are not carried
        // over; the result has those as look holds them.
        ProjectorLook l = look;
        l.ProjectorTitleAuthorFrame = titleAuthorFrame;
        l.ProjectorBackgroundImageFileName = backgroundFile;
        l.UseBackgroundImage = useBackground;
        l.DefaultFontName = fontName;
        l.DefaultFontBold = fontBold;
        l.DefaultFontItalic = fontItalic;
        l.PreferredFontSize = fontSize;
        return l;
    }
    QString TransitionCurrent() const override { return transitionCurrent; }
    bool TransitionsEnabled() const override { return transitionsEnabled; }
    QString CCLINumber() const override { return ccliNumber; }
    bool ShowNumber() const override { return showNumber; }
    bool ShowKey() const override { return showKey; }
    bool ShowSongInfoInMini() const override { return showSongInfoInMini; }
};

// A console that records what the engine tells it.
class FakeConsole : public ProjectorConsole {
public:
    QString toggleCaption = QStringLiteral("On");
    int miniViewChanges = 0;
    bool messageLabelVisible = false;
    // Starts true, as pictureBoxDirty does, so that a call with false leaves a visible mark;
    // messageLabelVisible starts false for the opposite case.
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
    // Each call adds one entry, so the list's size is the number of calls; the look that comes
    // with the captions is not kept.
    void ShowSongInfoInMiniView(const SongInfoLook&, const SongInfoCaptions& lines) override {
        miniViewLines.append(lines);
    }

    QString ProjWindowToggleCaption() const override { return toggleCaption; }
    void MiniViewChanged() override { ++miniViewChanges; }
    void SetMessageLabelVisible(bool visible) override { messageLabelVisible = visible; }
    void SetSongChanged(bool changed) override { songChanged = changed; }
    void SetPictureBoxDirty(bool dirty) override { pictureBoxDirty = dirty; }
};
