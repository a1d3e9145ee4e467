/*
 * Runs one media player companion through CompanionProcess, turning words and numbers into
 * protocol lines, and the lines that come back into state and reports. Start comes first;
 * readiness, audio and the clip window are known once Take has read the reports that name them. At
 * most one companion is kept idle in a shared slot: KeepIdle fills it, and TakeIdle or the idle
 * timer empties it. The timings and the program path are shared by all instances.
 */
#include "platform/ClipPlayerProcess.h"

#include "platform/Pacer.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
QString& StandIn() {
    static QString program;
    return program;
}
int hangMs = 4000;
int idleEndMs = 30000;

QPointer<ClipPlayerProcess>& Idle() {
    static QPointer<ClipPlayerProcess> idle;
    return idle;
}
} // namespace

ClipPlayerProcess::ClipPlayerProcess(QObject* parent)
    : QObject(parent), m_companion(QStringLiteral("The media player (canticorama-video)"), this) {
    m_companion.SetStartMs(StartMs);
    m_companion.SetHangMs([] { return HangMs(); });
    m_companion.SetPing([](qint64 n) { return VideoProtocol::Line(QStringLiteral("ping"), {n}); });
    m_companion.SetQuitLine(VideoProtocol::Line(QStringLiteral("quit")));
    m_companion.SetLineHandler([this](const QString& line) { return Take(line); });
    // The handler is looked up when a failure comes, so one set later is used, and once KeepIdle
    // has cleared it an idle companion ends silently.
    m_companion.SetFailureHandler([this](const QString& reason) {
        if (m_onFailure)
            m_onFailure(reason);
    });
    m_idleEnd.setSingleShot(true);
    connect(&m_idleEnd, &QTimer::timeout, this, [this] {
        if (Idle() != this)
            return;
        // Emptied before the end, so TakeIdle cannot hand out an object due for deletion.
        Idle().clear();
        End();
        deleteLater();
    });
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

int ClipPlayerProcess::IdleEndMs() {
    return idleEndMs;
}

void ClipPlayerProcess::SetIdleEndMs(int ms) {
    idleEndMs = ms;
}

bool ClipPlayerProcess::HasIdle() {
    return !Idle().isNull();
}

std::unique_ptr<ClipPlayerProcess> ClipPlayerProcess::TakeIdle() {
    std::unique_ptr<ClipPlayerProcess> taken(Idle().data());
    Idle().clear();
    // A stand-in put in place since (tests) runs another program.
    if (taken && (!taken->Running() || taken->ProgramPath() != Program()))
        taken.reset();
    if (!taken)
        return std::make_unique<ClipPlayerProcess>();
    taken->m_idleEnd.stop();
    // With its parent kept, the application would delete at its own end an object the caller now
    // owns.
    taken->setParent(nullptr);
    return taken;
}

void ClipPlayerProcess::KeepIdle(std::unique_ptr<ClipPlayerProcess> companion) {
    companion->SetReportHandler(nullptr);
    companion->SetFailureHandler(nullptr);
    companion->SetBusy(false);
    if (!companion->Running() || !QCoreApplication::instance())
        return;
    // One given nothing has nothing to close, and a close would cut short
    // the warm-up of its window (one started only to ask whether there is
    // an audio output).
    if (companion->m_given)
        companion->Send(QStringLiteral("close"));
    // Send has just raised the flag, so it is lowered only after the close. A companion taken and
    // given back without a command then gets no second close.
    companion->m_given = false;
    delete Idle().data();
    companion->setParent(QCoreApplication::instance());
    companion->m_idleEnd.start(IdleEndMs());
    Idle() = companion.release();
}

void ClipPlayerProcess::SetReportHandler(
    std::function<void(const VideoProtocol::Message&)> handler) {
    m_onReport = std::move(handler);
}

void ClipPlayerProcess::SetFailureHandler(std::function<void(const QString&)> handler) {
    m_onFailure = std::move(handler);
}

bool ClipPlayerProcess::Start() {
    if (Running())
        return true;
    // A new process has reported nothing yet. The clip numbering is not reset, so numbers stay
    // unique across restarts of the companion.
    m_ready = false;
    m_clipWindow = 0;
    return m_companion.Start(Program());
}

void ClipPlayerProcess::Send(const QString& word, const QList<qint64>& numbers) {
    m_given = true;
    m_companion.Write(VideoProtocol::Line(word, numbers));
}

bool ClipPlayerProcess::SendPath(const QString& word, const QList<qint64>& numbers,
                                 const QString& path) {
    const std::optional<QByteArray> line = VideoProtocol::PathLine(word, numbers, path);
    if (!line)
        return false;
    m_given = true;
    m_companion.Write(*line);
    return true;
}

bool ClipPlayerProcess::WaitFor(const std::function<bool()>& over, int ms) {
    // The wait also ends when the companion goes, so over() is asked once more to tell the two
    // apart: one that went without its report gives false.
    return Services::pacer().WaitUntil(
               [this, &over] {
                   // The pacer leaves the pipe's news for later: it is read here.
                   m_companion.ReadNow();
                   return over() || !Running();
               },
               ms) &&
           over();
}

bool ClipPlayerProcess::Take(const QString& line) {
    const auto message = VideoProtocol::Parse(line, VideoProtocol::Side::Report);
    // False makes CompanionProcess end the companion and tell the failure.
    if (!message)
        return false;
    if (message->word == QLatin1String("ready")) {
        m_ready = true;
        m_audio = message->numbers[0] == 1;
        // From here silence is bounded by HangMs (4000 ms unless set) instead of StartMs. The
        // state is stored before the report handler runs, so the handler can already ask Ready and
        // HasAudio.
        m_companion.Started();
    }
    if (message->word == QLatin1String("window"))
        m_clipWindow = quint32(message->numbers[0]);
    if (m_onReport)
        m_onReport(*message);
    return true;
}

void ClipPlayerProcess::End() {
    m_companion.End();
}

void ClipPlayerProcess::Fail(const QString& reason) {
    m_companion.Fail(reason);
}
