#include "platform/Launcher.h"

#include "platform/ErrorOutputFile.h"
#include "platform/Pacer.h"
#include "platform/ProgramEnd.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long an opener may take to say that it found nothing to open with. One
// still running by then has started a browser (xdg-open waits for some
// browsers to end).
constexpr int kOpenerVerdictMs = 1500;
// How long a run to its end blocks at a time before the windows repaint.
constexpr int kRunLookMs = 20;

// The watched programs still running: a wait looks at them itself, as the
// program's own sockets do not fire inside it.
QList<QPointer<QProcess>>& Watched() {
    static QList<QPointer<QProcess>> watched;
    return watched;
}

} // namespace

bool Launcher::OpenUrl(const QUrl& url) {
    if (!url.isValid())
        return false;
    // Qt hands the address to xdg-open without waiting for it, so a desktop
    // without a browser would go unnoticed: xdg-open says so only by its exit
    // code.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Without a controlling terminal: a browser that runs in a terminal
    // (lynx, w3m) then gets a terminal window of its own from xdg-open, or
    // xdg-open fails and says so, instead of taking over the terminal the
    // program was started from, where nobody looks.
    process->setChildProcessModifier([] { ::setsid(); });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (process->waitForFinished(kOpenerVerdictMs)) {
        const bool opened =
            process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return opened;
    }
    // Left to end with the browser it started.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
}

bool Launcher::OpenFile(const QString& path) {
    if (!QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool Launcher::StartProgram(const QString& program, const QStringList& arguments,
                            const QString& workingFolder) {
    return QProcess::startDetached(program, arguments, workingFolder);
}

namespace {
// How much of a watched program's error output is read back: the reason it
// gives stands in its last lines.
constexpr qint64 kErrorTailBytes = 16 * 1024;

// How often the space a running program's error output takes is given back.
constexpr int kTrimMs = 1000;

// Gives back the space of the error output's file while the program, or any
// program it started in its group, runs; after that the file goes.
void TrimWhileRunning(std::shared_ptr<ErrorOutputFile> errors, const QPointer<QProcess>& process,
                      qint64 group) {
    auto* trim = new QTimer(QCoreApplication::instance());
    trim->setInterval(kTrimMs);
    QObject::connect(trim, &QTimer::timeout, trim, [trim, errors, process, group] {
        errors->Trim();
        if (!process && (group <= 0 || ::kill(-pid_t(group), 0) != 0))
            trim->deleteLater();
    });
    trim->start();
}
} // namespace

Launcher::Stop Launcher::StartWatched(const QString& program, const QStringList& arguments,
                                      Ended ended, const QString& workingFolder) {
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    if (!workingFolder.isEmpty())
        process->setWorkingDirectory(workingFolder);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    auto output = std::make_shared<ErrorOutputFile>();
    const int errors = output->Fd();
    if (errors >= 0)
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        process->setStandardErrorFile(QProcess::nullDevice());
    // Its process group is its own: what it starts in its turn (xdg-open's
    // fallbacks, a browser in a terminal) can be ended with it.
    process->setChildProcessModifier([errors] {
        ::setsid();
        if (errors >= 0)
            ::dup2(errors, STDERR_FILENO);
    });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return {};
    }
    const qint64 group = process->processId();
    if (errors >= 0 && QCoreApplication::instance())
        TrimWhileRunning(output, process, group);
    Watched().removeAll(nullptr);
    Watched().append(process);
    // No parent: a program still running when this one ends is not killed
    // with it.
    QObject::connect(
        process, &QProcess::finished, process,
        [process, output, ended = std::move(ended)](int code, QProcess::ExitStatus status) {
            const QString said = output->Tail(kErrorTailBytes);
            process->deleteLater();
            if (ended)
                ended(status == QProcess::NormalExit ? code : -1, said);
        });
    // The group outlives its leader while any member runs, and its number is
    // not given to another process until the last of them is gone.
    return Stop(
        [group] {
            if (group > 0)
                ::kill(-pid_t(group), SIGTERM);
        },
        group);
}

Launcher::Stop Launcher::OpenFileWatched(const QString& path, Ended ended) {
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return OpenFile(path) ? Stop([] {}) : Stop();
    // By its absolute path: a name beginning with "-" is no option.
    return StartWatched(opener, {file.absoluteFilePath()}, std::move(ended), file.absolutePath());
}

void Launcher::LookAtWatched() {
    // A copy: an end told here may start or end other watches.
    const QList<QPointer<QProcess>> watched = Watched();
    for (const QPointer<QProcess>& process : watched)
        if (process && process->state() != QProcess::NotRunning)
            process->waitForFinished(0);
    Watched().removeAll(nullptr);
}

bool Launcher::ProgramAvailable(const QString& program) {
    if (program.contains(QLatin1Char('/')))
        return QFileInfo(program).isExecutable();
    return !QStandardPaths::findExecutable(program).isEmpty();
}

namespace {
// Starts the process and waits until it ends, at most timeoutMs; one still
// running then is killed. The process is looked at between the pacer's
// turns: the windows repaint, and nothing else of the program runs.
Launcher::RunResult RunProcessToEnd(QProcess& process, int timeoutMs) {
    Launcher::RunResult result;
    process.start();
    if (!process.waitForStarted())
        return result;
    result.Started = true;
    const QDeadlineTimer limit(timeoutMs);
    bool ended = false;
    // The program's end does not wait for the run: it is killed as one over
    // its time is.
    while (!ended && !limit.hasExpired() && !ProgramEnd::Requested()) {
        ended = process.waitForFinished(kRunLookMs) || process.state() == QProcess::NotRunning;
        if (!ended)
            Services::pacer().DoEvents();
    }
    if (!ended) {
        process.kill();
        process.waitForFinished(5000);
        return result;
    }
    result.Finished = true;
    result.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}
} // namespace

std::optional<QByteArray> Launcher::RunForOutput(const QString& program,
                                                 const QStringList& arguments, int timeoutMs) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardErrorFile(QProcess::nullDevice());
    const RunResult result = RunProcessToEnd(process, timeoutMs);
    if (!result.Finished || result.ExitCode != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

Launcher::RunResult Launcher::RunAndWait(const QString& program, const QStringList& arguments,
                                         int timeoutMs, const QString& workingFolder) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return RunProcessToEnd(process, timeoutMs);
}
