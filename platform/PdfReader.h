#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>

class QByteArray;
class QString;

// A PDF document as the PDF module reads it (poppler), behind this small
// interface so that the program loads poppler only when it first reads a
// document. Every check of what the document gives is PdfPages' own.
class PdfReader {
public:
    virtual ~PdfReader() = default;
    virtual int Count() const = 0;
    // The page's box in points as the document gives it (possibly empty or
    // not a number for a damaged page); empty for a page that cannot be read.
    virtual QSizeF PageSize(int index) const = 0;
    // The page drawn at the resolutions given, cut to size pixels from its
    // top left corner; a null picture when it cannot be drawn.
    virtual QImage Render(int index, double xres, double yres, const QSize& size) const = 0;
};

// The module's entry: a reader of the file at path or, when path is null, of
// the bytes; nullptr for no document, a locked one or one without pages.
using OpenPdfReader = PdfReader* (*)(const QString* path, const QByteArray* bytes);
#define CANTICORAMA_OPEN_PDF_READER "CanticoramaOpenPdfReader"
