#include "projector/ProjectorTransitions.h"

#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "projector/ColorNumber.h"
#include "projector/PictureBox.h"
#include "projector/ProjectorMessage.h"
#include "projector/ProjectorScene.h"
#include "projector/ProjectorTransitionWindow.h"
#include "projector/TransitionEngine.h"

#include <algorithm>

ProjectorTransitions::ProjectorTransitions(ProjectorScene& scene, ProjectorMessage& message)
    : m_scene(scene), m_message(message) {}

namespace {
// Resets a flag however the block it guards ends.
class TransitionFlagGuard {
public:
    explicit TransitionFlagGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~TransitionFlagGuard() { m_flag = false; }
    TransitionFlagGuard(const TransitionFlagGuard&) = delete;
    TransitionFlagGuard& operator=(const TransitionFlagGuard&) = delete;

private:
    bool& m_flag;
};

TransitionEffect RandomTransitionEffect(bool entrance) {
    static const TransitionEffect exits[] = {
        TransitionEffect::Wipe,   TransitionEffect::ScrollHoriz, TransitionEffect::ScrollVert,
        TransitionEffect::Iris,   TransitionEffect::Spiral,      TransitionEffect::Blinds,
        TransitionEffect::FlyOut, TransitionEffect::BlindsSplit, TransitionEffect::Zigzag};
    const int k = std::clamp(int(Services::random().Next() * 9 + 1), 1, 9);
    // An entrance draws FlyIn where an exit draws FlyOut: a random entrance
    // never needs the old screen laid over the window.
    if (entrance && k == 7)
        return TransitionEffect::FlyIn;
    return exits[k - 1];
}

EffectDirectionWord OppositeDirection(const EffectDirectionWord& direction,
                                      const EffectDirectionWord& otherwise) {
    switch (direction.Value()) {
    case EffectDirection::Left:
        return EffectDirection::Right;
    case EffectDirection::Right:
        return EffectDirection::Left;
    case EffectDirection::Up:
        return EffectDirection::Down;
    case EffectDirection::Down:
        return EffectDirection::Up;
    default:
        return otherwise;
    }
}

bool IsEffectOneOf(TransitionEffect effect, std::initializer_list<TransitionEffect> effects) {
    return std::find(effects.begin(), effects.end(), effect) != effects.end();
}
} // namespace

void ProjectorTransitions::Exit(const TransitionPart& PassedTransition, const QString& PassedColor,
                                const Gate& gate) {
    TransitionFlagGuard exiting(m_doingExitTransition);
    TransitionEffectWord type = PassedTransition.Type();
    if (type == TransitionEffect::Random)
        type = RandomTransitionEffect(false);
    struct Remember {
        QString& target;
        const TransitionEffectWord& type;
        ~Remember() { target = type.Word(); }
    } remember{m_lastExitType, type};

    if (type == TransitionEffect::None || !gate.Enabled || PassedTransition.IsEmpty())
        return;
    const qint32 color = Transition::ColorWordNumber(PassedColor);
    PictureBox& buffer = m_scene.Buffer();
    if (type == TransitionEffect::Blank) {
        m_scene.SetGroundColor(ColorFromNumber(color));
        m_scene.Picture().fill(ColorFromNumber(color));
        m_scene.Changed();
        return;
    }
    if (type != TransitionEffect::FlyOut) {
        buffer.SetBackColor(ColorFromNumber(color));
        if (buffer.Width() != m_scene.Width() || buffer.Height() != m_scene.Height())
            buffer.Resize(m_scene.Width(), m_scene.Height());
        else
            buffer.Clear();
    } else {
        // What flies away is what the audience sees now, not whatever the
        // buffer was last used for.
        buffer.Image() = m_scene.Picture().copy(0, 0, m_scene.Width(), m_scene.Height());
    }
    Run(type, PassedTransition.Direction(), PassedTransition.UsableSpeed(), color, false, false,
        gate);
}

