/*
 * Puts up screens without text by preparing the new picture first and then handing the change to
 * the transitions. Normally the new picture is drawn in the scene's buffer and the entrance brings
 * it onto the window. A fly-out that runs step by step turns this round: the old screen is laid
 * over the window as an overlay, the new picture is drawn on the window beneath it, and the
 * entrance moves the overlay away. That is why the choice of target comes before any drawing.
 */
#include "projector/StillScreens.h"

#include "projector/ColorNumber.h"
#include "projector/Gradient.h"
#include "projector/ImageSurface.h"
#include "projector/MiniViewSketch.h"
#include "projector/PictureBox.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorScene.h"
#include "projector/ScreenBackdrop.h"
#include "projector/SongInfoDrawing.h"
#include "settings/ProjectorLook.h"

#include <QPainter>

StillScreens::Stage::Stage(ProjectorScene& scene, ProjectorTransitions& transitions,
                           const ProjectorTransitions::Gate& gate, PreviewBox* mini, bool stepwise,
                           qint16 frameWidth, QSize monitor)
    : Scene(scene), Transitions(transitions), Gate(gate), Mini(mini), Stepwise(stepwise),
      FrameWidth(frameWidth), Monitor(monitor) {}

// Returns false when Draw could not make the picture, and then no entrance runs. By that time an
// ordinary transition has already played its exit, while a fly-out has played none.
bool StillScreens::ShowStill(const Stage& stage, const Transition& transition,
                             const std::function<bool(QImage&)>& Draw,
                             const TransitionPart& MirroredExit) {
    const TransitionPart given = transition.Entrance();
    // Hand-edited strings may spell the fly-out in another case; the engine
    // itself takes only the exact word, so it is handed that.
    const bool flyOut = TransitionPart::WordOf(given.Text(), 1)
                            .compare(QLatin1String("FlyOut"), Qt::CaseInsensitive) == 0;
    const TransitionPart entrance =
        flyOut ? TransitionPart(TransitionEffect::FlyOut, given.Direction(), given.Speed()) : given;
    const bool onWindow = flyOut && stage.Stepwise;
    // A fly-out needs no exit of its own, since the old screen leaving is the whole effect.
    if (!flyOut)
        stage.Transitions.Exit(transition.Exit(), transition.ColorWord(), stage.Gate);
    // Either call must come before Draw: the first saves the old screen before it is painted over,
    // the second gives the buffer the picture's size.
    if (onWindow)
        stage.Scene.CoverWithItsPicture();
    else
        stage.Scene.SizeBufferToPicture();
    PictureBox& buffer = stage.Scene.Buffer();
    if (!Draw(onWindow ? stage.Scene.Picture() : buffer.Image())) {
        if (onWindow) {
            // The overlay holds the old screen: it goes back under.
            stage.Scene.Picture() = buffer.Image().copy();
            buffer.SetVisible(false);
            stage.Scene.Changed();
        }
        return false;
    }
    if (onWindow)
        stage.Scene.Changed();
    // A fly-out gets an empty part in place of the mirrored exit, as no exit was played that could
    // be mirrored.
    stage.Transitions.Entrance(entrance, flyOut, flyOut ? TransitionPart() : MirroredExit,
                               stage.Gate);
    return true;
}

void StillScreens::ClearAll(const Stage& stage, bool SkipTransition, const Transition& clearAll) {
    ProjectorScene& scene = stage.Scene;
    if (PreviewBox* mini = stage.Mini) {
        // Black whatever the box's back colour is; the back colour stays.
        mini->Image().fill(Qt::black);
        scene.MiniViewChanged();
    }

    // The black goes straight on the window's picture, and the return keeps any transition from
    // starting.
    if (SkipTransition) {
        scene.Picture().fill(Qt::black);
        scene.Changed();
        return;
    }
    const TransitionPart entrance = clearAll.Entrance();
    // Without stepwise transitions a fly-out takes the other branch, with the black in the buffer
    // and the fly-out flag false.
    if (entrance.Type() == TransitionEffect::FlyOut && stage.Stepwise) {
        scene.CoverWithItsPicture();
        scene.Picture().fill(Qt::black);
        scene.Changed();
        // An empty exit: a mirrored exit is the current transition's.
        stage.Transitions.Entrance(entrance, true, TransitionPart(), stage.Gate);
    } else {
        scene.SizeBufferToPicture();
        scene.Buffer().Image().fill(Qt::black);
        stage.Transitions.Entrance(entrance, false, clearAll.Exit(), stage.Gate);
    }
}

