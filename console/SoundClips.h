#pragma once

#include <QString>
#include <QStringList>

// The program folder's "Sound clips" folder, which the console's two sound
// menus list. Older installations kept the clips in "Wavs"; the first load
// moves them over.
class SoundClips {
public:
    // Makes the folder when missing, moves the files of "Wavs" into it and
    // removes "Wavs" once it is empty. A file of the same name already in
    // "Sound clips" is never replaced: the old clip stays in "Wavs", with a
    // line on the error output, and the move goes on. Only regular files are moved (a link is
    // followed), each removed from "Wavs" once its copy is whole; the first that cannot be moved (a
    // FIFO, a link to nothing, a clip that cannot be read) ends the move,
    // leaving it and the rest in "Wavs" (with one line on the error output),
    // and a folder inside "Wavs" stays there. Returns the names of the
    // ordinary, visible files of "Sound clips", in name order.
    static QStringList Prepare(const QString& programFolder);
    static QString FolderName() { return QStringLiteral("Sound clips"); }
};
