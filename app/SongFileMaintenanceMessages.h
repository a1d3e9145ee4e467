#pragma once

#include <QString>

// The navigation window's Compact and Repair: the song file's own compact and
// check, with the hourglass while they run and the messages the user sees.
class SongFileMaintenanceMessages {
public:
    static bool Compact(const QString& songFile);
    static bool Repair(const QString& songFile);
};
