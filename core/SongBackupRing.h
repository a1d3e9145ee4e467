#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The automatic backups of a song file in one backup folder: a ring of at
// most 25 numbered slots, each a copy of the song file ("Canticorama song
// backup file 3") and of its category file ("Canticorama category backup
// file 3"), and the list file "Canticorama backups.dat" whose line 1 is the
// slot written last and whose line 1 + n describes slot n.
class SongBackupRing {
public:
    static constexpr int MaxSlots = 25;

    explicit SongBackupRing(const QString& folder) : m_folder(folder) {}
    QString Folder() const { return m_folder; }
    QString ListFile() const;
    QString SongSlotFile(int slot) const;
    QString CategorySlotFile(int slot) const;
    // The names the ring gives its files: the list and the slots 1 to 25.
    static QStringList FileNames();
    // Whether name is exactly one of them: a file whose name only begins
    // like a slot's is another's.
    static bool IsRingFile(const QString& name);

    // New songs counted since the last backup: true when this one makes a
    // backup due (counter back to 0), false after counting it. An interval
    // below 1 counts as 1.
    static bool CountNewSong(qint16* songsAdded, int afterSongs);

    // The list as read: the slot written last and the slot descriptions.
    struct List {
        int lastSlot = 0;
        QStringList descriptions;
        // The slot the next backup goes to with keep slots (1 to 25).
        int NextSlot(int keep) const;
        // Records a backup made into slot.
        void Record(int slot, const QString& description);
    };
    enum class ReadResult { Read, CannotOpen, TooLong };
    // Reads the list a line at a time, so a description holding a comma
    // stays one description; a list of more than 25 descriptions keeps the
    // first 25. *error says why on CannotOpen and TooLong.
    ReadResult ReadList(List* list, QString* error) const;
    bool WriteList(const List& list, QString* error) const;

    // Copies the category file, then the song file, into slot; each replaces
    // an older copy whole or leaves it as it was.
    bool CopyIn(int slot, const QString& songFile, const QString& categoryFile,
                QString* error) const;

    // "Backup: 3  Songfile: Hymns  Created: <date and time>"; the song file
    // name ("Unnamed" when there is none) cut to its first 20 characters.
    static QString Description(int slot, const QString& songFileName, const QDateTime& when);
    // The number as the settings files write it: with a leading blank.
    static QString SlotNumber(int slot);

private:
    QString m_folder;
};
