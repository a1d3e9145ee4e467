/*
 * Runs the operator's console: it holds the state of song, queue, modes and marks, and turns
 * clicks, timer ticks and macro events into projector output. Many handlers only pass on to a
 * helper object, and the helpers call back through the interfaces this class implements. A part
 * goes from the song's boxes through PartRequest to LiveOutput, and the page buttons, mini view
 * and page forecast then follow what the engine reports. Scrolling, projecting and paging share
 * m_position, which has to be set before the view is redrawn from it. LinkEngine has to run before
 * UseEngine for the console to be attached.
 */
#include "console/LiveConsole.h"

#include "console/ConsoleEngineLink.h"
#include "console/ConsoleKeyboard.h"
#include "console/ConsoleMacroActions.h"
#include "console/ConsoleMenus.h"
#include "console/ConsoleNotes.h"
#include "console/ConsolePictures.h"
#include "console/FlashClosing.h"
#include "console/FlashFreezeMode.h"
#include "console/FullPartSteps.h"
#include "console/MacroPlayer.h"
#include "console/MacroRecorder.h"
#include "console/MediaCommands.h"
#include "console/MiniViewCommands.h"
#include "console/PagesAhead.h"
#include "console/ProjectorCommands.h"
#include "console/ProjectorLaunch.h"
#include "console/QueueItemSteps.h"
#include "console/QueueListSteps.h"
#include "console/SetupsCommands.h"
#include "console/SlideshowControl.h"
#include "console/SlideshowModeSteps.h"
#include "console/SlideshowView.h"
#include "console/SongChoices.h"
#include "console/SongFileCommands.h"
#include "console/SongLoading.h"
#include "console/SoundCommands.h"
#include "console/TransitionPickers.h"
#include "core/BibleVerseTexts.h"
#include "core/Dialogs.h"
#include "core/FlashWindowLink.h"
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/MessageWindowLink.h"
#include "core/PathsAndLines.h"
#include "core/PlayOrderLink.h"
#include "core/SongEditorWindow.h"
#include "core/SongSearchWindow.h"
#include "core/VerseWindowLink.h"
#include "live/LiveOutput.h"
#include "platform/DbError.h"
#include "platform/ForegroundWindows.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/ColorNumber.h"
#include "projector/Pagination.h"
#include "projector/PreviewBox.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/CCLINumberPrompt.h"
#include "settings/clsOptions.h"
#include "songs/QueItemCode.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileVersionCheck.h"
#include "songs/SongRecord.h"
#include "songs/clsCategories.h"
#include "songs/clsQue.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QWidget>
#include <optional>
#include <vector>

using Button = ConsoleView::Button;
using Timer = ConsoleView::Timer;
using Mode = ConsoleView::Mode;
using Row = SongParts::Row;

