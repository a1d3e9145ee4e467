#pragma once

#include "platform/GuardedJetSource.h"

#include <QByteArray>

#include <memory>

// The Jet targets' way to libmdb: the input written to a file of the fuzz
// home and read by the Jet reader program, in a process of its own under
// limits, as the programs read a Jet file. libFuzzer allows an input five
// seconds: the reader gets a shorter time, and each read is made once an
// input (the Integrity readers ask for the same tables song after song).
class FuzzJetFile {
public:
    // nullptr when the reader gives no catalogue for the bytes.
    static std::unique_ptr<GuardedJetSource> Open(const QByteArray& bytes);
};
