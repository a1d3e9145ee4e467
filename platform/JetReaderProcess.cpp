#include "platform/JetReaderProcess.h"

#include "platform/JetReply.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define CANTICORAMA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CANTICORAMA_ASAN 1
#endif
#endif

namespace {
// How often the reader's memory and time are looked at: a reader that takes
// memory as fast as a machine gives it gains some tens of megabytes between
// two looks.
constexpr int kReadLookMs = 20;
// The head of the reader's error output kept for the warning of a failed
// read; the rest is read and dropped (a looping libmdb writes tens of
// megabytes a second there).
constexpr qsizetype ErrorHead = 1024;

qint64 ResidentBytes(qint64 pid) {
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readLine(256).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

void Limit(int resource, rlim_t value) {
    const rlimit limit{value, value};
    setrlimit(resource, &limit);
}
} // namespace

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

std::optional<QByteArray>
JetReaderProcess::Run(const QString& program, const QStringList& arguments, const Limits& limits) {
    QProcess reader;
    reader.setProgram(program);
    reader.setArguments(arguments);
    reader.setStandardInputFile(QProcess::nullDevice());
    const int cpuSeconds = limits.milliseconds / 1000 + 1;
    const qint64 bytes = limits.bytes;
    // In the child before the reader starts: only calls that are safe
    // between fork and exec.
    reader.setChildProcessModifier([cpuSeconds, bytes] {
        // Ends with the caller, should the caller end first.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Limit(RLIMIT_CPU, rlim_t(cpuSeconds));
        // The reader writes no file, and leaves no core file of a crash.
        Limit(RLIMIT_FSIZE, 0);
        Limit(RLIMIT_CORE, 0);
#ifndef CANTICORAMA_ASAN
        // Where the address space tells the memory it holds, a limit on it
        // stops an allocation at once; the program's own libraries take
        // their share of it beside the memory allowed.
        Limit(RLIMIT_AS, rlim_t(bytes) * 2);
#else
        (void)bytes;
#endif
    });
    reader.start(QIODevice::ReadOnly);
    if (!reader.waitForStarted(limits.milliseconds)) {
        qWarning("The Jet reader %s could not be started: %s", qPrintable(reader.program()),
                 qPrintable(reader.errorString()));
        return std::nullopt;
    }
    QElapsedTimer clock;
    clock.start();
    QByteArray reply;
    QByteArray errors;
    QString overrun;
    for (;;) {
        const bool ended = reader.waitForFinished(kReadLookMs);
        reply += reader.readAllStandardOutput();
        const QByteArray error = reader.readAllStandardError();
        errors += error.left(ErrorHead - errors.size());
        if (ended || reader.state() == QProcess::NotRunning)
            break;
        if (reply.size() > JetReply::MaxBytes)
            overrun = QStringLiteral("wrote more than a reply may hold");
        else if (ResidentBytes(reader.processId()) > limits.bytes)
            overrun = QStringLiteral("took more memory than allowed");
        else if (clock.elapsed() > limits.milliseconds)
            overrun = QStringLiteral("ran out of time");
        if (!overrun.isEmpty()) {
            reader.kill();
            reader.waitForFinished(-1);
            break;
        }
    }
    if (overrun.isEmpty() && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0)
        return reply;
    if (overrun.isEmpty())
        overrun = reader.exitStatus() == QProcess::NormalExit
                      ? QStringLiteral("failed with exit code %1").arg(reader.exitCode())
                      : QStringLiteral("crashed");
    qWarning("The Jet reader %s on %s: %s", qPrintable(overrun), qPrintable(arguments.value(0)),
             errors.constData());
    return std::nullopt;
}
