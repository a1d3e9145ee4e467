#include "core/SetupsLiveControlsRelay.h"

void SetupsLiveControlsRelay::SetLiveControlsEnabled(bool enabled) {
    Target().SetLiveControlsEnabled(enabled);
}

bool SetupsLiveControlsRelay::ButtonEnabled(LiveButton button) const {
    return Target().ButtonEnabled(button);
}

void SetupsLiveControlsRelay::SetButtonEnabled(LiveButton button, bool enabled) {
    Target().SetButtonEnabled(button, enabled);
}

void SetupsLiveControlsRelay::FocusConsole() {
    Target().FocusConsole();
}
