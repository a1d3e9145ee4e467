#pragma once

#include <QString>
#include <QStringList>

#include <QByteArray>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class QUrl;

// How a run to its end (Launcher::RunAndWait) is watched beside its time
// limit.
struct LaunchRunWatch {
    // A turn of the wait, in place of the pacer's plain one (Pacer::DoEvents):
    // a progress window's own, where it takes its Cancel
    // (Pacer::DoEventsFor).
    std::function<void()> turn;
    // Looked at between the wait's turns: true ends the run.
    std::function<bool()> stop;
    // Set in the program's environment, each "NAME=value".
    QStringList environment;
};

// Opens files and web pages with the desktop and starts other programs, always
// with argument lists, never through a shell. Every call says whether it worked.
// Every program started here runs in a process group of its own, watched and
// reaped, and ended whole at the program's end (ChildReaper); none is waited
// for outside the pacer.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Hands the address to the desktop's opener (xdg-open) and returns at
    // once: true once it started. One that ends within the moment an opener
    // takes to find nothing to open with calls failed, from the event loop
    // (what it means for a window is a step: post it).
    virtual bool OpenUrl(const QUrl& url, std::function<void()> failed = {});
    virtual bool OpenFile(const QString& path);
    // Starts the program and lets it run as long as it will (a program of
    // its own, as the merge tool); the program is a path or a name on PATH.
    // It is watched as StartWatched's: reaped, and ended at the program's end.
    virtual bool StartProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder = {});
    // Starts the program and calls ended once it has ended by itself, with
    // its exit code (a crash gives -1) and what it wrote on its error output
    // (the end of it). Its error output is an unnamed file, never a pipe: a
    // program it starts in its turn inherits it and may write there long
    // after it ended, which on a pipe closed behind it would kill that
    // program (SIGPIPE); only its last ErrorOutputFile::KeptBytes are kept
    // while anything of the program runs. Its output goes nowhere, its input
    // is empty.
    // A program that goes on running (a mail client it started in its place)
    // is left to run until the program's end, and ended is not called. The program runs in a
    // session (and so a process group) of its own, without the terminal
    // this program may have been started from, and the Stop returned ends
    // that group: the program and whatever it started in its turn, even
    // after the program itself ended (a desktop script's fallback still
    // running). Empty when it could not be started; ended is then not
    // called either.
    using Ended = std::function<void(int exitCode, const QString& errorOutput)>;
    // Ends what a watched start began; false when nothing was started. It
    // knows the process group it ends (0 when it began none), so that the
    // windows of what was started can be told from others'.
    class Stop {
    public:
        Stop() = default;
        template <typename F, typename = std::enable_if_t<std::is_invocable_v<F&> &&
                                                          !std::is_same_v<std::decay_t<F>, Stop>>>
        Stop(F end, qint64 group = 0) : m_end(std::move(end)), m_group(group) {}
        explicit operator bool() const { return bool(m_end); }
        void operator()() const {
            if (m_end)
                m_end();
        }
        qint64 Group() const { return m_group; }

    private:
        std::function<void()> m_end;
        qint64 m_group = 0;
    };
    virtual Stop StartWatched(const QString& program, const QStringList& arguments, Ended ended,
                              const QString& workingFolder = {});
    // Opens the file as OpenFile does, through the desktop's opener
    // (xdg-open) watched as StartWatched watches a program: the opener runs
    // the file's program and ends with it, or at once with an error when that
    // program refused. Without xdg-open it opens as OpenFile does, ended is
    // never called and the Stop does nothing.
    virtual Stop OpenFileWatched(const QString& path, Ended ended);
    // Tells the ends of the watched programs that ended by now. A wait inside
    // a step runs none of the program's own watching, so a step that waits
    // for a started program's window looks here between its polls.
    virtual void LookAtWatched();
    // Whether a program of that name can be found on PATH (or the path exists).
    virtual bool ProgramAvailable(const QString& program);

    // How a program run to its end went.
    struct RunResult {
        bool Started = false;
        // False when it was still running at the time limit (or the
        // caller's stop, or the program's end) and was ended.
        bool Finished = false;
        // Ended by the caller's stop (a Cancel).
        bool Stopped = false;
        // Its exit code when it ended by itself (a crash gives -1).
        int ExitCode = -1;
        // The end of what it wrote on its error output: its reason, where it
        // gives one.
        QString ErrorOutput;
    };
    using RunWatch = LaunchRunWatch;
    // The most a run's standard output may hold: one that writes more is
    // ended, and its output is none.
    static constexpr qint64 MaxOutputBytes = 1024 * 1024;
    // Runs the program to its end, at most timeoutMs, and gives what it wrote
    // on its standard output; nullopt when it could not start, did not end
    // in time, wrote more than MaxOutputBytes or ended with another exit code
    // than 0. The wait is as RunAndWait's.
    virtual std::optional<QByteArray> RunForOutput(const QString& program,
                                                   const QStringList& arguments, int timeoutMs);
    // Runs the program and waits for it to end, at most timeoutMs. While it
    // waits the windows repaint, and keys, clicks and the program's timers
    // wait until it is over (Pacer): the user cannot start a second run, or
    // close the window that waits, half way through. A run over its time,
    // stopped by the caller or by the program's end is ended with its whole
    // group (whatever it started in its turn), and the wait returns once
    // nothing of the group runs (a moment at most), so that what it wrote
    // can go.
    virtual RunResult RunAndWait(const QString& program, const QStringList& arguments,
                                 int timeoutMs, const QString& workingFolder = {},
                                 const RunWatch& watch = {});
};
