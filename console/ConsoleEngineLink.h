#pragma once

#include "core/LinkedConsole.h"
#include "projector/ProjectorConsole.h"
#include "projector/ProjectorShowing.h"
#include "settings/SlideshowModeSource.h"
#include "settings/clsOptions.h"

#include <QMetaObject>
#include <QPointer>
#include <functional>

class ConsoleHandlers;
class ConsoleModes;
class ConsolePictures;
class ConsoleView;
class CurrentSongSteps;
class EngineSource;
class MacroPlayer;
class MacroRecorder;
class MacroTape;
class PagesAhead;
class PartShowing;
class ProjectorCommands;
class ProjectorLaunching;
class ShowingMarks;
class SlideshowControl;
class SlideshowModeSteps;
class SongLoading;
class SongPosition;
class SoundCommands;
class TransitionPickers;
class clsProjector;

// What the console is to the layers below it: the projector engine's
// console (the current song's fields, the mode ticks, the window toggle,
// what the engine reports back, the mini view), the slideshow mode source
// of the settings, and the links of the windows below (LinkedConsole: the
// song editor's, the queue list editor's, the verse and message windows',
// the media windows', the macro-playing state). It registers itself with
// the engine and the settings while it lives; the program attaches the
// windows' relays to it. The projector window's keys
// and mouse press the console's own buttons through it. It reads and sets
// the console's values and its view and runs the console's handlers and
// helpers, never the window. The console's own marks of what the projector
// did (the song changed since the last screen, the mini view holding a setup
// preview, the song information shown) follow the value the engine
// publishes.
class ConsoleEngineLink : public ProjectorConsole,
                          public SlideshowModeSource,
                          public LinkedConsole {
public:
    // What of the console the link reads, sets and runs: its values, the
    // helpers whose steps the layers below ask for, and its small interfaces
    // (the engine, its handlers, the part steps' queue place, the current
    // song's steps, the launches).
    struct Reach {
        ConsoleView& View;
        ConsoleModes& Modes;
        SongPosition& Position;
        ShowingMarks& Marks;
        MacroTape& Tape;
        EngineSource& Engine;
        ConsoleHandlers& Handlers;
        PartShowing& Showing;
        CurrentSongSteps& SongSteps;
        ProjectorLaunching& Launching;
        ProjectorCommands& Commands;
        SlideshowControl& Slideshow;
        SlideshowModeSteps& SlideshowMode;
        SongLoading& Loading;
        SoundCommands& Sounds;
        ConsolePictures& Pictures;
        MacroRecorder& Recorder;
        MacroPlayer& Player;
        TransitionPickers& Pickers;
        PagesAhead& Pages;
    };

    explicit ConsoleEngineLink(const Reach& console);
    ~ConsoleEngineLink() override;
    ConsoleEngineLink(const ConsoleEngineLink&) = delete;
    ConsoleEngineLink& operator=(const ConsoleEngineLink&) = delete;

    // Registers with the engine the console drives and follows what it
    // shows, in place of the engine it drove before.
    void Attach(clsProjector& engine);
    // Runs first as the link goes, so that whoever forwards to it lets go.
    void WhenGone(std::function<void()> gone) { m_gone = std::move(gone); }

    bool RS232FreezeTicked() const override;
    bool DisableTransitionsTicked() const override;
    bool SlideshowModeTicked() const override;
    bool PlayMacroTicked() const override;
    bool PlayInPrimaryTicked() const override;
    bool ProjectorWindowToggledOn() const override;

    bool ButtonEnabled(Button button) const override;
    void PressButton(Button button) override;
    int QueueItemCount() const override;
    int QueueSelectedIndex() const override;
    void OpenSelectedQueueItem() override;
    void ShowLogo() override;
    void PassKey(int key, Qt::KeyboardModifiers modifiers) override;
    void SetSlideshowModeTicked(bool ticked) override;
    void StopNextSubTimer() override;
    void ShowConsole() override;
    void SetNextSubBackColor(const QColor& color) override;
    void SampleShown() override;
    bool SlideshowSavedTopDown() const override;

    // The queue list editor's previews: the sound clips play; the launches
    // come with their own subsystems and say so.
    void StopPlayback() override;
    void PlaySound(const QString& path) override;
    void LaunchOtherProjDisplay(const QString& path, QWidget* owner) override;
    void LaunchPPTProjDisplay(const QString& path, QWidget* owner) override;
    void SlideResAutoDetect() override;

    bool SongInfoShown() const override;
    void SetSongInfoShown(bool shown) override;
    void SetMessageLabelVisible(bool visible);

    QSize MiniViewSize() const override;
    void PictureChanged(const QRegion&, bool) override {}
    void MiniViewChanged() override;

    bool IsMacroPlaying() const override { return PlayMacroTicked(); }
    bool SlideshowModeOn() const override { return SlideshowModeTicked(); }

    bool MacroPause() const override;
    void SetMacroPause(bool pause) override;
    bool MacroPaused() const override;
    void ResumeMacro() override;
    void ResetFromSingleEdit(qint64 recordId) override;

    qint32 DoColor(const QString& Title, qint32 InitColor) override;
    void MacroRecord(const QString& event, const QString& fileName) override;
    void mnuBibleTransition_Click() override;

    // What projecting from the verse window does to the console.
    void ClearCurrentSong() override;
    void SetDisplayedText(const QString& text) override;
    QString CurrentSongTransition() const override;
    void NewTextShown(bool LastPiece) override;
    void ResetTextBoxColors() override;
    // The video panel and the Flash window.
    bool SlideshowMode() const override { return SlideshowModeTicked(); }
    void Form_KeyDown(int& KeyCode, int Shift) override;
    bool ConsoleVisible() const override;
    void FocusConsole() override;
    void MiniViewClean() override;

private:
    void FollowShowing(const ProjectorShowing& now);

    Reach m_console;
    ProjectorShowing m_before;
    QMetaObject::Connection m_following;
    QPointer<clsOptions> m_options;
    std::function<void()> m_gone;
};
