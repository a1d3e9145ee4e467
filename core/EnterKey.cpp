/*
 * Recognises a press of either Enter key and turns it into a click when the watched object is a
 * push button.
 */
#include "core/EnterKey.h"

#include <QKeyEvent>
#include <QPushButton>

bool IsEnterPress(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    // The cast holds only because the type was tested above.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool EnterClicksButton(QObject* watched, const QEvent* event) {
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || !IsEnterPress(event))
        return false;
    // A disabled button ignores click(), yet the key still counts as taken.
    button->click();
    return true;
}
