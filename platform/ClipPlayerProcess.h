#pragma once

#include "platform/CompanionProcess.h"
#include "platform/VideoProtocol.h"

#include <QObject>
#include <functional>

// The program's end of canticorama-video, the companion that runs the media
// framework (platform/VideoProtocol.h has what they say), watched as every
// companion is (CompanionProcess): a companion that sends what it should
// not, ends, or leaves a ping unanswered for HangMs is ended with its whole
// process group, and Failed tells why (once). Nothing here waits on the
// companion but WaitFor, which is the pacer's wait and bounded.
class ClipPlayerProcess : public QObject {
    Q_OBJECT
public:
    explicit ClipPlayerProcess(QObject* parent = nullptr);
    ~ClipPlayerProcess() override;

    // Starts the companion unless it runs, without waiting for it: whether
    // there is one (its failure to come up is told as a failure).
    bool Start();
    bool Running() const { return m_companion.Running(); }
    // The companion has said it is ready (its media framework is up).
    bool Ready() const { return m_ready; }
    // The command, when the companion runs.
    void Send(const QString& word, const QList<qint64>& numbers = {});
    // The command naming a path, which goes as it is: false, and nothing
    // sent, for a path a line cannot carry (VideoProtocol::Carries).
    bool SendPath(const QString& word, const QList<qint64>& numbers, const QString& path);
    // Waits (the windows painting, the operator's input held) until over()
    // holds, the companion has gone, or ms have passed; whether over() held.
    // The companion's reports come in meanwhile.
    bool WaitFor(const std::function<bool()>& over, int ms);
    // While the companion reads a clip, the caller bounds its silence.
    void SetBusy(bool busy) { m_companion.SetBusy(busy); }
    // Ends the companion (asked first, then its process group killed); no
    // failure is told.
    void End();
    // Ends the companion as hung and tells Failed.
    void Fail(const QString& reason);
    // The companion's process id, 0 when none runs.
    qint64 ProcessId() const { return m_companion.ProcessId(); }
    // The program it runs (or last ran).
    QString ProgramPath() const { return m_companion.ProgramPath(); }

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
    std::function<void(const VideoProtocol::Message&)> m_onReport;
    std::function<void(const QString&)> m_onFailure;
};
