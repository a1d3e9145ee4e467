#pragma once

#include <QString>
#include <functional>

// One running instance per program folder: the first instance holds the lock
// file in the folder, which alone decides whether a start runs, so programs
// with folders of their own (tests, a copy of a folder) run side by side. It
// listens on a local socket whose name comes from the folder's canonical
// path, in a folder only this user can make sockets in, which takes the
// command lines that later starts of the program hand over: one UTF-8 line
// per connection, found through the handle file "CHandle.dat", which names the
// socket's whole path. Both ends make sure the other runs as this user.
class SingleInstance {
public:
    static QString KeyFor(const QString& programFolder);
    // True when another instance holds this folder's lock.
    static bool OtherInstanceRunning();
    // Claims the folder for this instance; false when another instance holds
    // the folder's lock (it may not listen yet), or when something that is no
    // lock file holds the lock's name (LockProblem then says so). Where the
    // folder lets no file be made, or no socket can be made, the claim still
    // holds: the program runs without the hand-over.
    static bool Claim();
    // Why the last claim could take no lock, for the user; "" when it could
    // or when another instance holds it.
    static QString LockProblem();
    // The lock a claim holds until Release, "Canticorama.lock" in the
    // program folder.
    static QString LockPath();
    static void Release();
    // The whole path of the socket a claim listens on, "" without one.
    static QString ServerPath();

    // "CHandle.dat" in the program folder.
    static QString HandleFilePath();
    // Writes the running instance's server path into the handle file,
    // atomically.
    // False when it cannot be written, which the error output tells: the
    // program works on, but a later start cannot find it.
    static bool WriteHandleFile();
    // Where the command lines handed over go, in the order they arrive.
    // Lines that arrive while there is no receiver wait for the next one.
    using LineReceiver = std::function<void(const QString&)>;
    static void SetLineReceiver(LineReceiver receiver);

    // A second instance's side: sends the command line as one line to the
    // server the handle file names, waiting at most timeoutMs for each step;
    // the running instance then brings its windows forward (all that an empty
    // command line asks). False, with *error saying why, when the line was
    // lost: no or a bad handle file, no server, a server of another user, a
    // server that stopped answering, or a command line that cannot travel as
    // one line.
    static bool SendToRunningInstance(const QString& commandLine, QString* error = nullptr,
                                      int timeoutMs = 1000);
};
