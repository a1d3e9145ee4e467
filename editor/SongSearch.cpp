/*
 * Searches one song file for a phrase and key and takes the hits on to preview, hand-over and
 * printout. Search fills Results, and the later steps name a song by its row there. Preview and
 * printout read the file again by record ID, so they notice a song deleted since the search,
 * whereas Select passes on what the list already holds. Database errors met while searching or
 * building the printout's lines end in a message, not in an exception for the caller.
 */
#include "editor/SongSearch.h"

#include "core/PathsAndLines.h"
#include "core/SearchedSongReceiver.h"
#include "editor/SearchMatch.h"
#include "editor/SearchResultText.h"
#include "editor/SongEditor.h"
#include "platform/Clock.h"
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "platform/LinePrinter.h"
#include "platform/LongLines.h"
#include "platform/PrintSetupDialog.h"
#include "platform/Printer.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/WaitCursor.h"
#include "songs/ListedSongs.h"
#include "songs/SongByRecordId.h"
#include "songs/SongFile.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "songs/SongSearchText.h"

#include <QHash>
#include <QLocale>
#include <QWidget>

namespace {
using L = SongFileLayout;
} // namespace

QString SongSearch::WorkingCopyPath() {
    return SongEditor::WorkingSongFile();
}

QString SongSearch::Caption() const {
    return QStringLiteral("Search songs in: ") + FileNameOfPath(SearchSongFileName);
}

void SongSearch::Activate() {
    // Only an empty name is filled in, so a file chosen by the opener survives each later
    // activation.
    if (SearchSongFileName.isEmpty())
        SearchSongFileName = WorkingCopyPath();
}

// The receiver is not owned. The weak pointer beside the raw one watches its lifetime, and for no
// receiver it is empty, which counts as expired.
void SongSearch::HandSongsTo(SearchedSongReceiver* receiver) {
    m_receiver = receiver;
    m_receiverLifetime = receiver ? receiver->Lifetime() : std::weak_ptr<const void>();
}

SearchedSongReceiver* SongSearch::Receiver() const {
    // The raw pointer must not be used without this test, since it keeps its old value after the
    // receiver has gone.
    return m_receiverLifetime.expired() ? nullptr : m_receiver;
}

void SongSearch::ReportUnreadable() const {
    Services::prompter().MsgBox(
        QStringLiteral("The song file ") + FileNameOfPath(SearchSongFileName) +
            QStringLiteral(" could not be read.\r\nCheck that it is there and is a Canticorama "
                           "song file, then try again."),
        vbExclamation, QStringLiteral("Song file error!"));
}

void SongSearch::ReportMissingSong() const {
    Services::prompter().MsgBox(QStringLiteral("The song is no longer in the song file ") +
                                    FileNameOfPath(SearchSongFileName) +
                                    QStringLiteral(" (it may have been deleted since the search). "
                                                   "Search again to see the songs it holds now."),
                                vbExclamation, QStringLiteral("Song not found"));
}

void SongSearch::Search(const QString& phrase, const QString& key) {
    // Held in an optional so that it can be ended by reset before the message boxes, while the
    // function is still running.
    std::optional<WaitCursor> wait(std::in_place);
    // The old list, preview and Select state go before the read, so a failed search cannot leave
    // hits of the previous one on show.
    Results.Clear();
    Preview = ShownText();
    SelectEnabled = false;
    // PrintResults passes these two members back in as the arguments, so this can be an assignment
    // to itself, which QString allows. Emptying them earlier in the function would empty the
    // arguments as well.
    SearchedPhrase = phrase;
    SearchedKey = key;
    bool read = true;
    try {
        // The file's text in memory, read afresh whenever the file changed.
        const SearchMatch match(phrase, key);
        // The match decides which source can answer it: the text held in memory, or the song file
        // itself, opened read only for this one search.
        if (match.AnswersFromMemory()) {
            Results = match.Find(*SongSearchText::Current(SearchSongFileName));
        } else {
            SongFile file;
            file.Open(SearchSongFileName, DbConnection::ReadOnly);
            Results = match.Find(file.Songs(DbTable::StoredOrder));
        }
    } catch (const DbError&) {
        Results.Clear();
        read = false;
    }
    // The list shows as many songs as a song list does.
    const bool cut = Results.Count() > ListedSongs::MaxSongs;
    // Exactly MaxSongs hits are not a cut; one more is. The three lists share their row numbers,
    // so they must be shortened together.
    if (cut) {
        Results.Titles.resize(ListedSongs::MaxSongs);
        Results.RecordIds.resize(ListedSongs::MaxSongs);
        Results.SongNumbers.resize(ListedSongs::MaxSongs);
    }
    // Select stays off until a row is previewed, but printing needs only a list that is not empty.
    PrintEnabled = !Results.IsEmpty();
    wait.reset();
    if (!read)
        ReportUnreadable();
    if (cut)
        Services::prompter().MsgBox(
            QStringLiteral("More than %1 songs hold the text; the list shows the first %1 of "
                           "them. A longer text finds fewer.")
                .arg(QLocale(QLocale::English).toString(ListedSongs::MaxSongs)),
            vbInformation, ListedSongs::CutTitle());
}

