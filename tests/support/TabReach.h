#pragma once

#include <QStringList>
#include <QTest>

class QWidget;

// The controls of an active window that Tab never reaches: each visible,
// enabled control that takes the focus by Tab, named, that a round of Tab
// presses from the control with the focus skips, or that keeps Tab for itself
// (a text box that types it), which stops the round there. A group of radio
// buttons is one stop.
QStringList ControlsTabSkips(QWidget* window);

#define VERIFY_TAB_REACHES_EVERY_CONTROL(window)                                                   \
    do {                                                                                           \
        const QStringList skipped_ = ControlsTabSkips(window);                                     \
        QVERIFY2(skipped_.isEmpty(), qPrintable(skipped_.join(QStringLiteral("; "))));             \
    } while (false)
