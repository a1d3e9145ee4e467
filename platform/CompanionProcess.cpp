#include "platform/CompanionProcess.h"

#include "platform/ChildReaper.h"
#include "platform/RunningCompanions.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// How long a companion asked to quit gets before its group is killed: its
// window must not stay on the projector once the program has let it go.
constexpr int QuitWaitMs = 300;

// The whole group: the companion and anything it started. A stopped
// process dies of SIGKILL as well. The group keeps its number while any of
// it lives, so the number names no other.
void EndGroup(qint64 pid) {
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
}
// The companion's end has been reaped by Qt, its group ended: nothing of it
// is left for the program's end.
void Reaped(qint64 pid) {
    ChildReaper::ReapedByQt(pid);
    ChildReaper::ForgetGroup(pid);
}

// Whether the thread is running or waiting for the processor, from the
// state the kernel gives after the command's name (which may hold spaces
// and parentheses itself).
bool ThreadRunnable(const QString& statPath) {
    QFile stat(statPath);
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.read(512);
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && line.at(close + 2) == 'R';
}

// Whether any thread of the process is: the work a companion waits on (a
// clip's reading, in the media framework's own threads) may be kept from
// the processor while its main thread sleeps waiting for it.
bool Runnable(qint64 pid) {
    if (pid <= 0)
        return false;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty())
        return ThreadRunnable(QStringLiteral("/proc/%1/stat").arg(pid));
    for (const QString& thread : threads)
        if (ThreadRunnable(tasks + QLatin1Char('/') + thread + QStringLiteral("/stat")))
            return true;
    return false;
}

qint64 ResidentBytes(qint64 pid) {
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (pid <= 0 || !statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.read(256).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

// Whether the companion has ended, without reaping it: Qt does that.
bool Exited(qint64 pid) {
    siginfo_t info{};
    if (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return errno == ECHILD;
    return info.si_pid == pid_t(pid);
}

// In the companion's process between fork and exec: only calls safe there.
void LimitChild(const CompanionProcess::Limits& limits) {
    const auto set = [](int resource, rlim_t value) {
        const rlimit limit{value, value};
        ::setrlimit(resource, &limit);
    };
    if (limits.cpuSeconds > 0)
        set(RLIMIT_CPU, rlim_t(limits.cpuSeconds));
    if (limits.addressSpaceBytes > 0)
        set(RLIMIT_AS, rlim_t(limits.addressSpaceBytes));
    if (limits.writesNoFile) {
        set(RLIMIT_FSIZE, 0);
        set(RLIMIT_CORE, 0);
    }
}
} // namespace

CompanionProcess::CompanionProcess(const QString& title, QObject* parent)
    : QObject(parent), m_title(title) {
    m_ping.setInterval(PingMs);
    connect(&m_ping, &QTimer::timeout, this, &CompanionProcess::Ping);
    // The rest of a long run of lines, in a turn of its own.
    m_more.setSingleShot(true);
    m_more.setInterval(0);
    connect(&m_more, &QTimer::timeout, this, &CompanionProcess::TakeLines);
    m_watch.setInterval(WatchMs);
    connect(&m_watch, &QTimer::timeout, this, &CompanionProcess::Watch);
}

CompanionProcess::~CompanionProcess() {
    End();
}

void CompanionProcess::SetPing(std::function<QByteArray(qint64)> ping) {
    m_pingLine = std::move(ping);
}

void CompanionProcess::SetLineHandler(std::function<bool(const QString&)> handler) {
    m_onLine = std::move(handler);
}

void CompanionProcess::SetFailureHandler(std::function<void(const QString&)> handler) {
    m_onFailure = std::move(handler);
}

void CompanionProcess::SetReplyHandler(qint64 maxBytes,
                                       std::function<void(const QByteArray&)> handler) {
    m_replyMax = maxBytes;
    m_onReply = std::move(handler);
}

void CompanionProcess::SetBusy(bool busy) {
    // The silence counts from the end of the work.
    if (m_busy && !busy)
        m_heard.restart();
    m_busy = busy;
}

bool CompanionProcess::Running() const {
    return m_process && m_process->state() != QProcess::NotRunning;
}

qint64 CompanionProcess::ProcessId() const {
    return Running() ? m_process->processId() : 0;
}

bool CompanionProcess::Start(const QString& program, const QStringList& arguments) {
    if (Running())
        return true;
    End();
    if (!QFileInfo(program).isExecutable())
        return false;
    m_lines = CompanionLines();
    m_started = false;
    m_busy = false;
    m_reply.clear();
    m_errorHead.clear();
    m_program = program;
    m_process = new QProcess(this);
    // Its complaints (its libraries' among them) go where ours go, unless
    // only their head is kept.
    if (m_errorHeadBytes <= 0)
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (m_onReply)
        m_process->setStandardInputFile(QProcess::nullDevice());
    // A process group of its own, ended whole with whatever it started; and
    // it ends with the program, should the program end first.
    const Limits limits = m_limits;
    m_process->setChildProcessModifier([limits] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        LimitChild(limits);
    });
    connect(m_process, &QProcess::started, this, &CompanionProcess::NoteProcessId);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &CompanionProcess::Read);
    if (m_errorHeadBytes > 0)
        connect(m_process, &QProcess::readyReadStandardError, this, &CompanionProcess::ReadErrors);
    connect(m_process, &QProcess::finished, this, [this] { Gone(false); });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Gone(true);
    });
    m_process->start(m_program, arguments);
    // A start that failed at once has been told as such.
    if (!m_process)
        return true;
    NoteProcessId();
    m_heard.start();
    m_looked.start();
    m_since.start();
    m_ping.start();
    if (m_limits.wallMs > 0 || m_limits.residentBytes > 0)
        m_watch.start();
    return true;
}