void SongSearch::PreviewResult(int row) {
    // Also turns away -1, the usual row for no selection.
    if (row < 0 || row >= Results.Count())
        return;
    Preview = ShownText();
    // Set before the read, so Select stays enabled even when the preview fails; it needs only the
    // title and ID from the list.
    SelectEnabled = true;
    // Read for showing: a part of millions of lines is never read whole.
    // The first song by title that carries the ID, as the list found it.
    const SongByRecordId read = SongByRecordId::ReadForShowing(
        SearchSongFileName, qint64(RecordIdValue(Results.RecordIds[row])), DbTable::TitleOrder);
    // Tested ahead of the general failure, because here the file was readable and only the song is
    // gone, which calls for a different message.
    if (read.Why() == SongByRecordId::Failure::NoSuchRecord) {
        ReportMissingSong();
        return;
    }
    if (!read.Found()) {
        ReportUnreadable();
        return;
    }
    Preview = ShownText::Of(SearchResultText::Preview(read.Song()), QStringLiteral("The song"),
                            QStringLiteral("The song file"));
    // An empty text means that the preview shows the song whole, and then no message appears.
    if (const QString cut = SongByRecordId::CutWords(read.Song(), Preview); !cut.isEmpty())
        Services::prompter().MsgBox(cut, vbInformation, ShownText::Title());
}

void SongSearch::Select(int row) const {
    if (row < 0 || row >= Results.Count())
        return;
    if (SearchedSongReceiver* receiver = Receiver())
        receiver->TakeSearchedSong(Results.Titles[row], Results.RecordIds[row]);
}

void SongSearch::Clear() {
    // The searched phrase and key are left as they were; only what the window shows is reset.
    Results.Clear();
    Preview = ShownText();
    SelectEnabled = false;
    PrintEnabled = false;
}

std::optional<QStringList> SongSearch::PrintoutLines(bool byNumber) const {
    QStringList lines = SearchResultText::Heading(Services::clock().Now().date(), SearchedPhrase,
                                                  SearchedKey, SearchSongFileName);
    // Each listed song by its record ID: the first song in title order
    // that carries it, as a walk from the first song would meet it.
    QHash<double, SongRecord> byId;
    try {
        SongFile file;
        file.Open(SearchSongFileName, DbConnection::ReadOnly);
        const QVector<int> fields = {L::RecordId, L::Title, L::SongNumber, L::Key};
        // One read brings the four fields as parallel columns: columns[k][i] is field fields[k] of
        // song i.
        const QVector<QStringList> columns = file.Songs(DbTable::TitleOrder).TextColumns(fields);
        for (qsizetype i = 0; i < columns[0].size(); ++i) {
            const double id = RecordIdValue(columns[0][i]);
            // The walk is in title order and the first song wins: if two songs carry ID 7, the one
            // with the earlier title is printed.
            if (byId.contains(id))
                continue;
            SongRecord song;
            // Starts at 1 because column 0 is the record ID, which serves as the key and is not
            // put in the song.
            for (int k = 1; k < fields.size(); ++k)
                song.SetField(fields[k], columns[k][i]);
            byId.insert(id, song);
        }
    } catch (const DbError&) {
        ReportUnreadable();
        return std::nullopt;
    }
    // Holds row numbers of Results in printing order: {2, 0, 1} prints the third hit first. The
    // list itself is not rearranged.
    QVector<int> order;
    if (byNumber) {
        order = SearchResultText::ByNumber(Results.SongNumbers);
    } else {
        for (int i = 0; i < Results.Count(); ++i)
            order << i;
    }
    for (int i : order) {
        const auto song = byId.constFind(RecordIdValue(Results.RecordIds.value(i)));
        // One song that is gone gives up the whole printout, so a list with a silent gap is never
        // printed.
        if (song == byId.constEnd()) {
            ReportMissingSong();
            return std::nullopt;
        }
        lines << SearchResultText::PrintLine(*song);
    }
    return lines;
}

int SongSearch::PrintResults(QWidget* dialogOwner) {
    const int order = Services::prompter().MsgBox(
        QStringLiteral("Would you like the printout sorted by song number instead of "
                       "alphabetically?"),
        vbYesNoCancel, QStringLiteral("Select sort option"));
    // Anything but a clear yes or no ends here, before the printer is touched.
    if (order != vbYes && order != vbNo)
        return 0;
    const bool byNumber = order == vbYes;
    Printer& printer = Services::printer();
    // The printout puts back the font name and the size, as a whole number,
    // that it found; the styles it switched off stay off.
    const QString keptName = printer.Font.family();
    const int keptSize = qRound(printer.Font.pointSizeF());
    PrintSetupDialog dialog;
    // A cancelled dialog can return directly, as the printer's font has not been changed yet.
    if (!dialog.Show(dialogOwner))
        return 0;
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSize(12);
    courier.setBold(false);
    courier.setItalic(false);
    courier.setStrikeOut(false);
    courier.setUnderline(false);
    printer.Font = courier;
    // Every copy lists the same songs: those of the last search, read once.
    const std::optional<QStringList> lines = PrintoutLines(byNumber);
    // Stays 0 when the lines could not be built; the code still runs on to put the font back.
    int ended = 0;
    if (lines)
        ended = LinePrinter::PrintCopies(dialog.Copies(), QStringLiteral("Song search results"),
                                         [&lines](LinePrinter& out, int) {
                                             for (const QString& line : *lines)
                                                 out.Print(CutLongLines(line, BoxLineLength));
                                             return true;
                                         });
    printer.Font.setFamily(keptName);
    printer.Font.setPointSize(keptSize);
    // After a printout by number the list is built again by the last
    // search, as it always was: the choice and the preview are cleared.
    if (byNumber && ended > 0)
        Search(SearchedPhrase, SearchedKey);
    return ended;
}
