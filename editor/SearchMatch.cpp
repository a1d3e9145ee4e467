#include "editor/SearchMatch.h"

#include "platform/DbTable.h"
#include "songs/SongFileLayout.h"

#include <vector>

namespace {
using L = SongFileLayout;

QString TextOf(const QVariant& value) {
    return value.isValid() ? value.toString() : QString();
}
} // namespace

SearchMatch::SearchMatch(const QString& phrase, const QString& key)
    : m_phrase(phrase.toLower()), m_key(key.toLower()) {}

bool SearchMatch::InText(const QString& text) const {
    return m_phrase.isEmpty() || text.toLower().contains(m_phrase);
}

bool SearchMatch::KeyMatches(const QString& songKey) const {
    return m_key.isEmpty() || songKey.toLower() == m_key;
}

QVector<int> SearchMatch::LyricFields() {
    QVector<int> fields;
    for (int field = L::Verse(1); field <= L::Bridge(L::Bridges); ++field)
        fields << field;
    return fields;
}

SearchResults SearchMatch::Find(const DbTable& songs) const {
    QVector<int> fields = {L::Title, L::Author, L::RecordId, L::SongNumber, L::Key};
    const int firstLyric = int(fields.size());
    fields += LyricFields();
    const QVector<QVariantList> columns = songs.FieldColumns(fields);
    const qsizetype count = columns.isEmpty() ? 0 : columns.front().size();

    // Column by column: the key first, then title and author, then each
    // lyric field only for the songs not yet found.
    std::vector<char> keyed(count, 1), found(count, 0);
    if (!m_key.isEmpty())
        for (qsizetype i = 0; i < count; ++i)
            keyed[i] = KeyMatches(TextOf(columns[4][i]));
    for (int c = 0; c < int(fields.size()); ++c) {
        if (c == 2 || c == 3 || c == 4)
            continue;
        if (c >= firstLyric && m_phrase.isEmpty())
            break;
        const QVariantList& column = columns[c];
        for (qsizetype i = 0; i < count; ++i)
            if (keyed[i] && !found[i] && InText(TextOf(column[i])))
                found[i] = 1;
    }
    SearchResults results;
    for (qsizetype i = 0; i < count; ++i) {
        if (!keyed[i] || !found[i])
            continue;
        results.Titles << TextOf(columns[0][i]);
        results.RecordIds << TextOf(columns[2][i]);
        results.SongNumbers << TextOf(columns[3][i]);
    }
    return results;
}
