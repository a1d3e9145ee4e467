// The help page's nesting count: any bytes, read in one pass as Qt's parser
// reads them, the depths never negative and never counted far past the
// bounds.
#include "platform/HtmlNesting.h"
#include "tests/fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzHome::Bytes(data, size);
    const HtmlNesting::Depths depths = HtmlNesting::Depth(bytes);
    FuzzHome::Require(depths.tables >= 0 && depths.tables <= depths.all,
                      "tables are counted in all");
    // A cell outside a table brings the table and row Qt puts around it.
    FuzzHome::Require(depths.all <= HtmlNesting::MaxDepth + 3, "the count stops past the bound");
    FuzzHome::Require(depths.tables <= HtmlNesting::MaxTableDepth + 1,
                      "the table count stops past its bound");
    return 0;
}
