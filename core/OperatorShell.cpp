#include "core/OperatorShell.h"

#include "core/FormLook.h"

#include <QCloseEvent>
#include <QLabel>
#include <tuple>

OperatorShell::OperatorShell(const QString& name, const QString& caption, const QString& what,
                             QSize designSize) {
    setObjectName(name);
    SetFormBackdrop(this, FormBackdrop::Picture);
    setWindowTitle(caption);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("qt_central"));
    setCentralWidget(central);
    resize(designSize);
    lblNotBuilt =
        MakeControl<QLabel>(central, "lblNotBuilt", QRect(16, 16, designSize.width() - 32, 60));
    lblNotBuilt->setWordWrap(true);
    lblNotBuilt->setProperty("Tag", QStringLiteral("Left"));
    // Hidden marks of the content's right and bottom edges: the scaling to
    // the screen sizes the window from them.
    for (const auto& [name, tag, at] :
         {std::tuple{"shpRightEdge", "Right", QRect(designSize.width() - 17, 0, 1, 1)},
          std::tuple{"shpBottomEdge", "Bottom", QRect(0, designSize.height() - 17, 1, 1)}}) {
        auto* edge = MakeControl<QWidget>(central, name, at);
        edge->setProperty("Kind", QStringLiteral("Shape"));
        edge->setProperty("Tag", QString::fromLatin1(tag));
        edge->hide();
    }
    lblNotBuilt->setText(QStringLiteral("The %1 is not built yet in this version of Canticorama.\n"
                                        "Close this window to return to the navigation window.")
                             .arg(what));
}

void OperatorShell::FinishLoad() {
    ScaleFormToScreen(this);
    InitialWidth = InnerWidthTwips(this);
    InitialHeight = InnerHeightTwips(this);
}

void OperatorShell::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (ResizeEnable)
        ResizeControls(this, InitialHeight, InitialWidth, Layout);
}

void OperatorShell::closeEvent(QCloseEvent* event) {
    if (property("Unloading").toBool()) {
        event->accept();
        return;
    }
    // Closing only hides: the window lives for the whole run.
    event->ignore();
    hide();
    emit Closed();
}
