#include "tests/support/TabReach.h"

#include <QApplication>
#include <QRadioButton>
#include <QSet>
#include <QWidget>

namespace {

bool TakesTab(QWidget* control, QWidget* window) {
    // A control that hands its focus on (the line edit of a spin box) is
    // reached through the one it hands it to.
    return control->window() == window && control->isVisibleTo(window) && control->isEnabled() &&
           (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy();
}

// Tab stops once in a group of radio buttons, on the one chosen, and the
// arrows move among them: the group is reached as a whole.
QWidget* Stop(QWidget* control) {
    auto* option = qobject_cast<QRadioButton*>(control);
    return option && option->autoExclusive() ? control->parentWidget() : control;
}

} // namespace

QStringList ControlsTabSkips(QWidget* window) {
    QList<QWidget*> wanted;
    for (QWidget* control : window->findChildren<QWidget*>())
        if (TakesTab(control, window))
            wanted << control;
    QSet<QWidget*> reached;
    // Twice round, so that a start anywhere in the chain goes all of it.
    for (qsizetype i = 0; i < 2 * wanted.size() + 2; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != window)
            break;
        reached.insert(Stop(focus));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QStringList skipped;
    for (QWidget* control : wanted)
        if (!reached.contains(Stop(control)))
            skipped << QStringLiteral("%1: Tab never reaches %2")
                           .arg(window->objectName(), control->objectName());
    return skipped;
}
