#pragma once

#include <QKeySequence>
#include <QStringList>
#include <QTest>

class QMenu;
class QWidget;

// The visible titles of a window's menus, menu bar and submenus alike, that
// have no access key, one line each: the keyboard opens such a submenu only
// by walking to it with the arrows.
QStringList MenusWithoutAccessKeys(QWidget* window);

#define VERIFY_MENUS_HAVE_ACCESS_KEYS(window)                                                      \
    do {                                                                                           \
        const QStringList unkeyed_ = MenusWithoutAccessKeys(window);                               \
        QVERIFY2(unkeyed_.isEmpty(), qPrintable(unkeyed_.join(QStringLiteral("; "))));             \
    } while (false)

// The visible entries of a menu (its submenus' entries too) that have no
// access key, one caption a line: once the menu is open, the keyboard
// reaches such an entry only by the arrows.
QStringList EntriesWithoutAccessKeys(QMenu* menu);

// Alt and the letter typed where the window's focus is, as a user types them:
// true once a button among the controls was clicked, or another control (an
// input that a label leads to) has the focus.
bool AccessKeyReaches(QWidget* window, QChar letter, QWidget* control);

// The same for any keys (a shortcut, Escape) typed where the window's focus
// is: true once the button was clicked or the control has the focus.
bool KeysReach(QWidget* window, const QKeySequence& keys, QWidget* control);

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
// which one press of Alt and the letter all reach; those of a hidden panel
// reach nothing.
QStringList SharedControlAccessKeys(QWidget* window);

#define VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(window)                                                  \
    do {                                                                                           \
        const QStringList shared_ = SharedControlAccessKeys(window);                               \
        QVERIFY2(shared_.isEmpty(), qPrintable(shared_.join(QStringLiteral("; "))));               \
    } while (false)
