#include "platform/JetReaderProcess.h"

#include "platform/CompanionProcess.h"
#include "platform/JetReply.h"
#include "platform/Pacer.h"
#include "platform/ProgramEnd.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QFileInfo>

#if defined(__SANITIZE_ADDRESS__)
#define CANTICORAMA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CANTICORAMA_ASAN 1
#endif
#endif

namespace {
// The head of the reader's error output kept for the warning of a failed
// read; the rest is read and dropped (a looping libmdb writes tens of
// megabytes a second there).
constexpr qsizetype ErrorHead = 1024;
// The reader's own watch ends it at its time; the wait's bound stands
// behind that watch only.
constexpr int BackstopMs = 2000;

QString& Failure() {
    static QString failure;
    return failure;
}

const QString& Title() {
    static const QString title = QStringLiteral("The Jet reader (canticorama-jetread)");
    return title;
}

CompanionProcess::Limits Bounds(const JetReaderProcess::Limits& limits) {
    CompanionProcess::Limits bounds;
    bounds.wallMs = limits.milliseconds;
    bounds.residentBytes = limits.bytes;
    bounds.cpuSeconds = limits.milliseconds / 1000 + 1;
    // The reader writes no file, and leaves no core file of a crash.
    bounds.writesNoFile = true;
#ifndef CANTICORAMA_ASAN
    // Where the address space tells the memory it holds, a limit on it
    // stops an allocation at once; the program's own libraries take their
    // share of it beside the memory allowed. The sanitized builds' shadow
    // memory takes terabytes of address space up front.
    bounds.addressSpaceBytes = limits.bytes * 2;
#endif
    return bounds;
}
} // namespace

QString JetReaderProcess::LastFailure() {
    return Failure();
}

QString JetReaderProcess::Program() {
    const QString folder = QCoreApplication::instance()
                               ? QCoreApplication::applicationDirPath()
                               : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder + QStringLiteral("/canticorama-jetread");
}

std::optional<QByteArray> JetReaderProcess::Run(const QStringList& arguments) {
    return Run(Program(), arguments, Limits());
}

std::optional<QByteArray> JetReaderProcess::Run(const QStringList& arguments,
                                                const Limits& limits) {
    return Run(Program(), arguments, limits);
}

std::optional<QByteArray> JetReaderProcess::Run(const QString& program,
                                                const QStringList& arguments, const Limits& limits,
                                                QString* why) {
    Failure().clear();
    CompanionProcess reader(Title());
    reader.SetLimits(Bounds(limits));
    reader.KeepErrorHead(ErrorHead);
    std::optional<QByteArray> reply;
    QString failure;
    bool over = false;
    reader.SetReplyHandler(JetReply::MaxBytes, [&](const QByteArray& bytes) {
        reply = bytes;
        over = true;
    });
    reader.SetFailureHandler([&](const QString& reason) {
        failure = reason;
        over = true;
    });
    if (!reader.Start(program, arguments)) {
        failure = Title() + QStringLiteral(" could not be started.");
    } else if (!Services::pacer().WaitUntil(
                   [&] {
                       // The pacer's wait leaves the pipe's news and the
                       // watch for later: they are looked at here.
                       reader.ReadNow();
                       return over;
                   },
                   limits.milliseconds + BackstopMs)) {
        reader.Fail(ProgramEnd::Requested()
                        ? Title() + QStringLiteral(" was stopped: the program is ending.")
                        : Title() + QStringLiteral(" did not finish within %1 seconds.")
                                        .arg((limits.milliseconds + 999) / 1000));
    }
    if (!reply) {
        qWarning("%s (%s) %s", qPrintable(failure), qPrintable(arguments.value(0)),
                 reader.ErrorHead().constData());
        if (why)
            *why = failure;
        // Exit code 1 is the reader's own answer: the file is no Jet
        // database, or cannot be read.
        if (failure != Title() + QStringLiteral(" failed with exit code 1."))
            Failure() = failure;
    }
    return reply;
}
