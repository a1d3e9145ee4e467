#pragma once

#include <QString>
#include <QStringList>

#include <QByteArray>
#include <functional>
#include <optional>

class QUrl;

// Opens files and web pages with the desktop and starts other programs, always
// with argument lists, never through a shell. Every call says whether it worked.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool OpenUrl(const QUrl& url);
    virtual bool OpenFile(const QString& path);
    // Starts the program detached; the program is a path or a name on PATH.
    virtual bool StartProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder = {});
    // Starts the program and calls ended once it has ended by itself, with
    // its exit code (a crash gives -1) and what it wrote on its error output.
    // A program that goes on running (a mail client it started in its place)
    // is left to run and ended is never called. The program runs in a
    // session (and so a process group) of its own, without the terminal
    // this program may have been started from, and the Stop returned ends
    // that group: the program and whatever it started in its turn, even
    // after the program itself ended (a desktop script's fallback still
    // running). Empty when it could not be started; ended is then not
    // called either.
    using Ended = std::function<void(int exitCode, const QString& errorOutput)>;
    using Stop = std::function<void()>;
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
        // False when it was still running at the time limit and was killed.
        bool Finished = false;
        // Its exit code when it ended by itself (a crash gives -1).
        int ExitCode = -1;
    };
    // Runs the program and waits for it to end, at most timeoutMs, then kills
    // it. While it waits the windows repaint, and keys, clicks and the
    // program's timers wait until it is over (Pacer): the user cannot start a
    // second run, or close the window that waits, half way through.
    // Runs the program to its end, at most timeoutMs, and gives what it wrote
    // on its standard output; nullopt when it could not start, did not end
    // in time (it is then killed) or ended with another exit code than 0.
    // The wait is as RunAndWait's.
    virtual std::optional<QByteArray> RunForOutput(const QString& program,
                                                   const QStringList& arguments, int timeoutMs);
    virtual RunResult RunAndWait(const QString& program, const QStringList& arguments,
                                 int timeoutMs, const QString& workingFolder = {});
};
