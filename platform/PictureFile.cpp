#include "platform/PictureFile.h"

#include "platform/PictureLimits.h"

#include <QImageReader>

namespace {
// How much of a GIF is looked at for its sizes: the header, a colour table
// and the blocks before the first images (a comment or an application
// block) fit with room to spare.
constexpr qsizetype GifHeadBytes = 64 * 1024;
} // namespace

PictureFile::PictureFile(const QString& path) {
    RegularFileReader reader(path);
    m_read = reader.Open(MaxFileBytes) && reader.ReadAll(&m_bytes);
    m_status = reader.State();
    m_error = reader.ErrorString();
}

PictureFile::~PictureFile() = default;

QImageReader& PictureFile::Reader() {
    if (!m_reader) {
        m_buffer.setData(m_bytes);
        m_buffer.open(QIODevice::ReadOnly);
        m_reader = std::make_unique<QImageReader>(&m_buffer);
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
    return Admits() ? Reader().read() : QImage();
}

QImage PictureFile::Load(const QString& path) {
    PictureFile file(path);
    return file.Read();
}
