/*
 * Passes each request for the Flash window on to the registered form, which is looked up by name
 * on every call, so no pointer is kept between calls. Load, SetGeometry, Show, SetLoop and
 * SetMovie may load the form; IsLoaded, SetPlaying and Unload only look for it and do nothing to a
 * window that isn't there.
 */
#include "media/FlashWindowOpener.h"

#include "core/FormRegistry.h"
#include "media/frmFlashWindow.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

namespace {
const QString Name = QStringLiteral("frmFlashWindow");

frmFlashWindow* Loaded() {
    return qobject_cast<frmFlashWindow*>(FindForm(Name));
}
frmFlashWindow* Window() {
    return LoadFormAs<frmFlashWindow>(Name);
}
} // namespace

void FlashWindowOpener::Load() {
    Window();
}

bool FlashWindowOpener::IsLoaded() const {
    return Loaded() != nullptr;
}

void FlashWindowOpener::SetGeometry(const QRect& rect) {
    if (frmFlashWindow* w = Window())
        w->setGeometry(rect);
}

void FlashWindowOpener::Show(QWidget* owner) {
    frmFlashWindow* w = Window();
    if (!w)
        return;
    // Changing a widget's parent hides it and can move it, so the geometry is saved and put back.
    // The flags are passed because setParent without them would turn the window into a child
    // inside its owner.
    if (owner && w->parentWidget() != owner) {
        const QRect where = w->geometry();
        w->setParent(owner, w->windowFlags());
        w->setGeometry(where);
    }
    w->ShowWhenDrawn();
}

void FlashWindowOpener::SetLoop(bool loop) {
    if (frmFlashWindow* w = Window())
        w->ShockwaveFlash1->SetLoop(loop);
}

QString FlashWindowOpener::SetMovie(const QString& path) {
    frmFlashWindow* w = Window();
    if (!w)
        return QStringLiteral("The Shockwave/Flash window could not be loaded.");
    const QString refused = w->ShockwaveFlash1->SetMovie(path);
    if (refused.isEmpty())
        return refused;
    // The window goes before the message box waits for its answer; w isn't used after this.
    w->Unload();
    Services::prompter().MsgBox(refused, vbInformation, QStringLiteral("Shockwave/Flash"));
    return refused;
}

void FlashWindowOpener::SetPlaying(bool playing) {
    if (frmFlashWindow* w = Loaded())
        w->ShockwaveFlash1->SetPlaying(playing);
}

void FlashWindowOpener::Unload() {
    if (frmFlashWindow* w = Loaded())
        w->Unload();
}
