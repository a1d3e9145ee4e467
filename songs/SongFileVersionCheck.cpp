/*
 * Decides from the version number read out of a song file whether the caller may go on with it,
 * and tells the user when not. A version that is neither the "none" value nor 1.0 is accepted
 * without a message.
 */
#include "songs/SongFileVersionCheck.h"

#include "core/CompanionPrograms.h"
#include "core/PathsAndLines.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "songs/SongFileHelpers.h"

bool AcceptSongFileVersion(const QString& path) {
    ClearSongFileAttributes(path);
    const float version = SongFileVersion(path);
    if (version == NoSongFileVersion) {
        Services::prompter().MsgBox(FileNameOfPath(path) +
                                        QStringLiteral(" is not a valid Canticorama song file or "
                                                       "it has become corrupted."),
                                    vbCritical, QStringLiteral("Bad song file!"));
        return false;
    }
    if (version == SongFileVersion10) {
        if (Services::prompter().MsgBox(
                FileNameOfPath(path) +
                    QStringLiteral(" is a version 1.0 song file. It must be converted to 1.5 "
                                   "before it can be opened. Would you like to convert it now?"),
                vbYesNo, QStringLiteral("Old version song file!")) == vbYes)
            StartConvertProgram(path);
        // False even after a Yes: starting the conversion does not make this call succeed, so the
        // caller must ask again later.
        return false;
    }
    return true;
}
