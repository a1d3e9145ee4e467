#include "core/QueuedFileLaunch.h"

#include "core/PathsAndLines.h"
#include "platform/Launcher.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QFile>
#include <QFileInfo>

QueuedFileLaunch::Kind QueuedFileLaunch::KindOf(const QString& path) {
    const QFileInfo info(path);
    if (info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
        return Kind::Program;
    if (!info.isFile())
        return Kind::Document;
    if (info.isExecutable())
        return Kind::Program;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.read(2) == "#!")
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

QueuedFileLaunch::Result QueuedFileLaunch::Open(const QString& path, Origin origin) {
    Launcher& launcher = Services::launcher();
    bool started = false;
    if (KindOf(path) == Kind::Program) {
        if (Services::prompter().MsgBox(ConfirmText(path, origin),
                                        vbYesNo | vbExclamation | vbDefaultButton2,
                                        ConfirmTitle()) != vbYes)
            return Result::Declined;
        // A desktop entry is started by the desktop; anything else runs
        // itself, in its own folder, without arguments.
        if (QFileInfo(path).suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
            started = launcher.OpenFile(path);
        else
            started = launcher.StartProgram(path, {}, QFileInfo(path).absolutePath());
    } else {
        started = launcher.OpenFile(path);
    }
    if (!started) {
        ReportLaunchFailure(path);
        return Result::Failed;
    }
    return Result::Started;
}

bool QueuedFileLaunch::StartPresentation(Launcher& launcher, const QString& path,
                                         const QString& verb) {
    if (verb.compare(QLatin1String("Show"), Qt::CaseInsensitive) != 0)
        return launcher.OpenFile(path);
    const QFileInfo deck(path);
    if (!deck.isFile())
        return false;
    // The deck by its absolute path: a name beginning with "-" is no option.
    return launcher.StartProgram(QStringLiteral("soffice"),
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
