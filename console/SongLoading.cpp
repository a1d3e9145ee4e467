/*
 * Loads the song list of a song file, opens single songs from it and applies what goes with each:
 * setup, transition, part boxes, notes and notices. LoadSongFile sets the file name and
 * LoadSongList fills the list; a double click reads one record through ReadSong, hands it to
 * LoadCurrentSong and records the use. ResetFromSingleEdit takes the same path after an edit, with
 * tracking switched off. The current song is held in m_position, which LoadCurrentSong must fill
 * before the steps that show or record it.
 */
#include "console/SongLoading.h"

#include "console/ConsoleData.h"
#include "console/ConsoleModes.h"
#include "console/ConsoleNotes.h"
#include "console/ConsoleQueueList.h"
#include "console/ConsoleSongList.h"
#include "console/ConsoleView.h"
#include "console/CurrentSongSteps.h"
#include "console/EngineSource.h"
#include "console/FlashClosing.h"
#include "console/MacroRecorder.h"
#include "console/ShowInfoTick.h"
#include "console/ShowingMarks.h"
#include "console/SongCutNotice.h"
#include "console/SongPosition.h"
#include "console/UsageTracking.h"
#include "core/FormRegistry.h"
#include "core/PathsAndLines.h"
#include "core/SongEditorWindow.h"
#include "live/LiveOutput.h"
#include "platform/DbError.h"
#include "platform/LongLines.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/RegularFileReader.h"
#include "platform/Services.h"
#include "projector/PreviewBox.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "songs/ListedSongs.h"
#include "songs/SongByRecordId.h"
#include "songs/SongFileHelpers.h"
#include "songs/clsCategories.h"
#include "songs/clsQue.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

using Button = ConsoleView::Button;
using Timer = ConsoleView::Timer;
using Row = SongParts::Row;

// A category file that is there but no file of categories (a folder, a
// FIFO, a device, something of gigabytes) is named, as the song file is;
// the default categories stand in for it. One that is missing is no fault.
void SongLoading::TellCategoryFileUnread(const QString& path) {
    const QString kind = RegularFileReader::KindOf(path);
    const QFileInfo info(path);
    QString what;
    // A kind wins over the size, so a folder is named as one whatever size is reported for it. A
    // missing file and a file of acceptable size both end in the silent return.
    if (!kind.isEmpty())
        what = kind;
    else if (info.exists() && info.size() > clsCategories::MaxFileBytes)
        what = QStringLiteral("larger than a category file can be (%1 KB)")
                   .arg(clsCategories::MaxFileBytes / 1024);
    else
        return;
    Services::prompter().MsgBox(QStringLiteral("Category file: %1 is %2, not a category file. "
                                               "The default categories are used.")
                                    .arg(OneLine(QDir::toNativeSeparators(path)), what),
                                vbExclamation, QStringLiteral("Category file error!"));
}

void SongLoading::ReportSongFileError(const QString& path) {
    // Lets pending window updates run before the message box holds up the console.
    Services::pacer().DoEvents();
    Services::prompter().MsgBox(
        QStringLiteral("An error occured while trying to open song file: ") + FileNameOfPath(path) +
            QStringLiteral(".\r\nTry opening it again. If the problem persists, the song file may "
                           "be corrupt."),
        vbExclamation, QStringLiteral("Song file error!"));
}

// beforeReport runs only on failure and ahead of the message, so a caller can end its hourglass or
// put settings back before the box waits for an answer. A missing record and an unreadable file
// are told apart; for the second, an empty ErrorText selects the general song file report.
std::optional<SongRecord> SongLoading::ReadSong(qint64 recordId, const Messages& messages,
                                                const std::function<void()>& beforeReport) {
    const QString path = CurrentSongFileName();
    const SongByRecordId read = SongByRecordId::ReadForShowing(path, recordId);
    if (read.Found())
        return read.Song();
    beforeReport();
    if (read.Why() == SongByRecordId::Failure::NoSuchRecord)
        Services::prompter().MsgBox(messages.NotFoundText, vbExclamation, messages.NotFoundTitle);
    else if (messages.ErrorText.isEmpty())
        ReportSongFileError(path);
    else
        Services::prompter().MsgBox(messages.ErrorText, vbExclamation, messages.ErrorTitle);
    return std::nullopt;
}

// A missing record and an unreadable file look the same here: both give an empty result.
std::optional<SongRecord> SongLoading::ReadSongQuietly(qint64 recordId) {
    const SongByRecordId read = SongByRecordId::ReadForShowing(CurrentSongFileName(), recordId);
    if (!read.Found())
        return std::nullopt;
    return read.Song();
}

