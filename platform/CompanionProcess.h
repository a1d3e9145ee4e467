#pragma once

#include "platform/CompanionLines.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

class QProcess;

// The program's end of a companion program (the clip player, the Flash
// player): what differs between them is what their lines say, not how they
// are watched. Nothing here waits on the companion. Its start is not waited
// for: a program that cannot start is told as any other end. It runs in a
// process group of its own, ended whole (whatever it started included) on
// every end, clean or not. Its lines are read with a bound on a line and on
// the backlog, and taken a bounded number at a time, the rest in a later
// turn. A companion that sends a line it should not, floods, ends, says
// nothing within the start's bound or leaves a ping unanswered is ended, and
// the failure handler told why in words (once). A companion starved of the
// processor on a loaded machine is not taken for a hung one: it gets
// StarvedFactor times its bound.
//
// A companion may instead do one task named by its arguments and end with
// one reply of bytes (SetReplyHandler), under limits set in its process
// before it starts and watched from here (SetLimits).
//
// The line handler is called as the pipe speaks, which may be inside a wait
// of a step: what a report means for a window goes through
// HeldInput::PostStep.
class CompanionProcess : public QObject {
    Q_OBJECT
public:
    // title names the companion in the operator's words ("The media player
    // (canticorama-video)").
    explicit CompanionProcess(const QString& title, QObject* parent = nullptr);
    ~CompanionProcess() override;

    // Starts program with arguments unless a companion runs; false only
    // when there is no such program to start.
    bool Start(const QString& program, const QStringList& arguments = {});
    bool Running() const;
    // The companion's process id, 0 when none runs.
    qint64 ProcessId() const;
    // The program it runs (or last ran).
    QString ProgramPath() const { return m_program; }
    // A line to the companion (without its line end), while one runs.
    void Write(const QByteArray& line);
    // Reads what the companion has sent, now, and looks at its limits (a
    // wait that looks for a report: the pacer's wait runs neither the pipe's
    // news nor the watch).
    void ReadNow();

    // The line that asks the companion whether it is there, for the ping's
    // number; without one the companion is never pinged.
    void SetPing(std::function<QByteArray(qint64)> ping);
    // The line that asks it to end.
    void SetQuitLine(const QByteArray& line) { m_quitLine = line; }
    // Until Started, the companion has startMs to say anything; then it
    // answers within HangMs (each stretched for one kept from the
    // processor, Outran).
    void SetStartMs(int ms) { m_startMs = ms; }
    void SetHangMs(std::function<int()> hangMs) { m_hangMs = std::move(hangMs); }
    // The companion said it is up.
    void Started() { m_started = true; }
    // While busy (reading a clip, which may hold the companion's own loop
    // for seconds), its silence is bounded by the caller's wait for the
    // answer instead of by HangMs.
    void SetBusy(bool busy);
    bool IsStarted() const { return m_started; }
    // Whether a companion silent (or at work) for silentMs has outrun a
    // bound of boundMs: past it, unless it waits for the processor, which
    // gets StarvedFactor times the bound. The ping watch's rule, and that of
    // a caller who bounds the companion's work itself (SetBusy).
    bool Outran(qint64 silentMs, int boundMs) const;

    // Every line, in order: false for one the companion should not have sent.
    void SetLineHandler(std::function<bool(const QString&)> handler);
    // Why the companion was ended, in words for the operator.
    void SetFailureHandler(std::function<void(const QString&)> handler);

    // Bounds on a companion that works through a task, each 0 for none: set
    // in its process before it starts (the processor time, the address
    // space, no file written and no core left by a crash), and watched from
    // here every WatchMs (the time since its start, its resident memory:
    // an address space limit alone does not do in the sanitized builds,
    // whose shadow memory takes terabytes of it up front).
    struct Limits {
        int wallMs = 0;
        qint64 residentBytes = 0;
        int cpuSeconds = 0;
        qint64 addressSpaceBytes = 0;
        bool writesNoFile = false;
    };
    void SetLimits(const Limits& limits) { m_limits = limits; }

    // The companion answers with one reply on its standard output and ends,
    // and takes no input: its output is taken whole as bytes, at most
    // maxBytes of them, and its end with exit code 0 hands them to handler.
    // Any other end is a failure, told in words.
    void SetReplyHandler(qint64 maxBytes, std::function<void(const QByteArray&)> handler);

    // Its error output is read here and only its first bytes kept, rather
    // than passed on to the program's own (a library that loops may write
    // tens of megabytes a second there).
    void KeepErrorHead(qsizetype bytes) { m_errorHeadBytes = bytes; }
    QByteArray ErrorHead() const { return m_errorHead; }

    // Asks the companion to end and lets it go: its group is ended once it
    // has, or after a moment whatever it does. Nothing is told and nothing
    // waits.
    void End();
    // Ends the companion's group at once and tells the failure handler.
    void Fail(const QString& reason);

    // The most a companion's unread lines may take.
    static constexpr qsizetype MaxBacklog = 64 * CompanionLines::MaxLine;
    // At most this many lines are taken in one turn.
    static constexpr int MaxLinesAtOnce = 256;
    // The companion is pinged this often; any line counts as an answer.
    static constexpr int PingMs = 1000;
    // A companion kept waiting for the processor answers within this many
    // times its bound.
    static constexpr int StarvedFactor = 3;
    // A companion's limits are looked at this often: one that takes memory
    // as fast as a machine gives it gains some tens of megabytes between two
    // looks.
    static constexpr int WatchMs = 20;
    // A look of a wait reads the companion's pipes for at most this long
    // while they keep coming (a pipe holds 64 kB), waiting a millisecond at
    // most for more.
    static constexpr int ReadLookMs = 10;

private:
    void NoteProcessId();
    void Read();
    void ReadErrors();
    void TakeLines();
    void Ping();
    void Watch();
    void Ended();
    void Gone(bool failedToStart);
    void LetGo(bool askQuit);

    QString m_title;
    QProcess* m_process = nullptr;
    qint64 m_pid = 0;
    QString m_program;
    CompanionLines m_lines;
    QTimer m_ping;
    QTimer m_more;
    QTimer m_watch;
    QElapsedTimer m_heard;
    QElapsedTimer m_since;
    // Since the last look of the ping watch: a look that comes late found
    // the program busy, not the companion.
    QElapsedTimer m_looked;
    qint64 m_pinged = 0;
    bool m_started = false;
    bool m_busy = false;
    int m_startMs = 20000;
    std::function<int()> m_hangMs = [] { return 4000; };
    std::function<QByteArray(qint64)> m_pingLine;
    QByteArray m_quitLine = "quit";
    std::function<bool(const QString&)> m_onLine;
    std::function<void(const QString&)> m_onFailure;
    Limits m_limits;
    qint64 m_replyMax = 0;
    QByteArray m_reply;
    std::function<void(const QByteArray&)> m_onReply;
    qsizetype m_errorHeadBytes = 0;
    QByteArray m_errorHead;
};
