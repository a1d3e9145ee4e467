#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

QString ProgramFolder::Path() {
    const QString home = qEnvironmentVariable("CANTICORAMA_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    return QDir::homePath() + QStringLiteral("/.local/share/Canticorama");
}

QString ProgramFolder::File(const QString& relative) {
    return Path() + QLatin1Char('/') + relative;
}

QString ProgramFolder::ResourceDir() {
    const QString env = qEnvironmentVariable("CANTICORAMA_RESOURCES");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    const QString base = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                      : QDir::currentPath();
    return QDir::cleanPath(base + QStringLiteral("/../resources"));
}

bool ProgramFolder::Seed(QString* error) {
    const QString target = Path();
    const QString source = ResourceDir() + QStringLiteral("/seed");
    if (!QDir().mkpath(target)) {
        if (error)
            *error = QStringLiteral("Can't create the program folder %1.").arg(target);
        return false;
    }
    // The folders every part of the program expects, even when empty.
    for (const char* folder : {"data", "data/macros", "graphics", "template", "help", "temp",
                               "Sound clips", "Bible versions"})
        QDir(target).mkpath(QString::fromLatin1(folder));
    if (!QFileInfo(source).isDir()) {
        if (error)
            *error = QStringLiteral("The program's resources are missing from %1.").arg(source);
        return false;
    }
    QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    bool ok = true;
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = QDir(source).relativeFilePath(from);
        const QString to = target + QLatin1Char('/') + relative;
        if (QFileInfo::exists(to))
            continue;
        QDir().mkpath(QFileInfo(to).absolutePath());
        if (!QFile::copy(from, to)) {
            ok = false;
            if (error)
                *error = QStringLiteral("Can't copy %1 into the program folder.").arg(relative);
            continue;
        }
        // Installed resources may be read-only; the user's copies must not be.
        QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
    }
    return ok;
}
