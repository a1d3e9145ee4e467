#pragma once

#include "platform/GuardedJetSource.h"
#include "tests/fuzz/FuzzHome.h"
#include "tests/fuzz/IntegrityReads.h"

// Every read a Jet source offers, over a source opened on fuzzed bytes: its
// tables' fields, indexes and rows, then the Integrity import's readers.
namespace JetSourceReads {
inline void All(const GuardedJetSource& source) {
    // Eight tables keep an input well inside libFuzzer's time when each
    // is a run of the reader program (an Integrity database has three).
    for (const QString& table : source.Tables().mid(0, 8)) {
        const std::optional<QStringList> fields = source.Fields(table);
        // A damaged file may list a table whose definition it cannot give:
        // it has no rows either, and the readers below take it as damaged.
        if (!fields) {
            FuzzHome::Require(!source.Rows(table), "no rows without fields");
            continue;
        }
        source.Indexes(table);
        if (const std::optional<QList<QVariantList>> rows = source.Rows(table)) {
            for (const QVariantList& row : *rows)
                FuzzHome::Require(row.size() == fields->size(), "one value per field");
        }
    }
    IntegrityReads::All(source);
}
} // namespace JetSourceReads
