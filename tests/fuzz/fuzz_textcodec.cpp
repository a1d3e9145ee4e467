// The text codec: UTF-8, else Windows-1252; by a byte order mark UTF-16 too.
#include "platform/TextCodec.h"
#include "tests/fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzHome::Bytes(data, size);
    const QString text = TextCodec::Decode(bytes);
    if (TextCodec::IsValidUtf8(bytes)) {
        // Valid UTF-8 comes back byte for byte, but for a leading byte order mark.
        const QByteArray bom("\xEF\xBB\xBF");
        const QByteArray body = bytes.startsWith(bom) ? bytes.mid(3) : bytes;
        FuzzHome::Require(text.toUtf8() == body, "UTF-8 reads as written");
    } else {
        // Windows-1252 gives one character a byte.
        FuzzHome::Require(text.size() == bytes.size(), "a character for each byte");
        FuzzHome::Require(text == TextCodec::DecodeWindows1252(bytes), "the fallback is 1252");
    }
    // A UTF-16 mark gives at most a character for each two bytes after it;
    // anything else reads as Decode reads it.
    const QString marked = TextCodec::DecodeByMark(bytes);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        FuzzHome::Require(marked.size() <= (bytes.size() - 1) / 2, "UTF-16 after its mark");
    else
        FuzzHome::Require(marked == text, "no UTF-16 mark: as Decode");
    return 0;
}
