// A book's chapter file: any bytes give a list of chapters, at most one for
// every two items, each with the number and count its items begin with.
#include "tests/fuzz/FuzzHome.h"
#include "verses/BibleChapters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzHome::Bytes(data, size);
    const QList<BibleChapters::Chapter> chapters = BibleChapters::Parse(bytes);
    FuzzHome::Require(chapters.size() <= bytes.size() / 2 + 1, "a chapter takes two items");
    for (const BibleChapters::Chapter& c : chapters)
        FuzzHome::Require(c.number >= 0 && c.verses >= 0, "numbers are never negative");
    FuzzHome::Require(BibleChapters::TotalVerses(chapters) >= 0, "the total never overflows");
    return 0;
}
