#pragma once

#include <QByteArray>
#include <QString>

// Reads a text file item by item, the way category files, histories, macro
// files and import texts are read: a comma or a line end ends an item, leading
// blanks are dropped, and an item that starts with a quote runs to the closing
// quote (commas inside it are kept, the quotes are dropped).
class ItemFileReader {
public:
    ItemFileReader() = default;
    explicit ItemFileReader(const QByteArray& contents);

    // False (and no items) when path is no regular file or holds more than
    // maxBytes, the most a file of its kind can hold.
    bool Open(const QString& path, qint64 maxBytes);
    QString ErrorString() const { return m_error; }

    bool AtEnd() const;
    // The next item; "" past the end (and ReadPastEnd() becomes true).
    QString ReadItem();
    bool ReadPastEnd() const { return m_pastEnd; }
    // The rest of the current line as it stands, for files that mix both ways.
    QString ReadLine();

private:
    void SetContents(const QByteArray& contents);
    void SkipLineEnd();
    QString m_text;
    qsizetype m_pos = 0;
    bool m_pastEnd = false;
    QString m_error;
};
