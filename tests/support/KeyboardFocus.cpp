#include "tests/support/KeyboardFocus.h"

#include "tests/support/Waits.h"
#include "tests/support/XvfbServer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QWidget>

bool TakeKeyboard(const XvfbServer& server, QWidget* w) {
    QElapsedTimer clock;
    clock.start();
    while (!w->isActiveWindow() && clock.elapsed() < EventTimeoutMs) {
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w, 2000))
            QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("windowactivate"), QString::number(w->winId())});
    }
    return w->isActiveWindow() &&
           QTest::qWaitFor(
               [&server, w] {
                   return server
                              .Run(QStringLiteral("xdotool"),
                                   {QStringLiteral("getwindowfocus"), QStringLiteral("-f")})
                              .trimmed() == QString::number(w->winId());
               },
               EventTimeoutMs);
}
