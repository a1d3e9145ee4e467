#pragma once

#include "core/LinkRelay.h"
#include "core/SetupsLiveControls.h"

// The setups window's way to the console window's live controls: the
// console window attaches while it lives; without one nothing is taken or
// given back.
class SetupsLiveControlsRelay : public SetupsLiveControls, public LinkRelay<SetupsLiveControls> {
public:
    void SetLiveControlsEnabled(bool enabled) override;
    bool ButtonEnabled(LiveButton button) const override;
    void SetButtonEnabled(LiveButton button, bool enabled) override;
    void FocusConsole() override;
};
