#pragma once

#include "core/FormScaling.h"
#include "core/OperatorWindow.h"

#include <QMainWindow>

class QAction;
class QLabel;

// The frame of a main operator window (song editor, queue list editor, live
// console) while its own work is still to come: the window's name, caption,
// scaling and the controls other windows reach, plus a plain note that the
// window is not built yet. Closing it only hides it and says so (Closed), so
// that the program brings the navigation window back.
class OperatorShell : public QMainWindow, public OperatorWindow {
    Q_OBJECT
public:
    OperatorShell(const QString& name, const QString& caption, const QString& what,
                  QSize designSize);

    QLabel* lblNotBuilt;
    // The design layout, recorded at start-up, from which resizes rescale the
    // controls.
    ControlLayout Layout;

signals:
    void Closed();

protected:
    // Finishes the load once the subclass made its controls: scales to the
    // screen and takes the reference size.
    void FinishLoad();
    QAction* AddMenuEntry(QMenu* menu, const char* name, const QString& caption,
                          bool checkable = false);
    template <class T> T* AddControl(const char* name, const QRect& g);
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

template <class T> T* OperatorShell::AddControl(const char* name, const QRect& g) {
    auto* w = new T(centralWidget());
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(g);
    return w;
}
