// The usage tracking options file through clsOptions::LoadCCLI.
#include "tests/fuzz/SettingsRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SettingsRoundTrip(
        TrackingSettings::FileName(), FuzzHome::Bytes(data, size),
        [](clsOptions& o) { o.LoadCCLI(); }, [](clsOptions& o) { o.SaveCCLI(false); });
    return 0;
}
