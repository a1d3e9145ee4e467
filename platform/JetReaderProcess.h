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
//
// The reader is a companion (CompanionProcess) that does one read and
// replies: its start is not waited for, it runs in a process group of its
// own ended whole on every end, and its reply and error output are read
// with a bound. The caller waits for the reply in the pacer's wait: the
// windows paint, the operator's input waits its turn and a box that opens
// meanwhile is answered; a program asked to end stops the reader at once.
class JetReaderProcess {
public:
    struct Limits {
        // Wall time: a reader that waits or loops is stopped after it.
        int milliseconds = 8000;
        // The memory it may hold (resident), watched from here.
        qint64 bytes = 512LL * 1024 * 1024;
    };

    // The reader's path: beside the running program (a build's bin/ folder
    // or the installed bin/ folder).
    static QString Program();
    // The reader's standard output for arguments, when it ended by itself
    // with exit code 0; nullopt when it could not be started, was stopped,
    // crashed or failed, and then why, in words, when asked.
    static std::optional<QByteArray> Run(const QStringList& arguments);
    static std::optional<QByteArray> Run(const QStringList& arguments, const Limits& limits);
    // Why the last run gave no reply, in words for the operator, when the
    // reader failed (it hung, spun, flooded, crashed, ran out of memory or
    // could not be started); empty after a reply, and after the reader's
    // own answer that the file is no Jet database or cannot be read.
    static QString LastFailure();
    // The same for another program, for the tests of the limits.
    static std::optional<QByteArray> Run(const QString& program, const QStringList& arguments,
                                         const Limits& limits, QString* why = nullptr);
};
