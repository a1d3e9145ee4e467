#pragma once

#include <vector>

class LookPreview;

// The windows that show some of the visual preferences at once beside the
// window that opened them (the operator notes, the play order, the projector
// control). Each joins while it exists, so the preferences window reaches
// them without knowing them.
class SideLookPreviews {
public:
    static void Join(LookPreview* window);
    static void Leave(LookPreview* window);
    static std::vector<LookPreview*> Open();
};
