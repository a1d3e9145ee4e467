// The Jet database source over any bytes, and the Integrity readers over what
// it gives: the bytes of another program's file are outside input. libmdb
// reads them here in the fuzzer's process, with the Jet reader program's own
// reading and reply, so that its faults are found at the fuzzer's speed
// (fuzz_jetreader reads through the program, as the Integrity import does).
// Seeded with a real Jet file (testodbc.mdb), whose mutations keep its
// header page.
#include "tests/fuzz/FuzzJetFile.h"
#include "tests/fuzz/JetPages.h"
#include "tests/fuzz/JetSourceReads.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const std::unique_ptr<GuardedJetSource> source =
            FuzzJetFile::Open(FuzzHome::Bytes(data, size)))
        JetSourceReads::All(*source);
    return 0;
}
