#pragma once

#include "console/ConsoleActivity.h"
#include "console/ConsoleData.h"
#include "console/ConsoleFocus.h"
#include "console/ConsoleHandlers.h"
#include "console/ConsoleLiveControls.h"
#include "console/ConsoleModes.h"
#include "console/ConsoleQueueList.h"
#include "console/ConsoleSong.h"
#include "console/ConsoleSongList.h"
#include "console/ConsoleView.h"
#include "console/CurrentSongProjectorSetup.h"
#include "console/CurrentSongSteps.h"
#include "console/EngineSource.h"
#include "console/MacroTape.h"
#include "console/MiniViewRefresh.h"
#include "console/PartBoxScrolling.h"
#include "console/PartNavigation.h"
#include "console/PartShowing.h"
#include "console/ProjectorLaunching.h"
#include "console/QueueItemOpening.h"
#include "console/QueuePlace.h"
#include "console/ShowInfoTick.h"
#include "console/ShowingMarks.h"
#include "console/SongPosition.h"
#include "console/SongReloading.h"
#include "console/UsageTracking.h"
#include "core/SearchedSongReceiver.h"
#include "core/WindowLinksSet.h"
#include "projector/ProjectionRequest.h"
#include "projector/clsProjector.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class ConsoleEngineLink;
class ConsoleKeyboard;
class FlashClosing;
class FullPartSteps;
class MacroRecorder;
class PagesAhead;
class MacroPlayer;
class ConsoleMacroActions;
class ConsolePictures;
class SongChoices;
class SoundCommands;
class MediaCommands;
class FlashFreezeMode;
class SongFileCommands;
class SetupsCommands;
class ConsoleNotes;
class ConsoleMenus;
class MiniViewCommands;
class TransitionPickers;
class SlideshowModeSteps;
class SlideshowControl;
class ProjectorCommands;
class ProjectorLaunch;
class ForegroundWindows;
class QWidget;
class QueueItemSteps;
class QueueListSteps;
class SongLoading;
class SongRecord;

