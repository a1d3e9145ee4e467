#include "platform/PictureFile.h"

#include "platform/PictureLimits.h"

#include <QImageReader>

namespace {
// How much of a GIF is looked at for its sizes: the header, a colour table
// and the blocks before the first images (a comment or an application
// block) fit with room to spare.
constexpr qsizetype GifHeadBytes = 64 * 1024;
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
    return Admits() && ReadWhole() && Admits() ? Reader().read() : QImage();
}

QImage PictureFile::Load(const QString& path) {
    PictureFile file(path);
    return file.Read();
}
