#pragma once

#include "platform/GuardedJetSource.h"

#include <QByteArray>

#include <memory>

// The Jet targets' way to libmdb. Open reads the input in this process with
// the reader program's own reading and reply (utilities/jetread), so the
// fuzzer runs as fast as libmdb reads and a fault of libmdb's is a finding.
// OpenGuarded reads it as the programs read a Jet file: written to a file of
// the fuzz home and read by the reader program, in a process of its own
// under limits; libFuzzer allows an input five seconds, the reader gets a
// shorter time. Either way the replies go through GuardedJetSource, and each
// read is made once an input (the Integrity readers ask for the same tables
// song after song).
class FuzzJetFile {
public:
    // nullptr when no catalogue can be read from the bytes.
    static std::unique_ptr<GuardedJetSource> Open(const QByteArray& bytes);
    static std::unique_ptr<GuardedJetSource> OpenGuarded(const QByteArray& bytes);
    // Turns the application's loop, as the program's turns between steps,
    // until the readers stopped by their limits are ended and reaped: the
    // target runs no loop of its own, and each would keep its pipes.
    static void Settle();
};
