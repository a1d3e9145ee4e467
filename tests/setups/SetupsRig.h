#pragma once

#include "core/SetupsLiveControls.h"
#include "core/SongProjectorSetup.h"
#include "setups/ProjectorSetups.h"
#include "setups/ProjectorSetupsView.h"
#include "tests/projector/ProjectorRig.h"
#include "tests/support/EndedShows.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QMap>

// What the setups window would show, for tests that drive the controller.
class FakeSetupsView : public ProjectorSetupsView {
public:
    QString caption;
    int shown = 0;
    int unloads = 0;
    int fontsClosed = 0;
    void ShowRecord(const ProjectorSetups&) override { ++shown; }
    void ShowCaption(const QString& text) override { caption = text; }
    QWidget* DialogOwner() override { return nullptr; }
    void TakeFocus() override {}
    void CloseFonts() override { ++fontsClosed; }
    void Unload() override { ++unloads; }
};

// A console with a song of its own setup file and five buttons: what the
// setups read of its song and take of its controls.
class FakeSetupsConsole : public SongProjectorSetup, public SetupsLiveControls {
public:
    bool songSelected = false;
    QString setupFile;
    QString useDefault;
    bool liveControls = true;
    QMap<LiveButton, bool> buttons{{LiveButton::Freeze, true},
                                   {LiveButton::PrevSub, true},
                                   {LiveButton::PrevFull, true},
                                   {LiveButton::NextSub, true},
                                   {LiveButton::NextFull, true}};
    FakeSetupsConsole() = default;
    FakeSetupsConsole(const FakeSetupsConsole&) = delete;
    FakeSetupsConsole& operator=(const FakeSetupsConsole&) = delete;

    bool SongSelected() const override { return songSelected; }
    QString SongSetupFile() const override { return setupFile; }
    QString SongUseDefaultSetup() const override { return useDefault; }
    void SetLiveControlsEnabled(bool enabled) override { liveControls = enabled; }
    bool ButtonEnabled(LiveButton button) const override { return buttons.value(button); }
    void SetButtonEnabled(LiveButton button, bool enabled) override { buttons[button] = enabled; }
    void FocusConsole() override {}
};

// The setups controller over an engine on a second monitor of 640 x 480, a
// program folder of the test's own and a scripted prompter.
struct SetupsRig {
    TestHome home;
    ScriptedPrompter prompter;
    ProjectorRig rig;
    FakeSetupsView view;
    FakeSetupsConsole console;
    // The slide windows: each open show the setups ended, with the
    // projector's monitor at that moment.
    EndedShows<int> slides{[this] { return rig.p().ProjectorMonitorNumber(); }};
    ProjectorSetups setups{rig.o(), rig.p(), view, slides, console, console};

    explicit SetupsRig(int width = 640, int height = 480) : rig(width, height) {}

    clsOptions& o() { return rig.o(); }
    clsProjector& p() { return rig.p(); }
    ProjectorLookRecord& r() { return setups.Record; }
    // The window opened as the console opens it, in a mode.
    void Open(ProjectorSetups::SetupsMode mode = ProjectorSetups::SetupsMode::DefaultSetup) {
        // The current profile is what the first activation reads.
        o().SaveProjector(home.File(QStringLiteral("Curproj.dat")), false);
        setups.Mode = mode;
        setups.ProjectorOptionsReloadFile = home.File(QStringLiteral("Curproj.dat"));
        setups.FirstActivate = true;
        setups.Load();
        setups.Form_Activate();
    }
    // The window opened over a song page, the console with its mini view:
    // the mini view as it then shows the page.
    QImage OpenOverASongPage() {
        rig.console.WithMiniView(320, 240);
        rig.Show(QStringLiteral("Amazing grace\r\nHow sweet the sound"));
        Open();
        return p().MiniView()->Image().copy();
    }
    // The same over a blank projector, the mini view showing song
    // information lines when there are some: the mini view as it then shows
    // the projector.
    QImage OpenOverABlankProjector() {
        o().Misc.ShowSongInfoInMini = true;
        for (qint32 ProjectorLook::*fore :
             {&ProjectorLook::SongNameForeColor, &ProjectorLook::AuthorForeColor,
              &ProjectorLook::CopyrightForeColor})
            o().Set(fore, 0xFFFFFF);
        rig.console.WithMiniView(320, 240);
        rig.Hand();
        p().Clear(true);
        Open();
        return p().MiniView()->Image().copy();
    }
};
