#pragma once

#include <QStringList>
#include <QTest>

class QWidget;

// The captions of a window a user would see cut at the fonts installed: every
// label, push button, check box, option button and group box title of the
// window (hidden ones too: the program shows them later) and every entry of
// its menu bar and menus whose text does not fit its control. One line per
// offender naming the control, its text and the room it needs and has. A
// window whose "Arial" does not resolve to Arial or Liberation Sans is an
// offender as a whole: its captions were designed for those metrics.
QStringList CutCaptions(QWidget* window);

// Fails the running test, listing the offenders, when a caption of the window
// does not fit.
#define VERIFY_CAPTIONS_FIT(window)                                                                \
    do {                                                                                           \
        const QStringList cut_ = CutCaptions(window);                                              \
        QVERIFY2(cut_.isEmpty(), qPrintable(cut_.join(QStringLiteral("; "))));                     \
    } while (false)