void SongLoading::LoadSongList() {
    const QString path = CurrentSongFileName();
    if (path.isEmpty())
        return;
    // Something that is there but no file (a folder of the song file's name)
    // cannot be opened; it is not kept as the console's song file.
    if (!QFileInfo(path).isFile()) {
        // A path with nothing behind it returns silently and keeps its name; only something in the
        // way is reported and dropped.
        if (QFileInfo::exists(path)) {
            ReportSongFileError(path);
            SetCurrentSongFileName(QString());
        }
        return;
    }
    // The view and m_songList are emptied together because a row in the view serves as an index
    // into m_songList.RecordIds().
    View().ShowSongTitles({});
    m_songList.Clear();
    try {
        m_data1.OpenForList(CurrentSongFileName());
        m_songList.Fill(m_data1.Songs());
        m_data1.Release();
    } catch (const DbError&) {
        m_data1.Release();
        // Some songs may have been taken before the error, so the view is given what the list
        // holds and its rows still match.
        View().ShowSongTitles(m_songList.Titles());
        ReportSongFileError(path);
        // The local path still names the file for the report; with the global name empty, a later
        // LoadSongList stops at its first check.
        SetCurrentSongFileName(QString());
        return;
    }
    View().ShowSongTitles(m_songList.Titles());
    TellSongListCut();
    clsCategories& categories = clsCategories::Instance();
    categories.SetFileName(clsCategories::CategoryFileOf(path));
    if (!categories.LoadCategories()) {
        TellCategoryFileUnread(clsCategories::CategoryFileOf(path));
        // The name is switched along with the content, so the shared categories object now refers
        // to the template. If that fails as well, the load still goes on, since the songs are
        // already listed.
        categories.SetFileName(ProgramFolder::File(QStringLiteral("template/category.cat")));
        if (!categories.LoadCategories())
            Services::prompter().MsgBox(QStringLiteral("Error loading default categories."),
                                        vbExclamation, QStringLiteral("Default categories error!"));
    }
    View().ShowCategories(ConsoleSongList::CategoryEntries(categories));
    View().SetMenuEnabled(ConsoleView::Menu::Search, true);
    View().SetMenuEnabled(ConsoleView::Menu::Stats, true);
}

void SongLoading::cboCategories_Click() {
    // A negative index means that no category is selected; the list then stays as it is.
    if (View().CategoryIndex() < 0)
        return;
    const QString path = CurrentSongFileName();
    View().ShowSongTitles({});
    m_songList.Clear();
    try {
        // The file is read again because m_songList may hold only the songs of the category shown
        // before, which cannot be widened to another.
        m_data1.OpenForList(CurrentSongFileName());
        m_songList.Fill(m_data1.Songs(), View().Category());
        m_data1.Release();
    } catch (const DbError&) {
        m_data1.Release();
        // Unlike in LoadSongList, the file name is kept, so another click on a category can try
        // again.
        ReportSongFileError(path);
        return;
    }
    View().ShowSongTitles(m_songList.Titles());
    TellSongListCut();
}

void SongLoading::TellSongListCut() {
    // Once a song file in a session, whichever category shows it.
    const QString path = CurrentSongFileName();
    // A list that was not cut leaves the path unmarked, so a small category does not use up the
    // notice for a larger one.
    if (!m_songList.Cut() || m_listCutTold.contains(path))
        return;
    m_listCutTold.insert(path);
    Services::prompter().MsgBox(ListedSongs::CutMessage(), vbInformation, ListedSongs::CutTitle());
}

