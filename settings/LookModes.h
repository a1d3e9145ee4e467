#pragma once

#include "settings/ModeWord.h"

// The modes of a projector look that its setup files store as words.

// Where the block of lines stands on the screen.
enum class VerticalPlacement { Centre, Top, Middle, LowerMiddle, Bottom, Other };
template <> struct ModeWords<VerticalPlacement> {
    static constexpr std::array<std::pair<VerticalPlacement, const char*>, 5> Words{{
        {VerticalPlacement::Centre, "True"},
        {VerticalPlacement::Top, "False"},
        {VerticalPlacement::Middle, "Mid"},
        {VerticalPlacement::LowerMiddle, "BotMid"},
        {VerticalPlacement::Bottom, "Bot"},
    }};
    static constexpr VerticalPlacement Other = VerticalPlacement::Other;
};
using VerticalWord = ModeWord<VerticalPlacement>;

// How the lines line up: each centred, or as a block whose longest line is
// centred and the others flush with it.
enum class HorizontalPlacement { Centre, Left, Right, Other };
template <> struct ModeWords<HorizontalPlacement> {
    static constexpr std::array<std::pair<HorizontalPlacement, const char*>, 3> Words{{
        {HorizontalPlacement::Centre, "True"},
        {HorizontalPlacement::Left, "Left"},
        {HorizontalPlacement::Right, "Right"},
    }};
    static constexpr HorizontalPlacement Other = HorizontalPlacement::Other;
};
using HorizontalWord = ModeWord<HorizontalPlacement>;

// The frame around the title and author block; Other draws none.
enum class TitleFrameStyle { None, Box, NoTop, Shadow, Other };
template <> struct ModeWords<TitleFrameStyle> {
    static constexpr std::array<std::pair<TitleFrameStyle, const char*>, 4> Words{{
        {TitleFrameStyle::None, "None"},
        {TitleFrameStyle::Box, "Box"},
        {TitleFrameStyle::NoTop, "No top"},
        {TitleFrameStyle::Shadow, "Shadow"},
    }};
    static constexpr TitleFrameStyle Other = TitleFrameStyle::Other;
};
using TitleFrameWord = ModeWord<TitleFrameStyle>;
