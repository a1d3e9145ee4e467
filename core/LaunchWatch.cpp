#include "core/LaunchWatch.h"

#include "core/PathsAndLines.h"
#include "platform/Clock.h"
#include "platform/HeldInput.h"
#include "platform/Launcher.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {
// The watches not closed yet (the opener's process holds each alive while it
// runs), to end what they started when this program ends through exit.
struct OpenWatchList {
    std::vector<std::weak_ptr<LaunchWatch>> Watches;
    ~OpenWatchList() {
        for (const std::weak_ptr<LaunchWatch>& weak : Watches)
            if (const std::shared_ptr<LaunchWatch> w = weak.lock())
                w->EndIfOpen();
    }
};

std::vector<std::weak_ptr<LaunchWatch>>& OpenWatches() {
    static OpenWatchList open;
    return open.Watches;
}
} // namespace

LaunchWatch::LaunchWatch(const QString& path, bool byOpener)
    : m_path(path), m_byOpener(byOpener), m_until(Services::clock().Milliseconds() + WatchMs) {}

ForegroundWindows& LaunchWatch::Desktop() {
    static ForegroundWindows desktop;
    return desktop;
}

std::function<void(int, const QString&)>
LaunchWatch::Watcher(const std::shared_ptr<LaunchWatch>& watch) {
    return [watch](int exitCode, const QString& errors) { watch->Ended(exitCode, errors); };
}

void LaunchWatch::LookWhenWatchEnds(const std::weak_ptr<LaunchWatch>& watch, int ms) {
    QTimer::singleShot(ms, [watch] {
        const std::shared_ptr<LaunchWatch> w = watch.lock();
        if (!w || w->m_until < 0)
            return;
        // Ending a hung opener tells the operator: a step of its own, which
        // waits for the answer to a box that is open.
        if (HeldInput::BoxWaits()) {
            LookWhenWatchEnds(watch, BoxLookMs);
            return;
        }
        w->EndIfHung(Desktop());
    });
}

std::shared_ptr<LaunchWatch> LaunchWatch::Begun(std::shared_ptr<LaunchWatch> watch) {
    if (!watch->m_stop)
        return nullptr;
    watch->m_launch.Group = watch->m_stop.Group();
    auto& open = OpenWatches();
    open.erase(std::remove_if(open.begin(), open.end(),
                              [](const std::weak_ptr<LaunchWatch>& w) { return w.expired(); }),
               open.end());
    open.push_back(watch);
    // Where the launch waits for the window itself (HoldOpen), it looks
    // when its wait is over.
    LookWhenWatchEnds(watch, WatchMs);
    return watch;
}

std::shared_ptr<LaunchWatch> LaunchWatch::OpenFile(Launcher& launcher, const QString& path,
                                                   ForegroundWindows& windows) {
    auto watch = std::make_shared<LaunchWatch>(path, true);
    watch->m_launch.Before = windows.Shown();
    watch->m_stop = launcher.OpenFileWatched(path, Watcher(watch));
    return Begun(std::move(watch));
}

std::shared_ptr<LaunchWatch> LaunchWatch::StartProgram(Launcher& launcher, const QString& path,
                                                       const QString& program,
                                                       const QStringList& arguments,
                                                       const QString& folder,
                                                       ForegroundWindows& windows) {
    auto watch = std::make_shared<LaunchWatch>(path, false);
    watch->m_launch.Before = windows.Shown();
    watch->m_stop = launcher.StartWatched(program, arguments, Watcher(watch), folder);
    return Begun(std::move(watch));
}

void LaunchWatch::HoldOpen() {
    m_until = -1;
}

