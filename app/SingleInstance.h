#pragma once

#include <QString>

class QLocalServer;

// One running instance per program folder: the first instance listens on a
// local socket whose name comes from the folder's path, so programs with
// folders of their own (tests) run side by side.
class SingleInstance {
public:
    static QString KeyFor(const QString& programFolder);
    // True when another instance of this folder answers.
    static bool OtherInstanceRunning();
    // Claims the folder for this instance; false when that failed.
    static bool Claim();
    static void Release();
};
