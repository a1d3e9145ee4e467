#include "platform/PictureFile.h"

#include "platform/PictureLimits.h"

#include <QImageReader>

namespace {
// How much of a GIF is looked at for its sizes: the header, a colour table
// and the blocks before the first images (a comment or an application
// block) fit with room to spare.
constexpr qsizetype GifHeadBytes = 64 * 1024;

bool Indexed(QImage::Format format) {
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
           format == QImage::Format_Indexed8;
}

// What a decoder is handed to write into. Qt's decoders write into the
// image they are given when it has the picture's size and format, and one
// that stops short (a bitmap that breaks off) leaves the rest as it found
// it: a fresh image there holds whatever the memory held before.
QImage Canvas(const QSize& size, QImage::Format format, uint index) {
    QImage canvas(size, format);
    if (canvas.isNull())
        return canvas;
    if (Indexed(format)) {
        canvas.setColorCount(format == QImage::Format_Indexed8 ? 256 : 2);
        canvas.fill(index);
    } else {
        canvas.fill(Qt::black);
    }
    return canvas;
}

// Reads into the canvas: false when the decoder failed; *written tells
// whether it wrote into the canvas rather than an image of its own.
bool ReadInto(QImageReader& reader, QImage& canvas, bool* written) {
    const uchar* given = canvas.isNull() ? nullptr : canvas.constBits();
    const bool read = reader.read(&canvas);
    *written = read && given && canvas.constBits() == given;
    return read;
}

// The bytes decoded again as the reader decoded its own (format, turn and
// size alike) into picture: whether the decoder wrote into the one given.
bool DecodeAgain(const QImageReader& reader, const QByteArray& bytes, QImage& picture) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader again(&buffer, reader.format());
    again.setAutoTransform(reader.autoTransform());
    again.setScaledSize(reader.scaledSize());
    bool written = false;
    if (!ReadInto(again, picture, &written))
        picture = QImage();
    return written;
}

// The picture with black where the decoder left the index it was given
// (other): a second decoding into a canvas of another index tells which
// pixels the decoder wrote, whatever their colour.
QImage BlackWhereUnwritten(const QImage& picture, const QImage& other) {
    QImage shown = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                     : QImage::Format_RGB32);
    const bool bytes = picture.format() == QImage::Format_Indexed8;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* a = picture.constScanLine(y);
        const uchar* b = other.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (bytes ? a[x] != b[x] : picture.pixelIndex(x, y) != other.pixelIndex(x, y))
                line[x] = qRgb(0, 0, 0);
        }
    }
    return shown;
}

// Black where the two decodings of the same picture differ.
QImage BlackWhereTheyDiffer(const QImage& picture, const QImage& other) {
    const QImage::Format format =
        picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage shown = picture.convertToFormat(format);
    const QImage compared = other.convertToFormat(format);
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        const auto* against = reinterpret_cast<const QRgb*>(compared.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (line[x] != against[x])
                line[x] = qRgb(0, 0, 0);
        }
    }
    return shown;
}

quint16 BigEndianWord(const QByteArray& bytes, qsizetype at) {
    return quint16((uchar(bytes[at]) << 8) | uchar(bytes[at + 1]));
}

// A baseline JPEG whose data ends before its end mark (a copy cut short).
// The decoder shows such a picture whole, the blocks it never reached in an
// even grey; a progressive one shows its earlier scans over all of it.
bool BaselineCutShort(const QByteArray& bytes) {
    if (!bytes.startsWith("\xFF\xD8"))
        return false;
    bool baseline = false;
    for (qsizetype at = 2; at + 4 <= bytes.size();) {
        if (uchar(bytes[at]) != 0xFF)
            return false;
        const uchar mark = uchar(bytes[at + 1]);
        if (mark == 0xFF) {
            ++at; // a fill byte
            continue;
        }
        const quint16 length = BigEndianWord(bytes, at + 2);
        if (mark == 0xC0 || mark == 0xC1)
            baseline = true;
        else if (mark >= 0xC2 && mark <= 0xCF && mark != 0xC4 && mark != 0xC8 && mark != 0xCC)
            return false;
        if (mark == 0xDA)
            return baseline && bytes.indexOf("\xFF\xD9", at + 2 + length) < 0;
        at += 2 + length;
    }
    return false;
}

// Data no Huffman table holds a code for: the decoder takes each block of
// it as no change, so the blocks it reaches there repeat the last colour it
// decoded rather than the grey it shows where the data ran out. Enough for
// every block of a picture of that many pixels.
QByteArray PastTheEnd(const QSize& stored) {
    const qint64 blocks = (qint64(stored.width()) * stored.height() / 64 + 1) * 3;
    return QByteArray("\xFF\x00", 2).repeated(qsizetype(blocks * 6));
}

QString Sentence(QString text) {
    text = text.trimmed();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}
} // namespace

