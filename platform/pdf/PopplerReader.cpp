#include "platform/pdf/PopplerReader.h"

#include <QByteArray>
#include <QString>
#include <poppler-qt6.h>

PopplerReader::PopplerReader(std::unique_ptr<Poppler::Document> document)
    : m_document(std::move(document)) {
    m_document->setRenderHint(Poppler::Document::Antialiasing);
    m_document->setRenderHint(Poppler::Document::TextAntialiasing);
}

PopplerReader::~PopplerReader() = default;

int PopplerReader::Count() const {
    return m_document->numPages();
}

QSizeF PopplerReader::PageSize(int index) const {
    const std::unique_ptr<Poppler::Page> page = m_document->page(index);
    return page ? page->pageSizeF() : QSizeF();
}

QImage PopplerReader::Render(int index, double xres, double yres, const QSize& size) const {
    const std::unique_ptr<Poppler::Page> page = m_document->page(index);
    if (!page)
        return {};
    return page->renderToImage(xres, yres, 0, 0, size.width(), size.height());
}

extern "C" Q_DECL_EXPORT PdfReader* CanticoramaOpenPdfReader(const QString* path,
                                                             const QByteArray* bytes) {
    std::unique_ptr<Poppler::Document> document =
        path ? Poppler::Document::load(*path)
             : Poppler::Document::loadFromData(bytes ? *bytes : QByteArray());
    if (!document || document->isLocked() || document->numPages() < 1)
        return nullptr;
    return new PopplerReader(std::move(document));
}
