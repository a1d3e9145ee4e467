#pragma once

#include "projector/ProjectorTransitions.h"
#include "projector/VerseLook.h"
#include "settings/Transition.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class PreviewBox;
class ProjectorScene;
struct ProjectorLook;

// The screens the engine puts up that are no page of text: a still picture
// (the logo, a picture file) and the clears, the projector picture and the
// mini view blanked or left with only the background of the look. Each goes
// onto the window with its occasion's transition.
class StillScreens {
public:
    // What a screen is drawn on and with, as the engine stands when it
    // starts.
    struct Stage {
        Stage(ProjectorScene& scene, ProjectorTransitions& transitions,
              const ProjectorTransitions::Gate& gate, PreviewBox* mini, bool stepwise,
              qint16 frameWidth, QSize monitor);
        ProjectorScene& Scene;
        ProjectorTransitions& Transitions;
        ProjectorTransitions::Gate Gate;
        // The console's mini view; nullptr while it has none.
        PreviewBox* Mini;
        // Transitions run step by step (a fly-out then works on the window).
        bool Stepwise;
        qint16 FrameWidth;
        // The projector monitor's size: the span of a ramp on the window.
        QSize Monitor;
    };

    // The exit, the picture drawn, the entrance: see clsProjector::ShowStill.
    static bool ShowStill(const Stage& stage, const Transition& transition,
                          const std::function<bool(QImage&)>& Draw,
                          const TransitionPart& MirroredExit);
    // Blanks the projector and the mini view (at once when SkipTransition).
    static void ClearAll(const Stage& stage, bool SkipTransition, const Transition& clearAll);
    // Leaves the background of the song look, or of the verse look when one
    // is given (a passage shows); the frame is the song look's in both.
    static void ClearWords(const Stage& stage, const Transition& clearWords,
                           const ProjectorLook& song, const std::optional<VerseLook>& verse);
    // A slide stretched over the whole projector picture and the mini view
    // (when there is one).
    static void PutSlide(ProjectorScene& scene, const QImage& slide, PreviewBox* mini);
    // Paints the picture stretched over the whole target.
    static void StretchOver(QImage& target, const QImage& picture);
    // A ramp straight on the projector picture, spanning the monitor, toward
    // the scene's NewBackColor.
    static void GradientOnWindow(ProjectorScene& scene, const QString& GradientType,
                                 qint32 GradientColor, QSize monitor);
};
