#include "queue/QueuePrintAndCopy.h"

#include "core/Dialogs.h"
#include "core/FormatWindowLink.h"
#include "core/GeneralDate.h"
#include "core/MacroPlayState.h"
#include "core/PathsAndLines.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/DbError.h"
#include "platform/Launcher.h"
#include "platform/LinePrinter.h"
#include "platform/LongLines.h"
#include "platform/Printer.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "queue/MailProgramWait.h"
#include "queue/QueListOutputs.h"
#include "queue/QueSongOutputs.h"
#include "queue/QueueEditor.h"
#include "queue/QueueView.h"
#include "queue/QueuedSongs.h"
#include "settings/clsOptions.h"
#include "songs/PrintPlainText.h"
#include "songs/SongByRecordId.h"
#include "songs/SongRecord.h"
#include "songs/UsageRecords.h"
#include "songs/clsQue.h"

#include <QFileInfo>
#include <cmath>

namespace {
clsQue& QueueOutputModel() {
    return clsQue::Instance();
}

// The printer's font size for the length of a printout: 12 point, the face
// as it stands; the earlier size comes back as a whole number.
class QueuePrinterFontSize12 {
public:
    QueuePrinterFontSize12() : m_size(std::max(1, int(std::lround(Font().pointSizeF())))) {
        Font().setPointSize(12);
    }
    ~QueuePrinterFontSize12() { Font().setPointSize(m_size); }
    QueuePrinterFontSize12(const QueuePrinterFontSize12&) = delete;
    QueuePrinterFontSize12& operator=(const QueuePrinterFontSize12&) = delete;

private:
    static QFont& Font() { return Services::printer().Font; }
    int m_size;
};

// The queue's songs for an output; a song file that cannot be read lists
// every song by its display text.
QueuedSongs QueueOutputSongs() {
    QueuedSongs songs;
    const QString path = QueueOutputModel().SongFilename();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return songs;
    try {
        songs.Read(path);
    } catch (const DbError&) {
        songs.Clear();
    }
    return songs;
}

QString QueueOutputNow() {
    return GeneralDate(Services::clock().Now());
}
} // namespace

bool QueuePrintAndCopy::ReadCurrentSong(SongRecord* song) {
    const QString path = QueueOutputModel().SongFilename();
    const SongByRecordId read = SongByRecordId::Read(path, m_editor.CurrentSongRecordID);
    if (read.Found()) {
        *song = read.Song();
        return true;
    }
    // A song deleted meanwhile gives nothing to put out; a file that cannot
    // be read is worth a word.
    if (read.Why() != SongByRecordId::Failure::NoSuchRecord)
        ShowErrorBox(QStringLiteral("reading the song from ") + FileNameOfPath(path),
                     read.Detail());
    return false;
}

void QueuePrintAndCopy::RecordUse(const QString& kind) {
    const QString path = QueueOutputModel().SongFilename();
    if (!clsOptions::Instance().Tracking.CCLITrackingEnable || !QFileInfo(path).isFile())
        return;
    try {
        RecordSongUsage(path, qint32(m_editor.CurrentSongRecordID), kind, 1,
                        m_editor.MacroPlay().IsMacroPlaying());
    } catch (const DbError& e) {
        ShowErrorBox(QStringLiteral("recording the song's use in ") + FileNameOfPath(path),
                     e.Message());
    }
}

void QueuePrintAndCopy::CopySongQuick() {
    SongRecord song;
    if (!ReadCurrentSong(&song))
        return;
    Services::clipboard().SetText(
        QueSongOutputs::QuickCopyText(song, clsOptions::Instance().Misc.CCLINumber));
    RecordUse(QStringLiteral("Copy to clipboard"));
}

void QueuePrintAndCopy::PrintSongQuick() {
    m_view.HideInsertable();
    if (!CommonDialog1.Show(m_owner))
        return;
    const QString text = QueSongOutputs::QuickPrintText(m_editor.SongViewText);
    if (text.isEmpty())
        return;
    // One use, whatever the number of copies; none when nothing came out.
    if (PrintPlainText(text, CommonDialog1.Copies(), m_editor.CurrentSongTitle) > 0)
        RecordUse(QStringLiteral("Printout"));
}

void QueuePrintAndCopy::CopySongFormatted() {
    m_format.SetupForCopy(QueueOutputModel().SongFilename(), qint32(m_editor.CurrentSongRecordID),
                          m_owner);
}

void QueuePrintAndCopy::PrintSongFormatted() {
    m_view.HideInsertable();
    m_format.SetupForPrint(QueueOutputModel().SongFilename(), qint32(m_editor.CurrentSongRecordID),
                           m_owner);
}

void QueuePrintAndCopy::PrintSongList() {
    m_view.HideInsertable();
    QueuePrinterFontSize12 fontSize;
    const int answer = Services::prompter().MsgBox(
        QStringLiteral(
            "Would you like the printout sorted by song number instead of alphabetically?"),
        vbYesNoCancel, QStringLiteral("Select sort option"));
    if (answer == vbCancel)
        return;
    const bool byNumber = answer == vbYes;
    if (!CommonDialog1.Show(m_owner))
        return;
    QueuedSongs songs;
    try {
        songs.Read(QueueOutputModel().SongFilename());
    } catch (const DbError&) {
        LinePrinter::ReportPrinterError();
        return;
    }
    // Every copy lists every song of the category: the lines are made once.
    QList<int> order;
    if (byNumber) {
        order = QueSongOutputs::ByNumber(m_editor.Songs.numbers);
    } else {
        for (int i = 0; i < m_editor.Songs.titles.size(); ++i)
            order << i;
    }
    QStringList lines;
    lines.reserve(order.size());
    for (int i : order) {
        const QueuedSongs::Song* song = songs.Find(m_editor.Songs.recordIds[i]);
        lines << (song ? QueSongOutputs::SongListLine(
                             song->number, byNumber ? song->title : m_editor.Songs.titles[i],
                             song->key)
                       : m_editor.Songs.titles[i].trimmed());
    }
    const QStringList heading = QueSongOutputs::SongListHeading(
        Services::clock().Now().date(), m_view.Category(), QueueOutputModel().SongFilename());
    LinePrinter::PrintCopies(CommonDialog1.Copies(), QStringLiteral("Song list"),
                             [&](LinePrinter& printer, int copy) {
                                 if (copy == 1)
                                     for (const QString& line : heading)
                                         printer.Print(line);
                                 for (const QString& line : lines)
                                     printer.Print(line);
                                 return true;
                             });
    // As after the printout by number the list is filled afresh and the
    // song view emptied.
    if (byNumber)
        m_editor.CategoryChosen();
}

