/*
 * Blanks the projector, takes the words off while leaving the backdrop, repaints what was showing
 * after a freeze, and steps a projector through unfreeze and freeze. Both clearing methods prepare
 * the new screen in one of two places: the scene's own picture for a fly-out that runs stepwise,
 * otherwise the scene's buffer. DoEntranceTransition is called once that screen is complete. The
 * mini view may be absent; when present it is painted directly, without a transition.
 */
#include "projector/ProjectorClearing.h"

#include "platform/Pacer.h"
#include "platform/Services.h"
#include "projector/ColorNumber.h"
#include "projector/FittedPicture.h"
#include "projector/ImageSurface.h"
#include "projector/MiniViewSketch.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorConsole.h"
#include "projector/ProjectorScene.h"
#include "projector/ProjectorSerialControl.h"
#include "projector/ScreenBackdrop.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/Transition.h"
#include "settings/clsOptions.h"

#include <QPainter>

namespace {
void PaintStretched(QImage& target, const QImage& picture) {
    // QPainter cannot paint on a null image, so a missing target or picture leaves everything as
    // it was.
    if (target.isNull() || picture.isNull())
        return;
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The proportions are not kept: an 800x600 picture on a 1920x1080 target fills all of it.
    painter.drawImage(QRectF(0, 0, target.width(), target.height()), picture);
}
} // namespace

void ProjectorClearing::Clear(bool SkipTransition) {
    ProjectorScene& scene = m_engine.Scene();
    if (PreviewBox* mini = m_engine.MiniView()) {
        // Black whatever the box's back colour is; the back colour stays.
        mini->Image().fill(Qt::black);
        scene.MiniViewChanged();
    }

    // The short way paints the scene's picture at once and leaves the buffer and the transition
    // settings alone.
    if (SkipTransition) {
        scene.Picture().fill(Qt::black);
        scene.Changed();
        return;
    }
    const Transition clearAll(m_settings.Misc.TransitionClearAll);
    const TransitionPart entrance = clearAll.Entrance();
    if (entrance.Type() == TransitionEffect::FlyOut && m_engine.TransitionsRunStepwise()) {
        // This has to come before the fill, which overwrites the picture being cleared away.
        scene.CoverWithItsPicture();
        scene.Picture().fill(Qt::black);
        scene.Changed();
        // An empty exit: a mirrored exit is the current transition's.
        m_engine.DoEntranceTransition(entrance, true, TransitionPart());
    } else {
        scene.SizeBufferToPicture();
        scene.Buffer().Image().fill(Qt::black);
        m_engine.DoEntranceTransition(entrance, false, clearAll.Exit());
    }
}

