#include "media/SlideShowCloser.h"

#include "core/FormRegistry.h"
#include "media/OtherWindows.h"
#include "media/frmPrompt.h"
#include "platform/Pacer.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

SlideShowCloser::SlideShowCloser(OtherWindows& windows, Pacer& pacer)
    : m_windows(windows), m_pacer(pacer) {}

quint32 SlideShowCloser::FindWindowByTitlePrefix(const QString& title) {
    return m_windows.FindTitlePrefix(title);
}

void SlideShowCloser::CloseWindowAndWait(quint32 window) {
    m_windows.RequestClose(window);
    m_pacer.Sleep(CloseWaitMs);
}

bool SlideShowCloser::ClosePowerPointWindows() {
    m_checks = 0;
    const QString show = SlideShowTitle();
    if (const quint32 found = FindWindowByTitlePrefix(show)) {
        auto* prompt = LoadFormAs<frmPrompt>(QStringLiteral("frmPrompt"));
        if (!prompt)
            prompt = new frmPrompt;
        prompt->SetPrompt(QStringLiteral("Attempting to close PowerPoint window. Please wait..."));
        prompt->show();
        prompt->repaint();
        // Only the first one found is asked; others of its kind are waited
        // for.
        CloseWindowAndWait(found);
        while (FindWindowByTitlePrefix(show) && m_checks < MaxChecks) {
            m_pacer.Sleep(CheckMs);
            ++m_checks;
        }
        prompt->Unload();
    }
    if (m_windows.FindTitleSuffix(MainWindowTitleEnd())) {
        Services::prompter().MsgBox(
            QStringLiteral("You must Close all open PowerPoint windows before launching another "
                           "one."),
            vbInformation, QStringLiteral("PowerPoint already running!"));
        return true;
    }
    return false;
}
