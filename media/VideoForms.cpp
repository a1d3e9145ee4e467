/*
 * Gives the form registry one factory per media window.
 */
#include "media/VideoForms.h"

#include "core/FormRegistry.h"
#include "media/frmFlashWindow.h"
#include "media/frmVideo.h"

void RegisterVideoForms(MediaConsoleLink& console, const MacroPlayState& playing) {
    // The lambda holds references, so console and playing must outlive the registration.
    RegisterForm(QStringLiteral("frmVideo"),
                 [&console, &playing] { return new frmVideo(console, playing); });
    RegisterForm(QStringLiteral("frmFlashWindow"),
                 [&console] { return new frmFlashWindow(console); });
}
