#include "projector/SetupPreview.h"

#include "projector/ColorNumber.h"
#include "projector/PendingComposition.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorConsole.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/ProjectorLook.h"
#include "settings/clsOptions.h"

#include <QFileInfo>

bool SetupPreview::Refresh(const ProjectorLook& edited, bool Frame, qint32 FrameColor) {
    ProjectorLook look = edited;
    // The title and author frame style is the engine's own, set by the
    // setups window's frame check boxes.
    look.ProjectorTitleAuthorFrame = m_engine.TitleAuthorFrameStyle();

    // A named picture that is not there leaves the picture already held; one
    // that is there but unreadable ends the preview before anything changes.
    const QString picture = look.ProjectorBackgroundImageFileName;
    if (!picture.isEmpty() && QFileInfo(picture).isFile()) {
        if (!m_engine.LoadPicture(picture))
            return false;
    }

    m_engine.DisplayPiece(m_engine.ShowingSongInfo(), false, look, QString());

    ProjectorConsole& console = m_engine.Console();
    PreviewBox* mini = console.MiniView();
    if (!m_engine.Cleared() && mini) {
        if (Frame)
            PendingComposition::DrawFrame(FrameColor, 3, *mini);
        // The saved look, but the edited alignment and text colour.
        MiniViewSketch::Look sketch = m_engine.SketchLook(*mini);
        sketch.HorizCentering = look.ProjectorHorizCentering;
        mini->SetForeColor(ColorFromNumber(look.DefaultForeColor));
        m_engine.DrawPreviewText(*mini, QString(), sketch);
        console.MiniViewChanged();
    }

    if (console.RS232FreezeTicked())
        m_engine.FlashFreeze();
    return true;
}
