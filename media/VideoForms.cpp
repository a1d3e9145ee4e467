#include "media/VideoForms.h"

#include "core/FormRegistry.h"
#include "media/FlashWindowOpener.h"
#include "media/VideoWindowOpener.h"
#include "media/frmFlashWindow.h"
#include "media/frmVideo.h"

void RegisterVideoForms(MediaConsoleLink& console) {
    RegisterForm(QStringLiteral("frmVideo"), [&console] { return new frmVideo(console); });
    RegisterForm(QStringLiteral("frmFlashWindow"),
                 [&console] { return new frmFlashWindow(console); });
    static VideoWindowOpener video;
    VideoWindowLink::Install(&video);
    static FlashWindowOpener flash;
    FlashWindowLink::Install(&flash);
}
