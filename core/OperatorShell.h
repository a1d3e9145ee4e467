#pragma once

#include "core/FormScaling.h"
#include "core/MakeControl.h"
#include "core/OperatorWindow.h"

#include <QMainWindow>

class QLabel;

// The frame of a main operator window (song editor, queue list editor, live
// console) while its own work is still to come: the window's name, caption,
// scaling and the controls other windows reach, plus a plain note that the
// window is not built yet. Closing it only hides it and says so (Closed), so
// that the program brings the navigation window back. Subclasses build their
// controls on centralWidget() with MakeControl and their menus with
// AddMenuEntry.
class OperatorShell : public QMainWindow, public OperatorWindow {
    Q_OBJECT
public:
    OperatorShell(const QString& name, const QString& caption, const QString& what,
                  QSize designSize);

signals:
    void Closed();

protected:
    // Finishes the load once the subclass made its controls: scales to the
    // screen and takes the reference size.
    void FinishLoad();
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* lblNotBuilt;
    // The design layout, recorded at start-up, from which resizes rescale the
    // controls.
    ControlLayout Layout;
};
