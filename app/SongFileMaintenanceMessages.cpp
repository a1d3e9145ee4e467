/*
 * Runs the song file's compacting and checking for the user and tells the outcome in message
 * boxes. Compact goes through RunWithMessages, which pairs one operation with its texts. Repair
 * has more outcomes and walks through them itself: it checks the file, stops when the file is
 * whole, missing or locked, and otherwise has SongFileRecovery bring what it can into a new file.
 */
#include "app/SongFileMaintenanceMessages.h"

#include "platform/Prompter.h"
#include "platform/Services.h"
#include "songs/SongFileMaintenance.h"
#include "songs/SongFileRecovery.h"

#include <QApplication>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

// One restore answers each cursor set, on every way out of the block, since Qt keeps override
// cursors on a stack.
class HourglassPointer {
public:
    HourglassPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassPointer() { QApplication::restoreOverrideCursor(); }
};

using Operation = bool (*)(const QString&, int*, QString*);

// Runs operation under the hourglass, then says how it went: success, or
// failure followed by SQLite's result code and its description.
bool RunWithMessages(Operation operation, const QString& songFile, const QString& success,
                     const QString& failure, const QString& failureTitle) {
    // Stays 0 unless the operation fails; it is shown only in the failure message.
    int code = 0;
    QString description;
    bool done;
    {
        // Gone before either message box opens, so the normal pointer is back while the user
        // reads.
        HourglassPointer hourglass;
        done = operation(songFile, &code, &description);
    }
    if (done)
        Services::prompter().MsgBox(success, vbInformation, QStringLiteral("Success!"));
    else
        Services::prompter().MsgBox(failure + QString::number(code) + description, vbExclamation,
                                    failureTitle);
    return done;
}

} // namespace

bool SongFileMaintenanceMessages::Compact(const QString& songFile) {
    return RunWithMessages(&SongFileMaintenance::Compact, songFile,
                           QStringLiteral("Compact operation successful!"),
                           QStringLiteral("Compact aborted due to the following error: "),
                           QStringLiteral("Compact error!"));
}

// True means that the user has a sound file to go on with: the checked one, or the new one when
// songFile itself is still damaged.
bool SongFileMaintenanceMessages::Repair(const QString& songFile) {
    int code = 0;
    QString description;
    bool sound;
    {
        HourglassPointer hourglass;
        sound = SongFileMaintenance::Check(songFile, &code, &description);
    }
    // Nothing was repaired: a sound file is said to be whole, or the user
    // wonders what had been wrong with it.
    if (sound) {
        Services::prompter().MsgBox(
            QStringLiteral("The song file was checked and is whole: nothing needed repairing."),
            vbInformation, QStringLiteral("Success!"));
        return true;
    }
    // Built before the cause is sorted out, because both failure messages below start with it.
    const QString failure =
        QStringLiteral("The following error occured when trying to repair your song file: \r\n") +
        QString::number(code) + description;
    // A file that is missing or held by another program is not damaged.
    if (!QFileInfo::exists(songFile) || code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        // Whether the file is missing is asked of the disk and not read from the code:
        // SQLITE_CANTOPEN can also come from a file that exists, and that one goes on to recovery.
        Services::prompter().MsgBox(failure, vbExclamation, QStringLiteral("Repair error!"));
        return false;
    }
    SongFileRecovery::Result recovered;
    {
        HourglassPointer hourglass;
        recovered = SongFileRecovery::Recover(songFile);
    }
    // An empty RecoveredFile is the sign of failure, and Problem then gives the reason. A
    // CategoryProblem alone does not count as failure; it is only added to the last message.
    if (recovered.RecoveredFile.isEmpty()) {
        Services::prompter().MsgBox(failure + QStringLiteral("\r\nNothing could be recovered: ") +
                                        recovered.Problem,
                                    vbExclamation, QStringLiteral("Repair error!"));
        return false;
    }
    // 1 song and no usage records give "1 song"; 12 and 3 give "12 songs and 3 usage records".
    QString count = QStringLiteral("%1 song%2")
                        .arg(recovered.Songs)
                        .arg(recovered.Songs == 1 ? QString() : QStringLiteral("s"));
    if (recovered.UsageRecords > 0)
        count += QStringLiteral(" and %1 usage record%2")
                     .arg(recovered.UsageRecords)
                     .arg(recovered.UsageRecords == 1 ? QString() : QStringLiteral("s"));
    // The check's own words begin by saying the file is damaged: said once.
    QString cause = description;
    // A description that came from an SQLite exception has no such lead and stays whole.
    if (const QString lead = QStringLiteral("The song file is damaged: "); cause.startsWith(lead))
        cause.remove(0, lead.size());
    // Both values go into one arg call, which fills the places in a single pass: a "%2" inside the
    // file's path is then not taken for a place. The count is joined on after that, and the second
    // arg fills only its own literal.
    Services::prompter().MsgBox(
        QStringLiteral("The song file %1 is damaged: %2\r\n\r\n").arg(songFile, cause) + count +
            QStringLiteral(" came back into the new song file %1. The damaged file is left as it "
                           "was: open the new file and check its songs before you use it in "
                           "place of the damaged one.")
                .arg(recovered.RecoveredFile) +
            (recovered.CategoryProblem.isEmpty()
                 ? QString()
                 : QStringLiteral("\r\n\r\nIts category file could not be copied beside it: ") +
                       recovered.CategoryProblem),
        vbInformation, QStringLiteral("Song file recovered!"));
    return true;
}
