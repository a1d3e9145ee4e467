#include "media/VideoForms.h"

#include "core/FormRegistry.h"
#include "media/frmFlashWindow.h"
#include "media/frmVideo.h"

void RegisterVideoForms(MediaConsoleLink& console) {
    RegisterForm(QStringLiteral("frmVideo"), [&console] { return new frmVideo(console); });
    RegisterForm(QStringLiteral("frmFlashWindow"),
                 [&console] { return new frmFlashWindow(console); });
}
