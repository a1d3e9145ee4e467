#include "media/SlidePointers.h"

#include "core/FormRegistry.h"

#include <QWidget>

namespace {
QWidget* Console() {
    return FindForm(QStringLiteral("frmDisplayManager"));
}
QWidget* QueueEditor() {
    return FindForm(QStringLiteral("frmQue"));
}
QWidget* ShowingSlideshowWindow() {
    QWidget* w = FindForm(QStringLiteral("frmMouseOnly"));
    return w && w->isVisible() ? w : nullptr;
}
void Hourglass(QWidget* w) {
    if (!w)
        return;
    w->setCursor(Qt::WaitCursor);
    w->repaint();
}
void Normal(QWidget* w) {
    if (w)
        w->unsetCursor();
}
} // namespace

QWidget* SlidePointers::ProgressOwner() {
    if (QWidget* slideshow = ShowingSlideshowWindow())
        return slideshow;
    if (QWidget* queue = QueueEditor(); queue && queue->isVisible())
        return queue;
    return Console();
}

void SlidePointers::ImportHourglass(QWidget* owner, bool slideshowMode) {
    if (slideshowMode) {
        Hourglass(ShowingSlideshowWindow());
        return;
    }
    Hourglass(owner);
}

void SlidePointers::WorkHourglass() {
    if (QWidget* slideshow = ShowingSlideshowWindow()) {
        Hourglass(slideshow);
        return;
    }
    Hourglass(Console());
    Hourglass(QueueEditor());
}

void SlidePointers::AllNormal(QWidget* owner) {
    Normal(Console());
    Normal(QueueEditor());
    Normal(FindForm(QStringLiteral("frmMouseOnly")));
    Normal(owner);
}
