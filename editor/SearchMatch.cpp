#include "editor/SearchMatch.h"

#include "platform/DbTable.h"
#include "songs/SongFileLayout.h"
#include "songs/SongSearchText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
using L = SongFileLayout;

bool IsAscii(QByteArrayView utf8) {
    return std::all_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) < 0x80; });
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
} // namespace

SearchMatch::SearchMatch(const QString& phrase, const QString& key)
    : m_phrase(phrase.toLower()), m_key(key.toLower()), m_phraseUtf8(m_phrase.toUtf8()),
      m_keyUtf8(m_key.toUtf8()) {
    m_asciiPhrase = IsAscii(m_phraseUtf8);
    m_asciiKey = IsAscii(m_keyUtf8);
}

bool SearchMatch::InText(const QString& text) const {
    return m_phrase.isEmpty() || text.toLower().contains(m_phrase);
}

bool SearchMatch::KeyMatches(const QString& songKey) const {
    return m_key.isEmpty() || songKey.toLower() == m_key;
}

bool SearchMatch::InUtf8(QByteArrayView text, std::string& lowered) const {
    if (m_phrase.isEmpty())
        return true;
    // Most song texts are plain ASCII, whose lower case is A to Z lowered:
    // such a text is lowered byte by byte into a buffer kept for the next.
    // Only a phrase of ASCII can stand in it.
    if (!IsAscii(text))
        return InText(QString::fromUtf8(text));
    if (!m_asciiPhrase || text.size() < m_phraseUtf8.size())
        return false;
    lowered.resize(size_t(text.size()));
    std::transform(text.begin(), text.end(), lowered.begin(), LowerAscii);
    return lowered.find(m_phraseUtf8.constData(), 0, size_t(m_phraseUtf8.size())) !=
           std::string::npos;
}

bool SearchMatch::KeyInUtf8(QByteArrayView songKey) const {
    if (m_key.isEmpty())
        return true;
    if (!IsAscii(songKey))
        return KeyMatches(QString::fromUtf8(songKey));
    return m_asciiKey && songKey.size() == m_keyUtf8.size() &&
           std::equal(songKey.begin(), songKey.end(), m_keyUtf8.begin(),
                      [](char a, char b) { return LowerAscii(a) == b; });
}

QVector<int> SearchMatch::LyricFields() {
    return SongSearchText::LyricFields();
}

bool SearchMatch::AnswersFromMemory() const {
    return m_phrase.isValidUtf16() && m_key.isValidUtf16() && !m_phraseUtf8.contains('\0');
}

SearchResults SearchMatch::Find(const SongSearchText& text) const {
    // The copy holds every text lowered as InUtf8 lowers it, as UTF-8, in
    // title order: a song matches where its bytes hold the phrase's.
    const std::string_view phrase(m_phraseUtf8.constData(), size_t(m_phraseUtf8.size()));
    const std::string_view key(m_keyUtf8.constData(), size_t(m_keyUtf8.size()));
    SearchResults results;
    for (const SongSearchText::Song& song : text.Songs()) {
        if (!key.empty() && song.key != key)
            continue;
        if (!phrase.empty() && text.Fields(song).find(phrase) == std::string_view::npos)
            continue;
        results.Titles << song.title;
        results.RecordIds << song.recordId;
        results.SongNumbers << song.songNumber;
    }
    return results;
}

SearchResults SearchMatch::Find(const DbTable& songs) const {
    enum Column { Title, Author, RecordId, SongNumber, Key };
    QVector<int> fields = {L::Title, L::Author, L::RecordId, L::SongNumber, L::Key};
    fields += LyricFields();
    // The fields come a song at a time, empty ones left out: an empty key
    // fits only an empty key box, an empty field holds only an empty phrase.
    // The texts a result lists are kept only for the songs found.
    struct Song {
        int at = -1;
        bool keyed = false, found = false;
        std::string title, recordId, songNumber;
    } song;
    struct Found {
        int at;
        QString title, recordId, songNumber;
    };
    std::vector<Found> found;
    const auto close = [&] {
        if (song.at >= 0 && song.keyed && song.found)
            found.push_back({song.at, QString::fromStdString(song.title),
                             QString::fromStdString(song.recordId),
                             QString::fromStdString(song.songNumber)});
    };
    std::string lowered;
    songs.VisitTexts(fields, [&](int at, int k, QByteArrayView utf8) {
        if (at != song.at) {
            close();
            song.at = at;
            song.keyed = m_key.isEmpty();
            song.found = m_phrase.isEmpty();
            song.title.clear();
            song.recordId.clear();
            song.songNumber.clear();
        }
        switch (k) {
        case Title:
            song.title.assign(utf8.data(), size_t(utf8.size()));
            break;
        case RecordId:
            song.recordId.assign(utf8.data(), size_t(utf8.size()));
            return;
        case SongNumber:
            song.songNumber.assign(utf8.data(), size_t(utf8.size()));
            return;
        case Key:
            song.keyed = KeyInUtf8(utf8);
            return;
        default:
            break;
        }
        if (!song.found && InUtf8(utf8, lowered))
            song.found = true;
    });
    close();
    // A song with every field empty is never visited: it is found by an
    // empty phrase and key alone.
    if (m_phrase.isEmpty() && m_key.isEmpty() && int(found.size()) < songs.RecordCount()) {
        std::vector<char> seen(static_cast<size_t>(songs.RecordCount()), 0);
        for (const Found& f : found)
            seen[size_t(f.at)] = 1;
        for (int at = 0; at < songs.RecordCount(); ++at)
            if (!seen[size_t(at)])
                found.push_back({at, {}, {}, {}});
    }
    // Title order as the "Song" index has it: letter case ignored, equal
    // titles in the cursor's order. Only the songs found are sorted.
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.at < b.at; });
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    SearchResults results;
    for (const Found& f : found) {
        results.Titles << f.title;
        results.RecordIds << f.recordId;
        results.SongNumbers << f.songNumber;
    }
    return results;
}
