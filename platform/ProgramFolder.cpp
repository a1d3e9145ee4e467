#include "platform/ProgramFolder.h"

#include "platform/RegularFileReader.h"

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

QString ProgramFolder::SeedDir() {
    const QString env = qEnvironmentVariable("CANTICORAMA_RESOURCES");
    if (!env.isEmpty())
        return QDir::cleanPath(env + QStringLiteral("/seed"));
    return SeedDirBeside(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                      : QDir::currentPath());
}

QString ProgramFolder::SeedDirBeside(const QString& binDir) {
    // The build gives the installed data folder's path relative to the
    // installed bin/, so that the installed tree can be moved as a whole.
    const QString installed =
        QDir::cleanPath(binDir + QLatin1Char('/') + QStringLiteral(CANTICORAMA_DATA_FROM_BIN));
    if (QFileInfo(installed).isDir())
        return installed;
    const QString built = QDir::cleanPath(binDir + QStringLiteral("/../resources/seed"));
    return QFileInfo(built).isDir() ? built : installed;
}

bool ProgramFolder::Seed(QString* error) {
    const QString target = Path();
    const QString source = SeedDir();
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
        // Whatever stands under the name (a link to nothing too) is the
        // user's.
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
            continue;
        QDir().mkpath(QFileInfo(to).absolutePath());
        // Written whole or not at all, with the usual permissions: installed
        // resources may be read-only; the user's copies must not be.
        RegularFileReader reader(from);
        QString writeError;
        if (!reader.Open(RegularFileReader::AnySize) || !reader.CopyTo(to, &writeError)) {
            ok = false;
            if (error)
                *error = QStringLiteral("Can't copy %1 into the program folder.").arg(relative);
            continue;
        }
    }
    return ok;
}
