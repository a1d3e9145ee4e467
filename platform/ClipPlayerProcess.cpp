#include "platform/ClipPlayerProcess.h"

#include "platform/Pacer.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {
QString& StandIn() {
    static QString program;
    return program;
}
int hangMs = 4000;
// The companion is pinged this often; any line it sends counts as an answer.
constexpr int ClipPingMs = 1000;
// How long a companion asked to quit gets before its group is killed: its
// window must not stay on the projector once the program has let it go.
constexpr int ClipQuitWaitMs = 300;
} // namespace

ClipPlayerProcess::ClipPlayerProcess(QObject* parent) : QObject(parent) {
    m_ping.setInterval(ClipPingMs);
    connect(&m_ping, &QTimer::timeout, this, &ClipPlayerProcess::Ping);
    // The rest of a long run of reports, as a step of its own: a timer never
    // fires inside another step's wait.
    m_more.setSingleShot(true);
    m_more.setInterval(0);
    connect(&m_more, &QTimer::timeout, this, &ClipPlayerProcess::ReadReports);
}

ClipPlayerProcess::~ClipPlayerProcess() {
    End();
}

QString ClipPlayerProcess::Program() {
    if (!StandIn().isEmpty())
        return StandIn();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama-video");
}

void ClipPlayerProcess::SetProgram(const QString& path) {
    StandIn() = path;
}

int ClipPlayerProcess::HangMs() {
    return hangMs;
}

void ClipPlayerProcess::SetHangMs(int ms) {
    hangMs = ms;
}

void ClipPlayerProcess::SetReportHandler(
    std::function<void(const VideoProtocol::Message&)> handler) {
    m_onReport = std::move(handler);
}

void ClipPlayerProcess::SetFailureHandler(std::function<void(const QString&)> handler) {
    m_onFailure = std::move(handler);
}

bool ClipPlayerProcess::Running() const {
    return m_process && m_process->state() != QProcess::NotRunning;
}

qint64 ClipPlayerProcess::ProcessId() const {
    return Running() ? m_process->processId() : 0;
}

bool ClipPlayerProcess::Start() {
    if (Running())
        return true;
    End();
    if (!QFileInfo(Program()).isExecutable())
        return false;
    m_lines = VideoProtocol::LineBuffer();
    m_ready = false;
    m_program = Program();
    m_process = new QProcess(this);
    // Its complaints (the media framework's among them) go where ours go.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A process group of its own, ended whole with whatever the framework
    // started; and it ends with the program, should the program end first.
    m_process->setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    connect(m_process, &QProcess::readyReadStandardOutput, this, &ClipPlayerProcess::ReadReports);
    connect(m_process, &QProcess::finished, this, &ClipPlayerProcess::Gone);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Gone();
    });
    m_process->start(m_program, QStringList());
    if (m_process->state() == QProcess::NotRunning) {
        delete m_process;
        m_process = nullptr;
        return false;
    }
    m_heard.start();
    m_ping.start();
    return true;
}

void ClipPlayerProcess::Send(const QString& word, const QList<qint64>& numbers,
                             const QString& text) {
    if (Running())
        m_process->write(VideoProtocol::Line(word, numbers, text) + '\n');
}

bool ClipPlayerProcess::WaitFor(const std::function<bool()>& over, int ms) {
    return Services::pacer().WaitUntil(
               [this, &over] {
                   // The pacer leaves the pipe's news for later: it is read here.
                   if (Running())
                       m_process->waitForReadyRead(0);
                   return over() || !Running();
               },
               ms) &&
           over();
}

void ClipPlayerProcess::ReadReports() {
    if (!m_process)
        return;
    m_heard.restart();
    m_lines.Append(m_process->readAllStandardOutput());
    int taken = 0;
    while (m_process && taken++ < VideoProtocol::MaxLinesAtOnce) {
        const std::optional<QString> line = m_lines.Next();
        if (!line)
            break;
        const auto message = VideoProtocol::Parse(*line, VideoProtocol::Side::Report);
        if (!message) {
            Fail(QStringLiteral(
                "The media player (canticorama-video) sent a line it should not have."));
            return;
        }
        if (message->word == QLatin1String("ready"))
            m_ready = true;
        if (m_onReport)
            m_onReport(*message);
    }
    if (m_lines.Broken())
        Fail(
            QStringLiteral("The media player (canticorama-video) sent a line it should not have."));
    else if (taken > VideoProtocol::MaxLinesAtOnce)
        m_more.start();
}

void ClipPlayerProcess::Ping() {
    if (!Running()) {
        m_ping.stop();
        return;
    }
    if (m_heard.elapsed() > (m_ready ? HangMs() : StartMs)) {
        Fail(QStringLiteral("The media player (canticorama-video) stopped answering."));
        return;
    }
    Send(QStringLiteral("ping"), {++m_pinged});
}

void ClipPlayerProcess::Gone() {
    if (!m_ending && m_process)
        Fail(QStringLiteral("The media player (canticorama-video) ended unexpectedly."));
}

void ClipPlayerProcess::Kill() {
    if (!m_process)
        return;
    m_ping.stop();
    m_process->disconnect(this);
    const qint64 pid = m_process->processId();
    if (m_process->state() != QProcess::NotRunning && pid > 0) {
        // The whole group: the companion and anything the framework started.
        // A stopped process dies of SIGKILL as well.
        ::kill(-pid_t(pid), SIGKILL);
        ::kill(pid_t(pid), SIGKILL);
        m_process->waitForFinished(ClipQuitWaitMs * 10);
    }
    m_process->deleteLater();
    m_process = nullptr;
}

void ClipPlayerProcess::End() {
    if (!m_process)
        return;
    m_ending = true;
    if (m_process->state() == QProcess::Running) {
        m_process->write(VideoProtocol::Line(QStringLiteral("quit")) + '\n');
        m_process->closeWriteChannel();
        m_process->waitForFinished(ClipQuitWaitMs);
    }
    Kill();
    m_ending = false;
}

void ClipPlayerProcess::Fail(const QString& reason) {
    if (!m_process)
        return;
    m_ending = true;
    Kill();
    m_ending = false;
    if (m_onFailure)
        m_onFailure(reason);
}
