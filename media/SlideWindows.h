#pragma once

#include "core/PresentationLink.h"

class MediaConsoleLink;

// The slide windows as the rest of the program reaches them: the slide
// window, the presentation options window and the wait window are registered
// with the program's windows, and the console and the queue list editor get
// the import, the choice and the closer through this link, which the program
// makes once; the windows that bring the projector window onto the
// operator's monitor end the slide show through it.
class SlideWindows : public PresentationLink {
public:
    // console: what the slide windows tell and ask of the live console (the
    // program's relay, which answers as without a console while none exists).
    explicit SlideWindows(MediaConsoleLink& console) : m_console(console) {}

    // Registers the windows, at start-up.
    void Register();

    void ImportPowerPointShow(const QString& path, QWidget* owner) override;
    Choice AskPresentationChoice(const QString& fileName, const QString& buttonCaption,
                                 QWidget* owner) override;
    bool ClosePowerPointWindows() override;
    void FinishSlideShow() override;

private:
    MediaConsoleLink& m_console;
};
