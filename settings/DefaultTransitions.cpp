/*
 * Maps each occasion to its fixed starting transition string, which the MiscSettings line table
 * takes as the default.
 */
#include "settings/DefaultTransitions.h"

QString DefaultTransition(TransitionOccasion occasion) {
    switch (occasion) {
    case TransitionOccasion::Song:
        return QStringLiteral("FlyOut Random 20 0 None --- 10");
    case TransitionOccasion::Logo:
        return QStringLiteral("Blinds Down 15 0 None --- 10");
    case TransitionOccasion::ClearWords:
        return QStringLiteral("ScrollHoriz Out 15 0 None --- 10");
    case TransitionOccasion::ClearAll:
        return QStringLiteral("Iris Out 15 0 None --- 10");
    case TransitionOccasion::BibleVerse:
        return QStringLiteral("ScrollHoriz Out 15 0 ScrollHoriz In 15");
    case TransitionOccasion::ShowPicture:
        return QStringLiteral("Blinds-split Random 15 0 None --- 10");
    }
    // With no default label above, a compiler can warn about an enumerator without a case; this
    // return serves values outside the enumeration.
    return {};
}
