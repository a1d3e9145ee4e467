#include "projector/SetupPreview.h"

#include "projector/ColorNumber.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorConsole.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/ProjectorLook.h"
#include "settings/clsOptions.h"

#include <QFileInfo>
#include <QScopeGuard>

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

    {
        // The engine composes in the edited look for this one drawing; the
        // settings themselves are never written.
        m_engine.m_previewLook = std::make_unique<ProjectorLook>(look);
        const auto done = qScopeGuard([this] { m_engine.m_previewLook.reset(); });
        m_engine.DisplayPiece(m_engine.ShowingSongInfo(), false);
    }

    ProjectorConsole& console = m_engine.Console();
    PreviewBox* mini = console.MiniView();
    if (!m_engine.Cleared() && mini) {
        if (Frame)
            MiniViewSketch::DrawFrame(*mini, FrameColor, 3);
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
