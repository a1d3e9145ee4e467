#pragma once

#include <QHash>
#include <QString>

// The songs of a song file as the queue list editor's printouts and copies
// name them: title, song number field and key by record ID, read in one pass
// (the first song of an ID in title order wins, as a walk from the first
// record finds it). A song asked for by an item code is looked up by the
// code's numeric value.
class QueuedSongs {
public:
    struct Song {
        QString title;
        QString number; // song field 19 as stored: "12", "12:3456", ":3456"
        QString key;
    };

    // Reads every song of the file. Throws DbError when it cannot be read.
    void Read(const QString& songFile);
    void Clear() { m_songs.clear(); }
    // A song of that record ID, unless one is there already.
    void Add(qint64 recordId, const Song& song);
    // The song of that code or record ID; nullptr when the file has none.
    const Song* Find(const QString& code) const;
    // As the editor lists read the record ID field.
    const Song* Find(double recordId) const;

private:
    QHash<qint64, Song> m_songs;
};