void LaunchWatch::Ended(int exitCode, const QString& errors) {
    if (m_closed)
        return;
    if (m_until >= 0 && Services::clock().Milliseconds() >= m_until) {
        m_closed = true;
        return;
    }
    // A good end is an opener that handed the file on (to a program already
    // running, say): its window may still come.
    if (exitCode == 0) {
        m_handedOn = true;
        return;
    }
    m_closed = true;
    m_failed = true;
    // Before the message, which waits for the operator: an opener's fallback
    // (lynx with no terminal to show in) would otherwise run on until this
    // program ends.
    if (m_stop)
        m_stop();
    // The program's end is heard from its process, which speaks under an
    // open box ("Start a program?") and inside a wait: the message is a step
    // of its own, told once the box is answered and the wait is over.
    HeldInput::PostStep(
        QCoreApplication::instance(), [text = FailureText(m_path, exitCode, errors, m_byOpener)] {
            Services::prompter().MsgBox(text, vbExclamation, QStringLiteral("Error!"));
        });
}

bool LaunchWatch::EndIfHung(ForegroundWindows& windows) {
    if (m_closed || m_failed)
        return false;
    m_closed = true;
    // A program started for itself may well run without a window (a script
    // playing a sound); the desktop's opener that still runs has found
    // nothing that shows the file.
    if (!m_byOpener || m_handedOn || !ForegroundWindows::GroupRuns(m_launch.Group) ||
        !windows.CanMoveWindows() || windows.WindowOf(m_launch))
        return false;
    m_failed = true;
    m_stop();
    Services::prompter().MsgBox(HungText(m_path), vbExclamation, QStringLiteral("Error!"));
    return true;
}

void LaunchWatch::EndIfOpen() {
    if (m_closed)
        return;
    m_closed = true;
    m_stop();
}

void LaunchWatch::EndAllOpen() {
    for (const std::weak_ptr<LaunchWatch>& weak : OpenWatches())
        if (const std::shared_ptr<LaunchWatch> w = weak.lock())
            w->EndIfOpen();
    OpenWatches().clear();
}

QString LaunchWatch::HungText(const QString& path) {
    return QStringLiteral("An error occurred trying to launch ") + FileNameOfPath(path) +
           QStringLiteral(" .\r\nWhat was started to open it showed no window within %1 "
                          "seconds, so Canticorama ended it. This desktop may have no program "
                          "for this kind of file, or one that shows it only in a terminal.\r\n"
                          "Open the file from the file manager to see whether it opens on this "
                          "computer; if not, set up a program for this kind of file that works, "
                          "then launch it again.")
               .arg(WatchMs / 1000);
}

QString LaunchWatch::ErrorLine(const QString& errors, bool last) {
    // Lines of the tools a desktop script runs on its way, and of the shell
    // running it ("/usr/bin/xdg-open: 12: ..."): they name no reason a user
    // can act on.
    static const QRegularExpression stray(
        QStringLiteral("^(grep|sed|awk|cut|head|tail|cat|ls|which|find|tr|sort|xdg-mime|"
                       "/usr/bin/[^:]*|/bin/[^:]*|sh|bash|dash):"));
    QStringList lines =
        errors.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    if (last)
        std::reverse(lines.begin(), lines.end());
    for (const QString& line : lines) {
        QString said = line.trimmed();
        if (said.isEmpty() || stray.match(said).hasMatch())
            continue;
        if (said.size() > 160)
            said = said.left(157) + QStringLiteral("...");
        return said;
    }
    return {};
}

QString LaunchWatch::FailureText(const QString& path, int exitCode, const QString& errors,
                                 bool byOpener) {
    QString text = QStringLiteral("An error occurred trying to launch ") + FileNameOfPath(path) +
                   QStringLiteral(" .\r\n");
    const QString said = ErrorLine(errors);
    if (byOpener && exitCode == 3)
        text += QStringLiteral("No program on this desktop is set up to open this kind of file.");
    else if (!said.isEmpty())
        text += QStringLiteral("Its program ended with this error: ") + said;
    else if (exitCode < 0)
        text += QStringLiteral("Its program stopped unexpectedly.");
    else
        text += QStringLiteral("Its program ended with error code %1.").arg(exitCode);
    text += QStringLiteral("\r\nOpen the file from the file manager to see whether it opens on "
                           "this computer; if not, set up a program for this kind of file that "
                           "works, then launch it again.");
    return text;
}
