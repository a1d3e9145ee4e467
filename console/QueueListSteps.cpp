/*
 * Keeps the queue model, the rows in the view and the current song in step as a queue is opened,
 * shown or closed. A queue file is tried on a scratch model first, then loaded into the shared
 * clsQue instance, taken into m_queue and drawn from its rows. If it holds songs, the song file it
 * names replaces the loaded one. Items open through lstQueList_DBLClick, which works on the
 * selected row, so callers here select a row before calling it. Rows count from 1 in the view and
 * from 0 in m_queue.Codes().
 */
#include "console/QueueListSteps.h"

#include "console/ConsoleModes.h"
#include "console/ConsoleQueueList.h"
#include "console/ConsoleSongList.h"
#include "console/ConsoleView.h"
#include "console/CurrentSongSteps.h"
#include "console/EngineSource.h"
#include "console/FlashClosing.h"
#include "console/MacroRecorder.h"
#include "console/PagesAhead.h"
#include "console/QueueItemSteps.h"
#include "console/ShowingMarks.h"
#include "console/SongLoading.h"
#include "console/SongPosition.h"
#include "console/UsageTracking.h"
#include "core/BibleVerseTexts.h"
#include "core/FormRegistry.h"
#include "core/PathsAndLines.h"
#include "core/UnsavedWork.h"
#include "live/LiveOutput.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/clsProjector.h"
#include "songs/QueItemCode.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileVersionCheck.h"
#include "songs/clsQue.h"

#include <QWidget>

using Button = ConsoleView::Button;
using Timer = ConsoleView::Timer;
using Row = SongParts::Row;

void QueueListSteps::mnuLoadQueList_Click() {
    if (!m_recorder.RefusedWhileRecording())
        OpenQueueFile(QString());
}

// Two exits come before anything is loaded: the question about unsaved work answered with no, and
// a file dialog closed without a choice. The question comes first, so nobody picks a file that is
// then not opened.
void QueueListSteps::OpenQueueFile(const QString& path) {
    // The queue list editor's queue, changed or kept unsaved, is the one
    // this replaces.
    if (!UnsavedWork::AskBeforeReplacing(UnsavedWorkHolder::Kind::Queue))
        return;
    QString chosen = path;
    if (chosen.isEmpty()) {
        // Pending events, such as the repaint under the closed menu, run before the dialog takes
        // over.
        Services::pacer().DoEvents();
        chosen = Services::prompter().GetOpenFileName(
            View().DialogOwner(), QStringLiteral("Load queue file"),
            ProgramFolder::File(QStringLiteral("data/")),
            QStringLiteral("Canticorama Queue files (*.que)"));
        if (chosen.isEmpty())
            return;
    }
    LoadQueueFile(chosen);
    // LoadQueueFile has several early returns and may turn the hourglass on partway; resetting the
    // pointers here covers all its exits.
    View().NormalPointers();
}

// Four checks can refuse the file: the verse count, the load, the song file's version and the
// filling of the list. Each refusal leaves the shared model cleared and ends the method. The steps
// that replace the current song and the song list come after the last check, and only for a queue
// that holds songs.
void QueueListSteps::LoadQueueFile(const QString& path) {
    clsQue& que = clsQue::Instance();
    if (TooManyVerses(path)) {
        que.Clear();
        return;
    }
    que.SetFileName(path);
    if (!que.Load(false)) {
        que.Clear();
        View().ShowQueueRows({});
        m_queue.Clear();
        return;
    }
    View().SetMenuEnabled(ConsoleView::Menu::CloseQue, true);
    // An empty song file name skips the version check, so a queue that names no song file can
    // still be shown.
    if (!que.SongFilename().isEmpty() && !AcceptSongFileVersion(que.SongFilename())) {
        que.Clear();
        return;
    }
    if (!m_modes.PlayMacro())
        View().Hourglass();
    if (!ShowQueueList(que))
        return;
    // A queue without songs needs no song file: the song list and the current song stay as they
    // are.
    if (!m_queue.HasSongs()) {
        FocusQueueStart();
        return;
    }
    // The search window is unloaded before the song list is emptied and refilled, so it does not
    // stay open over songs that are being replaced.
    if (QWidget* search = FindForm(QStringLiteral("frmSearch")))
        UnloadForm(search->objectName());
    m_song.ClearCurrentSong();
    // The item the caption named is gone with its song file; the first song
    // of the queue, when it opens, is named instead.
    m_position.SetSelectedSong(QString());
    m_song.SetSongCaption(QString());
    View().ShowSongTitles({});
    m_songList.Clear();
    // The name goes in before LoadSongList, as in FillQueueList, so that the list comes from the
    // queue's own song file.
    SetCurrentSongFileName(que.SongFilename());
    m_loading.LoadSongList();
    OpenFirstQueueSong();
    FocusQueueStart();
}

