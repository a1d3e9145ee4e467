#pragma once

#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QString>
#include <QTest>

// The main() of a test on a desktop of two monitors under a window manager:
// the desktop starts before the application connects to it. Where it cannot
// start, server stays null and error says why, for the test to skip on.
template <class Test>
int RunOnTwoMonitorDesktop(int argc, char** argv, XvfbServer*& server, QString* error) {
    XvfbServer x;
    WindowManager wm;
    if (StartTwoMonitorDesktop(x, wm, error))
        server = &x;
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
