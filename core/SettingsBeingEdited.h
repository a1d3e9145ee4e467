#pragma once

#include "core/UnsavedWorkHolder.h"

#include <functional>

// A settings window's changes not stored yet, to the keeper of unsaved work:
// the program's end asks the window's own Done (or OK) question first, and
// goes on as the window closes after it. Settings leave no recovery copy: an
// end that cannot ask leaves the stored settings as they are.
class SettingsBeingEdited : public UnsavedWorkHolder {
public:
    // changed: whether the window holds changes not stored; askAndClose:
    // the window's Done with its question, true once it has closed (stored,
    // or let go by No).
    SettingsBeingEdited(std::function<bool()> changed, std::function<bool()> askAndClose);
    ~SettingsBeingEdited();
    SettingsBeingEdited(const SettingsBeingEdited&) = delete;
    SettingsBeingEdited& operator=(const SettingsBeingEdited&) = delete;

    Kind UnsavedKind() const override { return Kind::Settings; }
    bool HoldsUnsavedWork() const override { return m_changed(); }
    bool AskToLetUnsavedGo() override { return m_askAndClose(); }

private:
    std::function<bool()> m_changed;
    std::function<bool()> m_askAndClose;
};
