#pragma once

#include "core/SetupsLiveControls.h"

class ConsoleView;

// The console's live controls as the projector setups window takes them
// away while it is open and gives them back when it closes: the console's
// own view asked for each, so that the setups reach the same buttons and
// focus the console's steps do.
class ConsoleLiveControls : public SetupsLiveControls {
public:
    explicit ConsoleLiveControls(ConsoleView& view) : m_view(view) {}
    ConsoleLiveControls(const ConsoleLiveControls&) = delete;
    ConsoleLiveControls& operator=(const ConsoleLiveControls&) = delete;

    void SetLiveControlsEnabled(bool enabled) override;
    bool ButtonEnabled(LiveButton button) const override;
    void SetButtonEnabled(LiveButton button, bool enabled) override;
    void FocusConsole() override;

private:
    ConsoleView& m_view;
};
