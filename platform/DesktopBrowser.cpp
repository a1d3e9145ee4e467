#include "platform/DesktopBrowser.h"

#include "platform/Launcher.h"
#include "platform/Pacer.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QThreadPool>
#include <chrono>
#include <future>
#include <limits>
#include <memory>
#include <mutex>

namespace {
constexpr int kQueryMs = 5000;

std::mutex asking;
// Valid once asked this run, of that launcher (the program has one; a test
// may put another in its place).
std::shared_future<bool> answer;
const Launcher* askedOf = nullptr;
} // namespace

void DesktopBrowser::AskInBackground(Launcher& launcher) {
    const std::lock_guard<std::mutex> hold(asking);
    if (answer.valid() && askedOf == &launcher)
        return;
    askedOf = &launcher;
    auto promise = std::make_shared<std::promise<bool>>();
    answer = promise->get_future().share();
    // The global pool waits for its work at the program's end.
    QThreadPool::globalInstance()->start(
        [promise, &launcher] { promise->set_value(Ask(launcher)); });
}

void DesktopBrowser::Forget() {
    const std::lock_guard<std::mutex> hold(asking);
    answer = {};
    askedOf = nullptr;
}

bool DesktopBrowser::HasWindow(Launcher& launcher) {
    std::shared_future<bool> known;
    {
        const std::lock_guard<std::mutex> hold(asking);
        if (answer.valid() && askedOf == &launcher)
            known = answer;
    }
    if (!known.valid()) {
        // Nothing asked yet: asked here, in this thread, so that no thread
        // of the program's is left asking when it ends (the application's
        // end waits for its pool's work). The lock is not held meanwhile:
        // the asking runs the program's events.
        const bool window = Ask(launcher);
        std::promise<bool> now;
        now.set_value(window);
        const std::lock_guard<std::mutex> hold(asking);
        askedOf = &launcher;
        answer = now.get_future().share();
        known = answer;
    }
    const auto ready = [&known] {
        return known.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    // The asking ends by itself: each of its questions has its limit.
    if (QCoreApplication::instance())
        Services::pacer().WaitUntil(ready, std::numeric_limits<int>::max());
    return known.get();
}

bool DesktopBrowser::Ask(Launcher& launcher) {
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
