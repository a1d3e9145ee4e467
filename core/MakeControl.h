#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;

// Controls built at run time, where a window (or a part of one) is no Designer
// form: the operator shells, rows of boxes made in a loop, the small shared
// windows. A control gets its name, by which the scaling, the colouring and
// the tests find it, and its place on its parent in pixels.
template <class T> T* MakeControl(QWidget* parent, const char* name, const QRect& geometry) {
    auto* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// A named menu entry at the end of the menu; a checkable one shows a tick.
QAction* AddMenuEntry(QMenu* menu, const char* name, const QString& caption,
                      bool checkable = false);

// Gives a control its designed font size where that has a fraction of a
// point (a Designer form holds whole points only).
void SetFractionalPointSize(QWidget* control, double points);

// A fixed dialog frame: a title bar with a close box (or none), a size the
// user cannot change, and no minimise or maximise box asked of the window
// manager. (Openbox keeps a minimise button on every dialog whatever the
// window asks.)
void SetFixedDialogFrame(QWidget* window, bool closeBox = true);

// A label beside a check box that stands for its caption: a click on the words
// ticks or unticks the box, as a click on a check box's own caption does.
void LetLabelTickItsBox(QLabel* label, QAbstractButton* box);
