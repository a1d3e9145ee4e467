#include "settings/SettingsFile.h"

#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/RegularFileReader.h"
#include "platform/Services.h"

#include <QDir>
#include <QHash>

std::optional<bool> TextToBoolean(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return number != 0.0;
}

LineTextForm<bool> AnyBooleanTextForm() {
    return {&TextToBoolean, PlainTextForm<bool>().format};
}

QString SettingsFile::Path(const QString& name) {
    return ProgramFolder::File(name);
}

namespace {
// The reason the last save of each settings file failed, for the files
// whose last save failed. Windows save on activation and deactivation, and
// a message box takes the activation and gives it back: a box for every
// failed save would bring a new one each time the last one closes, without
// end. The user is told once a file cannot be saved, and told again only
// after a save of it succeeded or when the reason changes; the program goes
// on with the settings it holds.
QHash<QString, QString>& FailedSettingsSaves() {
    static QHash<QString, QString> failed;
    return failed;
}
struct SeenSettingsFile {
    QByteArrayList lines;
    FileStamp stamp;
    bool keptOutsideLines = false;
};

// Each settings file as this copy last read or wrote it.
QHash<QString, SeenSettingsFile>& SeenSettingsFiles() {
    static QHash<QString, SeenSettingsFile> seen;
    return seen;
}
} // namespace

void SettingsFile::RememberLines(const QString& path, const QByteArrayList& lines,
                                 const FileStamp& stamp, bool keptOutsideLines) {
    SeenSettingsFiles().insert(path, {lines, stamp, keptOutsideLines});
}

bool SettingsFile::ChangedOutside(const QString& path, QByteArrayList* seen,
                                  QByteArrayList* theirs) {
    const auto known = SeenSettingsFiles().constFind(path);
    if (known == SeenSettingsFiles().constEnd())
        return false;
    const FileStamp now = FileStamp::Of(path);
    if (!now.Readable() || (!known->keptOutsideLines && now.SameContentAs(known->stamp)))
        return false;
    const std::optional<QByteArray> bytes =
        RegularFileReader::Read(path, SettingsFileReader::MaxFileBytes);
    if (!bytes)
        return false;
    *seen = known->lines;
    *theirs = bytes->split('\n');
    // Lines written on Windows end in CR LF.
    for (QByteArray& line : *theirs)
        if (line.endsWith('\r'))
            line.chop(1);
    return true;
}

bool SettingsFile::SaveReported(const TextFileWriter& writer, const QString& path) {
    return SaveReported(writer.Bytes(), path);
}

bool SettingsFile::SaveReported(const QByteArray& bytes, const QString& path) {
    QString error;
    QHash<QString, QString>& failed = FailedSettingsSaves();
    if (TextFileWriter::WriteAtomically(path, bytes, &error)) {
        failed.remove(path);
        return true;
    }
    const auto known = failed.constFind(path);
    const bool toldAlready = known != failed.constEnd() && *known == error;
    failed.insert(path, error);
    if (toldAlready)
        return false;
    Services::prompter().MsgBox(QStringLiteral("Can't save the settings file %1: %2")
                                    .arg(QDir::toNativeSeparators(path), error),
                                vbExclamation, QStringLiteral("Settings not saved!"));
    return false;
}

bool SettingsFile::SaveRepaired(const TextFileWriter& writer, const QString& name) {
    const QString path = Path(name);
    QString error;
    if (writer.Save(path, &error)) {
        FailedSettingsSaves().remove(path);
        ReportRepaired(name);
        return true;
    }
    // The saves that follow fail for the same reason, and say nothing more.
    FailedSettingsSaves().insert(path, error);
    Services::prompter().MsgBox(
        QStringLiteral("The settings file %1 was missing or damaged, and the settings it lacked "
                       "have been set to their defaults; but it cannot be written again: %2")
            .arg(QDir::toNativeSeparators(path), error),
        vbExclamation, QStringLiteral("Settings not saved!"));
    return false;
}

void SettingsFile::ReportRepaired(const QString& name) {
    Services::prompter().MsgBox(
        QStringLiteral("The settings file %1 was missing or damaged. The settings it lacked have "
                       "been set to their defaults, and the file has been written again.")
            .arg(name),
        vbExclamation, QStringLiteral("Settings file repaired"));
}

bool SettingsFile::ConfirmOverwrite(bool ask) {
    if (!ask)
        return true;
    return Services::prompter().MsgBox(QStringLiteral("Are you sure? Overwrite previous settings?"),
                                       vbYesNo, QString()) == vbYes;
}
