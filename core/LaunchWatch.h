#pragma once

#include "platform/ForegroundWindows.h"
#include "platform/Launcher.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// A launched file's opener (the desktop's, or the program started for it),
// watched while the launch waits for its window. A program that refuses to
// run (a video player started as root, a file it cannot read) says why only
// on its error output and ends, and the operator would wait for a window that
// never comes: an end with an error before the watch closes is told once,
// naming the file and the reason, and what the start left running (the
// desktop opener's fallbacks, a browser waiting in no terminal) is ended.
// A later end (the program closed an hour on) belongs to no launch and is
// not told. The desktop's opener still running when the watch closes, with
// no window of what it started shown (a video with no player, a browser
// waiting for a terminal), hangs: its group is ended and the operator told.
// What is still watched when this program ends is ended with it.
class LaunchWatch {
public:
    // How long a launch that waits for nothing else is watched, in
    // milliseconds: as long as a launch onto the projector waits for its
    // window.
    static constexpr int WatchMs = 10000;

    // The file opened with the desktop's program. nullptr when not even the
    // opener could be started (the caller reports that). windows tells the
    // launch's windows from others'.
    static std::shared_ptr<LaunchWatch> OpenFile(Launcher& launcher, const QString& path,
                                                 ForegroundWindows& windows = Desktop());
    // A program started for the file (a slide show, a queued program): the
    // file names the launch in the message.
    static std::shared_ptr<LaunchWatch> StartProgram(Launcher& launcher, const QString& path,
                                                     const QString& program,
                                                     const QStringList& arguments,
                                                     const QString& folder,
                                                     ForegroundWindows& windows = Desktop());
    // The desktop's windows, as a launch on the primary monitor sees them.
    static ForegroundWindows& Desktop();

    // Watched until Close, however long the caller waits for the window.
    void HoldOpen();
    // A window of it came up, or the wait is over.
    void Close() { m_closed = true; }
    // The opener ended with an error while watched, or hung and was ended;
    // the user was told.
    bool Failed() const { return m_failed; }
    // What the launch started, to find its window by.
    const ForegroundWindows::Launch& Launched() const { return m_launch; }
    // Closes the watch; when the desktop's opener it started still runs
    // without a window of it shown, ends it, tells the operator and gives
    // true. Where windows cannot be read it is left alone.
    bool EndIfHung(ForegroundWindows& windows);
    // "<file name> did not open ...": a hung opener was ended.
    static QString HungText(const QString& path);
    // Ends what it started unless closed (this program is ending).
    void EndIfOpen();
    // The same for every watch still open.
    static void EndAllOpen();

    // "An error occurred trying to launch <file name> ." with the reason and
    // what to do. byOpener: the desktop's opener ended, whose exit code 3
    // means that no program is set up for the kind of file.
    static QString FailureText(const QString& path, int exitCode, const QString& errors,
                               bool byOpener);
    // The last line of an error output that says something (the first with
    // last false): the desktop scripts' own stray lines (a grep or a shell
    // complaining on the way) are passed over; a long line is cut.
    static QString ErrorLine(const QString& errors, bool last = true);

    LaunchWatch(const QString& path, bool byOpener);

private:
    void Ended(int exitCode, const QString& errors);
    // Hands the watch's end to the launch.
    static std::function<void(int, const QString&)> Watcher(const std::shared_ptr<LaunchWatch>& w);
    // Keeps the started watch among the open ones and closes it when its
    // time is up, unless held; nullptr when nothing was started.
    static std::shared_ptr<LaunchWatch> Begun(std::shared_ptr<LaunchWatch> watch);
    // Looks after ms milliseconds whether the launch hung; under an open box
    // again later.
    static void LookWhenWatchEnds(const std::weak_ptr<LaunchWatch>& watch, int ms);
    static constexpr int BoxLookMs = 500;

    QString m_path;
    bool m_byOpener;
    // Ends what the start began.
    Launcher::Stop m_stop;
    ForegroundWindows::Launch m_launch;
    // The opener ended well: it handed the file on.
    bool m_handedOn = false;
    // The clock's milliseconds when the watch closes by itself; -1: held.
    qint64 m_until;
    bool m_closed = false;
    bool m_failed = false;
};
