/*
 * Notes the addresses in order and answers from its two flags; it starts no program and ignores
 * the failure callback.
 */
#include "tests/support/BrowserLauncher.h"

bool BrowserLauncher::OpenUrl(const QUrl& url, std::function<void()>) {
    opened << url;
    return works;
}

std::optional<QByteArray> BrowserLauncher::RunForOutput(const QString&, const QStringList&, int) {
    return std::nullopt;
}

bool BrowserLauncher::ProgramAvailable(const QString& program) {
    return program == QLatin1String("x-www-browser") && browserWindow;
}
