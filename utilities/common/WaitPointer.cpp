/*
 * Pushes a wait cursor onto Qt's override stack and pops it once, however often Restore() runs.
 */
#include "utilities/common/WaitPointer.h"

#include <QCursor>
#include <QGuiApplication>

WaitPointer::WaitPointer() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_on = true;
    }
}

void WaitPointer::Restore() {
    if (m_on)
        QGuiApplication::restoreOverrideCursor();
    // Cleared so that the destructor, after an explicit Restore(), does not pop another owner's
    // cursor.
    m_on = false;
}
