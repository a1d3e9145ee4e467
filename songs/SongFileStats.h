#pragma once

#include <QString>
#include <QtGlobal>

// The short statistics message about a song file that the song editor and
// the live console show: its title names the file, its text gives the number
// of songs, the file's size and when it was last saved, a line each. The
// lines are separated by CR alone, which the message box breaks as lines.
class SongFileStats {
public:
    // "Current stats for " and the file's name without folder and extension.
    static QString Title(const QString& name);
    static QString Text(int songs, qint64 bytes, const QString& lastSaved);
};
