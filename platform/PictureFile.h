#pragma once

#include "platform/RegularFileReader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

class QImageReader;

// A picture file whose name came from outside: a setup file, a queue, a
// song's own setup, a drop, a dialog, a help page. It is read through
// RegularFileReader, within the bound of a picture file, and decoded from the
// bytes read: a path handed to Qt's picture readers is opened by them, and a
// FIFO there waits for a writer for good, a device never ends. Its first
// HeadBytes are read at once, which tell the format and, in most formats, the
// size; the rest only when the picture is decoded, or when the first bytes
// of a picture do not tell its size. Before anything is decoded its header is
// held against PictureLimits.
class PictureFile {
public:
    // The largest picture file read: an uncompressed picture of the most
    // pixels PictureLimits allows still fits.
    static constexpr qint64 MaxFileBytes = 256LL * 1024 * 1024;

    explicit PictureFile(const QString& path);
    ~PictureFile();
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    // What is read before the picture is decoded.
    static constexpr qsizetype HeadBytes = 64 * 1024;

    // The file is a regular file of at most MaxFileBytes, and what was asked
    // of it so far was read.
    bool IsRead() const { return m_read; }
    // Why not, when it was not: Missing, NotRegular, TooLarge or Unreadable.
    RegularFileReader::Status State() const { return m_status; }
    // Why the file could not be read, in words.
    QString ErrorString() const { return m_error; }
    // The reader of the bytes read (of none when nothing was), which tells
    // the format from them: a file's extension may name another. Its
    // settings stay when the rest of the file is read for the picture.
    QImageReader& Reader();
    // Read, and its header declares no size beyond PictureLimits (the
    // images of a GIF too). Sets the reader's allocation limit.
    bool Admits();
    // Read, and its header declares a size beyond the limits: a refusal can
    // say the picture is too large rather than missing or damaged.
    bool Exceeds();
    // The picture decoded as the reader is set; null when it was not read,
    // is beyond the limits or is no picture (ErrorString then says why). A
    // damaged picture the decoder stops short in (a bitmap that breaks off)
    // comes with what was decoded and black where it never reached: the
    // same on every read, never memory the decoder did not write.
    QImage Read();

    // The picture at path, read and decoded as above with the reader as Qt
    // sets it.
    static QImage Load(const QString& path);
    // Why the picture at path cannot be shown, in words: the file's reason
    // (not there, no regular file, too large), the limits, or the decoder's
    // own; empty when it decodes.
    static QString WhyNot(const QString& path);

    // Reads the rest of the file, and the reader goes on over all of it
    // (its settings kept, but not a picture it jumped to); false when the
    // file could not be read to its end. Read() reads it so; a caller that
    // picks one of several images needs it first.
    bool ReadWhole();
    // How many bytes of the file were read so far.
    qint64 BytesRead() const { return m_bytes.size(); }

private:
    QImage Decode();
    std::unique_ptr<RegularFileReader> m_file;
    bool m_whole = false;
    QByteArray m_bytes;
    bool m_read = false;
    RegularFileReader::Status m_status = RegularFileReader::Status::Missing;
    QString m_error;
    QBuffer m_buffer;
    std::unique_ptr<QImageReader> m_reader;
};