void SongLoading::lstSongList_DBLClick() {
    const int row = View().SelectedSongRow();
    // An empty list or no selection: nothing to open.
    if (row < 0 || row >= m_songList.RecordIds().size())
        return;
    const QString recordId = m_songList.RecordIds()[row];
    // The macro gets the record ID and not the row, because a song's row changes with the category
    // shown.
    m_recorder.MacroRecord(QStringLiteral("Song list ") + recordId, QString());
    // Decided once and kept, so the hourglass is ended under the same condition it was started
    // with, even if a mode changes during the load.
    const bool hourglass = !m_modes.PlayMacro() && !m_modes.SlideshowMode();
    if (hourglass)
        View().Hourglass();
    View().ClearTypeAhead();
    // The timer stands still while the colours and the displayed text are reset.
    View().StopTimer(Timer::NextSub);
    View().ResetTextBoxColors();
    m_position.SetDisplayedText(QString());
    View().StartTimer(Timer::NextSub);

    // A song deleted since the list was filled gives the not-found message, while a file that
    // cannot be read gets the general report. Either way the hourglass ends first.
    const std::optional<SongRecord> record = ReadSong(
        qint64(RecordIdValue(recordId)),
        {{}, {}, QStringLiteral("Song not found!"), QStringLiteral("Song not found!")}, [&] {
            if (hourglass)
                View().EndHourglass();
        });
    if (!record)
        return;
    // Has to come before the next two calls, which take the song's number, name and record ID from
    // m_position.
    LoadCurrentSong(*record);
    ShowOpenedSong();
    RecordProjection();
    LiveOutput::Of(m_engines.Engine()).SongLoaded(false);
    m_forecastPages();
    View().ClearTypeAhead();
    if (hourglass)
        View().EndHourglass();
}

void SongLoading::ShowOpenedSong() {
    m_song.ScrollTo(Row::Refrains, 1);
    m_song.ScrollTo(Row::Verses, 1);
    m_song.ResetNavigationButtons();
    const CurrentSong& fields = m_position.Song().Fields;
    // Stored before the caption is set, since the caption reads it back from m_position.
    m_position.SetSelectedSong(CurrentSong::SelectedSongText(fields.SongNumber, fields.SongName));
    m_song.SetSongCaption(m_position.SelectedSong());
}

void SongLoading::RecordProjection() {
    RecordUse(qint32(RecordIdValue(m_position.Song().Fields.UniqueRecordId)),
              QStringLiteral("Projection"), QStringLiteral("The song is loaded"));
}

// A DbError is caught here, so a failed record of use does not stop the caller from going on with
// the song. With tracking switched off nothing is written.
void SongLoading::RecordUse(qint32 recordId, const QString& kind, const QString& done) {
    if (!clsOptions::Instance().Tracking.CCLITrackingEnable)
        return;
    const QString path = CurrentSongFileName();
    try {
        m_usage.Record(path, recordId, kind, 1);
    } catch (const DbError& error) {
        // What was done stands; a file that refuses the records is reported
        // once, not at every song of the service.
        if (m_usageFailureReported == path)
            return;
        m_usageFailureReported = path;
        Services::prompter().MsgBox(
            QStringLiteral("The use of this song could not be recorded in song file ") +
                FileNameOfPath(path) + QStringLiteral(":\r\n") + error.Message() +
                QStringLiteral("\r\n") + done +
                QStringLiteral("; further failures with this song file will not be reported "
                               "again."),
            vbExclamation, QStringLiteral("Song usage tracking error!"));
    }
}

void SongLoading::ResetFromSingleEdit(qint64 RestoreRecordID) {
    clsOptions& options = clsOptions::Instance();
    // Taken now because LoadCurrentSong begins by clearing the current song.
    const bool infoShown = m_position.Song().SongInfoShown;
    const bool tracking = options.Tracking.CCLITrackingEnable;
    // The reload is no new use of the song, and whatever happens the
    // tracking setting comes back.
    options.Tracking.CCLITrackingEnable = false;
    // Serves both ways out: ReadSong calls it before reporting a failure, and the success path
    // calls it after the load.
    const auto restore = [&] {
        options.Tracking.CCLITrackingEnable = tracking;
        m_position.MarkSongInfoShown(infoShown);
    };
    const std::optional<SongRecord> record = ReadSong(
        RestoreRecordID,
        {{}, {}, QStringLiteral("Song not found!"), QStringLiteral("Song not found!")}, restore);
    if (!record)
        return;
    LoadCurrentSong(*record);
    restore();
    const clsProjector& projector = m_engines.Engine();
    // The buttons are only switched on here; on the last or the first piece they stay as the load
    // left them.
    if (!projector.LastPiece())
        View().SetEnabled(Button::NextSub, true);
    if (!projector.FirstPiece())
        View().SetEnabled(Button::PrevSub, true);
    // Comes after the load, which sets the song up anew and would otherwise decide the position.
    m_position.SetNextTextIndex(m_savedTextIndex);
}

