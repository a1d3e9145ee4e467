#pragma once

#include <QStringList>
#include <QTest>

class QWidget;

// The access keys a window gives twice where one press of Alt and the letter
// must choose one thing: two titles of its menu bar, or two visible entries
// of one menu (submenus included). One line per clash naming the menu, the
// letter and the captions. Alt with a shared letter only cycles between them.
QStringList SharedAccessKeys(QWidget* window);

#define VERIFY_ACCESS_KEYS_UNIQUE(window)                                                          \
    do {                                                                                           \
        const QStringList shared_ = SharedAccessKeys(window);                                      \
        QVERIFY2(shared_.isEmpty(), qPrintable(shared_.join(QStringLiteral("; "))));               \
    } while (false)

// The access keys a window's own controls give twice: its buttons, check
// boxes, labels that lead to a control, group box titles and menu bar titles,
// which one press of Alt and the letter all reach.
QStringList SharedControlAccessKeys(QWidget* window);

#define VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(window)                                                  \
    do {                                                                                           \
        const QStringList shared_ = SharedControlAccessKeys(window);                               \
        QVERIFY2(shared_.isEmpty(), qPrintable(shared_.join(QStringLiteral("; "))));               \
    } while (false)
