#include "core/SettingsBeingEdited.h"

#include "core/UnsavedWork.h"

SettingsBeingEdited::SettingsBeingEdited(std::function<bool()> changed,
                                         std::function<bool()> askAndClose)
    : m_changed(std::move(changed)), m_askAndClose(std::move(askAndClose)) {
    UnsavedWork::Add(this);
}

SettingsBeingEdited::~SettingsBeingEdited() {
    UnsavedWork::Remove(this);
}
