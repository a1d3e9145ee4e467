#include "media/SlideImport.h"

#include "core/FormRegistry.h"
#include "core/MediaConsoleLink.h"
#include "core/PathsAndLines.h"
#include "media/SlideExport.h"
#include "media/SlidePointers.h"
#include "media/frmPPT.h"
#include "platform/LongLines.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"

void SlideImport::ImportPowerPointShow(const QString& path, QWidget* owner,
                                       const MediaConsoleLink* console) {
    SlidePointers::ImportHourglass(owner, console && console->SlideshowMode());
    const auto end = [owner] { SlidePointers::AllNormal(owner); };

    if (auto* old = dynamic_cast<frmPPT*>(FindForm(QStringLiteral("frmPPT")))) {
        if (Services::prompter().MsgBox(
                QStringLiteral("There already is a PowerPoint presentation imported. Would you "
                               "like to clear it? Select 'Yes' to clear the existing PowerPoint "
                               "presentation and import the new one, or 'No' to cancel."),
                vbYesNo, QStringLiteral("Clear existing presentation?")) != vbYes) {
            end();
            return;
        }
        old->setWindowState(Qt::WindowMaximized);
        old->cmdDone_Click();
    }

    auto* window = LoadFormAs<frmPPT>(QStringLiteral("frmPPT"));
    if (!window) {
        end();
        return;
    }
    int count = SlideExport::PPTSlideshow2jpegs(path, clsOptions::Instance().Misc.SlideResolution);
    if (count < 1 || !window->Steps().LoadSlides(count)) {
        window->Unload();
        end();
        return;
    }
    window->setWindowTitle(
        OneLine(QStringLiteral("PowerPoint slides from: ") + FileNameOfPath(path)));
    window->Steps().FrameVisible = false;
    window->ShowGrid();
    if (owner && window->parentWidget() != owner)
        window->setParent(owner, window->windowFlags());
    window->showMaximized();
    // The operator's keys go to the new window, its first slide's thumbnail
    // focused: the first keypad 2 (a character typed on that thumbnail) puts
    // slide one up.
    window->activateWindow();
    window->FocusThumbnail(0);
    end();
}
