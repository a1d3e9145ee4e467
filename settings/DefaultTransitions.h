#pragma once

#include <QString>

// The occasions that keep a transition string of their own, and the string
// each starts with. The options start from these and the projector's
// transition code reads the same ones, so they live here, below both.
enum class TransitionOccasion { Song, Logo, ClearWords, ClearAll, BibleVerse, ShowPicture };
QString DefaultTransition(TransitionOccasion occasion);
