#include "platform/FrameMemory.h"

#include <QColor>
#include <sys/mman.h>

namespace {

constexpr size_t HugePage = 2 * 1024 * 1024;

struct Mapping {
    void* start;
    size_t length;
};

void Unmap(void* info) {
    const auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->start, mapping->length);
    delete mapping;
}

// The picture's pixels in a mapping of its own, aligned to a large page and
// advised to be backed by large pages; a null picture when the system gives
// no such mapping.
QImage MappedImage(const QSize& size, QImage::Format format) {
    const QImage probe(1, 1, format);
    const qsizetype bytesPerLine = ((qsizetype(size.width()) * probe.depth() + 31) / 32) * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(size.height());
    const size_t length = bytes + HugePage;
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        return {};
    auto* aligned = reinterpret_cast<uchar*>((reinterpret_cast<uintptr_t>(start) + HugePage - 1) &
                                             ~(uintptr_t(HugePage) - 1));
    madvise(aligned, bytes, MADV_HUGEPAGE);
    auto* mapping = new Mapping{start, length};
    QImage image(aligned, size.width(), size.height(), bytesPerLine, format, Unmap, mapping);
    if (image.isNull())
        Unmap(mapping);
    return image;
}

} // namespace

QImage FrameMemory::Filled(const QSize& size, QImage::Format format, const QColor& colour) {
    QImage image;
    if (!size.isEmpty() && qsizetype(size.width()) * size.height() * 4 >= LargeFrom)
        image = MappedImage(size, format);
    if (image.isNull())
        image = QImage(size, format);
    image.fill(colour);
    return image;
}
