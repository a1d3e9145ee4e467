#pragma once

#include <QString>

// Whether the process of that number (as a program of the test wrote it,
// "$!" or "$$") still runs. A zombie counts as ended: where nothing reaps
// orphans it stays one after its end.
bool ProcessRunning(const QString& pid);
// The number a program of the test wrote into that file; empty while it
// has not.
QString ProcessIdIn(const QString& file);
