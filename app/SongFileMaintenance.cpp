/*
 * Rewrites a song file into a compact copy that then takes its place, or checks a song file for
 * damage. Compact and Check do the work and show nothing: they return true or false, and on
 * failure hand an SQLite code and a text out through Fail. The two WithMessages methods call them
 * under the hourglass and turn the result into a message box.
 */
#include "app/SongFileMaintenance.h"

#include "platform/DbConnection.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace {

// Qt stacks override cursors, so each one set needs one restore; the destructor gives it on every
// way out of the block.
class HourglassPointer {
public:
    HourglassPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassPointer() { QApplication::restoreOverrideCursor(); }
};

// Either pointer may be null. Success does not come through here, so the caller's values then stay
// as they were.
void Fail(int* code, QString* description, int c, const QString& text) {
    if (code)
        *code = c;
    if (description)
        *description = text;
}

} // namespace

// The name is fixed, so song files in one folder share it: /songs/a.mdb and /songs/b.mdb both give
// /songs/TempComp.mdb.
QString SongFileMaintenance::ScratchFileFor(const QString& songFile) {
    return QFileInfo(songFile).absolutePath() + QStringLiteral("/TempComp.mdb");
}

bool SongFileMaintenance::Compact(const QString& songFile, int* code, QString* description) {
    const QString scratch = ScratchFileFor(songFile);
    if (QFileInfo::exists(scratch) && !QFile::remove(scratch)) {
        Fail(code, description, SQLITE_CANTOPEN,
             QStringLiteral("The scratch file %1 cannot be deleted.").arg(scratch));
        return false;
    }
    if (!QFileInfo::exists(songFile)) {
        Fail(code, description, SQLITE_CANTOPEN, QStringLiteral("File not found."));
        return false;
    }
    // Asked before the copy is made, so this refusal leaves no scratch file behind.
    if (DbConnection::OpenConnections(songFile) > 0) {
        Fail(code, description, SQLITE_BUSY, QStringLiteral("The song file is in use."));
        return false;
    }
    try {
        // The connection lives only inside the try block, so it is closed before the rename:
        // Windows does not let a file that SQLite holds open be replaced. Without the create flag,
        // a file that vanished since the test above gives an error and not a new, empty database.
        SQLite::Database db(songFile.toStdString(), SQLite::OPEN_READWRITE);
        db.setBusyTimeout(2000);
        DbConnection::VacuumInto(db, scratch);
    } catch (const SQLite::Exception& e) {
        // The copy may be half written. Unwinding has already closed db here.
        QFile::remove(scratch);
        Fail(code, description, e.getErrorCode(), QString::fromUtf8(e.what()));
        return false;
    }
    // At every moment one whole song file stands under the name.
    if (!DbConnection::RenameOver(scratch, songFile)) {
        QFile::remove(scratch);
        Fail(code, description, SQLITE_IOERR,
             QStringLiteral("The compacted file could not replace the song file."));
        return false;
    }
    return true;
}

bool SongFileMaintenance::Check(const QString& songFile, int* code, QString* description) {
    if (!QFileInfo::exists(songFile)) {
        Fail(code, description, SQLITE_CANTOPEN, QStringLiteral("File not found."));
        return false;
    }
    try {
        SQLite::Database db(songFile.toStdString(), SQLite::OPEN_READONLY);
        db.setBusyTimeout(2000);
        const QStringList problems = DbConnection::IntegrityProblems(db);
        if (!problems.isEmpty()) {
            // SongFileMaintenanceMessages::Repair cuts off this exact lead, so the two texts must
            // change together. Only the first problem is passed on.
            Fail(code, description, SQLITE_CORRUPT,
                 QStringLiteral("The song file is damaged: ") + problems.first());
            return false;
        }
    } catch (const SQLite::Exception& e) {
        Fail(code, description, e.getErrorCode(), QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

bool SongFileMaintenance::CompactWithMessages(const QString& songFile) {
    int code = 0;
    QString description;
    bool done;
    {
        // The inner block ends before the message box opens, so the user answers it with the
        // normal pointer.
        HourglassPointer hourglass;
        done = Compact(songFile, &code, &description);
    }
    if (done)
        Services::prompter().MsgBox(QStringLiteral("Compact operation successful!"), vbInformation,
                                    QStringLiteral("Success!"));
    else
        Services::prompter().MsgBox(QStringLiteral("Compact aborted due to the following error: ") +
                                        QString::number(code) + description,
                                    vbExclamation, QStringLiteral("Compact error!"));
    return done;
}

bool SongFileMaintenance::RepairWithMessages(const QString& songFile) {
    int code = 0;
    QString description;
    bool sound;
    {
        HourglassPointer hourglass;
        sound = Check(songFile, &code, &description);
    }
    if (sound)
        Services::prompter().MsgBox(QStringLiteral("Repair successful!"), vbInformation,
                                    QStringLiteral("Success!"));
    else
        Services::prompter().MsgBox(
            QStringLiteral("The following error occured when trying to repair your song file: ") +
                QStringLiteral("\r\n") + QString::number(code) + description,
            vbExclamation, QStringLiteral("Repair error!"));
    return sound;
}
