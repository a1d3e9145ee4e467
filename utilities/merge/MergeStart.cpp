/*
 * Takes the user from the first prompt to two checked song files. Main asks for the source, then
 * the destination, and returns false at the first cancel or refusal; the helpers show their own
 * messages, so Main adds none after them. The paths are written as they are chosen and may be set
 * even on false, so only true makes them fit for use.
 */
#include "utilities/merge/MergeStart.h"

#include "platform/Prompter.h"
#include "platform/Services.h"
#include "songs/SongFileHelpers.h"
#include "utilities/common/SongFileDialog.h"

#include <QFile>
#include <sys/stat.h>

namespace {
bool clearAttributes(const QString& path) {
    QString error;
    if (ClearSongFileAttributes(path, &error))
        return true;
    Services::prompter().MsgBox(
        QStringLiteral("An error has occurred trying to open the song file. Error: ") + error +
            QStringLiteral(" If either the source file or the destination file is on a CD you "
                           "must first copy the file(s) to the hard drive and merge the files "
                           "from the hard drive."),
        vbCritical, QStringLiteral("Open error"));
    return false;
}

// Any readable version number is enough here; whether the two versions agree is left to Main.
bool isSongFile(const QString& path) {
    if (SongFileVersion(path) != NoSongFileVersion)
        return true;
    Services::prompter().MsgBox(
        path + QStringLiteral(" is not a valid Canticorama! song file or it has become corrupted."),
        vbCritical, QStringLiteral("Bad song file!"));
    return false;
}
} // namespace

bool MergeStart::SameFile(const QString& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    // When either file cannot be looked up there is no inode to compare, and the path texts
    // decide: "/a/x" and "/a/./x" then count as different files.
    if (::stat(QFile::encodeName(a).constData(), &first) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return a == b;
    // Inode numbers are unique only within one device, so both must match.
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool MergeStart::Main(QWidget* owner, QString* source, QString* destination) {
    Prompter& ask = Services::prompter();
    if (ask.MsgBox(QStringLiteral("First select the source song file by highlighting it and "
                                  "selecting \"Open\"."),
                   vbOKCancel, QStringLiteral("Source file")) == vbCancel)
        return false;
    *source = SongFileDialog::Ask(owner, QStringLiteral("Select source file"));
    if (source->isEmpty() || !clearAttributes(*source))
        return false;
    if (ask.MsgBox(QStringLiteral("Now select the destination song file by highlighting it and "
                                  "selecting \"Open\"."),
                   vbOKCancel, QStringLiteral("Destination file")) == vbCancel)
        return false;
    // Only choosing the source again repeats the dialog; an empty path, meaning no choice, ends
    // the start.
    for (;;) {
        *destination = SongFileDialog::Ask(owner, QStringLiteral("Select destination file"));
        if (destination->isEmpty())
            return false;
        if (!SameFile(*source, *destination))
            break;
        ask.MsgBox(QStringLiteral("The source and destination song files cannot be the same.\r\n"
                                  "Select another destination file, or hit 'Cancel' to exit."),
                   vbExclamation,
                   QStringLiteral("Destination song file cannot be the same as the source song "
                                  "file!"));
    }
    if (!clearAttributes(*destination))
        return false;
    if (!isSongFile(*source) || !isSongFile(*destination))
        return false;
    // Has to follow the isSongFile checks: two files without a version would compare equal and
    // pass.
    if (SongFileVersion(*source) != SongFileVersion(*destination)) {
        ask.MsgBox(QStringLiteral("Only same version song files can be merged."), vbInformation,
                   QStringLiteral("Different versions!"));
        return false;
    }
    return true;
}
