#pragma once

#include <QtGlobal>

class QWidget;

// Where the operator left a window, as five settings keep it: the state (0
// normal, 1 minimised, 2 maximised) and the width, height, left and top of
// the window's inside in twips (see SavedFormGeometry). The settings belong
// to their owner; a place only refers to them, and writing them to their file
// stays the owner's step.
class WindowPlace {
public:
    WindowPlace(qint16& state, qint32& width, qint32& height, qint32& left, qint32& top);

    // Records where the window is. Only a normal window gives its size and
    // position, so a maximised one comes back to its last normal place when
    // it is restored to normal; a minimised one keeps the state recorded
    // before, so that no window ever opens minimised.
    void Save(const QWidget* form) const;
    // Gives the window the recorded state and, when that is normal, the
    // recorded size and position. An operator window brought back normal
    // rescales its controls on every resize from then on.
    void Restore(QWidget* form) const;

private:
    qint16& m_state;
    qint32& m_width;
    qint32& m_height;
    qint32& m_left;
    qint32& m_top;
};
