#include "editor/ListEscape.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

ListEscape::ListEscape(QComboBox* box) : QObject(box), m_box(box) {}

void ListEscape::Guard(QComboBox* box) {
    auto* guard = new ListEscape(box);
    box->installEventFilter(guard);
    if (box->lineEdit())
        box->lineEdit()->installEventFilter(guard);
    // Installed after the box's own watcher of its list, so it is asked
    // first.
    box->view()->installEventFilter(guard);
    // The frame around the list, which the key reaches when the list's
    // window takes it itself.
    if (QWidget* frame = box->view()->parentWidget())
        frame->installEventFilter(guard);
}

bool ListEscape::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier ||
        !m_box->view()->isVisible())
        return QObject::eventFilter(watched, event);
    // Claimed: no shortcut takes the key, which then comes as a key press.
    if (type == QEvent::ShortcutOverride) {
        key->accept();
        return true;
    }
    m_box->hidePopup();
    return true;
}
