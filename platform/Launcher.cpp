#include "platform/Launcher.h"

#include "platform/ChildReaper.h"
#include "platform/ErrorOutputFile.h"
#include "platform/Pacer.h"
#include "platform/ProgramEnd.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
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

bool Launcher::OpenUrl(const QUrl& url, std::function<void()> failed) {
    if (!url.isValid())
        return false;
    // Qt hands the address to xdg-open without watching it, so a desktop
    // without a browser would go unnoticed: xdg-open says so only by its exit
    // code, which comes as a report rather than by a wait. A browser that
    // runs in a terminal (lynx, w3m) then gets a terminal window of its own
    // from xdg-open, or xdg-open fails and says so, instead of taking over
    // the terminal the program was started from: the opener runs in a
    // session of its own.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    QElapsedTimer since;
    since.start();
    return bool(StartWatched(opener, {url.toString(QUrl::FullyEncoded)},
                             [since, failed = std::move(failed)](int code, const QString&) {
                                 // One still running by then has started a
                                 // browser (xdg-open waits for some to end).
                                 if (code != 0 && failed && since.elapsed() < kOpenerVerdictMs)
                                     failed();
                             }));
}

bool Launcher::OpenFile(const QString& path) {
    if (!QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool Launcher::StartProgram(const QString& program, const QStringList& arguments,
                            const QString& workingFolder) {
    return bool(StartWatched(program, arguments, {}, workingFolder));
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
        if (!process && !ChildReaper::GroupRuns(group)) {
            ChildReaper::ForgetGroup(group);
            trim->deleteLater();
        }
    });
    trim->start();
}

// Starts the process in a session (and so a process group) of its own,
// without the terminal this program may have been started from, its error
// output into errors when there is one; the program's end ends the group.
// The group's number, 0 when it could not be started.
qint64 StartInGroup(QProcess& process, int errors) {
    if (errors >= 0)
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier([errors] {
        ::setsid();
        if (errors >= 0)
            ::dup2(errors, STDERR_FILENO);
    });
    process.start();
    if (!process.waitForStarted())
        return 0;
    const qint64 group = process.processId();
    ChildReaper::ForkedByQt(group);
    ChildReaper::NoteGroup(group);
    QObject::connect(&process, &QProcess::finished, &process,
                     [group] { ChildReaper::ReapedByQt(group); });
    return group;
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
    // Its process group is its own: what it starts in its turn (xdg-open's
    // fallbacks, a browser in a terminal) can be ended with it.
    const qint64 group = StartInGroup(*process, errors);
    if (group <= 0) {
        delete process;
        return {};
    }
    if (errors >= 0 && QCoreApplication::instance())
        TrimWhileRunning(output, process, group);
    Watched().removeAll(nullptr);
    Watched().append(process);
    // No parent: a program still running when the windows go is left to
    // run until the program's own end (ChildReaper::EndAll).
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
// How long an ended run's group may take to be gone, the wait's turns going
// on; a process the kernel has not yet taken away holds files still open.
constexpr int kGroupGoneMs = 2000;

// Ends the run's whole group and waits in the pacer's turns until none of it
// runs; the leader is then reaped, or left to Qt to reap once it is.
void EndRun(std::unique_ptr<QProcess> process, qint64 group) {
    ::kill(-pid_t(group), SIGKILL);
    const QDeadlineTimer limit(kGroupGoneMs);
    while (ChildReaper::GroupRuns(group) && !limit.hasExpired()) {
        if (process->state() != QProcess::NotRunning)
            process->waitForFinished(kRunLookMs);
        else
            QThread::msleep(kRunLookMs);
        Services::pacer().DoEvents();
    }
    if (!ChildReaper::GroupRuns(group))
        ChildReaper::ForgetGroup(group);
    // The leader has most likely ended by now: reaped here, if so.
    if (process->state() != QProcess::NotRunning)
        process->waitForFinished(kRunLookMs);
    if (process->state() == QProcess::NotRunning || !QCoreApplication::instance())
        return;
    // Its end is heard of in a later turn.
    QProcess* left = process.release();
    left->setParent(QCoreApplication::instance());
    QObject::connect(left, &QProcess::finished, left, &QObject::deleteLater);
}

// Starts the process and waits until it ends, at most timeoutMs; one still
// running then, stopped or at the program's end is ended with its group.
// The process is looked at between the pacer's turns: the windows repaint,
// and nothing else of the program runs. Its standard output is read as it
// comes, at most maxOutput bytes (0: it has none).
Launcher::RunResult RunProcessToEnd(std::unique_ptr<QProcess> process, int timeoutMs,
                                    const Launcher::RunWatch& watch, qint64 maxOutput,
                                    QByteArray* output) {
    Launcher::RunResult result;
    if (!watch.environment.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& setting : watch.environment)
            environment.insert(setting.section(QLatin1Char('='), 0, 0),
                               setting.section(QLatin1Char('='), 1));
        process->setProcessEnvironment(environment);
    }
    process->setStandardInputFile(QProcess::nullDevice());
    if (maxOutput <= 0)
        process->setStandardOutputFile(QProcess::nullDevice());
    ErrorOutputFile errors;
    const qint64 group = StartInGroup(*process, errors.Fd());
    if (group <= 0)
        return result;
    result.Started = true;
    const QDeadlineTimer limit(timeoutMs);
    bool ended = false;
    bool over = false;
    // The program's end does not wait for the run: it is ended as one over
    // its time is.
    while (!ended && !limit.hasExpired() && !ProgramEnd::Requested()) {
        if (watch.turn)
            watch.turn();
        else
            Services::pacer().DoEvents();
        if (watch.stop && watch.stop()) {
            result.Stopped = true;
            break;
        }
        ended = process->waitForFinished(kRunLookMs) || process->state() == QProcess::NotRunning;
        if (maxOutput > 0) {
            *output += process->readAllStandardOutput();
            if (output->size() > maxOutput) {
                over = true;
                break;
            }
        }
    }
    result.ErrorOutput = errors.Tail(kErrorTailBytes);
    if (!ended || over) {
        EndRun(std::move(process), group);
        return result;
    }
    // What it started in its turn and left running goes with it.
    if (ChildReaper::GroupRuns(group))
        ::kill(-pid_t(group), SIGKILL);
    else
        ChildReaper::ForgetGroup(group);
    result.Finished = true;
    result.ExitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    return result;
}

std::unique_ptr<QProcess> NewRun(const QString& program, const QStringList& arguments,
                                 const QString& workingFolder = {}) {
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(arguments);
    if (!workingFolder.isEmpty())
        process->setWorkingDirectory(workingFolder);
    return process;
}
} // namespace

std::optional<QByteArray> Launcher::RunForOutput(const QString& program,
                                                 const QStringList& arguments, int timeoutMs) {
    QByteArray output;
    const RunResult result =
        RunProcessToEnd(NewRun(program, arguments), timeoutMs, {}, MaxOutputBytes, &output);
    if (!result.Finished || result.ExitCode != 0)
        return std::nullopt;
    return output;
}

Launcher::RunResult Launcher::RunAndWait(const QString& program, const QStringList& arguments,
                                         int timeoutMs, const QString& workingFolder,
                                         const RunWatch& watch) {
    return RunProcessToEnd(NewRun(program, arguments, workingFolder), timeoutMs, watch, 0, nullptr);
}
