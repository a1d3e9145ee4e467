#pragma once

#include <QStringList>
#include <QTest>

class QWidget;

// The controls of a window that carry a what's-this number ("WhatsThisHelpID")
// but show no text for it in what's-this mode, one line each; a window none of
// whose controls carries a number is an offender as a whole.
QStringList ControlsWithoutWhatsThis(QWidget* window);

#define VERIFY_WHATS_THIS_TEXTS(window)                                                            \
    do {                                                                                           \
        const QStringList missing_ = ControlsWithoutWhatsThis(window);                             \
        QVERIFY2(missing_.isEmpty(), qPrintable(missing_.join(QStringLiteral("; "))));             \
    } while (false)
