#pragma once

#include "core/LookPreview.h"

#include <vector>

// A window that takes the visual preferences' previews and keeps them, in order.
class LookRecorder : public LookPreview {
public:
    void PreviewLook(const WindowLook& look, LookChoice changed) override {
        looks.push_back(look);
        choices.push_back(changed);
    }
    std::vector<WindowLook> looks;
    std::vector<LookChoice> choices;
};
