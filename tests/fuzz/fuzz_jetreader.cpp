// The Jet database source over any bytes as the Integrity import has them
// read: by the Jet reader program, in a process of its own under limits, so
// that what libmdb does with a damaged file costs a failed read. Slow (a
// process a read); its corpus holds the damaged files that took libmdb down
// in the reading process, which fuzz_jetsource meets in its own.
#include "tests/fuzz/FuzzJetFile.h"
#include "tests/fuzz/JetPages.h"
#include "tests/fuzz/JetSourceReads.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const std::unique_ptr<GuardedJetSource> source =
            FuzzJetFile::OpenGuarded(FuzzHome::Bytes(data, size)))
        JetSourceReads::All(*source);
    FuzzJetFile::Settle();
    return 0;
}
