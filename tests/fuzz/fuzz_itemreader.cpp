// The item reader of the category files, histories, macro files and imports.
#include "platform/ItemFileReader.h"
#include "tests/fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte says which reads are lines: files that mix both ways
    // read some lines whole among their items.
    const uint8_t lineReads = data[0];
    ItemFileReader reader(FuzzHome::Bytes(data + 1, size - 1));
    // Every read takes at least one character or ends the text, so the reads
    // until the end are bounded by its length.
    size_t reads = 0;
    while (!reader.ReadPastEnd()) {
        FuzzHome::Require(reads <= size, "every read moves on");
        const bool atEnd = reader.AtEnd();
        const QString got = (lineReads >> (reads % 8)) & 1 ? reader.ReadLine() : reader.ReadItem();
        if (atEnd && !reader.ReadPastEnd())
            FuzzHome::Require(got.trimmed().isEmpty(), "nothing but blanks after the end");
        ++reads;
    }
    return 0;
}
