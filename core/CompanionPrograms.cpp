/*
 * Builds the companion programs' paths from one folder and starts the convert program through the
 * launcher service. The folder is looked up at each call, so a changed override takes effect at
 * once.
 */
#include "core/CompanionPrograms.h"

#include "platform/Launcher.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QCoreApplication>

namespace {
QString& ProgramsFolderOverride() {
    static QString folder;
    return folder;
}
} // namespace

QString ProgramsFolder() {
    // An empty override counts as none, so setting an empty folder returns to the executable's
    // own, which needs the application object to exist.
    if (!ProgramsFolderOverride().isEmpty())
        return ProgramsFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void SetProgramsFolder(const QString& folder) {
    ProgramsFolderOverride() = folder;
}

QString MergeProgram() {
    return ProgramsFolder() + QStringLiteral("/canticorama-merge");
}

QString ConvertProgram() {
    return ProgramsFolder() + QStringLiteral("/canticorama-convert");
}

bool StartConvertProgram(const QString& songFilePath) {
    // No path gives an empty list, not a list with one empty argument.
    const QStringList arguments =
        songFilePath.isEmpty() ? QStringList() : QStringList{songFilePath};
    if (Services::launcher().StartProgram(ConvertProgram(), arguments))
        return true;
    Services::prompter().MsgBox(
        QStringLiteral("An error occurred trying to launch canticorama-convert"), vbExclamation,
        QStringLiteral("Convert error!"));
    return false;
}
