#include "console/SongFileCommands.h"

#include "console/LiveConsole.h"
#include "console/SongLoading.h"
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
    return CommonDialog1.Show(m_console.View().DialogOwner());
}

void SongFileCommands::mnuPrintSong_Click() {
    LiveConsole& c = m_console;
    if (!c.Position().Song().SongSelected || !PrintSetup())
        return;
    const std::optional<SongRecord> song =
        c.Loading().ReadSong(c.Position().Song().CurrentRecordID, {}, [] {});
    if (!song)
        return;
    // One use, whatever the number of copies; none when nothing came out.
    if (PrintPlainText(PrintoutText(*song), CommonDialog1.Copies(),
                       song->Field(SongFileLayout::Title).toString()) > 0)
        c.Loading().RecordUse(qint32(RecordIdValue(song->Field(SongFileLayout::RecordId))),
                              QStringLiteral("Printout"), QStringLiteral("The song was printed"));
}

void SongFileCommands::mnuPrintFormatted_Click() {
    LiveConsole& c = m_console;
    if (!c.Position().Song().SongSelected)
        return;
    FormatWindowLink::Instance().SetupForPrint(
        CurrentSongFileName(), qint32(c.Position().Song().CurrentRecordID), c.View().DialogOwner());
}

void SongFileCommands::mnuSearch_Click() {
    LiveConsole& c = m_console;
    c.mnuCloseFlash_Click();
    SongSearchWindow* search = SongSearchWindow::Load();
    if (!search)
        return;
    search->ShowFor(c.View().DialogOwner(), QStringLiteral("DisplayManager"),
                    CurrentSongFileName());
}

void SongFileCommands::mnuStats_Click() {
    LiveConsole& c = m_console;
    c.mnuCloseFlash_Click();
    const QString path = CurrentSongFileName();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    int songs = 0;
    try {
        c.Data1.Restore(path, DbTable::StoredOrder);
        songs = c.Data1.Songs().RecordCount();
        c.ReleaseMyDataConnections();
    } catch (const DbError&) {
        c.ReleaseMyDataConnections();
        c.Loading().ReportSongFileError(path);
        return;
    }
    const QFileInfo file(path);
    Services::prompter().MsgBox(
        SongFileStats::Text(songs, file.size(), GeneralDate(file.lastModified())), vbInformation,
        SongFileStats::Title(FileNameOfPath(StripExtension(path))));
}
