/*
 * Passes the setups window's requests on to the console's view, translating its button names into
 * the view's own. It keeps no state, so each answer is the view's current one.
 */
#include "console/ConsoleLiveControls.h"

#include "console/ConsoleView.h"

namespace {
ConsoleView::Button ButtonOf(SetupsLiveControls::LiveButton button) {
    using Live = SetupsLiveControls::LiveButton;
    using Button = ConsoleView::Button;
    switch (button) {
    case Live::Freeze:
        return Button::Freeze;
    case Live::PrevSub:
        return Button::PrevSub;
    case Live::PrevFull:
        return Button::PrevFull;
    case Live::NextSub:
        return Button::NextSub;
    case Live::NextFull:
        return Button::NextFull;
    }
    // Reached only by a value outside the five named buttons, since each case returns; a button
    // added to LiveButton needs its own case, or it will act on Freeze.
    return Button::Freeze;
}
} // namespace

void ConsoleLiveControls::SetLiveControlsEnabled(bool enabled) {
    m_view.SetLiveControlsEnabled(enabled);
}

bool ConsoleLiveControls::ButtonEnabled(LiveButton button) const {
    return m_view.Enabled(ButtonOf(button));
}

void ConsoleLiveControls::SetButtonEnabled(LiveButton button, bool enabled) {
    m_view.SetEnabled(ButtonOf(button), enabled);
}

void ConsoleLiveControls::FocusConsole() {
    m_view.ActivateConsole();
}
