#include "queue/FormattedSongOutput.h"

#include "core/Dialogs.h"
#include "core/PathsAndLines.h"
#include "platform/Clipboard.h"
#include "platform/DbError.h"
#include "platform/LinePrinter.h"
#include "platform/LongLines.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "queue/FormatSong.h"
#include "settings/clsOptions.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "songs/UsageRecords.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace {
using L = SongFileLayout;
const QString CRLF = QStringLiteral("\r\n");
} // namespace

QString FormattedSongOutput::Heading(const SongRecord& song) {
    QString heading;
    if (const QString number = song.Text(L::SongNumber); !number.isEmpty())
        heading += number.section(QLatin1Char(':'), 0, 0) + QStringLiteral("  ");
    heading += song.Text(L::Title);
    if (const QString key = song.Text(L::Key); !key.isEmpty())
        heading += QStringLiteral("  (") + key + QLatin1Char(')');
    if (const QString author = song.Text(L::Author); !author.isEmpty())
        heading += QStringLiteral("  By: ") + author;
    return heading.isEmpty() ? heading : heading + CRLF + CRLF;
}

QString FormattedSongOutput::Footer(const SongRecord& song) {
    QString footer;
    if (const QString year = song.Text(L::Copyright); !year.isEmpty())
        footer += QStringLiteral("Copyright ") + year;
    if (const QString publisher = song.Text(L::Publisher); !publisher.isEmpty())
        footer += QLatin1Char(' ') + publisher;
    return footer;
}

QString FormattedSongOutput::LicenceLine(const QString& licence) {
    return MiscSettings::CCLINumberCounts(licence) ? QStringLiteral("CCLI License: ") + licence
                                                   : QString();
}

QString FormattedSongOutput::CopyText(const SongRecord& song, const QString& body,
                                      const QString& licence) {
    QString text = Heading(song) + body + CRLF + CRLF;
    if (const QString footer = Footer(song); !footer.isEmpty())
        text += footer + CRLF;
    if (const QString line = LicenceLine(licence); !line.isEmpty())
        text += line + CRLF;
    return text;
}

QList<FormattedSongOutput::Line> FormattedSongOutput::PrintedLines(const SongRecord& song,
                                                                   const QString& body,
                                                                   bool centred,
                                                                   const QString& licence) {
    QList<Line> lines;
    // Every item ends with a line end of its own: an empty heading or footer
    // is an empty line, and the heading's own two line ends give it two
    // empty lines below.
    const auto item = [&lines, centred](const QString& text) {
        const QStringList pieces = text.split(CRLF);
        for (const QString& piece : pieces)
            lines.append({piece, centred});
    };
    item(Heading(song));
    if (!centred) {
        item(body);
    } else {
        // Centred line by line; an empty body has no lines.
        for (const QString& line : LyricLines(body))
            lines.append({line, true});
    }
    item(Footer(song));
    if (const QString line = LicenceLine(licence); !line.isEmpty())
        item(line);
    return lines;
}

void FormattedSongOutput::RecordUse(const FormatSong& song, const QString& kind, int count,
                                    bool fromSongEditor, bool macroPlaying) {
    if (!clsOptions::Instance().Tracking.CCLITrackingEnable)
        return;
    QStringList files{song.FileName()};
    if (song.AlsoWorkingCopy(fromSongEditor))
        files << FormatSong::WorkingCopy();
    for (const QString& file : files) {
        try {
            RecordSongUsage(file, song.RecordID(), kind, qint16(std::clamp(count, 0, 32767)),
                            macroPlaying);
        } catch (const DbError& e) {
            ShowErrorBox(QStringLiteral("recording the song's use in ") + FileNameOfPath(file),
                         e.Message());
        }
    }
}

void FormattedSongOutput::Copy(const FormatSong& song, const QString& body, bool fromSongEditor,
                               bool macroPlaying) {
    Services::clipboard().SetText(
        CopyText(song.Song(), body, clsOptions::Instance().Misc.CCLINumber));
    RecordUse(song, QStringLiteral("Copy to clipboard"), 1, fromSongEditor, macroPlaying);
}

int FormattedSongOutput::Print(const FormatSong& song, const QString& body, int copies,
                               bool fromSongEditor, bool macroPlaying) {
    const MiscSettings& misc = clsOptions::Instance().Misc;
    QFont& font = Services::printer().Font;
    const QFont earlier = font;
    if (misc.PrinterFontSize > 0)
        font.setPointSize(misc.PrinterFontSize);
    font.setBold(misc.PrinterFontBold);
    font.setUnderline(misc.PrinterFontUnderline);
    font.setItalic(misc.PrinterFontItalic);
    if (!misc.PrinterFontName.isEmpty())
        font.setFamily(misc.PrinterFontName);
    const QString title = CutLine(song.Song().Field(SongFileLayout::Title).toString());
    const int ended = LinePrinter::PrintCopies(copies, title, [&](LinePrinter& printer, int) {
        for (const Line& line :
             PrintedLines(song.Song(), body, misc.PrinterCentering, misc.CCLINumber)) {
            // As far as a text box shows a line, as every printout.
            const QString shown = CutLongLines(line.text, BoxLineLength);
            if (line.centred)
                printer.PrintCentred(shown);
            else
                printer.Print(shown);
        }
        return true;
    });
    // Put back after a failure too: the next printout finds the font it left.
    font.setPointSize(std::max(1, int(std::lround(earlier.pointSizeF()))));
    font.setItalic(earlier.italic());
    font.setUnderline(earlier.underline());
    font.setBold(earlier.bold());
    font.setFamily(earlier.family());
    // Each copy that came out is one use, counted as the copies chosen.
    for (int copy = 0; copy < ended; ++copy)
        RecordUse(song, QStringLiteral("Printout"), copies, fromSongEditor, macroPlaying);
    return ended;
}
