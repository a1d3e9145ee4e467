// The serial projector control file through clsOptions::LoadPC.
#include "tests/fuzz/SettingsRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SettingsRoundTrip(
        SerialControlSettings::FileName(), FuzzHome::Bytes(data, size),
        [](clsOptions& o) { o.LoadPC(); }, [](clsOptions& o) { o.SavePC(); });
    return 0;
}
