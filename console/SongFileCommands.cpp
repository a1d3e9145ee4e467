/*
 * Serves the console's commands on its song file: printing the current song, handing it to the
 * format window, opening the search and counting the songs. Commands on the current song do
 * nothing while none is selected, and they work from its record ID and not from the text on
 * screen. Errors in reading the file are reported through m_loading, which also records the use
 * after a printout.
 */
#include "console/SongFileCommands.h"

#include "console/ConsoleData.h"
#include "console/ConsoleView.h"
#include "console/FlashClosing.h"
#include "console/SongLoading.h"
#include "console/SongPosition.h"
#include "core/FormatWindowLink.h"
#include "core/GeneralDate.h"
#include "core/PathsAndLines.h"
#include "core/SongSearchWindow.h"
#include "platform/DbError.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "songs/FullSongText.h"
#include "songs/PrintPlainText.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/SongFileStats.h"
#include "songs/SongRecord.h"

#include <QFileInfo>

QString SongFileCommands::PrintoutText(const SongRecord& song) {
    const QString LF = QStringLiteral("\n");
    return SongHeadingAndParts(song, LF) + LF + LF + SongCopyrightLine(song);
}

bool SongFileCommands::PrintSetup() {
    return CommonDialog1.Show(m_view.DialogOwner());
}

void SongFileCommands::mnuPrintSong_Click() {
    // The order matters: without a song the dialog does not open, and a cancelled dialog ends the
    // command before the record is read.
    if (!m_position.Song().SongSelected || !PrintSetup())
        return;
    // Nothing has been set up that a failed read would have to undo, so the step before the report
    // is empty.
    const std::optional<SongRecord> song =
        m_loading.ReadSong(m_position.Song().CurrentRecordID, {}, [] {});
    if (!song)
        return;
    const ShownText printed = ShownText::Of(PrintoutText(*song), QStringLiteral("The song"),
                                            QStringLiteral("The song file"));
    // The notice only informs; the print goes on after it.
    if (printed.Cut())
        Services::prompter().MsgBox(printed.Words(), vbInformation, ShownText::Title());
    // One use, whatever the number of copies; none when nothing came out.
    if (PrintPlainText(printed.Text(), CommonDialog1.Copies(),
                       song->Field(SongFileLayout::Title).toString()) > 0)
        m_loading.RecordUse(qint32(RecordIdValue(song->Field(SongFileLayout::RecordId))),
                            QStringLiteral("Printout"), QStringLiteral("The song was printed"));
}

void SongFileCommands::mnuPrintFormatted_Click() {
    if (!m_position.Song().SongSelected)
        return;
    // The format window gets the file name and the record ID, not the song's text.
    m_format.SetupForPrint(CurrentSongFileName(), qint32(m_position.Song().CurrentRecordID),
                           m_view.DialogOwner());
}

void SongFileCommands::mnuCopyFormatted_Click() {
    if (!m_position.Song().SongSelected)
        return;
    m_format.SetupForCopy(CurrentSongFileName(), qint32(m_position.Song().CurrentRecordID),
                          m_view.DialogOwner());
}

void SongFileCommands::mnuSearch_Click() {
    m_flash.mnuCloseFlash_Click();
    SongSearchWindow* search = SongSearchWindow::Load();
    if (!search)
        return;
    // The receiver is handed over by address, so it has to live as long as the search window may
    // call it back.
    search->ShowFor(m_view.DialogOwner(), CurrentSongFileName(), &m_searched);
}

void SongFileCommands::mnuStats_Click() {
    m_flash.mnuCloseFlash_Click();
    const QString path = CurrentSongFileName();
    // isFile is false for a folder as well as for a missing path, so the count is tried only on a
    // file.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    int songs = 0;
    try {
        m_data.Restore(path, DbTable::StoredOrder);
        songs = m_data.Songs().RecordCount();
        // Released before the message box opens, so the song file is not held while the operator
        // reads.
        m_data.Release();
    } catch (const DbError&) {
        // The failure path releases too, before the report, so an error does not leave the file
        // held.
        m_data.Release();
        m_loading.ReportSongFileError(path);
        return;
    }
    const QFileInfo file(path);
    Services::prompter().MsgBox(
        SongFileStats::Text(songs, file.size(), GeneralDate(file.lastModified())), vbInformation,
        SongFileStats::Title(FileNameOfPath(StripExtension(path))));
}
