/*
 * Takes one path through a chain of checks and hands it to the converter for its format. A check
 * that fails shows its message and ends the run, so the converters see only files with an accepted
 * version. Both converters make their own backup and return the same kind of outcome, which
 * reportOutcome turns into one message box, or into none once the program has been asked to end.
 */
#include "utilities/convert/ConvertMain.h"

#include "core/PathsAndLines.h"
#include "platform/JetReaderProcess.h"
#include "platform/Pacer.h"
#include "platform/ProgramEnd.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "songs/SongFileHelpers.h"
#include "utilities/common/SongFileDialog.h"
#include "utilities/common/WaitPointer.h"
#include "utilities/convert/JetSongImport.h"
#include "utilities/convert/SongFileUpgrade.h"

#include <QFileInfo>

namespace {
// cause: why the Jet reader failed, in words, when it did.
void reportOutcome(SongFileUpgrade::Outcome outcome, const QString& path,
                   const QString& cause = {}) {
    // Asked to end (SIGTERM): the work stopped and put the file back, and
    // nobody is there to read a box.
    if (ProgramEnd::Requested())
        return;
    Prompter& ask = Services::prompter();
    const QString name = FileNameOfPath(path);
    switch (outcome) {
    // Both converters return this before they change the song file, so there is nothing to put
    // back.
    case SongFileUpgrade::Outcome::BackupFailed:
        ask.MsgBox(QStringLiteral("An error occurred backing up the song file: ") + name +
                       QStringLiteral(". Conversion aborted."),
                   vbCritical, QStringLiteral("Backup error!"));
        return;
    case SongFileUpgrade::Outcome::ConversionFailed:
        // Only the Jet import passes a cause; after a failed SQLite upgrade the text ends with the
        // advice to repair the file.
        ask.MsgBox(QStringLiteral("An error occurred converting the song file: ") + name +
                       QStringLiteral(". Your original version 1.0 song file will be restored "
                                      "from a backup automatically made. Try repairing and "
                                      "compacting the song file first.") +
                       (cause.isEmpty() ? QString() : QStringLiteral("\r\n") + cause),
                   vbCritical, QStringLiteral("Conversion error!"));
        return;
    case SongFileUpgrade::Outcome::Converted:
        Services::pacer().DoEvents();
        ask.MsgBox(QStringLiteral("Song file: ") + name +
                       QStringLiteral(" successfully converted to version 1.5."),
                   vbInformation, QStringLiteral("Success!"));
        return;
    }
}
} // namespace

QString ConvertMain::ArgumentText(const QStringList& arguments) {
    // The arguments "convert", "My", "songs.mdb" give "My songs.mdb". The program's name alone
    // gives an empty text, which makes Main open the dialog.
    return arguments.mid(1).join(QLatin1Char(' '));
}

void ConvertMain::Main(const QString& argumentText, QWidget* owner) {
    QString path = argumentText;
    if (path.isEmpty()) {
        path = SongFileDialog::Ask(owner, QStringLiteral("Select song file to convert"));
        if (path.isEmpty())
            return;
    }
    Prompter& ask = Services::prompter();
    // A folder of that name is refused here too, as isFile() holds only for a file or a link to
    // one.
    if (!QFileInfo(path).isFile()) {
        ask.MsgBox(QStringLiteral("Can't find ") + path + QStringLiteral("."), vbExclamation,
                   QStringLiteral("File not found!"));
        return;
    }
    const QString invalid =
        FileNameOfPath(path) + QStringLiteral(" is not a valid Canticorama! song file.");
    // The format is settled first because the two kinds need different readers:
    // JetSongImport::Version for a Jet file, SongFileVersion for the rest.
    if (IsJetDatabase(path)) {
        // Either layout of the Windows days is imported; only a file the
        // version rule refuses is left alone.
        // The reader that failed (hung, spun, flooded, crashed, ran out of
        // memory) is named with its cause: the file may well be a song file.
        if (JetSongImport::Version(path) == NoSongFileVersion) {
            const QString cause = JetReaderProcess::LastFailure();
            if (cause.isEmpty())
                ask.MsgBox(invalid, vbExclamation, QStringLiteral("Invalid file!"));
            else
                ask.MsgBox(FileNameOfPath(path) + QStringLiteral(" could not be read.\r\n") + cause,
                           vbExclamation, QStringLiteral("File not read!"));
            return;
        }
        SongFileUpgrade::Outcome outcome;
        {
            // The inner scope ends the wait pointer before reportOutcome opens its box; the
            // upgrade below does the same.
            WaitPointer wait;
            outcome = JetSongImport::Import(path);
        }
        reportOutcome(outcome, path, JetReaderProcess::LastFailure());
        return;
    }
    const float version = SongFileVersion(path);
    if (version == NoSongFileVersion) {
        ask.MsgBox(invalid, vbExclamation, QStringLiteral("Invalid file!"));
        return;
    }
    // Only an SQLite file is turned away for being 1.5 already. A Jet file marked 1.5 was imported
    // above, since its format still has to change.
    if (version == SongFileVersion15) {
        ask.MsgBox(FileNameOfPath(path) +
                   QStringLiteral(" is already version 1.5. It does not need to be converted."));
        return;
    }
    SongFileUpgrade::Outcome outcome;
    {
        WaitPointer wait;
        outcome = SongFileUpgrade::Upgrade(path);
    }
    reportOutcome(outcome, path);
}
