// The verse file (".qxb"): any bytes are refused or give a text, and the
// text written back reads the same.
#include "tests/fuzz/FuzzHome.h"
#include "verses/VerseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzHome::Bytes(data, size);
    const std::optional<QString> text = VerseFile::Parse(bytes);
    if (!text)
        return 0;
    FuzzHome::Require(bytes.startsWith(VerseFile::Header()), "only files with the header read");
    FuzzHome::Require(VerseFile::Parse(VerseFile::Compose(*text)) == text,
                      "what is written reads back the same");
    return 0;
}
