#pragma once

#include "settings/Transition.h"

#include <QString>

class ProjectorMessage;
class ProjectorScene;

// The exits and entrances that take one projector picture away and bring the
// next one in, over the engine's scene: a random effect drawn, an entrance
// that mirrors the exit worked out, the effect run step by step (or skipped
// when transitions are off or held), and what the last ones did.
class ProjectorTransitions {
public:
    // What the engine's state says about the transitions at the moment one
    // runs.
    struct Gate {
        // Transitions are switched on in the settings.
        bool Enabled = true;
        // Screens go up at once for now (the setups window previews its look,
        // or the projector takes its pictures through RS-232 freezes).
        bool Held = false;
        // The projector is cleared (all, or the words only).
        bool Cleared = false;
        bool WordsCleared = false;
        // The transition in effect: its exit is the one an entrance that
        // mirrors an exit follows when it is given none.
        Transition Current;
    };

    ProjectorTransitions(ProjectorScene& scene, ProjectorMessage& message);

    // Takes the picture now shown away to the exit colour (an exit part of a
    // transition string and its colour word).
    void Exit(const TransitionPart& PassedTransition, const QString& PassedColor, const Gate& gate);
    // Brings the picture in the buffer onto the window. FlyOut: the old
    // screen was laid over the window and the new one drawn on the window
    // itself. PassedExitTransition is the exit a "Compliment-exit-transition"
    // mirrors; empty takes the gate's current transition's.
    void Entrance(const TransitionPart& PassedTransition, bool FlyOut,
                  const TransitionPart& PassedExitTransition, const Gate& gate);

    // Readies the picture and the buffer for the exit given, after a step
    // and before the key of the next: an entrance ends with the picture
    // sharing the buffer's pixels (and often a cached page's), and the exit
    // that draws over the picture from a blank buffer would otherwise copy
    // both at the key, 16 MB for a full HD projector, before its first frame.
    void ReadyForExit(const TransitionPart& exit, const Gate& gate);

    bool DoingTransition() const { return m_doingTransition; }
    bool DoingExitTransition() const { return m_doingExitTransition; }
    QString LastTransitionDirection() const { return m_lastTransitionDirection; }
    QString LastExitType() const { return m_lastExitType; }

private:
    void Run(const TransitionEffectWord& type, const EffectDirectionWord& direction, int speed,
             qint32 BackColor, bool FlyOut, bool Entrance, const Gate& gate);

    ProjectorScene& m_scene;
    ProjectorMessage& m_message;
    bool m_doingTransition = false;
    bool m_doingExitTransition = false;
    QString m_lastTransitionDirection;
    QString m_lastExitType;
};