void SongLoading::mnuLoadSongList_Click() {
    // Recorded song steps hold record IDs, which belong to one song file, so the file is not
    // changed during a recording.
    if (m_recorder.RefusedWhileRecording())
        return;
    Services::pacer().DoEvents();
    const QString path =
        Services::prompter().GetOpenFileName(View().DialogOwner(), QStringLiteral("Load song file"),
                                             ProgramFolder::File(QStringLiteral("data/")),
                                             QStringLiteral("Canticorama song files (*.mdb)"));
    // An empty path is a cancelled dialog; the console keeps the song file it has.
    if (!path.isEmpty())
        LoadSongFile(path);
}

void SongLoading::LoadSongFile(const QString& path) {
    ClearSongFileAttributes(path);
    // The old song goes before the file name changes, because its record ID has no meaning in the
    // new file.
    m_song.ClearCurrentSong();
    const bool hourglass = !m_modes.PlayMacro();
    if (hourglass)
        View().Hourglass();
    SetCurrentSongFileName(path);
    // A search window that is still open was given the previous file's name, so it is closed; the
    // next search starts with the new name.
    if (QWidget* search = FindForm(QStringLiteral("frmSearch")))
        UnloadForm(search->objectName());
    // A file that cannot be loaded is reported in there and does not end this method: the queue is
    // still cleared and the hourglass still ends.
    LoadSongList();
    // A queue of songs belongs to the song file it came with.
    if (m_queue.HasSongs()) {
        // Only a queue with songs gets here; one that holds other items alone is kept.
        clsQue::Instance().Clear();
        m_closeQueueList();
    }
    if (hourglass)
        View().EndHourglass();
}

void SongLoading::mnuEditCurrentSong_Click() {
    m_flash.mnuCloseFlash_Click();
    SongEditorWindow* editor = SongEditorWindow::Load();
    if (!editor || !m_position.Song().SongSelected)
        return;
    // The editor hands the song back through ResetFromSingleEdit, which
    // puts the play-order position back.
    m_savedTextIndex = m_position.Song().NextTextIndex;
    // Called last, because the position must already be saved when the editor hands the song back.
    editor->EditSingleSong(m_position.Song().CurrentRecordID);
}

void SongLoading::LoadCurrentSong(const SongRecord& whole) {
    clsOptions& options = clsOptions::Instance();
    // The console works with the shortened copy. It also knows which fields were cut, which
    // TellTextCut needs at the end.
    const SongRecord record = whole.CutForShowing();
    // The old song is cleared before LoadSong fills m_position; the steps after that read the new
    // song from there.
    m_song.ClearCurrentSong();
    View().ResetLabelColors();
    m_position.LoadSong(record, options.Misc.TransitionDefaultSong);
    // Must follow LoadSong, since the transition is taken from the song now held in m_position.
    LiveOutput::Of(m_engines.Engine()).UseTransition(m_position.Song().CurrentSongTransition);
    m_showInfo.TickValue(m_position.Song().Fields.ShowInfoOn);
    View().ShowSongMenus(m_position.Song(), true);
    // Comes before the preview further down, which is meant to show the setup loaded here.
    ApplySongSetup();

    // The positions are reset before the bars get their ranges and the boxes are filled. Both
    // ranges are set at each load because the previous song may have had more parts.
    m_position.ResetScrolls();
    View().SetScroll(Row::Verses, 1, m_position.Song().Parts.ScrollMax(Row::Verses));
    View().SetScroll(Row::Refrains, 1, m_position.Song().Parts.ScrollMax(Row::Refrains));
    m_song.ShowPartBoxes();
    m_song.MarkPlayOrder();
    View().SetSongMenus(true);
    View().SetEnabled(Button::ClearWords, true);
    // Editing stays off while a macro plays, although the other song menus are enabled.
    View().SetMenuEnabled(ConsoleView::Menu::EditCurrentSong, !m_modes.PlayMacro());
    m_notes.ShowSongNotes();
    if (options.Misc.AutoPrevSetup)
        ShowSetupPreview();
    // The notices come last because they may wait for the operator; by then the song stands
    // complete on the console.
    ShowMoreThanThreeNotices();
    TellTextCut(record);
}

void SongLoading::TellTextCut(const SongRecord& record) {
    const QString cut = SongCutNotice::Message(record);
    if (cut.isEmpty())
        return;
    // Once a song and song file in a session: the operator who has read it
    // once is not stopped again at each opening during the service.
    const QString song =
        CurrentSongFileName() + QLatin1Char('\n') + m_position.Song().Fields.UniqueRecordId;
    // The key joins path and record ID, so record 12 in two song files counts as two songs. The
    // line feed keeps the halves apart: without it, a path ending in 1 with ID 2 could equal a
    // shorter path with ID 12.
    if (m_cutTold.contains(song))
        return;
    m_cutTold.insert(song);
    Services::prompter().MsgBox(cut, vbInformation, SongCutNotice::Title());
}

