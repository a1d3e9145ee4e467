/*
 * Builds the plain texts for copying and printing songs out of song fields and list strings, and
 * works out the order of a list by song number. The heading of a copied song and a line of the
 * song list share NumberPrefix, so a number looks alike in both. ByNumber sorts row indexes by
 * what NumberValue reads from the number texts, leaving the list itself untouched. No state is
 * kept between calls.
 */
#include "queue/QueSongOutputs.h"

#include "core/PathsAndLines.h"
#include "settings/MiscSettings.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
using L = SongFileLayout;
const QString CRLF = QStringLiteral("\r\n");

// An empty line has size 0 and so is no marker, which keeps the gaps between song parts.
bool IsMarkerLine(const QString& line) {
    return line.size() == 1 && (IsSlashMarker(line[0]) || IsAngleMarker(line[0]));
}
} // namespace

QString QueSongOutputs::NumberPrefix(const QString& numberField) {
    if (numberField.isEmpty())
        return QString();
    const qsizetype colon = numberField.indexOf(QLatin1Char(':'));
    return (colon < 0 ? numberField : numberField.left(colon)) + QStringLiteral("  ");
}

QString QueSongOutputs::QuickCopyText(const SongRecord& song, const QString& licence) {
    QString text = NumberPrefix(song.Text(L::SongNumber)) + song.Text(L::Title);
    if (const QString key = song.Text(L::Key); !key.isEmpty())
        text += QStringLiteral("  (") + key + QLatin1Char(')');
    if (const QString author = song.Text(L::Author); !author.isEmpty())
        text += QStringLiteral("  By: ") + author;
    text += CRLF + CRLF;
    // An empty part writes no label either, and the others keep their own numbers: with verses 1
    // and 3 filled, "Verse 1" is followed by "Verse 3".
    const auto part = [&](const char* word, int n, int field) {
        if (const QString lyrics = song.Text(field); !lyrics.isEmpty())
            text += QString::fromLatin1(word) + QLatin1Char(' ') + QString::number(n) + CRLF +
                    lyrics + CRLF + CRLF;
    };
    for (int n = 1; n <= L::Verses; ++n)
        part("Verse", n, L::Verse(n));
    for (int n = 1; n <= L::Choruses; ++n) {
        part("Chorus", n, L::Chorus(n));
        part("Bridge", n, L::Bridge(n));
    }
    const QString year = song.Text(L::Copyright);
    const QString publisher = song.Text(L::Publisher);
    if (!year.isEmpty() || !publisher.isEmpty())
        text += QStringLiteral("Copyright ") + year + QStringLiteral("  ") + publisher + CRLF;
    if (MiscSettings::CCLINumberCounts(licence))
        text += QStringLiteral("CCLI License: ") + licence + CRLF;
    return RemoveMarkerLines(text);
}

QString QueSongOutputs::QuickPrintText(const QString& songView) {
    if (CountLines(songView) < 2)
        return QString();
    // CR LF has to come first: with CR tried first, the LF would stay at the start of the next
    // line, and a marker line of two characters would be kept.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r"));
    QStringList kept;
    for (const QString& line : songView.split(lineEnd))
        if (!IsMarkerLine(line))
            kept << line;
    return kept.join(QLatin1Char('\n'));
}

QStringList QueSongOutputs::SongListHeading(const QDate& today, const QString& category,
                                            const QString& songFile) {
    return {QStringLiteral("Canticorama song list. Printed on: ") +
                today.toString(QStringLiteral("MM-dd-yyyy")),
            QStringLiteral("Category: ") + category.trimmed() + QStringLiteral("  Song file: ") +
                FileNameOfPath(StripExtension(songFile)),
            QString(), QString()};
}

QString QueSongOutputs::SongListLine(const QString& numberField, const QString& title,
                                     const QString& key) {
    QString line = NumberPrefix(numberField) + title;
    if (!key.isEmpty())
        line += QStringLiteral("  (") + key + QLatin1Char(')');
    return line.trimmed();
}

qint64 QueSongOutputs::NumberValue(const QString& number) {
    // The number the text begins with, after blanks: "12", "12.5", "7a".
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = leading.match(number);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(1).toDouble();
    // Beyond about 9e15 a double no longer holds each whole number exactly, and far larger values
    // would not fit the cast to qint64.
    if (!std::isfinite(value) || std::fabs(value) > 9e15)
        return 0;
    // Halves go to the even neighbour in the default rounding mode: "2.5" gives 2, "3.5" gives 4.
    return qint64(std::nearbyint(value));
}

QList<int> QueSongOutputs::ByNumber(const QStringList& numbers) {
    QList<qint64> values;
    values.reserve(numbers.size());
    for (const QString& n : numbers)
        values << NumberValue(n);
    QList<int> order(numbers.size());
    std::iota(order.begin(), order.end(), 0);
    // Indexes are sorted, not numbers: "10", "2", "" have the values 10, 2, 0 and give the order
    // 2, 1, 0.
    std::stable_sort(order.begin(), order.end(),
                     [&values](int a, int b) { return values[a] < values[b]; });
    return order;
}
