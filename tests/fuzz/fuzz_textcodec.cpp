// The text codec: UTF-8, else Windows-1252.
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
    return 0;
}
