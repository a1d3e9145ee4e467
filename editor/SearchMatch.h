#pragma once

#include "editor/SearchResults.h"

#include <QString>
#include <QVector>

class DbTable;

// Which songs a search finds: those whose title, author or any of fields 6
// to 30 (verses, the show-information value, the song number field, the play
// order, choruses and bridges) holds the phrase, and whose key equals the key
// box whole. Both compare in lower case, every letter lowered (so "É" finds
// "é"), and as plain text: no character of the phrase is a wildcard, and the
// phrase is taken as typed, blanks included. An empty phrase or key takes
// every song.
class SearchMatch {
public:
    SearchMatch(const QString& phrase, const QString& key);

    // Whether text holds the phrase.
    bool InText(const QString& text) const;
    // Whether a song's key field is the key asked for.
    bool KeyMatches(const QString& songKey) const;

    // The songs of the cursor's table that match, in the cursor's order
    // (title order for a search). The fields are read a whole column at a
    // time, in one pass over the file; the cursor does not move. Throws
    // DbError.
    SearchResults Find(const DbTable& songs) const;

    // The fields besides title and author whose text is searched.
    static QVector<int> LyricFields();

private:
    QString m_phrase;
    QString m_key;
};
