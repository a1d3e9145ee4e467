/*
 * Carries out the steps of a macro on the live console. Most steps call the console handler that a
 * click would run, so playback follows the same path as the operator; the others go to the view,
 * the projector output, the sounds or the linked verse, message and video windows. Steps that open
 * an item first select or scroll to it, because the handler they then call works on what the
 * console has selected or shows. Several steps let pending events run at a set point, so their
 * order matters.
 */
#include "console/ConsoleMacroActions.h"

#include "console/ConsoleActivity.h"
#include "console/ConsoleHandlers.h"
#include "console/ConsolePictures.h"
#include "console/ConsoleSongList.h"
#include "console/ConsoleView.h"
#include "console/EngineSource.h"
#include "console/PartBoxScrolling.h"
#include "console/ProjectorLaunching.h"
#include "console/SoundCommands.h"
#include "core/MessageWindowLink.h"
#include "core/QueuedFileLaunch.h"
#include "core/VerseWindowLink.h"
#include "core/VideoWindowLink.h"
#include "core/WindowLinksSet.h"
#include "core/frmProgress.h"
#include "live/LiveOutput.h"
#include "platform/FileDialogRequest.h"
#include "platform/Launcher.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"

#include <QDir>

using Row = SongParts::Row;
using Menu = ConsoleView::Menu;

// Runs the waiting events before the dialog opens, then hands back the prompter's answer
// unchanged; the caller has to deal with an empty optional.
std::optional<QString> ConsoleMacroActions::ChooseMacroFile() {
    Services::pacer().DoEvents();
    FileDialogRequest request;
    request.DialogMode = FileDialogRequest::Mode::Open;
    request.Owner = m_console.View.DialogOwner();
    request.Title = QStringLiteral("Select macro file to play, then click 'Open'.");
    request.NameFilters = {QStringLiteral("Canticorama macro files (*.mro)")};
    request.DefaultSuffix = QStringLiteral("mro");
    request.Folder = QDir(ProgramFolder::Path()).filePath(QStringLiteral("data/macros"));
    return Services::prompter().FileDialog(request);
}

void ConsoleMacroActions::EnableEditCurrentSong(bool enable) {
    m_console.View.SetMenuEnabled(Menu::EditCurrentSong, enable);
}

void ConsoleMacroActions::ProjectorOnPrimary(bool primary) {
    clsProjector& engine = m_console.Engines.Engine();
    // Display 1 is used for primary; otherwise the projector display is read from the options at
    // each call, so a changed setting counts when the output moves back. The pointer is refreshed
    // after the move, once the output is in its new place.
    LiveOutput::Of(engine).PlaceOn(primary ? qint16(1)
                                           : clsOptions::Instance().Look.ProjectorDisplay);
    LiveOutput::Of(engine).RefreshPointer();
    if (primary)
        Services::pacer().DoEvents();
}

void ConsoleMacroActions::ShowStatus(const QString& text, int ms) {
    frmProgress::Load(m_console.View.DialogOwner())->ShowStatus(text, ms);
}

// A clip a macro opened closes with the macro.
void ConsoleMacroActions::AfterPlayback() {
    VideoWindowLink& video = m_console.Links.Video;
    if (video.IsLoaded())
        video.Command4();
    // The reopen mark is set before the console is activated, so that it is already in place for
    // the activation requested on the next line.
    if (m_console.Activity.ReactivateAfterMacro()) {
        m_console.View.ReopenOnNextActivation();
        m_console.View.ActivateConsole();
    }
}

void ConsoleMacroActions::PressEscape() {
    int key = Qt::Key_Escape;
    m_console.Handlers.Form_KeyDown(key, 0);
}

// Scrolling comes first because a part can be clicked only through one of the three boxes of its
// row. The boxes are then searched by label, ignoring case: if "verse 5" ends up in the last verse
// box, i is 2 and txtStanza_Click(2) runs. A label that no box of the row carries projects
// nothing. The loop doesn't stop at a match, so each box with that label is clicked.
void ConsoleMacroActions::ProjectPart(Row row, const QString& label) {
    PartBoxScrolling& parts = m_console.Parts;
    ConsoleHandlers& handlers = m_console.Handlers;
    parts.ScrollPartIntoView(label);
    for (int i = 0; i < 3; ++i) {
        if (parts.PartLabelAt(row, i).compare(label, Qt::CaseInsensitive) != 0)
            continue;
        if (row == Row::Verses)
            handlers.txtStanza_Click(i);
        else
            handlers.txtRefrain_Click(i);
    }
}

void ConsoleMacroActions::ShowLogo() {
    m_console.Handlers.mnuShowCross_Click();
}
void ConsoleMacroActions::ShowPicture(const QString& path) {
    m_console.Pictures.ShowPicture(path);
}
void ConsoleMacroActions::ClearAll() {
    m_console.Handlers.cmdClear_Click();
}
void ConsoleMacroActions::ClearWords() {
    m_console.Handlers.cmdClearWords_Click();
}

