#include "core/MakeControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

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

namespace {

class LabelClickTicks : public QObject {
public:
    LabelClickTicks(QLabel* label, QAbstractButton* box) : QObject(label), m_box(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::MouseButtonPress;
        if (!press && event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !m_box->isEnabled())
            return false;
        // Taking the press keeps the release here (a label passes presses on
        // to its parent, which would then get the release).
        if (press)
            return true;
        if (static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint())) {
            m_box->setFocus(Qt::MouseFocusReason);
            m_box->click();
        }
        return true;
    }

private:
    QAbstractButton* m_box;
};

} // namespace

void LetLabelTickItsBox(QLabel* label, QAbstractButton* box) {
    label->setBuddy(box);
    label->installEventFilter(new LabelClickTicks(label, box));
}

void SetFixedDialogFrame(QWidget* window, bool closeBox) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags);
}
