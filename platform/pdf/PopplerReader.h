#pragma once

#include "platform/PdfReader.h"

#include <memory>

namespace Poppler {
class Document;
}

// The PDF module's reader, over poppler.
class PopplerReader : public PdfReader {
public:
    explicit PopplerReader(std::unique_ptr<Poppler::Document> document);
    ~PopplerReader() override;

    int Count() const override;
    QSizeF PageSize(int index) const override;
    QImage Render(int index, double xres, double yres, const QSize& size) const override;

private:
    std::unique_ptr<Poppler::Document> m_document;
};

extern "C" Q_DECL_EXPORT PdfReader* CanticoramaOpenPdfReader(const QString* path,
                                                             const QByteArray* bytes);
