/*
 * Shows, places and unloads the projector control window, which it finds by its registered name,
 * converting between twips and pixels, and passes the freeze and unfreeze presses on to the
 * presser.
 */
#include "setups/ProjectorControlOpener.h"

#include "core/FormRegistry.h"
#include "core/FormScaling.h"

#include <QWidget>

namespace {
const QString ControlFormName = QStringLiteral("frmProjectorControl");
} // namespace

bool ProjectorControlOpener::Open(QWidget* owner, qint32 left, qint32 top) {
    QWidget* window = LoadForm(ControlFormName);
    if (!window)
        return false;
    // Changing the parent hides a widget and resets its position, so the move and show have to
    // follow. Passing the current flags keeps it a separate window instead of a child drawn inside
    // the owner.
    if (owner && window->parentWidget() != owner)
        window->setParent(owner, window->windowFlags());
    window->move(int(left / TwipsPerPixel), int(top / TwipsPerPixel));
    window->show();
    return true;
}

void ProjectorControlOpener::Close(qint32& left, qint32& top) {
    // The position is read before the unload; without a window, left and top keep the caller's
    // values.
    if (const QWidget* window = FindForm(ControlFormName)) {
        left = qint32(window->x() * TwipsPerPixel);
        top = qint32(window->y() * TwipsPerPixel);
    }
    UnloadForm(ControlFormName);
}

void ProjectorControlOpener::PressFreeze() {
    m_presser.PressFreeze();
}

void ProjectorControlOpener::PressUnfreeze() {
    m_presser.PressUnfreeze();
}
