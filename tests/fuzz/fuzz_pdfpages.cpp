// The PDF pages of a converted slide deck: any bytes as the PDF, its pages
// counted, measured and drawn small.
#include "platform/PdfPages.h"
#include "tests/fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::unique_ptr<PdfPages> pages = PdfPages::FromData(FuzzHome::Bytes(data, size));
    if (!pages)
        return 0;
    const int count = pages->Count();
    FuzzHome::Require(count >= 1, "an opened document has a page");
    // A few pages at a thumbnail's size: what the export does, without the
    // time of drawing a projector's picture for every input.
    for (int i = 0; i < count && i < 3; ++i) {
        const QSize size = pages->PixelSizeAt96Dpi(i);
        FuzzHome::Require(size.isEmpty() || (size.width() <= PdfPages::MaxSide &&
                                             size.height() <= PdfPages::MaxSide),
                          "a page's own size stays within the limit");
        const QImage picture = pages->Render(i, QSize(64, 48));
        FuzzHome::Require(picture.isNull() || picture.size() == QSize(64, 48),
                          "a drawn page has exactly the size asked for");
    }
    // Out of range is no page, never a read past the end.
    FuzzHome::Require(pages->Render(count, QSize(8, 8)).isNull(), "no page past the last");
    FuzzHome::Require(pages->Render(-1, QSize(8, 8)).isNull(), "no page before the first");
    FuzzHome::Require(pages->Render(0, QSize(PdfPages::MaxSide + 1, 8)).isNull(),
                      "no picture beyond the limit");
    return 0;
}
