#pragma once

#include "projector/PreviewBox.h"
#include "projector/ProjectorConsole.h"
#include "projector/ProjectorSettings.h"

#include <QStringList>
#include <functional>
#include <memory>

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
    qint16 adjustedSize = 36;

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
    void SetPreferredFontSize(qint32 size) override { fontSize = size; }
    bool AdjustedFontSizeToScreenRes() const override { return adjusted; }
    qint16 AdjustFontSizeForProjectorRes() const override { return adjustedSize; }

    ProjectorLook look;
    bool showSongInfoInMini = false;
    QString transitionCurrent;
    QString transitionClearAll;
    QString transitionClearWords;
    qint32 showImageBackgroundColor = 0;
    bool useWindowsDefaults = true;
    qint32 buttonBackgroundColor = 0xC0C0C0;
    bool mouseOnly = true;
    bool projectorChanged = false;
    QString iconFileName;
    qint32 iconIndex = 0;

    // The look, with the values the engine also reads one by one.
    ProjectorLook Look() const override {
        ProjectorLook l = look;
        l.PreferredMaxLines = maxLines;
        l.PreferredMinLines = minLines;
        l.TopDown = topDown;
        l.ProjectorDisplay = projectorDisplay;
        l.ProjectorTitleAuthorFrame = titleAuthorFrame;
        l.ProjectorBackgroundImageFileName = backgroundFile;
        l.UseBackgroundImage = useBackground;
        l.DefaultFontName = fontName;
        l.DefaultFontBold = fontBold;
        l.DefaultFontItalic = fontItalic;
        l.PreferredFontSize = fontSize;
        return l;
    }
    bool ShowSongInfoInMini() const override { return showSongInfoInMini; }
    QString TransitionCurrent() const override { return transitionCurrent; }
    QString TransitionClearAll() const override { return transitionClearAll; }
    QString TransitionClearWords() const override { return transitionClearWords; }
    qint32 ShowImageBackgroundColor() const override { return showImageBackgroundColor; }
    bool UseWindowsDefaults() const override { return useWindowsDefaults; }
    qint32 ButtonBackgroundColor() const override { return buttonBackgroundColor; }
    void SetMouseOnly(bool value) override { mouseOnly = value; }
    bool ProjectorChanged() const override { return projectorChanged; }
    void SetProjectorChanged(bool value) override { projectorChanged = value; }
    QString IconFileName() const override { return iconFileName; }
    qint32 IconIndex() const override { return iconIndex; }
};

// A console that records what the engine tells it. It has a mini view only
// when a test gives it one (WithMiniView).
class FakeConsole : public ProjectorConsole {
public:
    QString toggleCaption = QStringLiteral("On");
    int miniViewChanges = 0;
    bool messageLabelVisible = false;
    bool songChanged = true;
    bool pictureBoxDirty = true;

    std::unique_ptr<PreviewBox> mini;
    bool rs232 = false;
    bool disableTransitions = false;
    bool slideshow = false;
    bool playMacro = false;
    bool playInPrimary = false;
    QList<Button> enabled;
    int queueCount = 0;
    int queueSelected = 0;
    QString imageFile;
    bool songInfoShown = false;
    QColor nextSubBackColor;
    // What the console was asked to do, in order.
    QStringList log;
    std::function<void(Button)> onPress;

    FakeConsole& WithMiniView(int width = 320, int height = 240) {
        mini = std::make_unique<PreviewBox>(PreviewBox::Role::MiniView, width, height);
        return *this;
    }

    QString ProjWindowToggleCaption() const override { return toggleCaption; }
    void MiniViewChanged() override { ++miniViewChanges; }
    void SetMessageLabelVisible(bool visible) override { messageLabelVisible = visible; }
    void SetSongChanged(bool changed) override { songChanged = changed; }
    void SetPictureBoxDirty(bool dirty) override { pictureBoxDirty = dirty; }

    bool RS232FreezeTicked() const override { return rs232; }
    bool DisableTransitionsTicked() const override { return disableTransitions; }
    bool SlideshowModeTicked() const override { return slideshow; }
    bool PlayMacroTicked() const override { return playMacro; }
    bool PlayInPrimaryTicked() const override { return playInPrimary; }
    bool ButtonEnabled(Button b) const override { return enabled.contains(b); }
    void PressButton(Button b) override {
        log << ButtonName(b);
        if (onPress)
            onPress(b);
    }
    bool SongInfoShown() const override { return songInfoShown; }
    void SetSongInfoShown(bool shown) override { songInfoShown = shown; }
    PreviewBox* MiniView() override { return mini.get(); }
    QString ShowingImageFileName() const override { return imageFile; }
    int QueueItemCount() const override { return queueCount; }
    int QueueSelectedIndex() const override { return queueSelected; }
    void lstQueList_DBLClick() override { log << QStringLiteral("OpenQueueItem"); }
    void mnuShowCross_Click() override { log << QStringLiteral("ShowLogo"); }
    void Form_KeyDown(int key, Qt::KeyboardModifiers) override {
        log << QStringLiteral("ConsoleKey %1").arg(key);
    }
    void SetSlideshowModeTicked(bool ticked) override {
        slideshow = ticked;
        log << QStringLiteral("Slideshow %1").arg(ticked);
    }
    void StopNextSubTimer() override { log << QStringLiteral("StopTimer"); }
    void ShowConsole() override { log << QStringLiteral("ShowConsole"); }
    void SetNextSubBackColor(const QColor& color) override { nextSubBackColor = color; }

    static QString ButtonName(Button b) {
        switch (b) {
        case Button::NextSub:
            return QStringLiteral("NextSub");
        case Button::PrevSub:
            return QStringLiteral("PrevSub");
        case Button::NextFull:
            return QStringLiteral("NextFull");
        case Button::PrevFull:
            return QStringLiteral("PrevFull");
        case Button::NextQue:
            return QStringLiteral("NextQue");
        case Button::PrevQue:
            return QStringLiteral("PrevQue");
        case Button::Clear:
            return QStringLiteral("Clear");
        case Button::ClearWords:
            return QStringLiteral("ClearWords");
        }
        return {};
    }
};
