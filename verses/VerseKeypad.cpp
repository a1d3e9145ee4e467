#include "verses/VerseKeypad.h"

#include "core/VerseConsole.h"
#include "live/OperatorKeys.h"
#include "projector/ConsoleHotKeys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace {
// A one-line entry (a book, chapter or verse list, the search words, a
// number of lines) or a part of one: the keyboard is there only by the
// operator's own click or Tab, and its digits pick a number on purpose.
bool OneLineEntry(const QWidget* widget, const QWidget* window) {
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget())
        if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
            qobject_cast<const QAbstractSpinBox*>(w))
            return true;
    return false;
}
} // namespace

VerseKeypad::VerseKeypad(QWidget& window, VerseConsole& console, std::function<bool()> passes)
    : QObject(&window), m_console(console), m_passes(std::move(passes)) {
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>())
        if (!OneLineEntry(child, &window))
            child->installEventFilter(this);
}

bool VerseKeypad::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!m_passes() ||
        OperatorKeys::For(OperatorKeys::Context::VerseWindow, key->keyCombination()).Does !=
            OperatorKeys::Command::ToConsole)
        return QObject::eventFilter(watched, event);
    // Without the console in view the key is dropped, never typed.
    if (m_console.ConsoleVisible()) {
        const ConsoleHotKeys::Key code = ConsoleHotKeys::FromQt(key->key(), key->modifiers());
        int keyCode = code.KeyCode;
        m_console.Form_KeyDown(keyCode, code.Shift);
    }
    return true;
}