// Known to the program as its own while it runs (its windows above all).
void CompanionProcess::NoteProcessId() {
    const qint64 pid = m_process ? m_process->processId() : 0;
    if (pid == m_pid)
        return;
    RunningCompanions::Remove(m_pid);
    m_pid = pid;
    RunningCompanions::Add(pid);
    // Qt reaps it; its group goes at the program's end should it still run.
    ChildReaper::ForkedByQt(pid);
    ChildReaper::NoteGroup(pid);
}

void CompanionProcess::Write(const QByteArray& line) {
    if (Running())
        m_process->write(line + '\n');
}

void CompanionProcess::ReadNow() {
    const QDeadlineTimer look(ReadLookMs);
    for (bool first = true; Running() && !look.hasExpired(); first = false) {
        if (!m_process->waitForReadyRead(first ? 0 : 1))
            break;
    }
    // Once its output has closed, the read no longer looks for the
    // companion's end: a companion that has ended is heard of here.
    if (Running() && Exited(m_pid))
        m_process->waitForFinished(0);
    Watch();
}

void CompanionProcess::Read() {
    if (!m_process)
        return;
    m_heard.restart();
    if (m_onReply) {
        m_reply += m_process->readAllStandardOutput();
        if (m_reply.size() > m_replyMax)
            Fail(m_title + QStringLiteral(" sent more than it should have."));
        return;
    }
    m_lines.Append(m_process->readAllStandardOutput());
    // A companion that sends faster than its lines are taken would grow the
    // program without end.
    if (m_lines.Pending() > MaxBacklog) {
        Fail(m_title + QStringLiteral(" sent more than it should have."));
        return;
    }
    if (!m_more.isActive())
        TakeLines();
}

void CompanionProcess::ReadErrors() {
    if (!m_process)
        return;
    const QByteArray errors = m_process->readAllStandardError();
    m_errorHead += errors.left(qMax<qsizetype>(0, m_errorHeadBytes - m_errorHead.size()));
}

void CompanionProcess::TakeLines() {
    int taken = 0;
    while (m_process && taken < MaxLinesAtOnce) {
        const std::optional<QString> line = m_lines.Next();
        if (!line)
            break;
        ++taken;
        if (m_onLine && !m_onLine(*line)) {
            Fail(m_title + QStringLiteral(" sent a line it should not have."));
            return;
        }
    }
    if (!m_process)
        return;
    if (m_lines.Broken())
        Fail(m_title + QStringLiteral(" sent a line it should not have."));
    else if (taken == MaxLinesAtOnce)
        m_more.start();
}

