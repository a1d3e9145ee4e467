#include "editor/SearchResultText.h"

#include "core/PathsAndLines.h"
#include "platform/SettingsFileReader.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <algorithm>
#include <numeric>

namespace {
using L = SongFileLayout;
const QString CRLF = QStringLiteral("\r\n");

QString KeyPart(const SongRecord& song) {
    const QString key = song.Text(L::Key);
    return key.isEmpty() ? QString() : QStringLiteral("  (") + key + QLatin1Char(')');
}

QString NumberPart(const QString& field, const QString& afterHymnal) {
    if (field.isEmpty())
        return {};
    const qsizetype colon = field.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return field + QStringLiteral("  ");
    return field.left(colon) + afterHymnal;
}

void AddPart(QString& text, const QString& label, int n, const QString& lyric) {
    if (lyric.isEmpty())
        return;
    text += label + QString::number(n) + CRLF + lyric + CRLF + CRLF;
}
} // namespace

QString SearchResultText::PreviewNumberPart(const QString& songNumberField) {
    return NumberPart(songNumberField, QStringLiteral("  "));
}

QString SearchResultText::PrintNumberPart(const QString& songNumberField) {
    return NumberPart(songNumberField, QStringLiteral(" "));
}

QString SearchResultText::Preview(const SongRecord& song) {
    QString text =
        PreviewNumberPart(song.Text(L::SongNumber)) + song.Text(L::Title) + KeyPart(song);
    const QString author = song.Text(L::Author);
    if (!author.isEmpty())
        text += CRLF + QStringLiteral("By: ") + author;
    text += CRLF + CRLF;
    for (int n = 1; n <= L::Verses; ++n)
        AddPart(text, QStringLiteral("Verse "), n, song.Text(L::Verse(n)));
    for (int n = 1; n <= L::Choruses; ++n) {
        AddPart(text, QStringLiteral("Chorus "), n, song.Text(L::Chorus(n)));
        AddPart(text, QStringLiteral("Bridge "), n, song.Text(L::Bridge(n)));
    }
    return text;
}

QString SearchResultText::PrintLine(const SongRecord& song) {
    return TrimBlanks(PrintNumberPart(song.Text(L::SongNumber)) + song.Text(L::Title) +
                      KeyPart(song));
}

QStringList SearchResultText::Heading(const QDate& printedOn, const QString& phrase,
                                      const QString& key, const QString& songFilePath) {
    const auto orBlank = [](const QString& text) {
        const QString trimmed = TrimBlanks(text);
        return trimmed.isEmpty() ? QStringLiteral("Blank") : trimmed;
    };
    return {QStringLiteral("Canticorama search results. Printed on: ") +
                printedOn.toString(QStringLiteral("MM-dd-yyyy")),
            QStringLiteral("Search phrase: ") + orBlank(phrase) + QStringLiteral("  Song Key: ") +
                orBlank(key) + QStringLiteral("  Song file: ") +
                FileNameOfPath(StripExtension(songFilePath)),
            QString(), QString()};
}

QVector<int> SearchResultText::ByNumber(const QStringList& songNumbers) {
    QVector<double> values;
    values.reserve(songNumbers.size());
    for (const QString& number : songNumbers)
        values << SettingsFileReader::NumberAtStart(number);
    QVector<int> order(songNumbers.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&values](int a, int b) { return values[a] < values[b]; });
    return order;
}

QString SearchResultText::TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}
