#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Runs the Jet reader program (canticorama-jetread, beside the running
// program) and takes its reply. libmdb, which the reader links, was not made
// for damaged files: on one it may read out of bounds, take memory without
// end or loop for ever. In a process of its own under limits, whatever it
// does ends within seconds, takes nothing from the caller and changes no
// file: it is stopped when it runs over its time or its memory, or writes
// more than a reply may hold, and it may write no file at all.
class JetReaderProcess {
public:
    struct Limits {
        // Wall time: a reader that waits or loops is stopped after it.
        int milliseconds = 8000;
        // The memory it may hold (resident), watched from here: an address
        // space limit alone would not do in the sanitized builds, whose
        // shadow memory takes terabytes of address space up front.
        qint64 bytes = 512LL * 1024 * 1024;
    };

    // The reader's path: beside the running program (a build's bin/ folder
    // or the installed bin/ folder).
    static QString Program();
    // The reader's standard output for arguments, when it ended by itself
    // with exit code 0; nullopt when it could not be started, was stopped,
    // crashed or failed.
    static std::optional<QByteArray> Run(const QStringList& arguments);
    static std::optional<QByteArray> Run(const QStringList& arguments, const Limits& limits);
    // The same for another program, for the tests of the limits.
    static std::optional<QByteArray> Run(const QString& program, const QStringList& arguments,
                                         const Limits& limits);
};
