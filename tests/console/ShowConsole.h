#pragma once

#include "platform/X11WindowList.h"
#include "tests/support/Waits.h"

#include <QTest>
#include <QWidget>

// A stand-in for the console on the left-hand monitor of the X tests, shown
// and made the active window.
inline void ShowConsole(QWidget& console) {
    console.setWindowTitle(QStringLiteral("Console"));
    console.setGeometry(100, 100, 600, 400);
    console.show();
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    console.activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(X11WindowList::ActiveWindow(), quint32(console.winId()),
                              EventTimeoutMs);
}
