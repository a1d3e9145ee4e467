#include "core/MakeControl.h"

#include <QAction>
#include <QMenu>

QAction* AddMenuEntry(QMenu* menu, const char* name, const QString& caption, bool checkable) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    return action;
}

void SetFractionalPointSize(QWidget* control, double points) {
    QFont f = control->font();
    f.setPointSizeF(points);
    control->setFont(f);
}
