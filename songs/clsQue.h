#pragma once

#include "platform/FileStamp.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>

// The queue list in memory, the running order of a service: items of a
// display text and an item code (see QueItemCode), plus the song file their
// songs come from; and the only reader and writer of queue files.
//
// Queue file (".que"), little-endian, nothing between fields: a 32-bit length
// and the header "Canticorama! queue file"; a 32-bit length and the song file
// path; a 16-bit item count; per item a 32-bit length and the display text,
// a 32-bit length and the item code. Texts are UTF-8 and each length counts
// the bytes that follow it; a text that is not valid UTF-8 is read as
// Windows-1252, as files from the program's Windows days hold it.
//
// The model stores what it is given. A Bible verse item is stored as "*" and
// the verse's first line, with the whole verse text as its code; the windows
// that list the items turn it into a verse slot and back.
class clsQue {
public:
    // Items kept when added one by one; a queue file may hold up to Slots.
    static constexpr int MaxItems = 99;
    static constexpr int Slots = 101;
    // A queue lists at most this many verse items (BibleVerseTexts).
    static constexpr int MaxVerseItems = 51;
    // The most a queue file holds: 101 items, a verse item's code a whole
    // passage. Far past any real queue, and a file this large is refused as
    // a bad queue file before it is read.
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

    static QString Header() { return QStringLiteral("Canticorama! queue file"); }
    // A queue file name chosen without an extension gets ".que".
    static QString WithExtension(const QString& path);

    // The program's one queue.
    static clsQue& Instance();

    qint16 QueCount() const { return m_count; }
    qint16 QueIndex() const { return m_index; }
    void SetQueIndex(qint16 index) { m_index = index; }
    // The selected item's texts; an index outside the slots throws
    // std::out_of_range.
    QString Text() const;
    void SetText(const QString& text);
    QString RecordID() const;
    void SetRecordID(const QString& code);
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString& path) { m_fileName = path; }
    QString SongFilename() const { return m_songFilename; }
    void SetSongFilename(const QString& path) { m_songFilename = path; }

    // Appends an item; a queue of 99 keeps its items and drops the new one.
    void AddItem(const QString& Name, const QString& RecordNum);
    // Item count 0, both paths empty.
    void Clear();

    // Writes the queue file at FileName atomically: a failure leaves the file
    // that was there whole and shows "Save error!". Returns whether it wrote.
    // After an overwrite agreed by AskBeforeSave the file as it was is kept
    // first (BeforeSaveCopy), or nothing is written.
    bool Save();
    // Before saving over FileName: when another program changed that file
    // since this queue was read from it or written to it (or the queue never
    // came from it), "Queue list changed!" asks Yes (overwrite, keeping the
    // file as it is now), No (save under another name) or Cancel. vbYes at
    // once for an unchanged or missing file.
    int AskBeforeSave();
    // Reads the queue file at FileName; DontClear appends its items to the
    // present ones (merge). Shows "Bad queue file!", "Missing song file!" or
    // "Can't merge" and returns false when the file cannot be used.
    bool Load(bool DontClear);

    // Load without a window: reads bytes as the contents of the file at
    // FileName. The messages Load would show are appended to messages
    // instead when it is given (else they are shown).
    struct Message {
        QString title;
        QString text;
        int style = 0;
    };
    // unread: why the file's bytes could not be read, said in "Bad queue
    // file!" after the message.
    bool LoadBytes(const QByteArray& bytes, bool DontClear, QList<Message>* messages = nullptr,
                   const QString& unread = QString());
    // The bytes of the queue file at path; empty (which reads as a bad queue
    // file) when it is missing, no regular file or larger than MaxFileBytes.
    // *why (may be null) gets why a file that is there could not be read.
    static QByteArray ReadFile(const QString& path, QString* why = nullptr);
    // The file Save writes.
    QByteArray Bytes() const;

private:
    struct Item {
        QString text;
        QString code;
    };
    const Item& Selected() const;
    Item& Selected();
    void Report(QList<Message>* messages, const Message& message) const;

    QString m_fileName;
    QString m_songFilename;
    // The file this queue was last read from or written to, as it was then.
    QString m_stampedFile;
    FileStamp m_stamp;
    // Where Save keeps the file it overwrites with the user's consent.
    QString m_keepFor, m_keepAs;
    qint16 m_count = 0;
    qint16 m_index = 0;
    std::array<Item, Slots> m_items;
};
