#include "core/SideLookPreviews.h"

#include <algorithm>

namespace {
std::vector<LookPreview*>& Joined() {
    static std::vector<LookPreview*> windows;
    return windows;
}
} // namespace

void SideLookPreviews::Join(LookPreview* window) {
    if (std::find(Joined().begin(), Joined().end(), window) == Joined().end())
        Joined().push_back(window);
}

void SideLookPreviews::Leave(LookPreview* window) {
    std::erase(Joined(), window);
}

std::vector<LookPreview*> SideLookPreviews::Open() {
    return Joined();
}
