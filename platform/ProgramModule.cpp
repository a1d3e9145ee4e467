#include "platform/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Each module is loaded once, by whichever thread first needs it.
QMutex& ModulesMutex() {
    static QMutex mutex;
    return mutex;
}

// Kept to the end of the process, past the static objects' destruction: a
// module is never unloaded while code of it may still run.
QHash<QString, QLibrary*>& Loaded() {
    static auto* loaded = new QHash<QString, QLibrary*>;
    return *loaded;
}

QString BinDir() {
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                        : QDir::currentPath();
}

} // namespace

QString ProgramModule::FileName(const QString& module) {
    return QStringLiteral("canticorama-") + module + QStringLiteral(".so");
}

QStringList ProgramModule::Candidates(const QString& module, const QString& binDir) {
    const QString file = FileName(module);
    return {QDir::cleanPath(binDir + QLatin1Char('/') + file),
            QDir::cleanPath(binDir + QLatin1Char('/') +
                            QStringLiteral(CANTICORAMA_MODULES_FROM_BIN) + QLatin1Char('/') +
                            file)};
}

QFunctionPointer ProgramModule::Function(const QString& module, const char* name, QString* error) {
    const QMutexLocker locker(&ModulesMutex());
    QLibrary*& library = Loaded()[module];
    if (!library) {
        const QStringList candidates = Candidates(module, BinDir());
        QString why;
        for (const QString& path : candidates) {
            if (!QFileInfo::exists(path))
                continue;
            auto* opened = new QLibrary(path);
            if (opened->load()) {
                library = opened;
                break;
            }
            why = opened->errorString();
            delete opened;
        }
        if (!library) {
            Loaded().remove(module);
            if (error)
                *error = why.isEmpty()
                             ? QStringLiteral("the module %1 is missing (looked for at %2)")
                                   .arg(FileName(module), candidates.join(QStringLiteral(", ")))
                             : QStringLiteral("the module %1 cannot be loaded (%2)")
                                   .arg(FileName(module), why);
            return nullptr;
        }
    }
    const QFunctionPointer function = library->resolve(name);
    if (!function && error)
        *error = QStringLiteral("the module %1 lacks %2")
                     .arg(QDir::toNativeSeparators(library->fileName()), QString::fromLatin1(name));
    return function;
}
