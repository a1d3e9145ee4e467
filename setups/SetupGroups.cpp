/*
 * Holds the table that links the check boxes of each group to the words they stand for, and
 * searches it both ways. A box number is a position in its group's row, so reordering a row
 * changes what the numbers mean to BoxOfWord and WordOfBox alike.
 */
#include "setups/SetupGroups.h"

const std::vector<SetupGroupBox>& BoxesOf(SetupGroup group) {
    // Built at the first call and kept, so the returned references stay good. The rows must follow
    // the order of SetupGroup, whose value is the index: Shadow is 3 and gets the row from
    // "LeftMax" to "RightMax".
    static const std::array<std::vector<SetupGroupBox>, SetupGroupCount> groups{{
        {{"chkVertTop", "False"},
         {"chkVertMid", "Mid"},
         {"chkVert", "True"},
         {"chkVertBotMid", "BotMid"},
         {"chkVertBot", "Bot"}},
        {{"chkSpacingFalse", "False"},
         {"chKSpacingOneQuarter", "One quarter"},
         {"chkSpacingHalf", "Half"},
         {"chkSpacingThreeQuarters", "Three quarters"},
         {"chkSpacingTrue", "True"}},
        {{"chkJustifyLeft", "Left"}, {"chkJustifyNone", "True"}, {"chkJustifyRight", "Right"}},
        {{"chkShadeLeftMax", "LeftMax"},
         {"chkShading", "LeftMed"},
         {"chkShadeLeftMin", "LeftMin"},
         {"chkShadeNone", "None"},
         {"chkShadeRightMin", "RightMin"},
         {"chkShadeRight", "RightMed"},
         {"chkShadeRightMax", "RightMax"}},
        {{"chkOutlineNone", "None"},
         {"chkOutlineMin", "Min"},
         {"chkOutLineMed", "Med1"},
         {"chkOutline", "Med2"},
         {"chkOutLineMax", "Max"}},
        {{"chkGradientNone", "None"},
         {"chkGradientHor", "Hor"},
         {"chkGradientVer", "Ver"},
         {"chkVigMin", "VigMin"},
         {"chkVigMed", "VigMed"},
         {"chkVigMax", "VigMax"}},
        {{"chkTitleAuthorFrameNone", "None"},
         {"chkTitleAuthorFrameBox", "Box"},
         {"chkTitleAuthorFrameNoTop", "No top"},
         {"chkTitleAuthorFrameShadow", "Shadow"}},
    }};
    return groups[static_cast<int>(group)];
}

int BoxOfWord(SetupGroup group, const QString& word) {
    const auto& boxes = BoxesOf(group);
    for (int i = 0; i < int(boxes.size()); ++i) {
        // Words recur between groups: "True" is box 2 of Vertical, 4 of Spacing and 1 of
        // Horizontal.
        if (word == QLatin1String(boxes[i].Word))
            return i;
    }
    return -1;
}

QString WordOfBox(SetupGroup group, int box) {
    const auto& boxes = BoxesOf(group);
    // The -1 of BoxOfWord may be passed in as it is and gives an empty word.
    if (box < 0 || box >= int(boxes.size()))
        return QString();
    return QLatin1String(boxes[box].Word);
}
