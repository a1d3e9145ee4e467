/*
 * Finds the video panel by name in the form registry at each call and keeps no pointer, so a panel
 * closed in between is noticed. Load, Show and OpenMovie create it when needed. The other calls
 * leave an unloaded panel alone and answer false where they return something.
 */
#include "media/VideoWindowOpener.h"

#include "core/FormRegistry.h"
#include "media/frmVideo.h"

#include <QScreen>

namespace {
const QString Name = QStringLiteral("frmVideo");

frmVideo* Loaded() {
    return qobject_cast<frmVideo*>(FindForm(Name));
}
frmVideo* Window() {
    return LoadFormAs<frmVideo>(Name);
}
} // namespace

void VideoWindowOpener::Load() {
    Window();
}

bool VideoWindowOpener::IsLoaded() const {
    return Loaded() != nullptr;
}

bool VideoWindowOpener::IsVisible() const {
    const frmVideo* w = Loaded();
    return w && w->isVisible();
}

void VideoWindowOpener::Show(QWidget* owner) {
    frmVideo* w = Window();
    if (!w)
        return;
    // Passing the flags keeps the window type, which setParent would otherwise reset. Reparenting
    // also hides the widget, so the test below shows and centres it again.
    if (owner && w->parentWidget() != owner)
        w->setParent(owner, w->windowFlags());
    if (!w->isVisible()) {
        // Centred on the screen when first shown.
        w->show();
        // On a 1920 by 1080 area at the origin, a 400 by 300 panel goes to (959, 539) - (199, 149)
        // = (760, 390).
        if (const QScreen* screen = w->screen())
            w->move(screen->availableGeometry().center() - w->rect().center());
    }
    w->raise();
}

std::optional<VideoWindowLink::OpenError> VideoWindowOpener::OpenMovie(const QString& path,
                                                                       LateError late) {
    frmVideo* w = Window();
    if (!w)
        return OpenError{0, QStringLiteral("The video window could not be loaded.")};
    VideoControl::LateError lateError;
    // An empty late stays empty instead of being wrapped in a callable that looks set.
    if (late)
        lateError = [late = std::move(late)](const VideoControl::Error& error) {
            late(OpenError{error.Number, error.Description});
        };
    const auto error = w->OpenMovie(path, std::move(lateError));
    // No error can also mean the clip is still loading.
    if (!error)
        return std::nullopt;
    return OpenError{error->Number, error->Description};
}

void VideoWindowOpener::SetFocus() {
    if (frmVideo* w = Loaded())
        w->FocusPanel();
}

bool VideoWindowOpener::Playing() const {
    const frmVideo* w = Loaded();
    return w && w->Steps().playing;
}

void VideoWindowOpener::Command1() {
    if (frmVideo* w = Loaded())
        w->Command1_Click();
}

void VideoWindowOpener::Command4() {
    if (frmVideo* w = Loaded())
        w->Command4_Click();
}

void VideoWindowOpener::Unload() {
    if (frmVideo* w = Loaded())
        w->Unload();
}
