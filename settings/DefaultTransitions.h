#pragma once

#include <QString>

// The occasions that keep a transition string of their own, and the string
// each starts with. The options fall back to these and the transition editor
// offers them as its defaults, so they live here, below both.
enum class TransitionOccasion { Song, Logo, ClearWords, ClearAll, BibleVerse, ShowPicture };
QString DefaultTransition(TransitionOccasion occasion);
