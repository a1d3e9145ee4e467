#include "console/ConsoleMacroActions.h"

#include "console/LiveConsole.h"
#include "console/MacroPlayer.h"
#include "core/MessageWindowLink.h"
#include "core/VerseWindowLink.h"
#include "core/VideoWindowLink.h"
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

std::optional<QString> ConsoleMacroActions::ChooseMacroFile() {
    Services::pacer().DoEvents();
    FileDialogRequest request;
    request.DialogMode = FileDialogRequest::Mode::Open;
    request.Owner = m_console.View().DialogOwner();
    request.Title = QStringLiteral("Select macro file to play, then click 'Open'.");
    request.NameFilters = {QStringLiteral("Canticorama macro files (*.mro)")};
    request.DefaultSuffix = QStringLiteral("mro");
    request.Folder = QDir(ProgramFolder::Path()).filePath(QStringLiteral("data/macros"));
    return Services::prompter().FileDialog(request);
}

void ConsoleMacroActions::EnableEditCurrentSong(bool enable) {
    m_console.View().SetMenuEnabled(Menu::EditCurrentSong, enable);
}

void ConsoleMacroActions::ProjectorOnPrimary(bool primary) {
    clsProjector& engine = m_console.Engine();
    LiveOutput::Of(engine).PlaceOn(primary ? qint16(1)
                                           : clsOptions::Instance().Look.ProjectorDisplay);
    LiveOutput::Of(engine).RefreshPointer();
    if (primary)
        Services::pacer().DoEvents();
}

void ConsoleMacroActions::ShowStatus(const QString& text, int ms) {
    frmProgress::Load(m_console.View().DialogOwner())->ShowStatus(text, ms);
}

// A clip a macro opened closes with the macro.
void ConsoleMacroActions::AfterPlayback() {
    VideoWindowLink& video = m_console.Links().Video;
    if (video.IsLoaded())
        video.Command4();
    if (m_console.ReactivateAfterMacro()) {
        m_console.View().ReopenOnNextActivation();
        m_console.View().ActivateConsole();
    }
}

void ConsoleMacroActions::PressEscape() {
    int key = Qt::Key_Escape;
    m_console.Form_KeyDown(key, 0);
}

void ConsoleMacroActions::ProjectPart(Row row, const QString& label) {
    LiveConsole& c = m_console;
    c.ScrollPartIntoView(label);
    for (int i = 0; i < 3; ++i) {
        if (c.PartLabelAt(row, i).compare(label, Qt::CaseInsensitive) != 0)
            continue;
        if (row == Row::Verses)
            c.txtStanza_Click(i);
        else
            c.txtRefrain_Click(i);
    }
}

void ConsoleMacroActions::ShowLogo() {
    m_console.mnuShowCross_Click();
}
void ConsoleMacroActions::ShowPicture(const QString& path) {
    m_console.ShowPicture(path);
}
void ConsoleMacroActions::ClearAll() {
    m_console.cmdClear_Click();
}
void ConsoleMacroActions::ClearWords() {
    m_console.cmdClearWords_Click();
}

bool ConsoleMacroActions::OpenQueueItem(int n) {
    LiveConsole& c = m_console;
    if (n < 1 || n > c.View().QueueCount())
        return false;
    c.View().SelectQueueItem(n);
    c.lstQueList_DBLClick();
    return true;
}

bool ConsoleMacroActions::OpenListSong(const QString& recordId) {
    LiveConsole& c = m_console;
    const int row = int(c.SongList().RecordIds.indexOf(recordId));
    if (row < 0)
        return false;
    c.View().SelectSongRow(row);
    c.lstSongList_DBLClick();
    return true;
}

void ConsoleMacroActions::Freeze() {
    m_console.cmdFreeze_Click();
}
void ConsoleMacroActions::PreviousFull() {
    m_console.cmdPrevFull_Click();
}
void ConsoleMacroActions::PreviousSub() {
    m_console.cmdPrevSub_Click();
}
void ConsoleMacroActions::NextFull() {
    m_console.cmdNextFull_Click();
}
void ConsoleMacroActions::NextSub() {
    m_console.cmdNextSub_Click();
}
void ConsoleMacroActions::ToggleProjectorWindow() {
    m_console.cmdProjWindowToggle_Click();
}
void ConsoleMacroActions::ClickPlayOrder(int n) {
    m_console.PlayOrderClickItem(n);
}
void ConsoleMacroActions::RemoveMessage() {
    m_console.lblMessage_Click();
}

// The verse window projects as when the operator presses Project, hidden;
// a window the press left loaded goes after the events it raised have run.
void ConsoleMacroActions::ProjectVerseText(int mode, const QString& text) {
    VerseWindowLink& verses = m_console.Links().Verses;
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
    m_console.Links().Verses.LoadDisplaySettings(path);
}
void ConsoleMacroActions::ProjectSpontaneous(const QString& text) {
    ProjectVerseText(4, text);
}
bool ConsoleMacroActions::LaunchPrimary(const QString& path) {
    return Services::launcher().OpenFile(path);
}
void ConsoleMacroActions::LaunchPresentationOnProjector(const QString& path) {
    m_console.LaunchPPTProjDisplay(path, m_console.View().DialogOwner());
}
void ConsoleMacroActions::LaunchOtherOnProjector(const QString& path) {
    m_console.LaunchOtherProjDisplay(path, m_console.View().DialogOwner());
}
void ConsoleMacroActions::PlaySound(const QString& path) {
    m_console.PlaySound(path);
}
void ConsoleMacroActions::StopSound() {
    m_console.mnuStopPlayback_Click();
}
void ConsoleMacroActions::ShowMessage(const QString& seconds, const QString& text) {
    m_console.Links().Messages.Display(seconds, text);
}
// The panel stays hidden while a macro plays; the play window shows.
void ConsoleMacroActions::OpenVideo(const QString& path) {
    VideoWindowLink& video = m_console.Links().Video;
    if (!video.Exists())
        return;
    video.Load();
    if (const auto error = video.OpenMovie(path)) {
        video.Unload();
        m_console.Player().MacroError(error->Number, error->Description);
    }
}
void ConsoleMacroActions::PlayPauseVideo() {
    m_console.Links().Video.Command1();
}
void ConsoleMacroActions::CloseVideo() {
    m_console.Links().Video.Command4();
}