void QueueListSteps::FocusQueueStart() {
    // The operator goes on from the keyboard: Enter opens the first item
    // (or opens it again), the arrows move from it.
    if (View().QueueCount() == 0 || m_modes.PlayMacro())
        return;
    // 0 means no row is selected. A row that OpenFirstQueueSong has selected is kept.
    if (View().QueueSelected() == 0)
        View().SelectQueueItem(1);
    View().FocusQueue();
}

bool QueueListSteps::TooManyVerses(const QString& path) {
    // The queue model refuses such a file as a bad one and the list would be
    // emptied; read first, it is refused before anything changes.
    const QByteArray bytes = clsQue::ReadFile(path);
    // A file that gives no bytes is not refused here; the false lets LoadQueueFile go on to
    // que.Load, whose failure empties the list.
    if (bytes.isEmpty())
        return false;
    // A separate model takes the bytes, so the shared one keeps its queue while the verses are
    // counted. The messages of this trial go into a list that is dropped.
    clsQue scratch;
    scratch.SetFileName(path);
    QList<clsQue::Message> unused;
    scratch.LoadBytes(bytes, false, &unused);
    const int verses = ConsoleQueueList::VerseItemCount(scratch);
    // Exactly Slots verses still fit; one more is refused.
    if (verses <= BibleVerseTexts::Slots)
        return false;
    Services::prompter().MsgBox(ConsoleQueueList::TooManyVersesText(verses), vbExclamation,
                                QStringLiteral("Too many Bible verses!"));
    return true;
}

bool QueueListSteps::ShowQueueList(clsQue& que) {
    // Counted up front, because the failure branch clears the model before it shows the message
    // that gives this number.
    const int verses = ConsoleQueueList::VerseItemCount(que);
    if (!m_queue.Fill(que)) {
        // Refused before the lists change; the model goes, as for a song
        // file that cannot be used.
        que.Clear();
        Services::prompter().MsgBox(ConsoleQueueList::TooManyVersesText(verses), vbExclamation,
                                    QStringLiteral("Too many Bible verses!"));
        return false;
    }
    View().ShowQueueRows(m_queue.Rows());
    View().SetMenuEnabled(ConsoleView::Menu::CloseQue, true);
    View().SetQueueHeader(FileNameOfPath(StripExtension(que.FileName())));
    return true;
}

// Three cases leave the first item unopened: an empty queue, a first code beginning with "-",
// which is no song, and usage tracking switched on. With NextFull disabled, numpad 2 in slideshow
// mode opens the first item instead, provided it is the selected one.
void QueueListSteps::OpenFirstQueueSong() {
    if (m_queue.Codes().isEmpty() || m_queue.Codes()[0].startsWith(QLatin1Char('-')) ||
        m_usage.On()) {
        View().SetEnabled(Button::NextFull, false);
        return;
    }
    View().SelectQueueItem(1);
    lstQueList_DBLClick();
}

