#include "platform/PdfPages.h"

#include <poppler-qt6.h>

#include <cmath>

PdfPages::PdfPages(std::unique_ptr<Poppler::Document> document) : m_document(std::move(document)) {
    m_document->setRenderHint(Poppler::Document::Antialiasing);
    m_document->setRenderHint(Poppler::Document::TextAntialiasing);
}

PdfPages::~PdfPages() = default;

std::unique_ptr<PdfPages> PdfPages::Wrap(std::unique_ptr<Poppler::Document> document) {
    if (!document || document->isLocked() || document->numPages() < 1)
        return nullptr;
    return std::unique_ptr<PdfPages>(new PdfPages(std::move(document)));
}

std::unique_ptr<PdfPages> PdfPages::Open(const QString& path) {
    return Wrap(Poppler::Document::load(path));
}

std::unique_ptr<PdfPages> PdfPages::FromData(const QByteArray& bytes) {
    return Wrap(Poppler::Document::loadFromData(bytes));
}

int PdfPages::Count() const {
    return m_document->numPages();
}

QSizeF PdfPages::PageSize(int index) const {
    if (index < 0 || index >= Count())
        return {};
    const std::unique_ptr<Poppler::Page> page = m_document->page(index);
    if (!page)
        return {};
    const QSizeF size = page->pageSizeF();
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
    const std::unique_ptr<Poppler::Page> page = m_document->page(index);
    if (!page)
        return {};
    // Each direction at its own resolution stretches the page onto the size;
    // poppler rounds the page to whole pixels, so the crop rectangle holds
    // it to exactly the size asked for.
    const double xres = size.width() * 72.0 / points.width();
    const double yres = size.height() * 72.0 / points.height();
    QImage image = page->renderToImage(xres, yres, 0, 0, size.width(), size.height());
    if (image.isNull())
        return {};
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
