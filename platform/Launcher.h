#pragma once

#include <QString>
#include <QStringList>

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
    // it. While it waits, windows repaint and timers fire, but keys and
    // clicks stay queued until it is over: the user cannot start a second
    // run, or close the window that waits, half way through.
    virtual RunResult RunAndWait(const QString& program, const QStringList& arguments,
                                 int timeoutMs, const QString& workingFolder = {});
};
