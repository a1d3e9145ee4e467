#pragma once

#include <QByteArray>
#include <QString>
#include <limits>
#include <optional>

// Reads a file whose name came from outside: the user, a queue list, a
// command line, another program. Only a regular file is taken (links
// followed): a FIFO would block the read for good, and a device such as
// /dev/zero never ends. The file is opened without blocking (an ordinary
// open of a FIFO waits for a writer) and its kind and size are those of the
// open descriptor, so a file swapped between a look and the open cannot
// slip through. Each format names the most bytes a file of its kind can
// hold; a larger file is refused before anything is read, and a file that
// grows while read is refused as well.
class RegularFileReader {
public:
    enum class Status { Closed, Open, Missing, NotRegular, TooLarge, Unreadable };
    static constexpr qint64 AnySize = std::numeric_limits<qint64>::max();

    explicit RegularFileReader(const QString& path);
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader&) = delete;
    RegularFileReader& operator=(const RegularFileReader&) = delete;

    // True when the file is a regular one of at most maxBytes.
    bool Open(qint64 maxBytes);
    Status State() const { return m_status; }
    // Why Open or a read failed, in words.
    QString ErrorString() const { return m_error; }
    // The size when it was opened.
    qint64 Size() const { return m_size; }

    // Up to maxBytes further bytes; empty at the end. False on a read error.
    bool ReadSome(QByteArray* chunk, qint64 maxBytes);
    // The rest of the file; false (nothing) on a read error or when the file
    // grew past the bound it was opened with.
    bool ReadAll(QByteArray* bytes);
    // Writes the rest of the file to path atomically, a piece at a time (a
    // song file need not fit in memory). False when it could not: a read
    // that failed leaves State() other than Open and says why in
    // ErrorString(); a write that failed says why in *writeError.
    bool CopyTo(const QString& path, QString* writeError);
    void Close();

    // The whole file at path, or nothing with *error saying why.
    static std::optional<QByteArray> Read(const QString& path, qint64 maxBytes,
                                          QString* error = nullptr);
    // Its first bytes (at most count) whatever its size; empty when it is no
    // regular file or cannot be read.
    static QByteArray Head(const QString& path, qint64 count);
    // Whether path is (or links to) a regular file that can be opened for
    // reading: what tells a song file from a FIFO or a device before a
    // library that would block on it opens it.
    static bool IsReadableRegularFile(const QString& path);
    // What is at path when it is there but no regular file (links
    // followed), in words that finish "... is ": "a folder", "a FIFO (named
    // pipe)", "a device", "a socket", "something other than a file"; "" for
    // a regular file or nothing.
    static QString KindOf(const QString& path);
    // Why path, which is there, cannot be read as a file of at most
    // maxBytes, in a sentence for a box: "It is a FIFO (named pipe), not a
    // file.", "It holds 300,000,000 bytes; a file of this kind holds at most
    // 268,435,456.", "It cannot be read: Permission denied." Empty when it
    // can be, and when nothing is there: a caller's "not found" holds then.
    static QString WhyNotReadable(const QString& path, qint64 maxBytes);

private:
    bool Fail(Status status, const QString& error);
    bool GrewPastBound();
    QString m_path;
    int m_fd = -1;
    qint64 m_size = 0;
    qint64 m_maxBytes = 0;
    qint64 m_read = 0;
    Status m_status = Status::Closed;
    QString m_error;
};