// The words vanish because the whole backdrop is painted afresh without them; no text is erased as
// such.
void ProjectorClearing::ClearWords() {
    ProjectorScene& scene = m_engine.Scene();
    const Transition clearWords(m_settings.Misc.TransitionClearWords);
    const TransitionPart entrance = clearWords.Entrance();
    const bool flyOut = entrance.Type() == TransitionEffect::FlyOut;
    const bool onWindow = flyOut && m_engine.TransitionsRunStepwise();
    if (onWindow)
        scene.CoverWithItsPicture();
    else
        scene.SizeBufferToPicture();
    // Bound after the branch above, so the buffer has already been sized when it is painted. Being
    // a reference, it makes the painting below land in the scene's own image.
    QImage& target = onWindow ? scene.Picture() : scene.Buffer().Image();

    // The song look, or the verse look while a passage shows; the frame is
    // the song look's in both.
    const ProjectorLook song = m_settings.Look;
    const bool verses = m_engine.ShowingBibleVerse();
    ScreenBackdrop backdrop = ScreenBackdrop::OfLook(song);
    qint32 backColor = song.DefaultBackColor;
    if (verses) {
        // A passage replaces both the backdrop and the back colour, so the steps below need no
        // second look except for a plain colour.
        const VerseLook verse = m_engine.CurrentVerseLook();
        backdrop = verse;
        backColor = verse.BackgroundColor;
    }

    PreviewBox* mini = m_engine.MiniView();
    const PictureBox& background = scene.Background();
    // The order of choice is picture, plain colour, gradient. A look that asks for a picture while
    // the scene holds none falls through to its gradient type.
    if (backdrop.ShowsBackgroundPicture() && !background.IsEmpty()) {
        if (mini)
            mini->PaintPicture(background.Image(), 0, 0, mini->Width(), mini->Height());
        PaintStretched(target, background.Image());
    } else if (backdrop.GradientType == QStringLiteral("None")) {
        if (verses) {
            // The colours the boxes already have.
            if (mini)
                mini->Cls();
            // The colour is read from whichever surface is being painted, and unlike the song
            // branch nothing is stored.
            target.fill(onWindow ? scene.GroundColor() : scene.Buffer().BackColor());
        } else {
            // The song's colour is also set on the surface and the scene, not just painted.
            const QColor color = ColorFromNumber(backColor);
            if (mini)
                mini->SetBackColor(color);
            if (onWindow)
                scene.SetGroundColor(color);
            else
                scene.Buffer().SetBackColor(color);
            target.fill(color);
            scene.SetNewBackColor(backColor);
        }
    } else {
        if (mini)
            m_engine.PictureBoxGradient(mini->Image(), backdrop.GradientType,
                                        backdrop.GradientColor, backColor);
        // ProjectorGradient is given no target image, so it serves only when the scene's own
        // picture is being painted; the buffer is passed explicitly.
        if (onWindow)
            m_engine.ProjectorGradient(backdrop.GradientType, backdrop.GradientColor);
        else
            m_engine.PictureBoxGradient(target, backdrop.GradientType, backdrop.GradientColor,
                                        backColor);
    }

    // The frame comes after the backdrop, which would otherwise cover it. The mini view's frame is
    // a fixed 3 wide, the projector's takes the engine's width.
    if (song.UseFrame) {
        if (mini)
            MiniViewSketch::DrawFrame(*mini, song.FrameColor, 3);
        ImageSurface surface(target);
        m_engine.DrawFrame(song.FrameColor, m_engine.FrameWidth(), surface);
    }
    if (mini)
        scene.MiniViewChanged();

    m_engine.DoEntranceTransition(entrance, flyOut, clearWords.Exit());
}

void ProjectorClearing::PutBackAfterFreeze() {
    ProjectorScene& scene = m_engine.Scene();
    ProjectorConsole& console = m_engine.Console();
    // The text is displayed again only when nothing else has taken its place; after a clear with
    // no logo, slide or image showing, nothing is repainted.
    if (!m_engine.Cleared() && !m_engine.ShowingCross() && !m_engine.ShowingImage() &&
        !m_engine.ShowingSlide())
        m_engine.DisplayPiece(m_engine.ShowingSongInfo(), false);
    if (m_engine.ShowingCross())
        console.ShowLogo();
    if (m_engine.ShowingSlide()) {
        const PictureBox& slide = scene.Slide();
        // An empty slide ends the whole method, so the image step below is not reached either.
        if (slide.IsEmpty())
            return;
        if (PreviewBox* mini = m_engine.MiniView()) {
            mini->PaintPicture(slide.Image(), 0, 0, mini->Width(), mini->Height());
            scene.MiniViewChanged();
        }
        PaintStretched(scene.Picture(), slide.Image());
        scene.Changed();
    }
    if (m_engine.ShowingImage()) {
        // The ground and the picture are blackened before the image is painted, so nothing of the
        // earlier screen is left under it.
        scene.SetGroundColor(Qt::black);
        scene.Picture().fill(Qt::black);
        scene.SetNewBackColor(0);
        PaintPictureOnObject(console.ShowingImageFileName(), scene, true,
                             ColorFromNumber(m_settings.Misc.ShowImageBackgroundColor));
    }
}

void ProjectorClearing::FlashFreeze(ProjectorSerialControl* serial) {
    // Keys and clicks wait while the projector takes its picture, so the
    // operator cannot move on half way through.
    Pacer& pacer = Services::pacer();
    // The window must be visible before the projector is released, since it is what the projector
    // is to capture. Without a serial control the window is still shown and hidden with the same
    // pauses.
    m_engine.Window().show();
    m_engine.SetPointer();
    // Pending events run here so that the window can be painted before unfreeze is pressed.
    pacer.DoEvents(true);
    if (serial)
        serial->PressUnfreeze();
    pacer.DoEvents(true);
    // The pause gives the projector time to pick up the live picture before it is frozen again.
    pacer.Sleep(100, true);
    if (serial)
        serial->PressFreeze();
    pacer.DoEvents(true);
    pacer.Sleep(75, true);
    // Hidden only after the freeze and its pause, or the frozen picture could miss the window.
    m_engine.Window().hide();
}