namespace {
const QString NoSongCaption = QStringLiteral("Canticorama -");
// The timer looks for this exact ending before it adds the mark, so adding and testing must share
// the one constant; otherwise each tick would lengthen the title.
const QString TrackingMark = QStringLiteral("     Tracking on");
// Part labels and the song's "All" setting are compared without regard to case, so "verse 1" finds
// the box labelled "Verse 1".
bool SameLabel(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

// Members are built in the order the class declares them, whatever the order here, so a helper has
// to be declared after those it takes by reference. Where two need each other, or the other comes
// later, a lambda over this looks the member up at the time of the call: the queue list for
// SongLoading, the engine link for SlideshowControl.
LiveConsole::LiveConsole(ConsoleView& view, const WindowLinksSet& links)
    : m_view(view), m_links(links),
      m_recorder(std::make_unique<MacroRecorder>(m_modes, m_tape, view)),
      m_commands(
          std::make_unique<ProjectorCommands>(view, m_position, m_modes, *m_recorder, *this)),
      m_flashClosing(std::make_unique<FlashClosing>(m_marks, *m_recorder, links.Flash)),
      m_pictures(std::make_unique<ConsolePictures>(view, m_position, m_modes, m_marks,
                                                   *m_flashClosing, *m_recorder, *this)),
      m_sounds(std::make_unique<SoundCommands>(view, *m_recorder, Services::soundPlayer())),
      m_macroActions(std::make_unique<ConsoleMacroActions>(ConsoleMacroActions::Console{
          view, m_links, *this, *this, *this, *this, m_songList, m_activity, *m_pictures, *m_sounds,
          [this](int number, const QString& description) {
              // The player needs the macro actions and the actions need the player for errors. The
              // actions are built first, and m_player is read only when an error is reported, by
              // which time it must exist.
              m_player->MacroError(number, description);
          }})),
      m_player(std::make_unique<MacroPlayer>(m_modes, m_tape, m_position.Song(), *m_macroActions)),
      m_keyboard(std::make_unique<ConsoleKeyboard>(view, m_focus, m_modes, m_marks, m_tape, *this,
                                                   *this, *m_flashClosing, *m_recorder, *m_player)),
      m_notes(std::make_unique<ConsoleNotes>(view, m_position, m_data1, links.Notes)),
      m_songs(std::make_unique<SongLoading>(
          view, m_songList, m_queueListItems, m_data1, m_position, m_showInfo, m_modes, m_marks,
          m_usage, *m_recorder, *m_flashClosing, *m_notes, *this, *this,
          [this] { ForecastPages(); }, [this] { m_queueList->CloseQueueList(); })),
      m_pagesAhead(
          std::make_unique<PagesAhead>(view, m_position, m_queueListItems, *m_songs, *this)),
      m_choices(
          std::make_unique<SongChoices>(view, m_position, m_showInfo, m_data1, *m_songs, *this)),
      m_pickers(std::make_unique<TransitionPickers>(view, m_position, *m_choices, *this,
                                                    links.Presentations)),
      m_slideshow(
          std::make_unique<SlideshowControl>(view, m_queueListItems, m_modes, *this, *this,
                                             [this]() -> ConsoleButtons& { return *m_link; })),
      m_slideshowMode(std::make_unique<SlideshowModeSteps>(view, m_position, m_modes,
                                                           m_queueListItems, *m_flashClosing,
                                                           *m_slideshow, *this, *this)),
      m_media(std::make_unique<MediaCommands>(view, m_modes, m_marks, *m_flashClosing, *m_recorder,
                                              *this, *m_slideshowMode, *this, *this, links)),
      m_fileCommands(std::make_unique<SongFileCommands>(view, m_position, m_data1, *m_flashClosing,
                                                        *m_songs, links.Format, *this)),
      m_flashFreeze(std::make_unique<FlashFreezeMode>(view, m_modes, *m_flashClosing, *this,
                                                      links.ControlWindow)),
      m_setups(std::make_unique<SetupsCommands>(view, m_position, m_modes, *m_flashClosing,
                                                *m_flashFreeze, *m_commands, *this,
                                                links.SetupsOpening)),
      m_menus(std::make_unique<ConsoleMenus>(view, m_modes, *m_flashClosing, links)),
      m_miniView(std::make_unique<MiniViewCommands>(view, *m_pictures, *this, *this, links,
                                                    *m_pagesAhead)),
      m_desktopWindows(std::make_unique<ForegroundWindows>()), m_windows(m_desktopWindows.get()),
      m_queueItems(std::make_unique<QueueItemSteps>(
          view, m_position, m_data1, m_modes, m_marks, *m_slideshow, *m_slideshowMode, *m_pictures,
          *m_sounds, *m_media, *this, *this, *this, *this, links.Presentations, links.Verses)),
      m_queueList(std::make_unique<QueueListSteps>(
          view, m_queueListItems, m_songList, m_position, m_modes, m_marks, m_usage, *m_recorder,
          *m_flashClosing, *m_songs, *m_queueItems, *m_pagesAhead, *this, *this)),
      m_fullSteps(std::make_unique<FullPartSteps>(view, m_position, m_modes, m_activity, m_focus,
                                                  *m_recorder, *m_pagesAhead, *this, *this, *this,
                                                  *this, *this)) {
    m_flashWatch = FlashWindowLink::Watch([this] { m_marks.SetPlayFlash(false); });
    // Only a change whose origin is Controller is passed on to the view's tick; a change of
    // another origin leaves the view alone here.
    m_modes.Watch([this](Mode mode, bool ticked, ConsoleModes::Origin origin) {
        if (origin == ConsoleModes::Origin::Controller)
            m_view.TickMode(mode, ticked);
    });
    m_showInfo.Watch([this](int entry) { m_view.TickShowInfoEntry(entry); });
}

LiveConsole::~LiveConsole() {
    // Unload: every sound stops (none plays until sound is built) and the
    // macro event buffer goes.
    m_tape.Clear();
    // The watcher's callback holds this, so it has to be taken off before the object goes, or a
    // later report would reach a dead console.
    FlashWindowLink::Unwatch(m_flashWatch);
    // The link was given references to the helpers and to this object, so it goes first, while
    // they all still exist.
    m_link.reset();
}

// Builds the link but attaches no engine: UseEngine does that, and when it finds no link it sets
// the engine's console to null instead. The helpers named here must already be built.
void LiveConsole::LinkEngine() {
    m_link = std::make_unique<ConsoleEngineLink>(ConsoleEngineLink::Reach{
        .View = m_view,
        .Modes = m_modes,
        .Position = m_position,
        .Marks = m_marks,
        .Tape = m_tape,
        .Engine = *this,
        .Handlers = *this,
        .Showing = *this,
        .SongSteps = *this,
        .Launching = *this,
        .Commands = *m_commands,
        .Slideshow = *m_slideshow,
        .SlideshowMode = *m_slideshowMode,
        .Loading = *m_songs,
        .Sounds = *m_sounds,
        .Pictures = *m_pictures,
        .Recorder = *m_recorder,
        .Player = *m_player,
        .Pickers = *m_pickers,
        .Pages = *m_pagesAhead,
    });
}

// ---------------------------------------------------------------- modes

// ---------------------------------------------------------------- engine

clsProjector& LiveConsole::Engine() const {
    // A null m_engine is a valid state and means the shared instance, so callers go through here
    // and not through the member.
    return m_engine ? *m_engine : clsProjector::Instance();
}

// Passing null goes back to the shared engine. The engine is not owned and has to outlive its use
// here.
void LiveConsole::UseEngine(clsProjector* engine) {
    // The engine being left is unlinked only if its console is this object's link; a link that
    // belongs to another console stays in place.
    if (m_engine && &m_engine->Console() == m_link.get())
        LiveOutput::Of(*m_engine).LinkConsole(nullptr);
    // Has to come before the attaching below, because Engine() reads this member to find the
    // engine.
    m_engine = engine;
    if (m_link)
        m_link->Attach(Engine());
    else
        LiveOutput::Of(Engine()).LinkConsole(nullptr);
}

// ---------------------------------------------------------------- small commands

void LiveConsole::cmdFreeze_Click() {
    m_commands->Freeze();
}
void LiveConsole::cmdClear_Click() {
    m_commands->Clear();
}
void LiveConsole::ClearAtOnce() {
    m_commands->ClearAtOnce();
}
void LiveConsole::cmdClearWords_Click() {
    m_commands->ClearWords();
}
void LiveConsole::cmdProjWindowToggle_Click() {
    m_commands->ToggleWindow();
}

void LiveConsole::MacroRecord(const QString& event, const QString& fileName) {
    m_recorder->MacroRecord(event, fileName);
}

void LiveConsole::mnuShowCross_Click() {
    m_pictures->mnuShowCross_Click();
}
bool LiveConsole::ShowPicture(const QString& path) {
    return m_pictures->ShowPicture(path);
}
qint32 LiveConsole::DoColor(const QString& Title, qint32 InitColor) {
    return m_pictures->DoColor(Title, InitColor);
}

void LiveConsole::PlaySound(const QString& PassedFilename) {
    m_sounds->PlaySound(PassedFilename);
}
void LiveConsole::mnuStopPlayback_Click() {
    m_sounds->mnuStopPlayback_Click();
}

// Null goes back to the console's own desktop windows. An object passed in is kept as a plain
// pointer, so the caller keeps ownership and must keep it alive.
void LiveConsole::UseWindows(ForegroundWindows* windows) {
    m_windows = windows ? windows : m_desktopWindows.get();
}

namespace {
// Takes a copy of the projector's state for one launch. The window's geometry is read only when
// the engine was initialized; otherwise Place keeps its default.
ProjectorLaunch::Projector ProjectorNow(clsProjector& engine) {
    ProjectorLaunch::Projector p;
    p.InitializedSuccessfuly = engine.InitializedSuccessfuly();
    p.ProjectorMonitorNumber = engine.ProjectorMonitorNumber();
    if (p.InitializedSuccessfuly)
        p.Place = engine.Window().geometry();
    return p;
}
// Gives the id of the owner's top-level window, not of the owner itself, and 0 when there is no
// owner. Qt creates the native window on this call if there was none yet.
quint32 WindowId(QWidget* owner) {
    return owner ? quint32(owner->window()->winId()) : 0;
}
} // namespace

void LiveConsole::LaunchOtherProjDisplay(const QString& path, QWidget* owner) {
    ProjectorLaunch(Services::launcher(), Services::pacer(), *m_windows, m_links.Launched)
        .LaunchOtherProjDisplay(path, WindowId(owner), ProjectorNow(Engine()));
}

void LiveConsole::LaunchPPTProjDisplay(const QString& path, QWidget* owner) {
    ProjectorLaunch::Pointer pointer;
    pointer.SlideshowMode = m_modes.SlideshowMode();
    // The slideshow control may have no view yet, so the pointer is tested first and a missing
    // view counts as not visible.
    pointer.SlideshowControlVisible = m_slideshow->View() && m_slideshow->View()->WindowVisible();
    ProjectorLaunch(Services::launcher(), Services::pacer(), *m_windows, m_links.Launched)
        .LaunchPPTProjDisplay(path, clsOptions::Instance().Misc.PPTLaunchMode, WindowId(owner),
                              ProjectorNow(Engine()), pointer);
}

void LiveConsole::mnuControlMouseButtonsOnly_Click() {
    m_slideshowMode->mnuControlMouseButtonsOnly_Click();
}
void LiveConsole::SlideResAutoDetect() {
    m_slideshowMode->SlideResAutoDetect();
}

void LiveConsole::Form_KeyDown(int& KeyCode, int Shift) {
    m_keyboard->KeyDown(KeyCode, Shift);
}

void LiveConsole::mnuCloseFlash_Click() {
    m_flashClosing->mnuCloseFlash_Click();
}

void LiveConsole::mnuRecordMacro_Click() {
    m_recorder->mnuRecordMacro_Click();
}
void LiveConsole::mnuPlayMacro_Click() {
    m_player->mnuPlayMacro_Click();
}

// Jumps to item n by standing just before it and running the ">>" step: a click on item 3 sets the
// index to 2, and the step goes on to 3. Any waiting next-song cue is ended and the caption put
// back first, so the press starts from the button's plain state.
void LiveConsole::PlayOrderClickItem(int n) {
    EndNextSongCue();
    m_view.SetCaption(Button::NextFull, QStringLiteral(">>"));
    m_position.SetNextTextIndex(n - 1);
    // The flag is up only for the length of this one call, so that code run by the step can tell a
    // play order click from a press of the button.
    m_activity.SetDoingPlayOrder(true);
    cmdNextFull_Click();
    m_activity.SetDoingPlayOrder(false);
}

void LiveConsole::lblMessage_Click() {
    MacroRecord(QStringLiteral("NoMessage"), QString());
    // The engine's message line stops its flash and duration timing and
    // hides both labels, the projector's and this one.
    LiveOutput::Of(Engine()).EndMessage();
    m_view.SetMessageVisible(false);
}

void LiveConsole::mnuMessage_Click() {
    m_menus->ShowMessageWindow();
}

void LiveConsole::mnuSpontaneous_Click() {
    m_menus->mnuSpontaneous_Click();
}

// The number is the settings' alone: every window that captions it follows
// the settings' change signal, this one too.
void LiveConsole::mnuCCLINumber_Click() {
    clsOptions& options = clsOptions::Instance();
    if (AskForCCLINumber(options))
        options.NotifyChanged(SettingsGroup::Misc);
}

void LiveConsole::mnuTrackingOn_Click() {
    clsOptions::Instance().Tracking.CCLITrackingEnable = true;
    // Has to be set before SetSongCaption runs, which adds the tracking mark only when usage is on
    // and m_trackingCaption is set.
    m_usage.SetOn(true);
    m_view.ShowTracking(true);
    m_trackingCaption = true;
    SetSongCaption(m_position.SelectedSong());
}

void LiveConsole::mnuTrackingOff_Click() {
    clsOptions::Instance().Tracking.CCLITrackingEnable = false;
    // Turning usage off is enough to drop the mark from the caption below; m_trackingCaption may
    // stay true, since both are needed for it.
    m_usage.SetOn(false);
    m_view.ShowTracking(false);
    SetSongCaption(m_position.SelectedSong());
}

void LiveConsole::SetSongCaption(const QString& text) {
    // The timer rests while the title is rewritten and is started again afterwards, so its next
    // tick judges the new title.
    m_view.StopTimer(Timer::CCLI);
    // With the text "Morning Song" the caption becomes "Canticorama -  Morning Song"; an empty
    // text gives the bare caption.
    QString caption = text.isEmpty() ? NoSongCaption : QStringLiteral("Canticorama -  ") + text;
    if (m_trackingCaption && m_usage.On())
        caption += TrackingMark;
    m_view.SetTitle(caption);
    m_slideshow->SetCaption(caption);
    m_view.StartTimer(Timer::CCLI);
}

// Adds the tracking mark to a title that was set without it, as Form_Activate does. Once the title
// ends with the mark, further ticks change nothing. The slideshow control's caption is not touched
// here.
void LiveConsole::tmrCCLITimer_Timer() {
    const QString title = m_view.Title();
    if (m_usage.On() && !title.endsWith(TrackingMark))
        m_view.SetTitle(title + TrackingMark);
}

// ---------------------------------------------------------------- opening

void LiveConsole::Form_Activate(bool& FirstActivate) {
    // Runs on each activation, not just the first: the click guard of the part boxes is released,
    // and the title goes back to its form without the tracking mark.
    m_partClickBusy = m_trackingCaption = false;
    const QString& selected = m_position.SelectedSong();
    m_view.SetTitle(selected.isEmpty() ? NoSongCaption
                                       : QStringLiteral("Canticorama -  ") + selected);
    const MiscSettings& misc = clsOptions::Instance().Misc;
    if (misc.SlideExportResAutodetect)
        SlideResAutoDetect();
    // Loading the editor may give null, in which case its resolution check is skipped.
    if (misc.ProjectorResAutoDetect)
        if (SongEditorWindow* editor = SongEditorWindow::Load())
            editor->AutoDetectProjectorRes();
    // Later activations end here. So does one that arrives while OpenConsole is still at work,
    // which would otherwise start the opening a second time.
    if (!FirstActivate || m_activity.DoingActivate())
        return;
    // Opening clears the song and both lists, which a playing macro still needs, so it is put off
    // until the macro ends. FirstActivate is cleared before ActivateConsole, so that an activation
    // caused by that call stops at the test above.
    if (m_modes.PlayMacro()) {
        m_activity.SetReactivateAfterMacro();
        FirstActivate = false;
        m_view.ActivateConsole();
        return;
    }
    OpenConsole(FirstActivate);
}

void LiveConsole::SetMenuTicksFromSettings() {
    const MiscSettings& misc = clsOptions::Instance().Misc;
    // The setting says that transitions are enabled and the menu entry that they are disabled, so
    // the value is turned round.
    m_modes.Set(Mode::DisableTransitions, !misc.TransitionsEnabled);
    m_modes.Set(Mode::PlayInPrimary, misc.PlayMacrosInPrimaryMonitor);
}

// Puts the console into its starting state and then lists the queue or the song file. The clearing
// has to come before the loading at the end, or it would wipe what was just listed.
void LiveConsole::OpenConsole(bool& FirstActivate) {
    clsOptions& options = clsOptions::Instance();
    m_marks.SetPlayFlash(false);
    if (m_marks.PictureBoxDirty())
        RefreshMiniProjector();
    // Raised before the window is painted: while it is up, Form_Activate does not open again and
    // QueueWaiting answers false, so no queue is loaded into a half-opened console.
    m_activity.SetDoingActivate(true);
    FirstActivate = false;
    m_view.StopTimer(Timer::FlashSlow);
    m_view.SetEnabled(Button::Done, false);
    m_view.Hourglass();
    m_view.PaintNow();

    SetMenuTicksFromSettings();
    m_view.StopTimer(Timer::NextSub);
    m_position.ClearSong(options.Misc.TransitionDefaultSong);
    // Tool tips, the menus of a song, the licence number and the ticks of
    // the windows still to come.
    m_view.ShowOpening();
    m_flashFreeze->ShowAtOpening();
    m_notes->ShowAtOpening();
    m_view.SetEnabled(Button::ClearWords, false);

    m_position.SetSelectedSong(QString());
    m_view.StopTimer(Timer::CCLI);
    m_view.SetTitle(NoSongCaption);
    m_view.SetQueueHeader(QStringLiteral("Queue list"));
    m_trackingCaption = false;
    m_view.StartTimer(Timer::CCLI);

    // The stored scroll places and the bars in the view are separate, so both are put back; 1 is
    // the lowest place, and here the highest too, as there are no parts.
    m_position.ResetScrolls();
    m_view.SetScroll(Row::Verses, 1, 1);
    m_view.SetScroll(Row::Refrains, 1, 1);
    m_modes.Set(Mode::Slideshow, false);
    // This enables ">>", so the loop after it has to follow: with no song loaded and no queue
    // listed, none of these buttons has anywhere to go.
    ResetNavigationButtons();
    for (Button b : {Button::PrevSub, Button::NextFull, Button::PrevFull})
        m_view.SetEnabled(b, false);
    m_position.SetStepDirection(1);

    m_usage.SetOn(options.Tracking.CCLITrackingEnable);
    m_view.ShowTracking(m_usage.On());
    ClearPartBoxes();

    // Each list is cleared together with the rows that show it, because a row number is used as
    // the index into the list behind it.
    m_songList.Clear();
    m_view.ShowSongTitles({});
    m_queueListItems.Clear();
    m_view.ShowQueueRows({});
    m_view.SetMenuEnabled(ConsoleView::Menu::CloseQue, false);

    // The choice depends on the file already in use, the default from the settings and whether a
    // queue is waiting. The result may be empty, and then no song list is loaded below.
    const QString songFile = ConsoleSongList::SongFileOnOpening(
        CurrentSongFileName(), options.Misc.DefaultSongFile, !m_activity.QueListToLoad().isEmpty());
    SetCurrentSongFileName(songFile);
    if (!songFile.isEmpty())
        ClearSongFileAttributes(songFile);
    // A queue already in memory, with a file name and at least one item, is listed in preference
    // to the song file. When a queue file is waiting to be loaded neither is listed, since
    // OpenWaitingQueue will bring in its own.
    const clsQue& que = clsQue::Instance();
    if (!que.FileName().isEmpty() && m_activity.QueListToLoad().isEmpty() && que.QueCount() > 0)
        FillQueueList();
    else if (!songFile.isEmpty() && m_activity.QueListToLoad().isEmpty())
        LoadSongList();

    m_view.ClearTypeAhead();
    m_view.FocusTypeAhead(false);
    m_view.EndHourglass();
    m_view.SetEnabled(Button::Done, true);
    // Lowered before FlashSlow is started, so that QueueWaiting can already answer true when the
    // timer ticks.
    m_activity.SetDoingActivate(false);
    m_view.StartTimer(Timer::FlashSlow);
}

void LiveConsole::Done() {
    mnuCloseFlash_Click();
    // Freeze mode is left through its own menu click, so what that click does on leaving is done
    // here too. While a macro plays the mode stays on.
    if (m_modes.RS232Freeze() && !m_modes.PlayMacro())
        m_flashFreeze->mnuRS232Freeze_Click();
    // The message window goes, and the verse window (asking first about an
    // edited passage).
    m_links.Messages.Unload();
    m_links.Verses.cmdClose();
    // Leaving the console ends a recording, and offers to save it.
    if (m_modes.RecordMacro())
        mnuRecordMacro_Click();
    // With a macro playing, the console is expected back: the song file connections and the search
    // window are kept, and the opening is asked for again after the macro. Otherwise they are
    // closed here.
    if (m_modes.PlayMacro()) {
        m_activity.SetReactivateAfterMacro();
    } else {
        CloseSongFileConnections();
        // The search window is unloaded only when it is found among the open forms.
        if (FindForm(SongSearchWindow::FormName()))
            UnloadForm(SongSearchWindow::FormName());
        m_flashFreeze->CloseWindowAtDone();
        m_view.StopTimer(Timer::NextSub);
        m_view.ResetTextBoxColors();
        m_view.StartTimer(Timer::NextSub);
    }
    m_notes->HideAtDone();
    ReleaseMyDataConnections();
}

// Only notes the path; the file is opened later by OpenWaitingQueue, once QueueWaiting allows it.
// The timer is stopped round the change and started again.
void LiveConsole::OpenQueueWhenIdle(const QString& path) {
    m_view.StopTimer(Timer::FlashSlow);
    m_activity.SetQueListToLoad(path);
    m_view.StartTimer(Timer::FlashSlow);
}

// A noted path is not enough: a queue load under way or an opening under way both hold it back.
bool LiveConsole::QueueWaiting() const {
    return !m_activity.QueListToLoad().isEmpty() && !m_queueLoadBusy && !m_activity.DoingActivate();
}

// Names the part that the next step would reach, in the direction of the last one. At index 2 that
// is item 3 with direction 1, and item 1 with direction -1. An index of 0 or less means no part
// has been reached yet, and the label is empty.
QString LiveConsole::BlinkingPartLabel() const {
    if (m_position.Song().NextTextIndex <= 0)
        return {};
    return m_position.Song().Order.Label(m_position.Song().NextTextIndex +
                                         m_position.StepDirection());
}

void LiveConsole::OpenWaitingQueue() {
    // Raised before the path is taken and lowered after the load, so that a timer tick arriving
    // while the file is being opened does not start another load.
    m_queueLoadBusy = true;
    const QString path = m_activity.TakeQueListToLoad();
    OpenQueueFile(path);
    m_queueLoadBusy = false;
}

// ---------------------------------------------------------------- song file and queue list

void LiveConsole::LoadSongList() {
    m_songs->LoadSongList();
}
void LiveConsole::cboCategories_Click() {
    m_songs->cboCategories_Click();
}
void LiveConsole::lstSongList_DBLClick() {
    m_songs->lstSongList_DBLClick();
}
// Picks the found song by running the same steps a user would: show all songs, select the row,
// double-click it. An id that is not in the list leaves the selection as it is.
void LiveConsole::TakeSearchedSong(const QString& recordId) {
    // Under another category the song might have no row at all. The list is rebuilt by the
    // explicit click below, before the ids are searched, since they must be those of the new list.
    if (View().Category() != ConsoleSongList::AllSongs()) {
        View().SetCategoryIndex(0);
        cboCategories_Click();
    }
    for (int i = 0; i < m_songList.RecordIds().size(); ++i) {
        if (SameRecordId(m_songList.RecordIds()[i], recordId)) {
            // The position among the record ids is also the row number, so the two must be filled
            // in the same order. The row is selected first because the double-click works on the
            // selected one.
            View().SelectSongRow(i);
            lstSongList_DBLClick();
            return;
        }
    }
}
void LiveConsole::ResetFromSingleEdit(qint64 RestoreRecordID) {
    m_songs->ResetFromSingleEdit(RestoreRecordID);
}
void LiveConsole::mnuLoadSongList_Click() {
    m_songs->mnuLoadSongList_Click();
}
void LiveConsole::LoadSongFile(const QString& path) {
    m_songs->LoadSongFile(path);
}
void LiveConsole::mnuEditCurrentSong_Click() {
    m_songs->mnuEditCurrentSong_Click();
}
void LiveConsole::ReloadCurrentSong(const SongRecord& record) {
    ResetNavigationButtons();
    LoadCurrentSong(record);
}

void LiveConsole::LoadCurrentSong(const SongRecord& record) {
    m_songs->LoadCurrentSong(record);
}
void LiveConsole::ShowSetupPreview() {
    m_songs->ShowSetupPreview();
}
void LiveConsole::mnuLoadQueList_Click() {
    m_queueList->mnuLoadQueList_Click();
}
void LiveConsole::OpenQueueFile(const QString& path) {
    m_queueList->OpenQueueFile(path);
}
void LiveConsole::FillQueueList() {
    m_queueList->FillQueueList();
}
void LiveConsole::lstQueList_DBLClick() {
    m_queueList->lstQueList_DBLClick();
}
void LiveConsole::mnuCloseQue_Click() {
    m_queueList->mnuCloseQue_Click();
}

// ---------------------------------------------------------------- song file connection

void LiveConsole::RestoreMyDataConnections() {
    m_data1.Restore(CurrentSongFileName());
}

void LiveConsole::ReleaseMyDataConnections() {
    m_data1.Release();
}

bool LiveConsole::ReturnToCurrentSong() {
    return m_data1.ReturnToSong(qint64(RecordIdValue(m_position.Song().Fields.UniqueRecordId)));
}

// ---------------------------------------------------------------- queue list

bool LiveConsole::QueueHasSongs() const {
    return m_queueListItems.HasSongs();
}

// ---------------------------------------------------------------- current song

void LiveConsole::ClearCurrentSong() {
    // The song is emptied before the rest, because the menus and the play order mark below are
    // drawn from it; done later, they would still show the old song.
    m_position.ClearSong(clsOptions::Instance().Misc.TransitionDefaultSong);
    m_view.SetSongMenus(false);
    m_view.SetEnabled(Button::ClearWords, false);
    m_view.ShowSongMenus(m_position.Song(), false);
    m_position.ResetScrolls();
    m_view.SetScroll(Row::Verses, 1, 1);
    m_view.SetScroll(Row::Refrains, 1, 1);
    ClearPartBoxes();
    // May leave "<<" enabled: with a queue item beyond the first selected, there is still an item
    // to go back to.
    ResetNavigationButtons();
    LiveOutput::Of(Engine()).SongClosed();
    MarkPlayOrder();
    m_notes->ShowSongNotes();
}

void LiveConsole::ClearPartBoxes() {
    for (Row row : {Row::Refrains, Row::Verses})
        for (int i = 0; i < 3; ++i)
            m_view.ShowPartBox(row, i, {SongParts::NoPartLabel(), QString()});
}

// Either puts back the picture a setup preview covered, or redraws the words, but only when the
// projector is showing words and nothing else. With no mini view neither happens, and the dirty
// mark stays set for a later call.
void LiveConsole::RefreshMiniProjector() {
    clsProjector& projector = Engine();
    PreviewBox* mini = projector.MiniView();
    if (mini && m_marks.PictureBoxDirty()) {
        // The picture the setup preview covered comes back.
        if (const QImage& saved = m_songs->SavedForPreview(); !saved.isNull()) {
            QPainter painter(&mini->Image());
            // Drawn into the whole rectangle, so a saved picture of another size is scaled to fit.
            // If none was saved nothing is drawn, yet the mark is cleared all the same.
            painter.drawImage(mini->Image().rect(), saved);
        }
        m_marks.SetPictureBoxDirty(false);
    } else if (mini && !projector.WordsCleared() && !projector.Cleared() &&
               !projector.ShowingSlide() && !projector.ShowingCross() &&
               !projector.ShowingImage()) {
        LiveOutput::Of(projector).RedrawMiniView(
            ColorFromValue(clsOptions::Instance().Look.DefaultForeColor));
    }
    m_view.RefreshMiniView();
}

// ---------------------------------------------------------------- part boxes

QString LiveConsole::PartLabelAt(Row row, int i) const {
    return m_position.Song().Parts.BoxAt(row, m_position.Scroll(row), i).Label;
}

// Calls the change handlers directly with the present places. ScrollTo would return at once for an
// unchanged value, and the boxes of a newly loaded song would not be filled.
void LiveConsole::ShowPartBoxes() {
    scrStanza_Change(m_position.Scroll(Row::Verses));
    scrRefrain_Change(m_position.Scroll(Row::Refrains));
}

void LiveConsole::ShowRow(Row row) {
    const int value = m_position.Scroll(row);
    for (int i = 0; i < 3; ++i)
        m_view.ShowPartBox(row, i, m_position.Song().Parts.BoxAt(row, value, i));
}

void LiveConsole::scrStanza_Change(int value) {
    // Stored first, because ShowRow reads the place back from m_position.
    m_position.SetScroll(Row::Verses, value);
    // The blinking timers rest while the boxes change their parts, so that no tick colours a box
    // for a part that has moved. The colours are reset in between, and the blink starts again on
    // the new contents.
    for (Timer t : {Timer::FlashNextSong, Timer::FlashSlow, Timer::NextSub})
        m_view.StopTimer(t);
    m_view.ResetRowColors(Row::Verses);
    ShowRow(Row::Verses);
    for (Timer t : {Timer::FlashNextSong, Timer::FlashSlow, Timer::NextSub})
        m_view.StartTimer(t);
    // Typing goes back to the type-ahead box after a scroll, except while a macro is playing.
    if (!m_modes.PlayMacro())
        m_view.FocusTypeAhead(true);
}

void LiveConsole::scrRefrain_Change(int value) {
    m_position.SetScroll(Row::Refrains, value);
    for (Timer t : {Timer::FlashNextSong, Timer::FlashSlow, Timer::NextSub})
        m_view.StopTimer(t);
    m_view.ResetTextBoxColors();
    m_view.ResetLabelColors();
    ShowRow(Row::Refrains);
    for (Timer t : {Timer::FlashNextSong, Timer::FlashSlow, Timer::NextSub})
        m_view.StartTimer(t);
    if (!m_modes.PlayMacro())
        m_view.FocusTypeAhead(true);
}

// A scroll bar moved by a step runs its change as a drag of it does.
void LiveConsole::ScrollTo(Row row, int value) {
    // With a highest place of 4, a request for 9 becomes 4 and one for 0 becomes 1. If the bar
    // already stands there, the step ends without redrawing.
    value = qBound(1, value, m_position.Song().Parts.ScrollMax(row));
    if (value == m_position.Scroll(row))
        return;
    m_view.SetScroll(row, value, m_position.Song().Parts.ScrollMax(row));
    row == Row::Verses ? scrStanza_Change(value) : scrRefrain_Change(value);
}

void LiveConsole::txtStanza_Click(int Index) {
    // The rows have three boxes, 0 to 2; any other index throws instead of being ignored, so a
    // caller must check the numbers it gets from outside.
    if (Index < 0 || Index > 2)
        throw std::out_of_range("part box index");
    ProjectBox(Row::Verses, Index);
}

void LiveConsole::txtRefrain_Click(int Index) {
    if (Index < 0 || Index > 2)
        throw std::out_of_range("part box index");
    ProjectBox(Row::Refrains, Index);
}

// Projects the part in one box, as a click on it does. Unlike ProjectPart it takes the box by its
// place, not by its label.
void LiveConsole::ProjectBox(Row row, int i) {
    const SongParts::Box box = m_position.Song().Parts.BoxAt(row, m_position.Scroll(row), i);
    // An empty box has nothing to show. The busy flag drops a click that arrives while an earlier
    // one is still being handled, which the DoEvents at the end makes possible.
    if (box.Text.isEmpty() || m_partClickBusy)
        return;
    m_partClickBusy = true;
    const QString partLabel = box.Label;
    MacroRecord(partLabel, QString());
    m_view.DeselectPartBox(row, i);
    // The blink is stopped and its colours are reset before the displayed part changes, so that no
    // colouring from the old part is left behind.
    m_view.StopTimer(Timer::NextSub);
    m_view.ResetTextBoxColors();
    m_position.SetDisplayedText(partLabel);
    m_view.StartTimer(Timer::NextSub);

    clsProjector& projector = Engine();
    LiveOutput::Of(projector).Show(
        PartRequest(BoxPartText(row, i), m_position.Song().ShowInfoFor(partLabel)),
        m_position.Song().CurrentSongTransition);
    if (m_modes.RS232Freeze() && !projector.Frozen())
        LiveOutput::Of(projector).FlashFreeze();
    // Asked after Show, so it tells of the new part: one that fits on a single page is already at
    // its last piece and needs no page buttons. A longer one gets ">", and "<" stays off because
    // the part starts at its first page.
    if (projector.LastPiece())
        ResetPageButtons();
    else
        m_view.SetEnabled(Button::NextSub, true);
    m_view.SetEnabled(Button::PrevSub, false);
    if (!m_modes.PlayMacro())
        m_view.FocusTypeAhead(true);
    m_view.RefreshMiniView();
    ForecastPages();
    // Waiting events run while the flag is still up, so clicks piled up during the projection are
    // dropped and not carried out one after the other.
    Services::pacer().DoEvents();
    m_partClickBusy = false;
}

// The part's text as the song file holds it (CR LF).
QString LiveConsole::BoxPartText(Row row, int i) const {
    const SongParts::Box box = m_position.Song().Parts.BoxAt(row, m_position.Scroll(row), i);
    const int index = m_position.Song().Parts.Labels(row).indexOf(box.Label);
    const QStringList texts = m_position.Song().Parts.Texts(row);
    // The label's position in the row's labels picks the text of the same position. If the label
    // is not found, or there are fewer texts than labels, the text from the box is used instead.
    return index >= 0 && index < texts.size() ? texts[index] : box.Text;
}

// ---------------------------------------------------------------- navigation

QueuePlace LiveConsole::Queue() const {
    // The list and the codes are filled together; a row without a code is
    // no item the steps may open.
    return QueuePlace(m_queueListItems.Codes().mid(0, m_view.QueueCount()), m_view.QueueSelected());
}

bool LiveConsole::ShowInfoForPart(const QString& PartLabel, const QString& ShowInfoOn) const {
    return CurrentSong::ShowInfoFor(ShowInfoOn, PartLabel, m_position.Song().SongInfoShown);
}

// Looks through the three boxes of both rows, at their present scroll places.
bool LiveConsole::PartLabelVisible(const QString& PartLabel) const {
    for (int i = 0; i < 3; ++i)
        if (SameLabel(PartLabelAt(Row::Verses, i), PartLabel) ||
            SameLabel(PartLabelAt(Row::Refrains, i), PartLabel))
            return true;
    return false;
}

// Returns the box, 0 to 2, that holds the part, or -1 when none does. The number does not say
// which row it is in. A part already in view causes no scrolling.
int LiveConsole::ScrollPartIntoView(const QString& PartLabel) {
    const auto scroll = [this, &PartLabel](Row row) {
        if (PartLabelVisible(PartLabel))
            return;
        // The search starts from the first place, so that parts before the present one are found
        // too. If the bar stands at 4 and the part comes into view at 2, it goes to 1 and then to
        // 2. The loop ends because each step stores a higher place; a part that is never found
        // leaves the bar at its highest.
        ScrollTo(row, 1);
        while (m_position.Scroll(row) < m_position.Song().Parts.ScrollMax(row) &&
               !PartLabelVisible(PartLabel))
            ScrollTo(row, m_position.Scroll(row) + 1);
    };
    // The start of the label decides which row is scrolled. A label that starts with none of these
    // words moves neither bar, but is still found below if it happens to be in view.
    if (PartLabel.startsWith(QLatin1String("Verse"), Qt::CaseInsensitive))
        scroll(Row::Verses);
    if (PartLabel.startsWith(QLatin1String("Chorus"), Qt::CaseInsensitive) ||
        PartLabel.startsWith(QLatin1String("Bridge"), Qt::CaseInsensitive))
        scroll(Row::Refrains);
    for (int i = 0; i < 3; ++i)
        if (SameLabel(PartLabelAt(Row::Verses, i), PartLabel) ||
            SameLabel(PartLabelAt(Row::Refrains, i), PartLabel))
            return i;
    return -1;
}

ProjectionRequest LiveConsole::PartRequest(const QString& text, bool showInfo) const {
    ProjectionRequest request;
    request.TextKind = ProjectionRequest::Kind::Song;
    request.Text = text;
    request.ShowSongInfo = showInfo;
    request.Song = m_position.Song().InfoFields();
    return request;
}

// Looks only at the boxes now in view, so the part has to be scrolled into view first. True means
// that nothing was refused: it is also the answer when no box carries the label.
bool LiveConsole::ProjectPart(const QString& label, bool showInfo) {
    clsProjector& projector = Engine();
    bool refused = false;
    const auto project = [&](Row row, int i) {
        const QString boxLabel = PartLabelAt(row, i);
        if (!SameLabel(boxLabel, label))
            return;
        // Set before the engine answers, so after a refusal it already names the refused part. A
        // caller that wants to stay where it was must put the old label back.
        m_position.SetDisplayedText(boxLabel);
        // Show stands first in the expression on purpose: with refused in front, an earlier
        // refusal would cut the evaluation short and this box would not be sent.
        refused = !LiveOutput::Of(projector).Show(PartRequest(BoxPartText(row, i), showInfo),
                                                  m_position.Song().CurrentSongTransition) ||
                  refused;
    };
    for (int i = 0; i < 3; ++i) {
        project(Row::Verses, i);
        m_view.ResetTextBoxColors();
        project(Row::Refrains, i);
    }
    // Waits until all boxes have been tried, so there is one message even if more than one was
    // refused.
    if (refused)
        Services::prompter().MsgBox(
            QStringLiteral("%1 has more than %2 lines and cannot be projected.")
                .arg(label)
                .arg(MaxPagedLines),
            vbExclamation, QStringLiteral("Part too long"));
    m_view.RefreshMiniView();
    return !refused;
}

void LiveConsole::MarkPlayOrder() {
    // The mark is worked out from the song and the place in the play order, stored, and then
    // printed from the store. It has to be called again after either changes, as nothing here
    // follows them by itself.
    m_position.SetPlayOrderShown(PartNavigation::PlayOrderMark(
        m_position.Song().SongSelected, m_position.Song().Fields.PlayOrderField,
        m_position.Song().NextTextIndex));
    const PartNavigation::Mark& shown = m_position.PlayOrderShown();
    m_links.PlayOrder.PrintPlayOrder(shown.Text, shown.Index);
}

void LiveConsole::FlashFreezeUnlessFrozen() {
    clsProjector& projector = Engine();
    // A projector that is already frozen is left alone, so calling this after each new page does
    // no harm.
    if (m_modes.RS232Freeze() && !projector.Frozen())
        LiveOutput::Of(projector).FlashFreeze();
}

// With no song and no spontaneous text, the text on the projector came from
// the Bible verse window: its pages take the verse look.
void LiveConsole::TakeVerseLookWithoutSong() {
    clsProjector& projector = Engine();
    if (!projector.ShowingSpontaneousText() && !m_position.Song().SongSelected) {
        LiveOutput::Of(projector).PageAsPassage();
        LiveOutput::Of(projector).UseTransition(clsOptions::Instance().Misc.TransitionBibleVerse);
    }
}

// "<" follows the engine, the blink starts afresh on the new page.
void LiveConsole::EndPageStep() {
    m_view.SetEnabled(Button::PrevSub, !Engine().FirstPiece());
    RestartPageBlink();
    m_view.RefreshMiniView();
    FlashFreezeUnlessFrozen();
    ForecastPages();
}

void LiveConsole::RestartPageBlink() {
    // Stop, reset and start belong together: without the reset a box caught in the coloured half
    // of its blink would stay coloured until a later tick.
    m_view.StopTimer(Timer::NextSub);
    m_view.ResetTextBoxColors();
    m_view.StartTimer(Timer::NextSub);
}

void LiveConsole::EndNextSongCue() {
    // The flag stops further blinking, but the cue may be in its visible half at this moment, so
    // it is hidden as well.
    m_position.SetNextSongFlash(false);
    m_view.ShowNextSongCue(false);
}

// Drives two blinks from one timer: the next-song cue while its flag is set, and the freeze button
// while the engine is frozen. The button's caption changes between "I I" and nothing; once the
// engine is no longer frozen, it is not touched here.
void LiveConsole::tmrFlashNextSong_Timer() {
    if (m_position.NextSongFlash())
        m_view.ShowNextSongCue(!m_view.NextSongCueShown());
    if (Engine().Frozen())
        m_view.SetCaption(Button::Freeze, m_view.Caption(Button::Freeze).isEmpty()
                                              ? QStringLiteral("I I")
                                              : QString());
}

void LiveConsole::ResetNavigationButtons() {
    m_view.SetEnabled(Button::NextFull, true);
    EndNextSongCue();
    // At the start of a song "<<" can only lead to an earlier queue item. It is off for row 0 and
    // when nothing is selected (-1), and on from row 1.
    m_view.SetEnabled(Button::PrevFull, m_view.QueueCount() > 0 && m_view.QueueSelected() > 0);
    ResetPageButtons();
}

void LiveConsole::ResetPageButtons() {
    m_view.SetEnabled(Button::NextSub, false);
    m_view.SetEnabled(Button::PrevSub, false);
    RestoreNextPageLook();
}

// ">" leaves its blink and its empty caption of the "Next queue" cue.
void LiveConsole::RestoreNextPageLook() {
    m_view.RestoreNextPageLook();
}

void LiveConsole::cmdNextFull_Click() {
    m_fullSteps->cmdNextFull_Click();
}

void LiveConsole::cmdPrevFull_Click() {
    m_fullSteps->cmdPrevFull_Click();
}

bool LiveConsole::CrossIntoNextItem() {
    return m_fullSteps->CrossIntoNextItem();
}

std::optional<bool> LiveConsole::CrossIntoPreviousItem() {
    return m_fullSteps->CrossIntoPreviousItem();
}

void LiveConsole::cmdNextSub_Click() {
    clsProjector& projector = Engine();
    // The button is off while the step runs, and comes back only if there is a further page. Going
    // from page 2 to page 3 of 3 leaves it off.
    m_view.SetEnabled(Button::NextSub, false);
    MacroRecord(QStringLiteral("Next sub"), QString());
    // Has to run before the page changes, so that the new page already takes the verse look and
    // its transition.
    TakeVerseLookWithoutSong();
    // Pages after the first carry the song information only when the song asks for it on "All".
    LiveOutput::Of(projector).NextPiece(
        SameLabel(m_position.Song().Fields.ShowInfoOn, QStringLiteral("All")));
    if (projector.LastPiece()) {
        RestoreNextPageLook();
        m_view.ResetTextBoxColors();
    } else {
        m_view.SetEnabled(Button::NextSub, true);
    }
    EndPageStep();
}

void LiveConsole::cmdPrevSub_Click() {
    clsProjector& projector = Engine();
    m_view.SetEnabled(Button::PrevSub, false);
    MacroRecord(QStringLiteral("Previous sub"), QString());
    TakeVerseLookWithoutSong();
    // Going back may reach the first page, where the information can be due though later pages
    // lack it. The choice therefore takes the part's own rule and the page number as it stands
    // before the step.
    LiveOutput::Of(projector).PreviousPiece(PartNavigation::ShowInfoOnPreviousPage(
        !projector.ShowingSpontaneousText() && !projector.ShowingBibleVerse(),
        ShowInfoForPart(m_position.Song().DisplayedText, m_position.Song().Fields.ShowInfoOn),
        projector.CurrentPiece(), m_position.Song().Fields.ShowInfoOn));
    // After a step back there is a page ahead again, so this needs no question to the engine; "<"
    // is settled in EndPageStep.
    m_view.SetEnabled(Button::NextSub, true);
    EndPageStep();
}

void LiveConsole::ForecastPages() {
    m_pagesAhead->ForecastPages();
}

void LiveConsole::cmdNextQue_Click() {
    // A copy of the place in the queue, taken before the selection moves. At the last item the
    // press does nothing.
    const QueuePlace queue = Queue();
    if (!queue.HasNext())
        return;
    // The selection moves first, because the double-click opens whichever item is selected.
    m_view.SelectQueueItem(queue.Selected() + 1);
    lstQueList_DBLClick();
}

void LiveConsole::cmdPrevQue_Click() {
    const QueuePlace queue = Queue();
    if (!queue.HasPrevious())
        return;
    // From row 2 this selects row 1 and opens it. The list is scrolled as well, since the earlier
    // item may lie above the rows in view.
    m_view.SelectQueueItem(queue.Selected() - 1);
    m_view.ScrollQueueToSelected();
    lstQueList_DBLClick();
}
