#include "queue/PrintFormat.h"

#include "core/PathsAndLines.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <QStringList>
#include <cmath>

namespace {
using L = SongFileLayout;
const QString CRLF = QStringLiteral("\r\n");

QString Flag(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

struct Part {
    const char* word;
    int count;
    int (*field)(int);
};
constexpr Part kParts[] = {{"Verse", L::Verses, [](int n) { return L::Verse(n); }},
                           {"Chorus", L::Choruses, [](int n) { return L::Chorus(n); }},
                           {"Bridge", L::Bridges, [](int n) { return L::Bridge(n); }}};
} // namespace

bool PrintFormat::HasSaved(const QString& stored) {
    return stored.size() >= 2;
}

PrintFormat::Components PrintFormat::Read(const QString& stored) {
    Components components;
    if (!HasSaved(stored))
        return components;
    const QStringList lines = LyricLines(stored);
    // Halves cannot occur: (lines - 1) x 4 / 3 is whole or a third off.
    const auto rows = qsizetype(std::nearbyint(double(lines.size() - 1) * 4.0 / 3.0));
    const auto line = [&lines](qsizetype i) { return i < lines.size() ? lines[i] : QString(); };
    for (qsizetype first = 1, k = 0; first <= rows; first += 4, ++k)
        components.append({line(3 * k), line(3 * k + 1) == QLatin1String("True"),
                           line(3 * k + 2) == QLatin1String("True")});
    return components;
}

QString PrintFormat::Write(const Components& components) {
    QString text;
    for (const Component& c : components)
        text += c.label + CRLF + Flag(c.labelOn) + CRLF + Flag(c.fullText) + CRLF;
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

PrintFormat::Components PrintFormat::Default(const SongRecord& song) {
    Components components;
    for (const Part& part : kParts)
        for (int n = 1; n <= part.count; ++n)
            if (!song.Text(part.field(n)).isEmpty())
                components.append(
                    {QString::fromLatin1(part.word) + QLatin1Char(' ') + QString::number(n)});
    return components;
}

int PrintFormat::FieldOfLabel(const QString& label) {
    for (const Part& part : kParts)
        for (int n = 1; n <= part.count; ++n)
            if (label.compare(QString::fromLatin1(part.word) + QLatin1Char(' ') +
                                  QString::number(n),
                              Qt::CaseInsensitive) == 0)
                return part.field(n);
    return -1;
}

QString PrintFormat::ComponentText(const SongRecord& song, const QString& label) {
    const int field = FieldOfLabel(label);
    return field < 0 ? QString() : song.Text(field);
}

QString PrintFormat::Render(const Components& components, const SongRecord& song, int spacing) {
    const QString ends = CRLF.repeated(spacing);
    QString text;
    for (const Component& c : components) {
        if (c.labelOn)
            text += c.label + ends;
        if (c.fullText)
            for (const QString& line : LyricLines(RemoveMarkerLines(ComponentText(song, c.label))))
                text += line + ends;
        text += ends;
    }
    return text;
}
