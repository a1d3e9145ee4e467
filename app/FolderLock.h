#pragma once

#include <QString>

// The lock that makes one running instance of the program per program folder:
// a lock held by the kernel on the file "Canticorama.lock" in the folder
// itself (flock, as Qt's QLockFile takes too, so older versions and this one
// keep out of each other's way). The lock belongs to the file, not to its
// name or its contents: a copy of the folder taken while the program runs
// carries a copy of the file that nobody holds, so the copy starts on its own;
// a process that dies lets go at once, with nothing to clear. The file names
// the process and the folder, for whoever looks.
class FolderLock {
public:
    enum class State {
        Held,        // this process holds the folder
        HeldByOther, // a running process holds it
        Unavailable, // no lock can be made there (a folder that cannot be written)
        Blocked,     // something that is no lock file holds the name (a folder,
                     // a symbolic link, a FIFO): no lock can be taken
    };
    explicit FolderLock(const QString& path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State TryLock();
    // Whether another process (or another lock of this one) holds the lock
    // at that path; only looks.
    static bool HeldElsewhere(const QString& path);

private:
    QString m_path;
    int m_fd = -1;
};
