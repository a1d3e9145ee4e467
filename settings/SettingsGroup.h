#pragma once

// The groups of settings the settings object holds, one per settings file
// (the projector look is the one a projector setup file holds). Each has its
// own change signal, so a window listens only to what it shows.
enum class SettingsGroup { General, Tracking, Serial, Misc, Look };

// The saved flags of the settings object. Changing some settings marks one of
// them unsaved; which one is part of the setting's row (or, for the look, of
// the look's list in clsOptions), not always its own file's: the projector
// picture of the visual preferences marks the projector setup, the preferred
// font size of the look marks the visual preferences.
enum class SavedFlag { None, General, CCLI, Projector };
