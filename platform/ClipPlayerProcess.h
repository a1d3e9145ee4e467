#pragma once

#include "platform/CompanionProcess.h"
#include "platform/VideoProtocol.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

// The program's end of canticorama-video, the companion that runs the media
// framework (platform/VideoProtocol.h has what they say), watched as every
// companion is (CompanionProcess): a companion that sends what it should
// not, ends, or leaves a ping unanswered for HangMs is ended with its whole
// process group, and Failed tells why (once). Nothing here waits on the
// companion but WaitFor, which is the pacer's wait and bounded.
// The video panel and the sound player share one companion: whichever needs
// one takes the idle one (TakeIdle) and gives it back once done with it
// (KeepIdle), so a sound after a clip, or a clip after a sound, starts
// without a second player and without waiting for the media framework. Two
// run only while a sound plays beside an open panel. The idle one is ended
// IdleEndMs after it was given back: its memory goes back to the machine.
class ClipPlayerProcess : public QObject {
    Q_OBJECT
public:
    explicit ClipPlayerProcess(QObject* parent = nullptr);
    ~ClipPlayerProcess() override;

    // Starts the companion unless it runs, without waiting for it: whether
    // there is one (its failure to come up is told as a failure).
    bool Start();
    bool Running() const { return m_companion.Running(); }
    // The companion has said it is ready (its media framework is up), and
    // whether it found an audio output then.
    bool Ready() const { return m_ready; }
    bool HasAudio() const { return m_audio; }
    // The X window the companion shows its clips in, 0 until it has named
    // one.
    quint32 ClipWindow() const { return m_clipWindow; }
    // A number for the next clip or sound given to the companion, never one
    // given before by anyone who had it: the reports of the one before
    // (which may still be on their way when the companion changes hands)
    // come before its answer to this one.
    qint64 NextNumber() { return ++m_numbered; }
    // The command, when the companion runs.
    void Send(const QString& word, const QList<qint64>& numbers = {});
    // The command naming a path, which goes as it is: false, and nothing
    // sent, for a path a line cannot carry (VideoProtocol::Carries).
    bool SendPath(const QString& word, const QList<qint64>& numbers, const QString& path);
    // Waits (the windows painting, the operator's input held) until over()
    // holds, the companion has gone, or ms have passed; whether over() held.
    // The companion's reports come in meanwhile.
    bool WaitFor(const std::function<bool()>& over, int ms);
    // While the companion reads a clip, the caller bounds its silence, by
    // the rule of the ping watch (CompanionProcess::Outran).
    void SetBusy(bool busy) { m_companion.SetBusy(busy); }
    bool Outran(qint64 busyMs, int boundMs) const { return m_companion.Outran(busyMs, boundMs); }
    // Takes what the companion has sent and not yet been read, now: a bound
    // that runs out looks at the reports waiting first.
    void ReadNow() { m_companion.ReadNow(); }
    // Ends the companion (asked first, then its process group killed); no
    // failure is told.
    void End();
    // Ends the companion as hung and tells Failed.
    void Fail(const QString& reason);
    // The companion's process id, 0 when none runs.
    qint64 ProcessId() const { return m_companion.ProcessId(); }
    // The program it runs (or last ran).
    QString ProgramPath() const { return m_companion.ProgramPath(); }

    // The idle companion when there is one of the current program (its
    // handlers cleared), else a new one, not started; the caller owns it.
    static std::unique_ptr<ClipPlayerProcess> TakeIdle();
    // Keeps the companion, its clip closed, for the next one who needs a
    // player, for IdleEndMs (a child of the application, which ends it with
    // the program). One that does not run is let go, and so is the idle one
    // it takes the place of.
    static void KeepIdle(std::unique_ptr<ClipPlayerProcess> companion);
    // Whether an idle companion is kept.
    static bool HasIdle();
    // How long an idle companion is kept before it is ended: long enough for
    // the operator to open the clip again at once (its start is a fraction
    // of a second on a warm disk cache, see the benchmarks); tests and the
    // benchmarks set it.
    static int IdleEndMs();
    static void SetIdleEndMs(int ms);

    // Every report, in order.
    void SetReportHandler(std::function<void(const VideoProtocol::Message&)> handler);
    // Why the companion was ended, in words for the operator.
    void SetFailureHandler(std::function<void(const QString&)> handler);

    // Where the companion is; tests put a stand-in there.
    static QString Program();
    static void SetProgram(const QString& path);
    // How long a companion may leave a ping unanswered: four seconds; tests
    // on a loaded machine give it longer.
    static int HangMs();
    static void SetHangMs(int ms);
    // How long a companion may take to start: its first start on a machine
    // reads the media framework's plugins, some seconds on a slow one.
    static constexpr int StartMs = 20000;

private:
    bool Take(const QString& line);

    CompanionProcess m_companion;
    bool m_ready = false;
    bool m_audio = false;
    quint32 m_clipWindow = 0;
    qint64 m_numbered = 0;
    // It has been told something since it was last closed.
    bool m_given = false;
    // Runs while the companion is idle: it is ended when it fires.
    QTimer m_idleEnd;
    std::function<void(const VideoProtocol::Message&)> m_onReport;
    std::function<void(const QString&)> m_onFailure;
};
