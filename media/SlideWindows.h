#pragma once

#include "core/PresentationLink.h"

// The slide windows as the rest of the program reaches them: the slide
// window, the presentation options window and the wait window are registered
// with the program's windows, and the console and the queue list editor get
// the import, the choice and the closer through PresentationLink.
class SlideWindows : public PresentationLink {
public:
    // Registers the windows and installs the link, once, at start-up.
    static void Register();

    void ImportPowerPointShow(const QString& path, QWidget* owner) override;
    Choice AskPresentationChoice(const QString& fileName, const QString& buttonCaption,
                                 QWidget* owner) override;
    bool ClosePowerPointWindows() override;
};