void StillScreens::ClearWords(const Stage& stage, const Transition& clearWords,
                              const ProjectorLook& song, const std::optional<VerseLook>& verse) {
    ProjectorScene& scene = stage.Scene;
    const TransitionPart entrance = clearWords.Entrance();
    const bool flyOut = entrance.Type() == TransitionEffect::FlyOut;
    const bool onWindow = flyOut && stage.Stepwise;
    if (onWindow)
        scene.CoverWithItsPicture();
    else
        scene.SizeBufferToPicture();
    // From here on the background and the frame are painted through this one reference, whether it
    // is the window's picture or the buffer.
    QImage& target = onWindow ? scene.Picture() : scene.Buffer().Image();

    // The song look, or the verse look while a passage shows; the frame is
    // the song look's in both.
    const bool verses = verse.has_value();
    // Starts from the song look and is replaced as a whole by the verse look, so the two are not
    // mixed; the background colour has to change along with it.
    ScreenBackdrop backdrop = ScreenBackdrop::OfLook(song);
    qint32 backColor = song.DefaultBackColor;
    if (verses) {
        backdrop = *verse;
        backColor = verse->BackgroundColor;
    }

    PreviewBox* mini = stage.Mini;
    const PictureBox& background = scene.Background();
    // A picture comes before a gradient. If the look asks for one but the background box is empty,
    // the gradient or plain colour below is used instead.
    if (backdrop.ShowsBackgroundPicture() && !background.IsEmpty()) {
        if (mini)
            mini->PaintPicture(background.Image(), 0, 0, mini->Width(), mini->Height());
        StretchOver(target, background.Image());
    } else if (backdrop.GradientType == QStringLiteral("None")) {
        if (verses) {
            // The colours the boxes already have.
            if (mini)
                mini->Cls();
            target.fill(onWindow ? scene.GroundColor() : scene.Buffer().BackColor());
        } else {
            // The colour is stored in the boxes as well as painted, because a later clear during a
            // passage fills with what they hold.
            const QColor color = ColorFromNumber(backColor);
            if (mini)
                mini->SetBackColor(color);
            if (onWindow)
                scene.SetGroundColor(color);
            else
                scene.Buffer().SetBackColor(color);
            target.fill(color);
            // Kept on the scene because a ramp painted on the window reads its end colour from
            // there.
            scene.SetNewBackColor(backColor);
        }
    } else {
        if (mini)
            PaintBoxGradient(mini->Image(), backdrop.GradientType, backdrop.GradientColor,
                             backColor);
        // The window ramp takes no back colour from here; the buffer and mini view ramps end in
        // the one chosen above.
        if (onWindow)
            GradientOnWindow(scene, backdrop.GradientType, backdrop.GradientColor, stage.Monitor);
        else
            PaintBoxGradient(target, backdrop.GradientType, backdrop.GradientColor, backColor);
    }

    // Drawn after the background, which would otherwise cover it.
    if (song.UseFrame) {
        if (mini)
            MiniViewSketch::DrawFrame(*mini, song.FrameColor, 3);
        ImageSurface surface(target);
        DrawFrame(surface, song.FrameColor, stage.FrameWidth);
    }
    if (mini)
        scene.MiniViewChanged();

    stage.Transitions.Entrance(entrance, flyOut, clearWords.Exit(), stage.Gate);
}

// The ramp is measured by the monitor and the filled area by the scene, so the two may differ in
// size.
void StillScreens::GradientOnWindow(ProjectorScene& scene, const QString& GradientType,
                                    qint32 GradientColor, QSize monitor) {
    GradientRequest g;
    g.Type = GradientType;
    g.GradientColor = GradientColor;
    g.BackColor = scene.NewBackColor();
    g.RampWidth = monitor.width();
    g.RampHeight = monitor.height();
    g.FillWidth = scene.Width();
    g.FillHeight = scene.Height();
    g.VigMinFillPen = 100;
    PaintGradient(scene.Picture(), g);
    scene.Changed();
}

// No transition is involved: the slide replaces the picture at once, and the mini view gets its
// own copy scaled from the full slide.
void StillScreens::PutSlide(ProjectorScene& scene, const QImage& slide, PreviewBox* mini) {
    StretchOver(scene.Picture(), slide);
    scene.Changed();
    if (mini) {
        mini->PaintPicture(slide, 0, 0, mini->Width(), mini->Height());
        scene.MiniViewChanged();
    }
}

// Width and height are scaled separately, so proportions are not kept: 800 x 600 on 1920 x 1080
// grows 2.4 times across and 1.8 times down.
void StillScreens::StretchOver(QImage& target, const QImage& picture) {
    // A painter cannot work on a null image, and a null picture leaves the target as it was.
    if (target.isNull() || picture.isNull())
        return;
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, target.width(), target.height()), picture);
}
