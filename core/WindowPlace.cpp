#include "core/WindowPlace.h"

#include "core/FormRegistry.h"
#include "core/OperatorWindow.h"

#include <QWidget>

WindowPlace::WindowPlace(qint16& state, qint32& width, qint32& height, qint32& left, qint32& top)
    : m_state(state), m_width(width), m_height(height), m_left(left), m_top(top) {}

void WindowPlace::Save(const QWidget* form) const {
    const int state = FormWindowState(form);
    if (state == 0) {
        const FormGeometry g = SavedFormGeometry(form);
        m_height = g.height;
        m_width = g.width;
        m_top = g.top;
        m_left = g.left;
    }
    if (state != 1)
        m_state = qint16(state);
}

void WindowPlace::Restore(QWidget* form) const {
    if (m_state == 0)
        if (auto* window = dynamic_cast<OperatorWindow*>(form))
            window->EnableResize();
    ApplySavedGeometry(form, m_state, m_width, m_height, m_left, m_top);
}
