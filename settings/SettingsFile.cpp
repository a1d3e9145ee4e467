#include "settings/SettingsFile.h"

#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QDir>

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

bool SettingsFile::SaveReported(const TextFileWriter& writer, const QString& path) {
    QString error;
    if (writer.Save(path, &error))
        return true;
    Services::prompter().MsgBox(QStringLiteral("Can't save the settings file %1: %2")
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
