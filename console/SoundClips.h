#pragma once

#include <QString>
#include <QStringList>

// The program folder's "Sound clips" folder, which the console's two sound
// menus list. Older installations kept the clips in "Wavs"; the first load
// moves them over.
class SoundClips {
public:
    // Makes the folder when missing, moves the files of "Wavs" into it
    // (replacing files of the same name) and removes "Wavs". Returns the
    // names of the ordinary, visible files of the folder, in name order.
    // A step that fails ends the work there: what was listed so far is
    // returned.
    static QStringList Prepare(const QString& programFolder);
    static QString FolderName() { return QStringLiteral("Sound clips"); }
};
