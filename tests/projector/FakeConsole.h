/*
 * Gives the engine's tests a console and settings without a real user interface. A test sets plain
 * public fields, the engine reads them through the overridden queries, and what the engine asks
 * for ends up in counters, in fields or as text in one log whose order can be compared.
 * FixedVerseLook answers with whatever look the test last stored. TestOptions builds a new
 * settings object on each call, so a test can change its own before it creates an engine.
 */
#pragma once

#include "projector/PreviewBox.h"
#include "projector/ProjectorConsole.h"
#include "projector/SongInfoLook.h"
#include "projector/VerseLookSource.h"
#include "settings/clsOptions.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

// A console that records what the engine tells it. It has a mini view only
// when a test gives it one (WithMiniView); the engine keeps the mini view's
// sketch in its scene (clsProjector::MiniView()).
class FakeConsole : public ProjectorConsole {
public:
    // Only the exact text "On" counts as toggled on; "Off", another spelling or an empty caption
    // all read as off.
    QString toggleCaption = QStringLiteral("On");
    int miniViewChanges = 0;
    bool rs232 = false;
    bool disableTransitions = false;
    bool songInfoShown = false;

    bool RS232FreezeTicked() const override { return rs232; }
    bool DisableTransitionsTicked() const override { return disableTransitions; }
    bool SongInfoShown() const override { return songInfoShown; }
    void SetSongInfoShown(bool shown) override { songInfoShown = shown; }

    // A default QSize is invalid (-1 x -1), which is how the console says it has no mini view
    // until WithMiniView sets a size.
    QSize miniSize;
    bool slideshow = false;
    bool playMacro = false;
    bool playInPrimary = false;
    QList<Button> enabled;
    int queueCount = 0;
    int queueSelected = 0;
    QColor nextSubBackColor;
    // What the console was asked to do, in order.
    QStringList log;
    // Runs after the press is in the log, so entries the callback causes follow the button's own.
    // It may stay empty: PressButton tests it first, since calling an empty std::function throws.
    std::function<void(Button)> onPress;

    FakeConsole& WithMiniView(int width = 320, int height = 240) {
        miniSize = QSize(width, height);
        return *this;
    }

    bool ProjectorWindowToggledOn() const override { return toggleCaption == QStringLiteral("On"); }
    QSize MiniViewSize() const override { return miniSize; }
    // Leaves no entry in the log, so a test can compare the whole log without counting repaints.
    void PictureChanged(const QRegion&, bool) override {}
    void MiniViewChanged() override { ++miniViewChanges; }
    bool SlideshowModeTicked() const override { return slideshow; }
    bool PlayMacroTicked() const override { return playMacro; }
    bool PlayInPrimaryTicked() const override { return playInPrimary; }
    bool ButtonEnabled(Button b) const override { return enabled.contains(b); }
    void PressButton(Button b) override {
        log << ButtonName(b);
        if (onPress)
            onPress(b);
    }
    int QueueItemCount() const override { return queueCount; }
    int QueueSelectedIndex() const override { return queueSelected; }
    void OpenSelectedQueueItem() override { log << QStringLiteral("OpenQueueItem"); }
    void ShowLogo() override { log << QStringLiteral("ShowLogo"); }
    // The key is logged as its decimal Qt code, so Escape reads "ConsoleKey 16777216"; the
    // modifiers are dropped.
    void PassKey(int key, Qt::KeyboardModifiers) override {
        log << QStringLiteral("ConsoleKey %1").arg(key);
    }
    // Changes the answer of SlideshowModeTicked as well as the log. The bool is formatted as a
    // number: true gives "Slideshow 1".
    void SetSlideshowModeTicked(bool ticked) override {
        slideshow = ticked;
        log << QStringLiteral("Slideshow %1").arg(ticked);
    }
    void StopNextSubTimer() override { log << QStringLiteral("StopTimer"); }
    void ShowConsole() override { log << QStringLiteral("ShowConsole"); }
    void SetNextSubBackColor(const QColor& color) override { nextSubBackColor = color; }
    void SampleShown() override { log << QStringLiteral("SampleShown"); }
    bool SlideshowSavedTopDown() const override { return savedTopDown; }
    bool savedTopDown = false;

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
        // Reached only by a value outside the enumerators listed above; PressButton would then log
        // an empty string. Leaving out a default label lets the compiler warn when a new button
        // has no name here.
        return {};
    }
};

// The verse display options as a test sets them.
class FixedVerseLook : public VerseLookSource {
public:
    VerseLook look;
    VerseLook CurrentVerseLook() const override { return look; }
};

// A settings object with the look the engine's tests start from: four lines
// a screen and at least two, the projector on monitor 2, bold Arial at 30
// points, no background picture, a fixed text size.
inline std::unique_ptr<clsOptions> TestOptions() {
    auto o = std::make_unique<clsOptions>();
    o->Set(&ProjectorLook::PreferredMaxLines, 4);
    o->Set(&ProjectorLook::PreferredMinLines, 2);
    o->Set(&ProjectorLook::TopDown, false);
    o->Set(&ProjectorLook::ProjectorDisplay, 2);
    o->Look.ProjectorTitleAuthorFrame = QStringLiteral("Box");
    o->Set(&ProjectorLook::ProjectorBackgroundImageFileName, QStringLiteral("None"));
    o->Set(&ProjectorLook::UseBackgroundImage, false);
    o->Set(&ProjectorLook::DefaultFontName, QStringLiteral("Arial"));
    o->Set(&ProjectorLook::DefaultFontBold, true);
    o->Look.DefaultFontItalic = false;
    o->Set(&ProjectorLook::PreferredFontSize, 30);
    o->AdjustedFontSizeToScreenRes = false;
    return o;
}
