#pragma once

#include "settings/ModeWord.h"

// The words of a transition string's parts that choose the effect and its
// direction.

enum class TransitionEffect {
    None,
    Wipe,
    Blinds,
    ScrollHoriz,
    ScrollVert,
    Iris,
    Spiral,
    FlyIn,
    FlyOut,
    BlindsSplit,
    Zigzag,
    // Drawn from the stepwise effects each time.
    Random,
    // An exit that clears the window to the colour at once.
    Blank,
    // An entrance that mirrors the exit before it.
    ComplementExit,
    Other,
};
template <> struct ModeWords<TransitionEffect> {
    static constexpr std::array<std::pair<TransitionEffect, const char*>, 14> Words{{
        {TransitionEffect::None, "None"},
        {TransitionEffect::Wipe, "Wipe"},
        {TransitionEffect::Blinds, "Blinds"},
        {TransitionEffect::ScrollHoriz, "ScrollHoriz"},
        {TransitionEffect::ScrollVert, "ScrollVert"},
        {TransitionEffect::Iris, "Iris"},
        {TransitionEffect::Spiral, "Spiral"},
        {TransitionEffect::FlyIn, "FlyIn"},
        {TransitionEffect::FlyOut, "FlyOut"},
        {TransitionEffect::BlindsSplit, "Blinds-split"},
        {TransitionEffect::Zigzag, "Zigzag"},
        {TransitionEffect::Random, "Random"},
        {TransitionEffect::Blank, "Blank"},
        {TransitionEffect::ComplementExit, "Compliment-exit-transition"},
    }};
    static constexpr TransitionEffect Other = TransitionEffect::Other;
};
using TransitionEffectWord = ModeWord<TransitionEffect>;

// NoDirection is the "---" of effects without one.
enum class EffectDirection { Left, Right, Up, Down, In, Out, Random, NoDirection, Other };
template <> struct ModeWords<EffectDirection> {
    static constexpr std::array<std::pair<EffectDirection, const char*>, 8> Words{{
        {EffectDirection::Left, "Left"},
        {EffectDirection::Right, "Right"},
        {EffectDirection::Up, "Up"},
        {EffectDirection::Down, "Down"},
        {EffectDirection::In, "In"},
        {EffectDirection::Out, "Out"},
        {EffectDirection::Random, "Random"},
        {EffectDirection::NoDirection, "---"},
    }};
    static constexpr EffectDirection Other = EffectDirection::Other;
};
using EffectDirectionWord = ModeWord<EffectDirection>;
