#pragma once

#include "platform/Launcher.h"

#include <QList>
#include <QUrl>

// The launcher of a test that opens web pages: it keeps the addresses it was
// asked to open and says it opened them unless told otherwise. The desktop
// has a browser that opens a window (Debian's x-www-browser) while
// browserWindow holds, and xdg-mime names none.
class BrowserLauncher : public Launcher {
public:
    bool OpenUrl(const QUrl& url, std::function<void()> failed = {}) override;
    std::optional<QByteArray> RunForOutput(const QString& program, const QStringList& arguments,
                                           int timeoutMs) override;
    bool ProgramAvailable(const QString& program) override;

    bool browserWindow = true;
    bool works = true;
    QList<QUrl> opened;
};
