#include "platform/X11ScreenSaver.h"

#include <QGuiApplication>
#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>
#include <X11/extensions/scrnsaver.h>

namespace {

enum class X11Hold { Nothing, Suspended, DpmsOff };

X11Hold& CurrentX11Hold() {
    static X11Hold hold = X11Hold::Nothing;
    return hold;
}

// The program's own connection: a suspend lasts as long as the connection
// that asked for it.
Display* X11ScreenSaverDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

} // namespace

bool X11ScreenSaver::Suspend() {
    if (CurrentX11Hold() != X11Hold::Nothing)
        return true;
    Display* display = X11ScreenSaverDisplay();
    if (!display)
        return false;
    int event = 0, error = 0, major = 0, minor = 0;
    if (XScreenSaverQueryExtension(display, &event, &error) &&
        XScreenSaverQueryVersion(display, &major, &minor) &&
        (major > 1 || (major == 1 && minor >= 1))) {
        XScreenSaverSuspend(display, True);
        XFlush(display);
        CurrentX11Hold() = X11Hold::Suspended;
        return true;
    }
    CARD16 level = 0;
    BOOL enabled = False;
    if (DPMSQueryExtension(display, &event, &error) && DPMSCapable(display) &&
        DPMSInfo(display, &level, &enabled)) {
        if (enabled) {
            DPMSDisable(display);
            XFlush(display);
            CurrentX11Hold() = X11Hold::DpmsOff;
        }
        return true;
    }
    return false;
}

void X11ScreenSaver::Resume() {
    const X11Hold hold = CurrentX11Hold();
    CurrentX11Hold() = X11Hold::Nothing;
    Display* display = X11ScreenSaverDisplay();
    if (!display)
        return;
    if (hold == X11Hold::Suspended)
        XScreenSaverSuspend(display, False);
    else if (hold == X11Hold::DpmsOff)
        DPMSEnable(display);
    XFlush(display);
}
