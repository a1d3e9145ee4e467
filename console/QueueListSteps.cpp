#include "console/QueueListSteps.h"

#include "console/LiveConsole.h"
#include "console/QueueItemSteps.h"
#include "console/SongLoading.h"
#include "core/BibleVerseTexts.h"
#include "core/FormRegistry.h"
#include "core/PathsAndLines.h"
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

#include <QFile>
#include <QWidget>

using Button = ConsoleView::Button;
using Timer = ConsoleView::Timer;
using Row = SongParts::Row;

ConsoleView& QueueListSteps::View() const {
    return m_console.View();
}

void QueueListSteps::mnuLoadQueList_Click() {
    if (!m_console.RefusedWhileRecording())
        OpenQueueFile(QString());
}

void QueueListSteps::OpenQueueFile(const QString& path) {
    QString chosen = path;
    if (chosen.isEmpty()) {
        Services::pacer().DoEvents();
        chosen = Services::prompter().GetOpenFileName(
            View().DialogOwner(), QStringLiteral("Load queue file"),
            ProgramFolder::File(QStringLiteral("data/")),
            QStringLiteral("Canticorama Queue files (*.que)"));
        if (chosen.isEmpty())
            return;
    }
    LoadQueueFile(chosen);
    View().NormalPointers();
}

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
        m_console.QueueList().Clear();
        return;
    }
    View().SetMenuEnabled(ConsoleView::Menu::CloseQue, true);
    if (!que.SongFilename().isEmpty() && !AcceptSongFileVersion(que.SongFilename())) {
        que.Clear();
        return;
    }
    if (!m_console.Modes().PlayMacro())
        View().Hourglass();
    if (!ShowQueueList(que))
        return;
    if (!m_console.QueueList().HasSongs())
        return;
    if (QWidget* search = FindForm(QStringLiteral("frmSearch")))
        UnloadForm(search->objectName());
    m_console.ClearCurrentSong();
    // The item the caption named is gone with its song file; the first song
    // of the queue, when it opens, is named instead.
    m_console.Position().SetSelectedSong(QString());
    m_console.SetSongCaption(QString());
    View().ShowSongTitles({});
    m_console.SongList().Clear();
    SetCurrentSongFileName(que.SongFilename());
    m_console.LoadSongList();
    OpenFirstQueueSong();
}

bool QueueListSteps::TooManyVerses(const QString& path) {
    // The queue model refuses such a file as a bad one and the list would be
    // emptied; read first, it is refused before anything changes.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    clsQue scratch;
    scratch.SetFileName(path);
    QList<clsQue::Message> unused;
    scratch.LoadBytes(file.readAll(), false, &unused);
    const int verses = ConsoleQueueList::VerseItemCount(scratch);
    if (verses <= BibleVerseTexts::Slots)
        return false;
    Services::prompter().MsgBox(ConsoleQueueList::TooManyVersesText(verses), vbExclamation,
                                QStringLiteral("Too many Bible verses!"));
    return true;
}

bool QueueListSteps::ShowQueueList(clsQue& que) {
    const int verses = ConsoleQueueList::VerseItemCount(que);
    if (!m_console.QueueList().Fill(que)) {
        // Refused before the lists change; the model goes, as for a song
        // file that cannot be used.
        que.Clear();
        Services::prompter().MsgBox(ConsoleQueueList::TooManyVersesText(verses), vbExclamation,
                                    QStringLiteral("Too many Bible verses!"));
        return false;
    }
    View().ShowQueueRows(m_console.QueueList().Rows);
    View().SetMenuEnabled(ConsoleView::Menu::CloseQue, true);
    View().SetQueueHeader(FileNameOfPath(StripExtension(que.FileName())));
    return true;
}

void QueueListSteps::OpenFirstQueueSong() {
    if (m_console.QueueList().Codes.isEmpty() ||
        m_console.QueueList().Codes[0].startsWith(QLatin1Char('-')) || m_console.Usage().On()) {
        View().SetEnabled(Button::NextFull, false);
        return;
    }
    View().SelectQueueItem(1);
    lstQueList_DBLClick();
}

void QueueListSteps::FillQueueList() {
    clsQue& que = clsQue::Instance();
    if (!que.SongFilename().isEmpty()) {
        SetCurrentSongFileName(que.SongFilename());
        m_console.LoadSongList();
    }
    if (!ShowQueueList(que))
        return;
    if (!m_console.QueueList().Codes.isEmpty() &&
        !m_console.QueueList().Codes[0].startsWith(QLatin1Char('-')) && !m_console.Usage().On()) {
        View().SelectQueueItem(1);
        View().FocusQueue();
        lstQueList_DBLClick();
    }
    View().SetMenuEnabled(ConsoleView::Menu::CloseQue, View().QueueCount() > 0);
}

void QueueListSteps::mnuCloseQue_Click() {
    clsQue& que = clsQue::Instance();
    que.SetFileName(QString());
    que.Clear();
    CloseQueueList();
}

void QueueListSteps::CloseQueueList() {
    View().ShowQueueRows({});
    m_console.QueueList().Clear();
    View().SetMenuEnabled(ConsoleView::Menu::CloseQue, false);
    View().SetQueueHeader(QStringLiteral("Queue list"));
}

void QueueListSteps::lstQueList_DBLClick() {
    const int n = View().QueueSelected();
    if (n < 1 || n > m_console.QueueList().Codes.size())
        return;
    m_console.MacroRecord(QStringLiteral("Queue list ") + QString::number(n), QString());
    if (m_console.Marks().PlayFlash())
        m_console.mnuCloseFlash_Click();
    View().ScrollQueueToSelected();
    const QString code = m_console.QueueList().Codes[n - 1];
    if (code.startsWith(QLatin1Char('-'))) {
        m_console.m_queueItems->OpenOtherQueueItem(n, code);
        return;
    }
    const QString title = View().QueueItemText(n);
    const bool hourglass = !m_console.Modes().PlayMacro() && !m_console.Modes().SlideshowMode();
    if (hourglass)
        View().Hourglass();
    Services::pacer().DoEvents();
    const std::optional<SongRecord> record = m_console.Loading().ReadSong(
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
    View().StopTimer(Timer::NextSub);
    View().ResetTextBoxColors();
    m_console.Position().Song().DisplayedText.clear();
    View().StartTimer(Timer::NextSub);
    m_console.LoadCurrentSong(*record);
    m_console.Loading().RecordProjection();
    m_console.Loading().ShowOpenedSong();
    LiveOutput::Of(m_console.Engine()).SongLoaded(true);
    m_console.ForecastPages();
}
