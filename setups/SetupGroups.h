#pragma once

#include <QString>
#include <array>
#include <vector>

// The rows of small check boxes of the projector setups window of which one
// at most is ticked: the ticked box stands for one word of the look. Each
// group lists its boxes in their order on the window.
enum class SetupGroup { Vertical, Spacing, Horizontal, Shadow, Outline, Gradient, FrameStyle };
constexpr int SetupGroupCount = 7;
constexpr std::array<SetupGroup, SetupGroupCount> AllSetupGroups{
    SetupGroup::Vertical, SetupGroup::Spacing,  SetupGroup::Horizontal, SetupGroup::Shadow,
    SetupGroup::Outline,  SetupGroup::Gradient, SetupGroup::FrameStyle};

struct SetupGroupBox {
    // The box's control name on the window.
    const char* Name;
    // The word it stands for.
    const char* Word;
};

const std::vector<SetupGroupBox>& BoxesOf(SetupGroup group);
// The box of the group standing for the word (exact, letter case included);
// -1 when no box does.
int BoxOfWord(SetupGroup group, const QString& word);
QString WordOfBox(SetupGroup group, int box);
