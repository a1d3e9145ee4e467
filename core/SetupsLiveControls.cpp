#include "core/SetupsLiveControls.h"

SetupsLiveControls::~SetupsLiveControls() = default;

void SetupsLiveControls::StandIn::SetLiveControlsEnabled(bool) {}

bool SetupsLiveControls::StandIn::ButtonEnabled(LiveButton) const {
    return false;
}

void SetupsLiveControls::StandIn::SetButtonEnabled(LiveButton, bool) {}

void SetupsLiveControls::StandIn::FocusConsole() {}
