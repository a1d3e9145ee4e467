// The visual preferences file through clsOptions::LoadGeneral.
#include "tests/fuzz/SettingsRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SettingsRoundTrip(
        GeneralSettings::FileName(), FuzzHome::Bytes(data, size),
        [](clsOptions& o) { o.LoadGeneral(); }, [](clsOptions& o) { o.SaveGeneral(false); });
    return 0;
}
