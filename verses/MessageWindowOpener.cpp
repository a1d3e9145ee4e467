/*
 * Gets the message window from the form registry, then either brings it to the front or runs its
 * Display step without calling show() on it.
 */
#include "verses/MessageWindowOpener.h"

#include "core/FormRegistry.h"
#include "verses/frmMessage.h"

namespace {
frmMessage* Window(QWidget* owner) {
    frmMessage* w = LoadFormAs<frmMessage>(QStringLiteral("frmMessage"));
    // The present flags are passed on because setParent without them would make the window a child
    // widget inside owner. setParent also hides it, so show() has to follow.
    if (w && owner && w->parentWidget() != owner)
        w->setParent(owner, w->windowFlags());
    return w;
}
} // namespace

void MessageWindowOpener::Show(QWidget* owner) {
    frmMessage* w = Window(owner);
    if (!w)
        return;
    w->show();
    w->raise();
    w->activateWindow();
}

void MessageWindowOpener::Display(const QString& durationText, const QString& message) {
    frmMessage* w = Window(nullptr);
    if (!w)
        return;
    w->SetMessageText(message);
    w->SetDurationText(durationText);
    w->cmdDisplay_Click();
}

void MessageWindowOpener::Unload() {
    UnloadForm(QStringLiteral("frmMessage"));
}
