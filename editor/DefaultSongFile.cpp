/*
 * Sets or clears the path kept in the option Misc.DefaultSongFile. Select goes through explaining,
 * picking and checking the file, and each early return leaves the current setting as it was. Clear
 * asks nothing and saves the options at once.
 */
#include "editor/DefaultSongFile.h"

#include "core/CompanionPrograms.h"
#include "core/PathsAndLines.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"
#include "songs/SongFileHelpers.h"

void DefaultSongFile::Select(QWidget* parent, const QString& folder) {
    Prompter& ask = Services::prompter();
    if (ask.MsgBox(QStringLiteral("The default song file will always be opened automatically "
                                  "upon entering the Add/edit, Rozadid time, and Queue list "
                                  "windows. To undo this operation, simply select 'Clear "
                                  "default song file'. Click OK to continue."),
                   vbOKCancel, QStringLiteral("Default song file")) != vbOK)
        return;
    const QString path =
        ask.GetOpenFileName(parent, QStringLiteral("Selecting default song file"), folder,
                            QStringLiteral("Canticorama song files (*.mdb)"));
    // An empty path means that no file was picked.
    if (path.isEmpty())
        return;
    const float version = SongFileVersion(path);
    // An unusable file is reported and refused here, before the setting is touched.
    if (version == NoSongFileVersion) {
        ask.MsgBox(FileNameOfPath(path) + QStringLiteral(" is not a valid Canticorama song file "
                                                         "or it has become corrupted."),
                   vbCritical, QStringLiteral("Bad song file!"));
        return;
    }
    // The question is put for version 1.0 files alone, as the left side is tested first. Answering
    // No skips just the conversion: the path is stored below either way.
    if (version == SongFileVersion10 &&
        ask.MsgBox(FileNameOfPath(path) +
                       QStringLiteral(" is a version 1.0 song file. It must be converted to 1.5 "
                                      "before it can be opened. Would you like to convert it "
                                      "now?"),
                   vbYesNo, QStringLiteral("Old version song file!")) == vbYes)
        StartConvertProgram(path);
    clsOptions::Instance().Misc.DefaultSongFile = path;
}

void DefaultSongFile::Clear() {
    clsOptions::Instance().Misc.DefaultSongFile.clear();
    clsOptions::Instance().SaveMisc();
}