void CompanionProcess::Ping() {
    if (!Running()) {
        m_ping.stop();
        return;
    }
    // What the companion said while the program was at other work counts:
    // its answer may wait in the pipe, unread.
    ReadNow();
    if (!m_process)
        return;
    // The program itself was held (a long step, a loaded machine) well past
    // the watch's beat: the companion's silence meanwhile says nothing of
    // it, and it gets its whole bound again from now.
    if (m_looked.restart() > 2 * PingMs)
        m_heard.restart();
    // One that replies is bounded by its limits instead. One kept from the
    // processor as it starts (a loaded machine) gets longer, as its pings do.
    if (!m_started && !m_onReply && Outran(m_heard.elapsed(), m_startMs)) {
        Fail(m_title + QStringLiteral(" did not start within %1 seconds.").arg(m_startMs / 1000));
        return;
    }
    if (m_started && !m_busy && Outran(m_heard.elapsed(), m_hangMs())) {
        Fail(m_title + QStringLiteral(" stopped answering."));
        return;
    }
    if (m_pingLine)
        Write(m_pingLine(++m_pinged));
}

// A companion that waits for the processor (a loaded machine) has not had
// its turn to answer: it gets longer, within a bound, so that one that spins
// without end is still ended. One asleep or stopped past its bound has hung.
bool CompanionProcess::Outran(qint64 silentMs, int boundMs) const {
    return silentMs > boundMs && (!Runnable(m_pid) || silentMs > StarvedFactor * qint64(boundMs));
}

void CompanionProcess::Watch() {
    if (!Running())
        return;
    if (m_limits.residentBytes > 0 && ResidentBytes(m_pid) > m_limits.residentBytes)
        Fail(m_title + QStringLiteral(" took more memory than it may."));
    else if (m_limits.wallMs > 0 && m_since.elapsed() > m_limits.wallMs)
        Fail(m_title + QStringLiteral(" did not finish within %1 seconds.")
                           .arg((m_limits.wallMs + 999) / 1000));
}

void CompanionProcess::Gone(bool failedToStart) {
    if (!m_process)
        return;
    if (failedToStart || !m_onReply) {
        Fail(failedToStart ? m_title + QStringLiteral(" could not be started.")
                           : m_title + QStringLiteral(" ended unexpectedly."));
        return;
    }
    // The end of a companion that replies: what is left of its output is
    // part of the reply.
    Read();
    ReadErrors();
    if (!m_process)
        return;
    if (m_process->exitStatus() != QProcess::NormalExit) {
        Fail(m_title + QStringLiteral(" crashed."));
    } else if (m_process->exitCode() != 0) {
        Fail(m_title + QStringLiteral(" failed with exit code %1.").arg(m_process->exitCode()));
    } else {
        LetGo(false);
        // The handler may end this object's owner.
        const std::function<void(const QByteArray&)> handler = m_onReply;
        handler(std::exchange(m_reply, {}));
    }
}

// The companion's process is let go of without a wait: it is ended, and
// reaped, in the program's later turns.
void CompanionProcess::LetGo(bool askQuit) {
    QProcess* process = std::exchange(m_process, nullptr);
    if (!process)
        return;
    m_ping.stop();
    m_more.stop();
    m_watch.stop();
    process->disconnect(this);
    const qint64 pid = std::exchange(m_pid, 0);
    // From here its windows are no longer the program's.
    RunningCompanions::Remove(pid);
    // One that takes no input is not asked.
    if (askQuit && !m_onReply && process->state() == QProcess::Running) {
        process->write(m_quitLine + '\n');
        process->closeWriteChannel();
    } else {
        EndGroup(pid);
    }
    if (process->state() == QProcess::NotRunning || !QCoreApplication::instance()) {
        // Perhaps from inside its own signal: it goes once that is over.
        EndGroup(pid);
        if (process->state() == QProcess::NotRunning)
            Reaped(pid);
        process->deleteLater();
        return;
    }
    // Whatever the companion started goes with it; what is left of the group
    // after a moment goes anyway. Kept by the application until then, which
    // ends it should the program end first.
    process->setParent(QCoreApplication::instance());
    connect(process, &QProcess::finished, process, [process, pid] {
        EndGroup(pid);
        Reaped(pid);
        process->deleteLater();
    });
    connect(process, &QObject::destroyed, [pid] { EndGroup(pid); });
    QTimer::singleShot(QuitWaitMs, process, [pid] { EndGroup(pid); });
}

void CompanionProcess::End() {
    LetGo(true);
}

void CompanionProcess::Fail(const QString& reason) {
    if (!m_process)
        return;
    LetGo(false);
    if (m_onFailure)
        m_onFailure(reason);
}