bool ConsoleMacroActions::OpenQueueItem(int n) {
    ConsoleView& view = m_console.View;
    // Items count from 1, so with three in the queue 1 to 3 are accepted; an empty queue refuses
    // every number. The check comes before the selection, so a refused number leaves the selected
    // item as it was.
    if (n < 1 || n > view.QueueCount())
        return false;
    view.SelectQueueItem(n);
    m_console.Handlers.lstQueList_DBLClick();
    return true;
}

bool ConsoleMacroActions::OpenListSong(const QString& recordId) {
    // The position of the id in RecordIds is used as the row in the song list, so the two must
    // keep the same order. An id that isn't there gives -1, and the step reports false without
    // touching the selection.
    const int row = int(m_console.SongList.RecordIds().indexOf(recordId));
    if (row < 0)
        return false;
    m_console.View.SelectSongRow(row);
    m_console.Handlers.lstSongList_DBLClick();
    return true;
}

void ConsoleMacroActions::Freeze() {
    m_console.Handlers.cmdFreeze_Click();
}
void ConsoleMacroActions::PreviousFull() {
    m_console.Handlers.cmdPrevFull_Click();
}
void ConsoleMacroActions::PreviousSub() {
    m_console.Handlers.cmdPrevSub_Click();
}
void ConsoleMacroActions::NextFull() {
    m_console.Handlers.cmdNextFull_Click();
}
void ConsoleMacroActions::NextSub() {
    m_console.Handlers.cmdNextSub_Click();
}
void ConsoleMacroActions::ToggleProjectorWindow() {
    m_console.Handlers.cmdProjWindowToggle_Click();
}
void ConsoleMacroActions::ClickPlayOrder(int n) {
    m_console.Handlers.PlayOrderClickItem(n);
}
void ConsoleMacroActions::RemoveMessage() {
    m_console.Handlers.lblMessage_Click();
}

// The verse window projects as when the operator presses Project, hidden;
// a window the press left loaded goes after the events it raised have run.
void ConsoleMacroActions::ProjectVerseText(int mode, const QString& text) {
    VerseWindowLink& verses = m_console.Links.Verses;
    verses.Init(mode);
    verses.SetText(text);
    verses.cmdProject();
    Services::pacer().DoEvents();
    verses.cmdClose();
}
void ConsoleMacroActions::ProjectBibleVerse(const QString& text) {
    ProjectVerseText(1, text);
}
void ConsoleMacroActions::LoadVerseDisplaySettings(const QString& path) {
    m_console.Links.Verses.LoadDisplaySettings(path);
}
void ConsoleMacroActions::ProjectSpontaneous(const QString& text) {
    ProjectVerseText(4, text);
}
// Start reports failure with a null result, which becomes false here; only the fact that the
// launch began is passed on, not how the program fares afterwards.
bool ConsoleMacroActions::LaunchPrimary(const QString& path) {
    // The operator agreed to what the macro starts before it played.
    return QueuedFileLaunch::Start(Services::launcher(), path) != nullptr;
}
void ConsoleMacroActions::LaunchPresentationOnProjector(const QString& path) {
    m_console.Launching.LaunchPPTProjDisplay(path, m_console.View.DialogOwner());
}
void ConsoleMacroActions::LaunchOtherOnProjector(const QString& path) {
    m_console.Launching.LaunchOtherProjDisplay(path, m_console.View.DialogOwner());
}
void ConsoleMacroActions::PlaySound(const QString& path) {
    m_console.Sounds.PlaySound(path);
}
void ConsoleMacroActions::StopSound() {
    m_console.Sounds.mnuStopPlayback_Click();
}
void ConsoleMacroActions::ShowMessage(const QString& seconds, const QString& text) {
    m_console.Links.Messages.Display(seconds, text);
}
// The panel stays hidden while a macro plays; the play window shows.
void ConsoleMacroActions::OpenVideo(const QString& path) {
    VideoWindowLink& video = m_console.Links.Video;
    if (!video.Exists())
        return;
    video.Load();
    // A failure can reach this step in two ways, through the callback given to OpenMovie or as its
    // return value, and both end here: the window loaded above is unloaded, then the macro is told
    // the error's number and description. The lambda holds this object and the video link by
    // reference, so both must outlive any later call of it.
    auto refused = [this, &video](const VideoWindowLink::OpenError& error) {
        video.Unload();
        m_console.MacroError(error.Number, error.Description);
    };
    if (const auto error = video.OpenMovie(path, refused))
        refused(*error);
}
void ConsoleMacroActions::PlayPauseVideo() {
    m_console.Links.Video.Command1();
}
void ConsoleMacroActions::CloseVideo() {
    m_console.Links.Video.Command4();
}
