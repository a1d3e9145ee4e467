#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>

class PdfReader;

// The pages of a PDF document read through poppler: how many there are, and
// each one drawn as a picture. Poppler comes in the PDF module, loaded with
// the first document read; without the module no document can be read,
// which the error output tells. The PDF comes from another program (a slide
// deck converted by LibreOffice) or from wherever the user found the deck, so
// nothing in it is trusted: a file poppler cannot open, a locked one or one
// without pages is no document, and a page too large to draw gives no
// picture rather than an allocation that takes the machine down.
class PdfPages {
public:
    ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    // nullptr when the bytes are no PDF document that can be read.
    static std::unique_ptr<PdfPages> Open(const QString& path);
    static std::unique_ptr<PdfPages> FromData(const QByteArray& bytes);

    int Count() const;
    // The page's own size in points (1/72 inch); empty for a page out of
    // range or without a size.
    QSizeF PageSize(int index) const;
    // The size the page has at 96 dots an inch, in pixels.
    QSize PixelSizeAt96Dpi(int index) const;
    // Page index (from 0) drawn to exactly size pixels, stretched both ways
    // as the slide export asks (the page's proportions are not kept); an
    // empty size draws it at 96 dots an inch. A null picture when the page
    // does not exist, the size is beyond MaxSide or poppler fails.
    QImage Render(int index, const QSize& size = {}) const;

    // The longest side of a picture drawn: far beyond any projector.
    static constexpr int MaxSide = 8192;

private:
    explicit PdfPages(std::unique_ptr<PdfReader> document);
    static std::unique_ptr<PdfPages> Read(const QString* path, const QByteArray* bytes);

    std::unique_ptr<PdfReader> m_document;
};
