#include "app/SongFileMaintenanceMessages.h"

#include "platform/Prompter.h"
#include "platform/Services.h"
#include "songs/SongFileMaintenance.h"

#include <QApplication>

namespace {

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
    int code = 0;
    QString description;
    bool done;
    {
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

bool SongFileMaintenanceMessages::Repair(const QString& songFile) {
    return RunWithMessages(
        &SongFileMaintenance::Check, songFile, QStringLiteral("Repair successful!"),
        QStringLiteral("The following error occured when trying to repair your song file: \r\n"),
        QStringLiteral("Repair error!"));
}
