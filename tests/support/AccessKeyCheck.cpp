/*
 * Finds captions that lack an access key or share one, and types keys to see whether they reach a
 * control. AccessKey reads the letter from a caption, and the list functions build on it,
 * returning one line per finding and an empty list when there is none. Menus are walked
 * recursively through their actions, while the other controls are found as children of the window.
 * KeysReach sends real key events and waits for their effect, with AccessKeyReaches as its form
 * for Alt and a letter.
 */
#include "tests/support/AccessKeyCheck.h"

#include "tests/support/Waits.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace {

// The letter after a single "&", upper-cased; none for a caption without one.
QChar AccessKey(const QString& caption) {
    // Stops one short of the end, so a lone "&" in last place gives no key. In "Save && &Exit" the
    // pair is skipped and the result is E.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toUpper();
        ++i; // "&&" is a plain ampersand
    }
    return {};
}

// Has a new map for each menu, because a letter must be unique within one menu but may return in
// its submenu.
void CheckEntries(const QString& where, const QList<QAction*>& actions, QStringList* out) {
    QMap<QChar, QStringList> captions;
    for (QAction* action : actions) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QChar key = AccessKey(action->text());
        if (!key.isNull())
            captions[key] << action->text();
        if (QMenu* sub = action->menu())
            CheckEntries(sub->title(), sub->actions(), out);
    }
    for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
        // "&Save" and "&Search" both file under S and give one line. The arg call with three texts
        // replaces the markers in one go, so a percent sign in a caption is not taken for a
        // marker.
        if (it->size() > 1)
            out->append(QStringLiteral("%1: %2 in %3")
                            .arg(where, QString(it.key()), it->join(QStringLiteral(", "))));
    }
}

// A hidden title is skipped together with the submenus below it.
void CheckTitles(const QList<QAction*>& actions, QStringList* out) {
    for (QAction* action : actions) {
        QMenu* sub = action->menu();
        if (!sub || !action->isVisible())
            continue;
        if (AccessKey(sub->title()).isNull())
            out->append(QStringLiteral("no access key in %1").arg(sub->title()));
        CheckTitles(sub->actions(), out);
    }
}

} // namespace

QStringList MenusWithoutAccessKeys(QWidget* window) {
    QStringList unkeyed;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        CheckTitles(bar->actions(), &unkeyed);
    return unkeyed;
}

// A submenu counts twice: its own caption is checked as an entry here, then its entries by the
// recursion.
QStringList EntriesWithoutAccessKeys(QMenu* menu) {
    QStringList unkeyed;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        if (AccessKey(action->text()).isNull())
            unkeyed << action->text();
        if (QMenu* sub = action->menu())
            unkeyed << EntriesWithoutAccessKeys(sub);
    }
    return unkeyed;
}

// Qt's key codes for A to Z equal the capital letters' character codes, hence toUpper: 's' becomes
// 0x53, which is Qt::Key_S.
bool AccessKeyReaches(QWidget* window, QChar letter, QWidget* control) {
    return KeysReach(window, QKeySequence(Qt::AltModifier | Qt::Key(letter.toUpper().unicode())),
                     control);
}

bool KeysReach(QWidget* window, const QKeySequence& keys, QWidget* control) {
    // A click may close the window and take the control with it.
    const QPointer<QWidget> target = control;
    // Null for a control that is no button; the focus then decides instead of a click.
    auto* button = qobject_cast<QAbstractButton*>(control);
    bool clicked = false;
    // Connected before the keys are sent, as the click may come while they are delivered.
    const QMetaObject::Connection watch =
        button ? QObject::connect(button, &QAbstractButton::clicked, [&clicked] { clicked = true; })
               : QMetaObject::Connection();
    // The focus may lie in another window or nowhere; the keys then go to the window itself.
    QWidget* focus = QApplication::focusWidget();
    QTest::keySequence(focus && focus->window() == window ? focus : window, keys);
    // Runs the event loop until the condition holds or the time is up. A control deleted meanwhile
    // turns target null and counts as not reached, while a click already noted stays valid.
    const bool reached = QTest::qWaitFor(
        [&] { return button ? clicked : target && target->hasFocus(); }, EventTimeoutMs);
    // The lambda writes to the local variable clicked, so it must be cut off before this function
    // returns.
    QObject::disconnect(watch);
    return reached;
}

QStringList SharedAccessKeys(QWidget* window) {
    QStringList shared;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        CheckEntries(window->objectName() + QStringLiteral(" menu bar"), bar->actions(), &shared);
    return shared;
}

// Uses one map for the whole window, unlike CheckEntries with its map per menu. isVisibleTo asks
// whether a control would show once the window does, so the window need not be on screen.
QStringList SharedControlAccessKeys(QWidget* window) {
    // One Alt press reaches every control of the window and the titles of
    // its menu bar alike.
    QMap<QChar, QStringList> captions;
    const auto take = [&captions](const QString& caption) {
        const QChar key = AccessKey(caption);
        if (!key.isNull())
            captions[key] << caption;
    };
    // A control inside a hidden panel gives no key: Qt acts only on shown
    // controls' keys.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window))
            take(button->text());
    // Without a buddy a label's key has nothing to lead to, so it cannot clash.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window) && label->buddy())
            take(label->text());
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        if (box->isVisibleTo(window))
            take(box->title());
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* action : bar->actions())
            if (action->isVisible() && !action->isSeparator())
                take(action->text());
    QStringList shared;
    for (auto it = captions.cbegin(); it != captions.cend(); ++it)
        if (it->size() > 1)
            shared << QStringLiteral("%1: %2 in %3")
                          .arg(window->objectName(), QString(it.key()),
                               it->join(QStringLiteral(", ")));
    return shared;
}
