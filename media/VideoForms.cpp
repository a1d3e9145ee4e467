#include "media/VideoForms.h"

#include "core/FormRegistry.h"
#include "media/frmFlashWindow.h"
#include "media/frmVideo.h"

void RegisterVideoForms() {
    RegisterForm(QStringLiteral("frmVideo"), [] { return new frmVideo; });
    RegisterForm(QStringLiteral("frmFlashWindow"), [] { return new frmFlashWindow; });
}
