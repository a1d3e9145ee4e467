#include "editor/PlayOrderText.h"

#include "core/PathsAndLines.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <limits>

namespace {
using L = SongFileLayout;

struct PartKind {
    const char* word;
    int count;
    int (*field)(int);
};
const PartKind Kinds[] = {
    {"Verse", L::Verses, [](int n) { return L::Verse(n); }},
    {"Chorus", L::Choruses, [](int n) { return L::Chorus(n); }},
    {"Bridge", L::Bridges, [](int n) { return L::Bridge(n); }},
};
} // namespace

QStringList PlayOrderText::Labels(const QString& field) {
    return Labels(field, std::numeric_limits<qsizetype>::max()).labels;
}

PlayOrderText::Listed PlayOrderText::Labels(const QString& field, qsizetype maxLabels) {
    // Lines end at CR, the LF after it dropped, as GetLine reads them.
    Listed listed;
    qsizetype pos = 0;
    while (pos < field.size() && listed.labels.size() < maxLabels) {
        const qsizetype cr = field.indexOf(QLatin1Char('\r'), pos);
        const qsizetype end = cr < 0 ? field.size() : cr;
        if (end > pos)
            listed.labels << field.mid(pos, end - pos);
        pos = cr < 0 ? field.size() : cr + 1;
        if (pos < field.size() && field[pos] == QLatin1Char('\n'))
            ++pos;
    }
    if (pos < field.size())
        listed.rest = field.mid(pos);
    return listed;
}

QString PlayOrderText::Join(const QStringList& labels) {
    QString text;
    for (const QString& label : labels)
        text += label + QStringLiteral("\r\n");
    return text;
}

QStringList PlayOrderText::SongParts(const SongRecord& song) {
    QStringList parts;
    for (const PartKind& kind : Kinds)
        for (int n = 1; n <= kind.count; ++n)
            if (!song.Text(kind.field(n)).isEmpty())
                parts << QStringLiteral("%1 %2").arg(QLatin1String(kind.word)).arg(n);
    return parts;
}

int PlayOrderText::PartField(const QString& label) {
    for (const PartKind& kind : Kinds) {
        const QLatin1String word(kind.word);
        if (!label.startsWith(word))
            continue;
        // The word and the one character after it, then the number.
        QString rest = label.mid(word.size() + 1);
        qsizetype i = 0;
        while (i < rest.size() && rest[i] == QLatin1Char(' '))
            ++i;
        qsizetype end = i;
        while (end < rest.size() && end - i < 4 && rest[end].isDigit())
            ++end;
        bool ok = false;
        const int n = rest.mid(i, end - i).toInt(&ok);
        return ok && n >= 1 && n <= kind.count ? kind.field(n) : -1;
    }
    return -1;
}