void SongLoading::ApplySongSetup() {
    clsOptions& options = clsOptions::Instance();
    // The option that lets the default override songs goes into the question, so an empty answer
    // covers every case in which the current setup is to be used.
    const QString own =
        m_position.Song().Fields.OwnSetupFile(options.Misc.ProjectorDefaultOveridesSongs);
    // Returning here keeps Curproj.dat from being loaded over the song's own setup. If the song's
    // file is missing, that is reported and the look stays; there is no step back to the current
    // setup.
    if (!own.isEmpty()) {
        LoadSongSetupFile(own);
        return;
    }
    // The current setup: start-up keeps it, so a missing one leaves the look
    // as it stands.
    const QString current = ProgramFolder::File(QStringLiteral("Curproj.dat"));
    if (QFileInfo::exists(current))
        options.LoadProjector(current, false);
    // Read after the load, when options.Look holds the colour of the setup just loaded. Without a
    // file the standing colour is handed over again.
    LiveOutput::Of(m_engines.Engine()).SetBackColor(options.Look.DefaultBackColor);
}

void SongLoading::LoadSongSetupFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        Services::prompter().MsgBox(
            QStringLiteral("Projector setup file: ") + path + QStringLiteral(" not found!"),
            vbExclamation, QStringLiteral("Projector setup file not found!"));
        // Leaves options and back colour untouched, so the song is shown with the look that was in
        // force.
        return;
    }
    clsOptions& options = clsOptions::Instance();
    options.LoadProjector(path, true);
    LiveOutput::Of(m_engines.Engine()).SetBackColor(options.Look.DefaultBackColor);
}

void SongLoading::ShowSetupPreview() {
    clsProjector& projector = m_engines.Engine();
    PreviewBox* mini = projector.MiniView();
    if (!mini)
        return;
    // The picture is saved only while the box is not marked dirty. When several songs are opened
    // in a row, the first saves it and sets the mark, and the next ones skip this, so a preview
    // does not overwrite the saved picture. The copy keeps it apart from what is drawn next.
    if (!m_marks.PictureBoxDirty())
        m_savedForPreview = mini->Image().copy();
    // Song info is sketched only when the option asks for it and the song's show-info choice is
    // not the empty one.
    LiveOutput::Of(projector).SketchSong(
        *mini,
        QStringLiteral("Auto preview of\r\nCurrent song's\r\n"
                       "Projector setup\r\nNot shown on projector"),
        clsOptions::Instance().Misc.ShowSongInfoInMini && !m_showInfo.NoneTicked());
    m_marks.SetPictureBoxDirty(true);
    View().RefreshMiniView();
}

void SongLoading::ShowMoreThanThreeNotices() {
    clsOptions& options = clsOptions::Instance();
    // Each entry fills the same sentence with its own words, so the notices differ only in caption
    // and nouns.
    const struct {
        Row row;
        const char* caption;
        const char* rows;
        const char* where;
    } notices[] = {{Row::Verses, "More than three verses...", "verses", "verse boxes"},
                   {Row::Refrains, "More than three choruses and bridges...",
                    "choruses and bridges", "chorus/bridge boxes"}};
    for (const auto& n : notices) {
        // A maximum of 1 leaves nothing to scroll, so the parts fit their boxes. The session flag
        // is shared by both entries: for a song with five verses and four choruses, the verse
        // notice sets it and the chorus notice is skipped.
        if (m_position.Song().Parts.ScrollMax(n.row) <= 1 ||
            !options.Misc.ShowMoreThanThreeMessage || m_moreThanThreeShown)
            continue;
        m_moreThanThreeShown = true;
        const bool keep = View().NoticeMoreThanThree(
            QString::fromLatin1(n.caption),
            QStringLiteral("This song has more than three %1. Since only three can be shown at "
                           "once, you will need to use the scrollbar underneath the three %2 to "
                           "scroll the remaining %1 into view. This message will show only once "
                           "per session.")
                .arg(QString::fromLatin1(n.rows), QString::fromLatin1(n.where)));
        // The operator's refusal is saved at once and so outlasts the session, while
        // m_moreThanThreeShown is a flag in memory only.
        if (!keep) {
            options.Misc.ShowMoreThanThreeMessage = false;
            options.SaveMisc();
        }
    }
}
