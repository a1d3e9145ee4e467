#pragma once

class QWidget;
class VisualPreferences;

// What the visual preferences window shows of its controller: the choices as
// they stand and which controls take clicks.
class VisualPreferencesView {
public:
    virtual ~VisualPreferencesView() = default;
    // Shows every choice the controller holds, and the enabled states.
    virtual void ShowChoices(const VisualPreferences& prefs) = 0;
    // Closes the window, which goes with its closing.
    virtual void Unload() = 0;
    // The window the dialogs are owned by.
    virtual QWidget* DialogOwner() = 0;
};
