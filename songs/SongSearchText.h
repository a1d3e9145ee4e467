#pragma once

#include "platform/FileStamp.h"

#include <QString>
#include <QVector>
#include <memory>
#include <string>
#include <string_view>

// The searchable text of one song file held in memory, so that a search
// reads no file: for each song, in title order (letter case ignored, equal
// titles in stored order), the title, record ID and song number it lists,
// its key in lower case, and the searched fields (title, author, fields 6
// to 30) in lower case as UTF-8, each field whole and apart from the next.
//
// A copy is stamped with the file's FileStamp and with the count of this
// process's own writes; a copy whose stamp no longer fits is never used.
class SongSearchText {
public:
    struct Song {
        QString title, recordId, songNumber;
        // Lowered; "" for an empty key.
        std::string key;
        // Where its fields are in Text(): each non-empty field lowered,
        // with a NUL after each.
        qsizetype from = 0, to = 0;
    };

    const QVector<Song>& Songs() const { return m_songs; }
    std::string_view Fields(const Song& song) const {
        return std::string_view(m_text).substr(size_t(song.from), size_t(song.to - song.from));
    }

    // The fields besides title and author whose text is searched: fields 6
    // to 30 (verses, the show-information value, the song number field, the
    // play order, choruses and bridges).
    static QVector<int> LyricFields();

    // A copy of the file as it is now: the one held when it still fits the
    // file, else one read afresh (waiting for a read Prefetch started).
    // Throws DbError when the file cannot be read.
    static std::shared_ptr<const SongSearchText> Current(const QString& path);
    // Starts reading the file on a worker thread unless the copy held fits
    // it, so that the first search finds it ready.
    static void Prefetch(const QString& path);
    // Lets the copy held go (its window has closed).
    static void Drop();

    // Reads the file afresh. Throws DbError.
    static std::shared_ptr<const SongSearchText> Read(const QString& path);

private:
    struct Stamp {
        FileStamp file;
        // This process's own writes, to any file.
        quint64 commits = 0;
        bool operator==(const Stamp&) const = default;
    };
    // The file's stamp now.
    static Stamp StampOf(const QString& path);

    QString m_path;
    Stamp m_stamp;
    QVector<Song> m_songs;
    std::string m_text;
};
