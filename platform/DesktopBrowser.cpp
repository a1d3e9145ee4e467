#include "platform/DesktopBrowser.h"

#include "platform/Launcher.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringList>

namespace {
constexpr int kQueryMs = 5000;
}

bool DesktopBrowser::HasWindow(Launcher& launcher) {
    for (const char* type : {"text/html", "x-scheme-handler/http"}) {
        const auto handler = launcher.RunForOutput(
            QStringLiteral("xdg-mime"),
            {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(type)},
            kQueryMs);
        if (!handler)
            continue;
        // xdg-mime may list several entries; the first is the one it opens.
        const QString first =
            QString::fromUtf8(*handler).split(QLatin1Char(';'), Qt::SkipEmptyParts).value(0);
        if (EntryHasWindow(first.trimmed()))
            return true;
    }
    return launcher.ProgramAvailable(QStringLiteral("x-www-browser"));
}

bool DesktopBrowser::EntryHasWindow(const QString& desktopFileName) {
    if (!desktopFileName.endsWith(QLatin1String(".desktop")) ||
        desktopFileName.contains(QLatin1Char('/')))
        return false;
    const QString path =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopFileName);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool inEntry = false;
    bool runs = false;
    bool terminal = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Exec"))
            runs = !value.isEmpty();
        else if (key == QLatin1String("Terminal"))
            terminal = value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    return runs && !terminal;
}
