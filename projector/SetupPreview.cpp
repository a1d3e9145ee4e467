#include "projector/SetupPreview.h"

#include "projector/ColorNumber.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorConsole.h"
#include "projector/clsProjector.h"
#include "settings/ProjectorLook.h"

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

    // The preview puts its screen up without a transition.
    m_engine.DisplayPiece(m_engine.ShowingSongInfo(), false, look, Transition());

    ProjectorConsole& console = m_engine.Console();
    PreviewBox* mini = m_engine.MiniView();
    if (!m_engine.Cleared() && mini) {
        if (Frame)
            MiniViewSketch::DrawFrame(*mini, FrameColor, 3);
        // The saved look, but the edited alignment and text colour.
        ScreenLook sketch = m_engine.SketchLook(*mini);
        sketch.HorizCentering = look.ProjectorHorizCentering;
        mini->SetForeColor(ColorFromNumber(look.DefaultForeColor));
        m_engine.DrawPreviewText(*mini, QString(), sketch);
        m_engine.Scene().MiniViewChanged();
    }

    if (console.RS232FreezeTicked())
        m_engine.FlashFreeze();
    return true;
}
