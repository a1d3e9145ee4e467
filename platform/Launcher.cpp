#include "platform/Launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// How long an opener may take to say that it found nothing to open with. One
// still running by then has started a browser (xdg-open waits for some
// browsers to end).
constexpr int kOpenerVerdictMs = 1500;

} // namespace

bool Launcher::OpenUrl(const QUrl& url) {
    if (!url.isValid())
        return false;
    // Qt hands the address to xdg-open without waiting for it, so a desktop
    // without a browser would go unnoticed: xdg-open says so only by its exit
    // code.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (process->waitForFinished(kOpenerVerdictMs)) {
        const bool opened =
            process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return opened;
    }
    // Left to end with the browser it started.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
}

bool Launcher::OpenFile(const QString& path) {
    if (!QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool Launcher::StartProgram(const QString& program, const QStringList& arguments,
                            const QString& workingFolder) {
    return QProcess::startDetached(program, arguments, workingFolder);
}

bool Launcher::ProgramAvailable(const QString& program) {
    if (program.contains(QLatin1Char('/')))
        return QFileInfo(program).isExecutable();
    return !QStandardPaths::findExecutable(program).isEmpty();
}
