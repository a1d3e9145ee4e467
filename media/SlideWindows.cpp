/*
 * Connects the rest of the program to the slide windows by registering them under their names and
 * passing each request on to the import, the options window, the closer or the open slide window.
 * Register has to run first, since the windows are later loaded and found by those names. The only
 * state is the console link, handed to the import and to each new frmPPT.
 */
#include "media/SlideWindows.h"

#include "core/FormRegistry.h"
#include "media/OtherWindows.h"
#include "media/SlideImport.h"
#include "media/SlideShowCloser.h"
#include "media/frmPPT.h"
#include "media/frmPPTOptions.h"
#include "media/frmPrompt.h"
#include "platform/Services.h"

void SlideWindows::Register() {
    // The maker keeps this object's pointer, so the object must outlive any later loading of
    // frmPPT.
    RegisterForm(QStringLiteral("frmPPT"), [this] { return new frmPPT(&m_console); });
    RegisterForm(QStringLiteral("frmPPTOptions"), [] { return new frmPPTOptions; });
    RegisterForm(QStringLiteral("frmPrompt"), [] { return new frmPrompt; });
}

void SlideWindows::ImportPowerPointShow(const QString& path, QWidget* owner) {
    SlideImport::ImportPowerPointShow(path, owner, &m_console);
}

PresentationLink::Choice SlideWindows::AskPresentationChoice(const QString& fileName,
                                                             const QString& buttonCaption,
                                                             QWidget* owner) {
    auto* window = LoadFormAs<frmPPTOptions>(QStringLiteral("frmPPTOptions"));
    if (!window)
        return Choice::Cancelled;
    // The flags are passed along because setParent without them would turn the window into a child
    // widget inside its owner.
    if (owner && window->parentWidget() != owner)
        window->setParent(owner, window->windowFlags());
    window->Options().FileName = fileName;
    window->Init(buttonCaption);
    window->exec();
    // A reference into the window, so the choice is worked out before Unload.
    const PresentationOptions& options = window->Options();
    Choice choice = Choice::Cancelled;
    if (!options.Cancelled) {
        using Option = PresentationOptions::Option;
        // Any option other than Import and ProjDisplay ends as PrimaryDisplay.
        choice = options.Selected == Option::Import        ? Choice::Import
                 : options.Selected == Option::ProjDisplay ? Choice::ProjectorDisplay
                                                           : Choice::PrimaryDisplay;
    }
    window->Unload();
    return choice;
}

bool SlideWindows::ClosePowerPointWindows() {
    return SlideShowCloser(OtherWindows::Desktop(), Services::pacer()).ClosePowerPointWindows();
}

// Looks for an open window without loading one; with none there, nothing happens.
void SlideWindows::FinishSlideShow() {
    // The slide window is this folder's own, and loaded only while a show
    // has slides.
    if (auto* slides = dynamic_cast<frmPPT*>(FindForm(QStringLiteral("frmPPT"))))
        slides->cmdDone_Click();
}