// The live console's controller: it owns what the console keeps, each part
// a value of its own with private fields and its change listeners (the modes,
// the macro tape, the current song and its position, its show-info tick, the
// steps under way, the focus tags, the usage tracking, the marks of what its
// outputs show; the song and queue lists, the song file connection), and the
// helpers that run the console's steps against the live output and a
// ConsoleView. Every helper is built here, in dependency order, from exactly
// the values it reads and changes and the console's small interfaces for the
// steps it takes (the engine, launches, reloading the song, the mini view,
// opening a queue item, the window's own handlers, the part boxes, the
// current song's steps, showing a part); a helper made after its user comes
// to it as a function. None of them sees this class.
// Its step names are the window's handler names; the window calls them, and
// reaches a helper's own handlers through the accessors below, as do the
// tests and the benchmarks. The prompter asks the questions.
class LiveConsole : public EngineSource,
                    public ProjectorLaunching,
                    public SongReloading,
                    public MiniViewRefresh,
                    public ConsoleHandlers,
                    public PartBoxScrolling,
                    public CurrentSongSteps,
                    public PartShowing,
                    public SearchedSongReceiver {
public:
    // links: the other windows the console's steps open and tell.
    LiveConsole(ConsoleView& view, const WindowLinksSet& links);
    ~LiveConsole() override;
    LiveConsole(const LiveConsole&) = delete;
    LiveConsole& operator=(const LiveConsole&) = delete;

    ConsoleView& View() const { return m_view; }
    // The other windows the console's steps open and tell.
    const WindowLinksSet& Links() const { return m_links; }

    // ---------------------------------------------- state
    // The songs the song list shows, in its order.
    ConsoleSongList& SongList() { return m_songList; }
    const ConsoleSongList& SongList() const { return m_songList; }
    // The items the queue list shows.
    ConsoleQueueList& QueueList() { return m_queueListItems; }
    const ConsoleQueueList& QueueList() const { return m_queueListItems; }
    // The console's connection to its song file.
    ConsoleData& Data1() { return m_data1; }
    const ConsoleData& Data1() const { return m_data1; }
    // What the console's Flash movie, mini view and projected picture show.
    ShowingMarks& Marks() { return m_marks; }
    const ShowingMarks& Marks() const { return m_marks; }

    // The mode ticks of the menus; the menu shows each a step sets.
    ConsoleModes& Modes() { return m_modes; }
    const ConsoleModes& Modes() const { return m_modes; }
    // The activation and play-order steps under way, and the queue file
    // waiting for them.
    ConsoleActivity& Activity() { return m_activity; }
    const ConsoleActivity& Activity() const { return m_activity; }
    // The tracking of the songs' use, and where a use is written.
    UsageTracking& Usage() { return m_usage; }
    const UsageTracking& Usage() const { return m_usage; }
    // Which controls have the focus, as their focus events mark them.
    ConsoleFocus& GotFocus() { return m_focus; }
    const ConsoleFocus& GotFocus() const { return m_focus; }
    // The current song and where the operator stands in it.
    SongPosition& Position() { return m_position; }
    const SongPosition& Position() const { return m_position; }
    // The current song's own projector setup, as the setups window reads it.
    SongProjectorSetup& SongSetup() { return m_songSetup; }
    // The live controls and the focus the setups window takes while it is
    // open and gives back.
    SetupsLiveControls& LiveControls() { return m_liveControls; }
    // The ticked show-info entry of the "Current song" menu, which the menu
    // draws.
    ShowInfoTick& ShowInfo() { return m_showInfo; }
    const ShowInfoTick& ShowInfo() const { return m_showInfo; }
    // The macro buffer that recording fills and playback reads.
    MacroTape& Tape() { return m_tape; }
    const MacroTape& Tape() const { return m_tape; }

    // ---------------------------------------------- engine
    // The projector engine the console drives: the program's one, or the
    // one a benchmark sets up on monitors of its own. Every step reaches the
    // engine through this, so its calls are found by it.
    clsProjector& Engine() const override;
    void UseEngine(clsProjector* engine);
    // Registers the console with the engine and the layers below it.
    void LinkEngine();
    ConsoleEngineLink& Link() const { return *m_link; }
    ProjectorCommands& Commands() const { return *m_commands; }

    // ---------------------------------------------- opening and closing
    // The activation step: with FirstActivate the console opens afresh
    // (unless a macro plays: then the window is activated again later).
    void Form_Activate(bool& FirstActivate);
    void OpenConsole(bool& FirstActivate);
    // Done's own part: the song file connections go and the blink restarts.
    void Done();
    // Hands a queue file to the window, to open once the console is idle.
    void OpenQueueWhenIdle(const QString& path);

    // ---------------------------------------------- song list and song file
    void RestoreMyDataConnections();
    void ReleaseMyDataConnections();
    bool ReturnToCurrentSong();
    void LoadSongList();
    void cboCategories_Click();
    void lstSongList_DBLClick() override;
    // The song the search window chose: the song list back on "All songs"
    // when it shows a category, then that song selected and opened as on a
    // double-click; a song the list does not hold opens nothing.
    void TakeSearchedSong(const QString& recordId);
    void TakeSearchedSong(const QString&, const QString& recordId) override {
        TakeSearchedSong(recordId);
    }
    void ResetFromSingleEdit(qint64 RestoreRecordID);
    void mnuLoadSongList_Click();
    void LoadSongFile(const QString& path);
    void mnuEditCurrentSong_Click();

    // ---------------------------------------------- the current song
    void ClearCurrentSong() override;
    void LoadCurrentSong(const SongRecord& record);
    void ReloadCurrentSong(const SongRecord& record) override;
    void scrStanza_Change(int value);
    void scrRefrain_Change(int value);
    void txtStanza_Click(int Index) override;
    void txtRefrain_Click(int Index) override;
    void RefreshMiniProjector() override;
    void ShowSetupPreview();
    void SetSongCaption(const QString& text) override;
    // The caption with the tracking mark, once the 800 ms timer comes.
    void tmrCCLITimer_Timer();
    // The 200 ms blink of the "Next queue" cue and of the freeze button's
    // caption while the projector is frozen.
    void tmrFlashNextSong_Timer();

    // ---------------------------------------------- navigation
    void cmdNextFull_Click() override;
    void cmdPrevFull_Click() override;
    // The crossings of ">>" and "<<" into the next and the previous queue
    // item. ">>": true when it opened a song, which it goes on into. "<<":
    // for a song, which it goes on into from after its last part, whether
    // the projector was not frozen (the song's step lets go of it when it
    // ends); nothing for any other item.
    bool CrossIntoNextItem();
    std::optional<bool> CrossIntoPreviousItem();
    void cmdNextSub_Click() override;
    void cmdPrevSub_Click() override;
    void cmdNextQue_Click() override;
    void cmdPrevQue_Click() override;
    // Names to the engine the pages the operator is likely to ask for next,
    // so that it composes them ahead: the next and the previous page of the
    // text on the projector, the next and the previous part of the play
    // order, each with the song information as its step would ask for it.
    void ForecastPages();
    bool ShowInfoForPart(const QString& PartLabel, const QString& ShowInfoOn) const override;
    int ScrollPartIntoView(const QString& PartLabel) override;
    bool PartLabelVisible(const QString& PartLabel) const;
    QueuePlace Queue() const override;
    void ResetNavigationButtons() override;
    void ResetPageButtons() override;
    void RestoreNextPageLook() override;
    // The label box i of a row shows at the row's scroll position.
    QString PartLabelAt(SongParts::Row row, int i) const override;

    // ---------------------------------------------- queue list
    void mnuLoadQueList_Click();
    void OpenQueueFile(const QString& path);
    void FillQueueList();
    bool QueueHasSongs() const;
    void lstQueList_DBLClick() override;
    void mnuCloseQue_Click();
    // A queue file waits and the console is idle: the 600 ms timer
    // activates the console afresh and opens it.
    bool QueueWaiting() const;
    void OpenWaitingQueue();
    // The part label the 600 ms timer blinks: the play order's neighbour of
    // the projected part in the direction of the last step; empty before the
    // first part and past either end of the play order.
    QString BlinkingPartLabel() const;

    // ---------------------------------------------- projector commands
    // "I I", "Clear all", "Clear words" and "On"/"Off" (ProjectorCommands).
    void cmdFreeze_Click() override;
    void cmdClear_Click() override;
    // Clear all from a key that acts inside another step's wait: no effect.
    void ClearAtOnce();
    void cmdClearWords_Click() override;
    void cmdProjWindowToggle_Click() override;

    // ---------------------------------------------- small commands
    void mnuCCLINumber_Click();
    void mnuTrackingOn_Click();
    void mnuTrackingOff_Click();
    void mnuCloseFlash_Click();
    void mnuRecordMacro_Click();
    void mnuPlayMacro_Click();
    void lblMessage_Click() override;
    // "Show &message..." and "Spo&ntaneous song text...": the message
    // window, or the verse window for spontaneous text, owned by the console.
    void mnuMessage_Click();
    void mnuSpontaneous_Click();
    // Macro recording (MacroRecorder).
    void MacroRecord(const QString& event, const QString& fileName);
    void Form_KeyDown(int& KeyCode, int Shift) override;
    ConsoleKeyboard& Keyboard() const { return *m_keyboard; }
    MacroRecorder& Recorder() const { return *m_recorder; }
    // Macro playback (MacroPlayer over ConsoleMacroActions).
    MacroPlayer& Player() const { return *m_player; }
    // What the player presses and opens for each event.
    ConsoleMacroActions& PlaybackActions() const { return *m_macroActions; }
    // Shows entry n (from 1) of the play order as ">>" from the entry
    // before it would, without recording "Next full".
    void PlayOrderClickItem(int n) override;

    // ---------------------------------------------- logo and pictures
    // (ConsolePictures)
    void mnuShowCross_Click() override;
    bool ShowPicture(const QString& path);
    qint32 DoColor(const QString& Title, qint32 InitColor);
    ConsolePictures& Pictures() const { return *m_pictures; }
    // The current song's setup file, default setup and show-info choices
    // (SongChoices).
    SongChoices& Choices() const { return *m_choices; }
    // The transition commands (TransitionPickers).
    TransitionPickers& Pickers() const { return *m_pickers; }
    // Entering slideshow mode and the slide resolution (SlideshowModeSteps), and
    // the slideshow control window's steps (SlideshowControl).
    SlideshowModeSteps& SlideshowSteps() const { return *m_slideshowMode; }
    SlideshowControl& Slideshow() const { return *m_slideshow; }
    void mnuControlMouseButtonsOnly_Click();
    void SlideResAutoDetect();

    // The sound clips (SoundCommands).
    void PlaySound(const QString& PassedFilename);
    void mnuStopPlayback_Click();
    SoundCommands& Sounds() const { return *m_sounds; }
    // Flash, video, presentations and other programs (MediaCommands).
    MediaCommands& Media() const { return *m_media; }
    // Printing, searching and the statistics of the song file
    // (SongFileCommands).
    SongFileCommands& FileCommands() const { return *m_fileCommands; }
    // The RS-232 flash-freeze mode and the projector control window's switch
    // (FlashFreezeMode).
    FlashFreezeMode& FlashFreeze() const { return *m_flashFreeze; }
    // The ways into the projector setups window (SetupsCommands).
    SetupsCommands& Setups() const { return *m_setups; }
    // The operator notes window for the console (ConsoleNotes).
    ConsoleNotes& Notes() const { return *m_notes; }
    // The small menu commands and toggles (ConsoleMenus).
    ConsoleMenus& Menus() const { return *m_menus; }
    // Drops onto the mini view and the desktop wallpaper (MiniViewCommands).
    MiniViewCommands& MiniView() const { return *m_miniView; }
    // Opens the file and moves its program's window onto the projector
    // monitor (ProjectorLaunch); owner is the window in the foreground now.
    void LaunchOtherProjDisplay(const QString& path, QWidget* owner) override;
    void LaunchPPTProjDisplay(const QString& path, QWidget* owner) override;
    // The window service the launches move windows with: the desktop's, or
    // a test's.
    void UseWindows(ForegroundWindows* windows);

    // What a part step does around the part it shows (FullPartSteps): the
    // part projected by its label (false when refused), the play order's
    // mark, the flash-freeze of a new screen, the end of the "Next queue" cue.
    bool ProjectPart(const QString& label, bool showInfo) override;
    void MarkPlayOrder() override;
    void FlashFreezeUnlessFrozen() override;
    void EndNextSongCue() override;

    // The steps with the song file, and those of the queue list.
    SongLoading& Loading() const { return *m_songs; }
    QueueListSteps& QueueSteps() const { return *m_queueList; }
    // The opening of queue items other than songs.
    QueueItemSteps& QueueItems() const { return *m_queueItems; }

private:
    void ShowPartBoxes() override;
    void ShowRow(SongParts::Row row);
    void ScrollTo(SongParts::Row row, int value) override;
    void ClearPartBoxes();
    void ProjectBox(SongParts::Row row, int i);
    QString BoxPartText(SongParts::Row row, int i) const;
    // A part of the current song for the engine to page and show.
    ProjectionRequest PartRequest(const QString& text, bool showInfo) const;
    void RestartPageBlink();
    void TakeVerseLookWithoutSong();
    void EndPageStep();
    void SetMenuTicksFromSettings();

    ConsoleView& m_view;
    const WindowLinksSet m_links;
    ConsoleSongList m_songList;
    ConsoleQueueList m_queueListItems;
    ConsoleData m_data1;
    ShowingMarks m_marks;
    ConsoleModes m_modes;
    MacroTape m_tape;
    SongPosition m_position;
    CurrentSongProjectorSetup m_songSetup{m_position};
    ConsoleLiveControls m_liveControls{m_view};
    ShowInfoTick m_showInfo;
    ConsoleActivity m_activity;
    UsageTracking m_usage{m_modes};
    ConsoleFocus m_focus;
    std::unique_ptr<MacroRecorder> m_recorder;
    std::unique_ptr<ProjectorCommands> m_commands;
    std::unique_ptr<FlashClosing> m_flashClosing;
    std::unique_ptr<ConsolePictures> m_pictures;
    std::unique_ptr<SoundCommands> m_sounds;
    std::unique_ptr<ConsoleMacroActions> m_macroActions;
    std::unique_ptr<MacroPlayer> m_player;
    std::unique_ptr<ConsoleKeyboard> m_keyboard;
    std::unique_ptr<ConsoleNotes> m_notes;
    std::unique_ptr<SongLoading> m_songs;
    std::unique_ptr<PagesAhead> m_pagesAhead;
    std::unique_ptr<SongChoices> m_choices;
    std::unique_ptr<TransitionPickers> m_pickers;
    std::unique_ptr<SlideshowControl> m_slideshow;
    std::unique_ptr<SlideshowModeSteps> m_slideshowMode;
    std::unique_ptr<MediaCommands> m_media;
    std::unique_ptr<SongFileCommands> m_fileCommands;
    std::unique_ptr<FlashFreezeMode> m_flashFreeze;
    std::unique_ptr<SetupsCommands> m_setups;
    std::unique_ptr<ConsoleMenus> m_menus;
    std::unique_ptr<MiniViewCommands> m_miniView;
    std::unique_ptr<ForegroundWindows> m_desktopWindows;
    ForegroundWindows* m_windows = nullptr;
    std::unique_ptr<QueueItemSteps> m_queueItems;
    std::unique_ptr<QueueListSteps> m_queueList;
    std::unique_ptr<FullPartSteps> m_fullSteps;
    std::unique_ptr<ConsoleEngineLink> m_link;
    // The Flash window's unload clears the mark of a playing Flash movie,
    // however it went.
    int m_flashWatch = 0;
    clsProjector* m_engine = nullptr;
    bool m_partClickBusy = false;
    bool m_trackingCaption = false;
    bool m_queueLoadBusy = false;
};
