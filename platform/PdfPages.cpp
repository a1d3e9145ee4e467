/*
 * Opens a PDF through a reader that is either linked in or fetched from a module at run time, and
 * checks page and pixel sizes before asking it to draw. Both ways of opening meet in Read, so a
 * PdfPages exists only around a reader that is not null. Drawing goes from points to pixels to
 * resolutions, and a refusal comes back as an empty size or a null picture.
 */
#include "platform/PdfPages.h"

#include "platform/PdfReader.h"
#include "platform/ProgramModule.h"

#include <cmath>

#ifdef CANTICORAMA_LINKED_MODULES
#include "platform/pdf/PopplerReader.h"
#endif

PdfPages::PdfPages(std::unique_ptr<PdfReader> document) : m_document(std::move(document)) {}

// Defined here because the unique_ptr needs the complete PdfReader to delete it.
PdfPages::~PdfPages() = default;

std::unique_ptr<PdfPages> PdfPages::Read(const QString* path, const QByteArray* bytes) {
#ifdef CANTICORAMA_LINKED_MODULES
    const OpenPdfReader open = &CanticoramaOpenPdfReader;
#else
    QString error;
    const auto open = reinterpret_cast<OpenPdfReader>(
        ProgramModule::Function(QStringLiteral("pdf"), CANTICORAMA_OPEN_PDF_READER, &error));
    if (!open) {
        qWarning("Canticorama: no PDF document can be read: %s.", qPrintable(error));
        return nullptr;
    }
#endif
    std::unique_ptr<PdfReader> reader(open(path, bytes));
    if (!reader)
        return nullptr;
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<PdfPages>(new PdfPages(std::move(reader)));
}

std::unique_ptr<PdfPages> PdfPages::Open(const QString& path) {
    return Read(&path, nullptr);
}

std::unique_ptr<PdfPages> PdfPages::FromData(const QByteArray& bytes) {
    return Read(nullptr, &bytes);
}

int PdfPages::Count() const {
    return m_document->Count();
}

QSizeF PdfPages::PageSize(int index) const {
    if (index < 0 || index >= Count())
        return {};
    const QSizeF size = m_document->PageSize(index);
    // NaN and negative sizes from a damaged page box count as none.
    if (!(size.width() > 0) || !(size.height() > 0))
        return {};
    return size;
}

QSize PdfPages::PixelSizeAt96Dpi(int index) const {
    const QSizeF points = PageSize(index);
    if (points.isEmpty())
        return {};
    const double w = std::round(points.width() * 96.0 / 72.0);
    const double h = std::round(points.height() * 96.0 / 72.0);
    // Compared while still doubles, since converting a value beyond int's range is undefined. A
    // page of 612 x 792 points gives 816 x 1056; a side of 0.3 points rounds to 0 and is refused.
    if (w < 1 || h < 1 || w > MaxSide || h > MaxSide)
        return {};
    return QSize(int(w), int(h));
}

QImage PdfPages::Render(int index, const QSize& wanted) const {
    const QSizeF points = PageSize(index);
    if (points.isEmpty())
        return {};
    const QSize size = wanted.isEmpty() ? PixelSizeAt96Dpi(index) : wanted;
    if (size.isEmpty() || size.width() > MaxSide || size.height() > MaxSide)
        return {};
    // Each direction at its own resolution stretches the page onto the size;
    // poppler rounds the page to whole pixels, so the crop rectangle holds
    // it to exactly the size asked for.
    const double xres = size.width() * 72.0 / points.width();
    // For 612 x 792 points drawn to 1224 x 792 pixels, xres is 144 and yres 72.
    const double yres = size.height() * 72.0 / points.height();
    QImage image = m_document->Render(index, xres, yres, size);
    if (image.isNull())
        return {};
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
