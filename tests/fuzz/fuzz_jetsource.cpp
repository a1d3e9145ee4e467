// The Jet database source over any bytes, and the Integrity readers over what
// it gives: the bytes of another program's file are outside input. libmdb
// reads them in the Jet reader program, as the Integrity import has it read
// them. Seeded with a real Jet file (testodbc.mdb), whose mutations keep its
// header page, and with the damaged files that took libmdb down in the
// program's own process.
#include "tests/fuzz/FuzzHome.h"
#include "tests/fuzz/FuzzJetFile.h"
#include "tests/fuzz/IntegrityReads.h"
#include "tests/fuzz/JetPages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::unique_ptr<GuardedJetSource> source = FuzzJetFile::Open(FuzzHome::Bytes(data, size));
    if (!source)
        return 0;
    // Each table read is a run of the reader: eight keep an input well
    // inside libFuzzer's time (an Integrity database has three).
    for (const QString& table : source->Tables().mid(0, 8)) {
        const std::optional<QStringList> fields = source->Fields(table);
        // A damaged file may list a table whose definition it cannot give:
        // it has no rows either, and the readers below take it as damaged.
        if (!fields) {
            FuzzHome::Require(!source->Rows(table), "no rows without fields");
            continue;
        }
        source->Indexes(table);
        if (const std::optional<QList<QVariantList>> rows = source->Rows(table)) {
            for (const QVariantList& row : *rows)
                FuzzHome::Require(row.size() == fields->size(), "one value per field");
        }
    }
    IntegrityReads::All(*source);
    return 0;
}