// Reads no queue file and asks nothing: the model is taken as already filled. The song list is
// loaded before the rows are shown, since opening the first item reads its song from the current
// song file.
void QueueListSteps::FillQueueList() {
    clsQue& que = clsQue::Instance();
    if (!que.SongFilename().isEmpty()) {
        SetCurrentSongFileName(que.SongFilename());
        m_loading.LoadSongList();
    }
    if (!ShowQueueList(que))
        return;
    if (!m_queue.Codes().isEmpty() && !m_queue.Codes()[0].startsWith(QLatin1Char('-')) &&
        !m_usage.On()) {
        View().SelectQueueItem(1);
        View().FocusQueue();
        lstQueList_DBLClick();
    } else {
        // Unopened, the queue still goes on as one opened here: its first
        // item current, so the queue keys step from it.
        FocusQueueStart();
    }
    // ShowQueueList has enabled this entry whatever the queue holds; a list without rows disables
    // it again.
    View().SetMenuEnabled(ConsoleView::Menu::CloseQue, View().QueueCount() > 0);
}

void QueueListSteps::mnuCloseQue_Click() {
    if (!UnsavedWork::AskBeforeReplacing(UnsavedWorkHolder::Kind::Queue))
        return;
    clsQue& que = clsQue::Instance();
    // The file name goes along with the items, so the emptied model is no longer tied to the
    // closed file.
    que.SetFileName(QString());
    que.Clear();
    CloseQueueList();
}

// Resets the list, the menu entry and the header but leaves clsQue alone; mnuCloseQue_Click clears
// the model before calling this.
void QueueListSteps::CloseQueueList() {
    View().ShowQueueRows({});
    m_queue.Clear();
    View().SetMenuEnabled(ConsoleView::Menu::CloseQue, false);
    View().SetQueueHeader(QStringLiteral("Queue list"));
}

void QueueListSteps::lstQueList_DBLClick() {
    const int n = View().QueueSelected();
    // 0 means nothing is selected, and the upper bound keeps the n - 1 index below inside the
    // codes.
    if (n < 1 || n > m_queue.Codes().size())
        return;
    // Recorded before the item is opened, so an item whose song cannot be read is in the macro
    // too.
    m_recorder.MacroRecord(QStringLiteral("Queue list ") + QString::number(n), QString());
    if (m_marks.PlayFlash())
        m_flash.mnuCloseFlash_Click();
    View().ScrollQueueToSelected();
    const QString code = m_queue.Codes()[n - 1];
    if (code.startsWith(QLatin1Char('-'))) {
        m_items.OpenOtherQueueItem(n, code);
        // The item after a picture, a slide show or a clip is as likely
        // next as the one after a song.
        m_pagesAhead.ForecastPages();
        return;
    }
    const QString title = View().QueueItemText(n);
    const bool hourglass = !m_modes.PlayMacro() && !m_modes.SlideshowMode();
    if (hourglass)
        View().Hourglass();
    // The code and title are local copies by now, so a selection that changes while events run
    // cannot mix two items.
    Services::pacer().DoEvents();
    // The code of a song is its record ID. The callback takes the hourglass away from within
    // ReadSong, because the return for a missing record below does not.
    const std::optional<SongRecord> record = m_loading.ReadSong(
        qint64(QueItemCode::NumericValue(code)),
        SongLoading::Messages{
            QStringLiteral("Error opening Song ") + title +
                QStringLiteral("!\r\nThe song file may be corrupt, or it may have been deleted."),
            QStringLiteral("Error opening song!"),
            QStringLiteral("Error: Song ") + title +
                QStringLiteral(" not found in current song file!\r\nIt may have been deleted."),
            QStringLiteral("Song not found!")},
        [&] {
            if (hourglass)
                View().EndHourglass();
        });
    if (!record)
        return;
    if (hourglass)
        View().EndHourglass();
    // The timer is stopped while the colours and the displayed text of the previous item are
    // reset, then started before the new song is loaded. The song becomes current before it is
    // recorded and shown, and the forecast comes last because it looks ahead from the item just
    // opened.
    View().StopTimer(Timer::NextSub);
    View().ResetTextBoxColors();
    m_position.SetDisplayedText(QString());
    View().StartTimer(Timer::NextSub);
    m_loading.LoadCurrentSong(*record);
    m_loading.RecordProjection();
    m_loading.ShowOpenedSong();
    LiveOutput::Of(m_engines.Engine()).SongLoaded(true);
    m_pagesAhead.ForecastPages();
}