void ProjectorTransitions::ReadyForExit(const TransitionPart& exit, const Gate& gate) {
    // A fly-out takes a copy of the picture whatever is done here.
    const TransitionEffectWord type = exit.Type();
    if (type == TransitionEffect::None || type == TransitionEffect::FlyOut || !gate.Enabled ||
        exit.IsEmpty())
        return;
    m_scene.Picture().detach();
    PictureBox& buffer = m_scene.Buffer();
    if (buffer.Width() == m_scene.Width() && buffer.Height() == m_scene.Height())
        buffer.Image().detach();
}

void ProjectorTransitions::Entrance(const TransitionPart& PassedTransition, bool FlyOut,
                                    const TransitionPart& PassedExitTransition, const Gate& gate) {
    TransitionEffectWord p = PassedTransition.Type();
    EffectDirectionWord q = PassedTransition.Direction();
    if (p == TransitionEffect::Random)
        p = RandomTransitionEffect(true);
    if (p == TransitionEffect::ComplementExit) {
        const TransitionPart exitPart =
            PassedExitTransition.IsEmpty() ? gate.Current.Exit() : PassedExitTransition;
        TransitionEffectWord e = exitPart.Type();
        EffectDirectionWord d = exitPart.Direction();
        if (e == TransitionEffect::Random) {
            e = m_lastExitType;
            d = m_lastTransitionDirection;
        }
        if (d.Word().isEmpty() || d == EffectDirection::Random)
            d = m_lastTransitionDirection;
        if (IsEffectOneOf(e.Value(),
                          {TransitionEffect::Iris, TransitionEffect::Spiral,
                           TransitionEffect::ScrollHoriz, TransitionEffect::ScrollVert})) {
            p = e;
            q = d == EffectDirection::In ? EffectDirection::Out : EffectDirection::In;
        } else if (IsEffectOneOf(e.Value(),
                                 {TransitionEffect::Blinds, TransitionEffect::BlindsSplit,
                                  TransitionEffect::Zigzag, TransitionEffect::Wipe})) {
            p = e;
            q = OppositeDirection(d, q);
        } else if (e == TransitionEffect::FlyOut) {
            p = TransitionEffect::FlyIn;
            q = OppositeDirection(d, q);
        } else if (e == TransitionEffect::None || e == TransitionEffect::Blank) {
            p = TransitionEffect::None;
            q = EffectDirection::NoDirection;
        }
    }
    Run(p, q, PassedTransition.UsableSpeed(), 0, FlyOut, true, gate);
}

void ProjectorTransitions::Run(const TransitionEffectWord& type,
                               const EffectDirectionWord& direction, int speed, qint32 BackColor,
                               bool FlyOut, bool Entrance, const Gate& gate) {
    ProjectorTransitionWindow target(m_scene, m_message);
    const QRect whole(0, 0, m_scene.Width(), m_scene.Height());
    PictureBox& buffer = m_scene.Buffer();
    const bool flyOutEntrance = Entrance && FlyOut && type == TransitionEffect::FlyOut;
    // Ends an entrance with the new screen whole on the window, whatever the
    // effect's steps left: the composed screen, or for a fly-out the window
    // itself once the old screen's overlay is gone.
    auto finishEntrance = [&] {
        if (!Entrance)
            return;
        if (flyOutEntrance) {
            buffer.SetVisible(false);
            buffer.Move(0, 0);
        } else {
            target.Copy(whole);
        }
        target.RefreshAll();
    };

    target.RefreshAll();
    if (type == TransitionEffect::None || gate.Held || !gate.Enabled) {
        if (flyOutEntrance && buffer.Visible()) {
            finishEntrance();
        } else {
            target.Copy(whole);
            target.RefreshAll();
        }
        m_lastTransitionDirection.clear();
        m_doingTransition = false;
        return;
    }

    TransitionFlagGuard running(m_doingTransition);
    m_message.HideForTransition();
    target.RefreshAll();
    TransitionEngine::Effect effect;
    effect.Type = type.Value();
    effect.Direction = direction;
    effect.Speed = speed;
    effect.BackColor = ColorFromNumber(BackColor);
    effect.FlyOut = FlyOut;
    effect.DrawNothing = gate.Cleared && m_doingExitTransition && !gate.WordsCleared;
    TransitionEngine engine(target);
    m_lastTransitionDirection = engine.Run(effect).Word();
    finishEntrance();
}
