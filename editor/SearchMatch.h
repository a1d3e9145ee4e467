#pragma once

#include "editor/SearchResults.h"

#include <QByteArrayView>
#include <QString>
#include <QVector>
#include <string>

class DbTable;
class SongSearchText;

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
    // The same on a field's UTF-8 bytes; lowered is a buffer the caller
    // keeps from one call to the next.
    bool InUtf8(QByteArrayView text, std::string& lowered) const;
    bool KeyInUtf8(QByteArrayView songKey) const;

    // The songs of the cursor's table that match, in title order (letter
    // case ignored, equal titles in the cursor's order: with a cursor in
    // stored order, the order of the "Song" index). The fields are read in
    // one pass over the file, and only the songs found are sorted; the
    // cursor does not move. Throws DbError.
    SearchResults Find(const DbTable& songs) const;

    // The same over a copy of the file's text held in memory, in the same
    // order. Only for a search AnswersFromMemory.
    SearchResults Find(const SongSearchText& text) const;
    // Whether the copy in memory answers this search as the file does: a
    // phrase or key that is not whole text (a lone half of a surrogate pair,
    // a NUL, which parts the fields in memory) is looked for in the file.
    bool AnswersFromMemory() const;

    // The fields besides title and author whose text is searched.
    static QVector<int> LyricFields();

private:
    // Both in lower case, and as UTF-8.
    QString m_phrase;
    QString m_key;
    QByteArray m_phraseUtf8;
    QByteArray m_keyUtf8;
    bool m_asciiPhrase = true;
    bool m_asciiKey = true;
};