namespace {
QList<QueListOutputs::Item> QueueOutputItems(const QueueList& queue) {
    QList<QueListOutputs::Item> items;
    for (const QueueList::Row& row : queue.Rows())
        items.append({row.text, row.code});
    return items;
}
} // namespace

void QueuePrintAndCopy::CopyQueueList() {
    Services::clipboard().SetText(QueListOutputs::ClipboardText(
        QueueOutputItems(m_editor.Queue), QueueOutputSongs(), QueueOutputNow()));
}

void QueuePrintAndCopy::PrintQueueList(int copies, const QString& dateTime, const QString& leader) {
    const QueuedSongs songs = QueueOutputSongs();
    const QList<QueListOutputs::Item> items = QueueOutputItems(m_editor.Queue);
    QFont& font = Services::printer().Font;
    const bool underline = font.underline();
    {
        QueuePrinterFontSize12 fontSize;
        const QString jobName =
            QStringLiteral("Queue list ") +
            (dateTime.trimmed().isEmpty() ? Services::clock().Now().date().toString(Qt::ISODate)
                                          : dateTime.trimmed());
        LinePrinter::PrintCopies(copies, jobName, [&](LinePrinter& printer, int) {
            // The date and the time of the copy's own moment.
            for (const QueListOutputs::PrintedLine& line :
                 QueListOutputs::Printout(items, songs, dateTime, leader, QueueOutputNow())) {
                font.setUnderline(line.underlined || (underline && !line.centred));
                // As far as a text box shows a line, as every printout.
                const QString shown = CutLongLines(line.text, BoxLineLength);
                if (line.centred)
                    printer.PrintCentred(shown);
                else
                    printer.Print(shown);
            }
            font.setUnderline(underline);
            return true;
        });
    }
    font.setUnderline(underline);
}

bool QueuePrintAndCopy::SaveBeforeEmail() {
    m_view.HideInsertable();
    const auto unnamed = [] {
        return QueueOutputModel().FileName().isEmpty() ||
               QueueOutputModel().FileName() == QLatin1String("UnNamed");
    };
    if ((unnamed() || m_editor.Queue.Changed) &&
        Services::prompter().MsgBox(
            QStringLiteral(
                "You must save your changes before emailing as an attachment. Save first?"),
            vbYesNo, QStringLiteral("Changes not saved.")) != vbYes)
        return false;
    // Written again even when nothing changed, so the file attached is what
    // the list shows; a save that failed sends nothing.
    if (!m_editor.Save())
        return false;
    return !unnamed() && !m_editor.Queue.Changed;
}

void QueuePrintAndCopy::EmailQueueList(bool attachment, const QString& dateTime,
                                       const QString& leader) {
    QString text;
    if (attachment) {
        text = QueListOutputs::AttachmentText(dateTime, leader, QueueOutputNow());
    } else {
        QList<QueListOutputs::Item> stored;
        clsQue& model = QueueOutputModel();
        for (qint16 i = 0; i < model.QueCount(); ++i) {
            model.SetQueIndex(i);
            stored.append({model.Text(), model.RecordID()});
        }
        text = QueListOutputs::MessageBody(stored, QueueOutputSongs(), dateTime, leader,
                                           QueueOutputNow());
    }
    // The mail program's compose window (xdg-email opens the desktop's mail
    // client, or a mailto: address where there is none); the user addresses
    // and sends the message there.
    const QString mailer = QStringLiteral("xdg-email");
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                          QStringLiteral("Canticorama queue list"), QStringLiteral("--body"),
                          QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))};
    if (attachment)
        arguments << QStringLiteral("--attach") << QueueOutputModel().FileName();
    // xdg-email says only by its exit status that no mail program is set up
    // (or that the one there failed): the user is told, not left wondering,
    // and sees the wait meanwhile.
    auto wait = std::make_shared<MailProgramWait>();
    const auto ended = [wait](int code, const QString& errors) {
        wait->End();
        if (code == 0 || wait->Cancelled())
            return;
        Services::prompter().MsgBox(QueListOutputs::EmailFailure(code, errors), vbExclamation,
                                    QStringLiteral("E-mail error!"));
    };
    Launcher::Stop stop = Services::launcher().StartWatched(mailer, arguments, ended);
    wait->SetStop(stop);
    if (!stop) {
        wait->End();
        Services::prompter().MsgBox(
            QStringLiteral("The mail program could not be started, so the queue list was not "
                           "e-mailed.") +
                QStringLiteral("\r\n") +
                QStringLiteral("Canticorama e-mails through xdg-email (from xdg-utils) and the "
                               "desktop's mail program."),
            vbExclamation, QStringLiteral("E-mail error!"));
    }
}
