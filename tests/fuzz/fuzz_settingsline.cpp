// The one-value-a-line reader under every settings and projector setup file.
#include "platform/SettingsFileReader.h"
#include "tests/fuzz/FuzzHome.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SettingsFileReader reader(FuzzHome::Bytes(data, size));
    const int lines = reader.LineCount();
    FuzzHome::Require(lines >= 0 && size_t(lines) <= size, "no more lines than bytes");
    // Each line is read the way some setting reads it, in turn.
    for (int i = 0; i < lines; ++i) {
        FuzzHome::Require(!reader.AtEnd() && reader.Position() == i, "one line a read");
        switch (i % 4) {
        case 0:
            reader.ReadText();
            break;
        case 1:
            reader.ReadBool();
            break;
        case 2: {
            const double n = reader.ReadNumber();
            FuzzHome::Require(!std::isnan(n), "a number is never NaN");
            break;
        }
        default: {
            qint64 value = 7;
            if (reader.ReadInteger(&value, -32768, 32767))
                FuzzHome::Require(value >= -32768 && value <= 32767, "an integer in its range");
            else
                FuzzHome::Require(value == 7, "a refused integer leaves its target");
        }
        }
    }
    FuzzHome::Require(reader.AtEnd() && !reader.ReadPastEnd(), "the end after the last line");
    FuzzHome::Require(reader.ReadText().isEmpty() && reader.ReadPastEnd(), "empty past the end");
    return 0;
}