PictureFile::PictureFile(const QString& path) : m_file(std::make_unique<RegularFileReader>(path)) {
    m_read = m_file->Open(MaxFileBytes);
    QByteArray chunk;
    while (m_read && m_bytes.size() < HeadBytes) {
        m_read = m_file->ReadSome(&chunk, HeadBytes - m_bytes.size());
        if (chunk.isEmpty())
            break;
        m_bytes += chunk;
    }
    m_status = m_file->State();
    m_error = m_file->ErrorString();
    m_whole = m_read && m_bytes.size() >= m_file->Size();
    if (!m_read || m_whole)
        m_file.reset();
}

PictureFile::~PictureFile() = default;

bool PictureFile::ReadWhole() {
    if (m_whole)
        return m_read;
    QByteArray rest;
    if (!m_read || !m_file || !m_file->ReadAll(&rest)) {
        if (m_file) {
            m_status = m_file->State();
            m_error = m_file->ErrorString();
        }
        m_read = false;
        m_bytes.clear();
    } else {
        m_bytes += rest;
        m_whole = true;
    }
    m_file.reset();
    if (m_reader) {
        m_buffer.close();
        m_buffer.setData(m_bytes);
        m_buffer.open(QIODevice::ReadOnly);
        m_reader->setDevice(&m_buffer);
    }
    return m_read;
}

QImageReader& PictureFile::Reader() {
    if (!m_reader) {
        m_buffer.setData(m_bytes);
        m_buffer.open(QIODevice::ReadOnly);
        m_reader = std::make_unique<QImageReader>(&m_buffer);
        // A picture whose first bytes do not tell its size (a JPEG with
        // large metadata before its frame) is measured from all of it.
        if (!m_whole && m_reader->canRead() && !m_reader->size().isValid())
            ReadWhole();
    }
    return *m_reader;
}

bool PictureFile::Admits() {
    if (!IsRead())
        return false;
    // Qt's reader reports no size of a GIF's images before decoding them.
    const QSize gif = PictureLimits::GifDeclaredSize(m_bytes.left(GifHeadBytes));
    if (gif.isValid() && !PictureLimits::Within(gif))
        return false;
    return PictureLimits::Admits(Reader());
}

bool PictureFile::Exceeds() {
    return IsRead() && Reader().canRead() && !Admits();
}

QImage PictureFile::Read() {
    if (!Admits() || !ReadWhole() || !Admits()) {
        if (IsRead())
            m_error = QStringLiteral("It is too large to be shown. ") + PictureLimits::LimitsText();
        return QImage();
    }
    return Decode();
}

QImage PictureFile::Decode() {
    QImageReader& reader = Reader();
    // A decoder that cannot scale is scaled after it: what it decodes is
    // then the canvas it was given.
    QSize scaleTo;
    if (reader.scaledSize().isValid() && !reader.supportsOption(QImageIOHandler::ScaledSize)) {
        scaleTo = reader.scaledSize();
        reader.setScaledSize(QSize());
    }
    const QSize stored = PictureLimits::DeclaredSize(reader);
    const QSize size = reader.scaledSize().isValid() ? reader.scaledSize() : stored;
    const QImage::Format format = reader.imageFormat();
    // A GIF's decoder draws each image over the one it is given (an
    // animation's frames build on each other) and fills a new one itself.
    const QByteArray kind = reader.format();
    const bool canvas = size.isValid() && !size.isEmpty() && PictureLimits::Within(size) &&
                        format != QImage::Format_Invalid && kind != "gif" &&
                        !reader.clipRect().isValid() && !reader.scaledClipRect().isValid();
    QImage picture = canvas ? Canvas(size, format, 0) : QImage();
    bool written = false;
    if (!ReadInto(reader, picture, &written) || picture.isNull()) {
        m_error = Sentence(reader.errorString());
        return QImage();
    }
    // The bitmap decoder stops short of a damaged file without failing:
    // where its palette's first colour is not black, the rows it left would
    // show in that colour.
    if (written && Indexed(format) && kind == "bmp") {
        QImage other = Canvas(size, format, format == QImage::Format_Indexed8 ? 255 : 1);
        if (DecodeAgain(reader, m_bytes, other))
            picture = BlackWhereUnwritten(picture, other);
    }
    // A JPEG cut short: decoded again with data past its end, the blocks the
    // decoder never reached come out otherwise, and go black.
    if (kind == "jpeg" && BaselineCutShort(m_bytes)) {
        QImage other;
        DecodeAgain(reader, m_bytes + PastTheEnd(stored), other);
        if (!other.isNull() && other.size() == picture.size())
            picture = BlackWhereTheyDiffer(picture, other);
    }
    if (scaleTo.isValid())
        picture = picture.scaled(scaleTo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}

QImage PictureFile::Load(const QString& path) {
    PictureFile file(path);
    return file.Read();
}

QString PictureFile::WhyNot(const QString& path) {
    PictureFile file(path);
    if (!file.Read().isNull())
        return QString();
    return Sentence(file.ErrorString());
}
