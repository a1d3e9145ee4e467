#include "core/QueuedFileLaunch.h"

#include "core/LaunchWatch.h"
#include "core/PathsAndLines.h"
#include "platform/Launcher.h"
#include "platform/Prompter.h"
#include "platform/RegularFileReader.h"
#include "platform/Services.h"

#include <QFileInfo>

namespace {
bool IsDesktopEntry(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0;
}
} // namespace

QueuedFileLaunch::Kind QueuedFileLaunch::KindOf(const QString& path) {
    const QFileInfo info(path);
    if (IsDesktopEntry(path))
        return Kind::Program;
    if (!info.isFile())
        return Kind::Document;
    if (info.isExecutable())
        return Kind::Program;
    if (RegularFileReader::Head(path, 2) == "#!")
        return Kind::Program;
    return Kind::Document;
}

QString QueuedFileLaunch::ConfirmText(const QString& path, Origin origin) {
    if (origin == Origin::Dropped)
        return QStringLiteral("The dropped file ") + path +
               QStringLiteral(" is a program or script and would run on this computer.\r\n"
                              "Start it only if you trust where it came from. Start it?");
    return QStringLiteral("The queue list item ") + path +
           QStringLiteral(" is a program or script and would run on this computer.\r\n"
                          "Start it only if you trust where the queue list came from. Start it?");
}

void QueuedFileLaunch::ReportLaunchFailure(const QString& path) {
    Services::prompter().MsgBox(QStringLiteral("An error occurred trying to launch ") +
                                    FileNameOfPath(path) + QStringLiteral(" ."),
                                vbExclamation, QStringLiteral("Error!"));
}

bool QueuedFileLaunch::MayStart(const QString& path, Origin origin) {
    return KindOf(path) != Kind::Program ||
           Services::prompter().MsgBox(ConfirmText(path, origin),
                                       vbYesNo | vbExclamation | vbDefaultButton2,
                                       ConfirmTitle()) == vbYes;
}

bool QueuedFileLaunch::MayStartPresentation(const QString& path, const QString& verb) {
    return verb.compare(QLatin1String("Show"), Qt::CaseInsensitive) == 0 || MayStart(path);
}

QueuedFileLaunch::Result QueuedFileLaunch::Open(const QString& path, Origin origin) {
    if (!MayStart(path, origin))
        return Result::Declined;
    if (!Start(Services::launcher(), path)) {
        ReportLaunchFailure(path);
        return Result::Failed;
    }
    return Result::Started;
}

std::shared_ptr<LaunchWatch> QueuedFileLaunch::Start(Launcher& launcher, const QString& path) {
    if (KindOf(path) == Kind::Document)
        return LaunchWatch::OpenFile(launcher, path);
    const QFileInfo file(path);
    // The desktop's opener hands a program to no program (a script at best
    // to a text editor), and opens a desktop entry as a text file or not at
    // all.
    if (!IsDesktopEntry(path))
        return LaunchWatch::StartProgram(launcher, path, file.absoluteFilePath(), {},
                                         file.absolutePath());
    if (!file.isFile())
        return nullptr;
    // By its absolute path: a name beginning with "-" is no option.
    return LaunchWatch::StartProgram(launcher, path, QStringLiteral("gio"),
                                     {QStringLiteral("launch"), file.absoluteFilePath()},
                                     file.absolutePath());
}

std::shared_ptr<LaunchWatch>
QueuedFileLaunch::StartPresentation(Launcher& launcher, const QString& path, const QString& verb) {
    if (verb.compare(QLatin1String("Show"), Qt::CaseInsensitive) != 0)
        return Start(launcher, path);
    const QFileInfo deck(path);
    if (!deck.isFile())
        return nullptr;
    // The deck by its absolute path: a name beginning with "-" is no option.
    return LaunchWatch::StartProgram(launcher, path, QStringLiteral("soffice"),
                                     {QStringLiteral("--show"), deck.absoluteFilePath()},
                                     deck.absolutePath());
}

QueuedFileLaunch::Result QueuedFileLaunch::OpenPresentation(const QString& path,
                                                            const QString& verb) {
    if (verb.compare(QLatin1String("Show"), Qt::CaseInsensitive) != 0)
        return Open(path);
    if (!StartPresentation(Services::launcher(), path, verb)) {
        ReportLaunchFailure(path);
        return Result::Failed;
    }
    return Result::Started;
}
