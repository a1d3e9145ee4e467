#pragma once

#include "projector/ProjectorWindowInput.h"

#include <Qt>

class clsProjector;
class clsOptions;
class ProjectorSetupsWindow;

// What keys and mouse buttons pressed on the projector window do: end a
// preview shown on the primary monitor, drive the console in slideshow mode
// (keypad digits, the two mouse buttons, Escape to leave the mode) and pass
// the macro keys on to the console while a macro plays there. It stands
// beside the engine, on its public procedures: whoever sets the projector up
// makes it, and while it lives the engine hands it to every projector window
// it makes. Tests call it directly.
class ProjectorKeys : public ProjectorWindowInput {
public:
    ProjectorKeys(clsProjector& engine, clsOptions& settings);
    ~ProjectorKeys() override;
    ProjectorKeys(const ProjectorKeys&) = delete;
    ProjectorKeys& operator=(const ProjectorKeys&) = delete;

    void SetSetupsWindow(ProjectorSetupsWindow* window) { m_setups = window; }
    // The slide window tells whether it is open: while it is, the keys and
    // clicks on the projector window are its own.
    void SetSlideWindowOpen(bool open) { m_slideWindowOpen = open; }

    // True when the key was acted on and is used up.
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void MouseDown(Qt::MouseButton button) override;
    // Ends the preview now shown on the projector window.
    void ExitPreview() override;

    // The digit of a keypad key, -1 for any other key. With NumLock off the
    // keypad sends arrows, Home, End and the like: those are not digits.
    static int KeypadDigit(int key, Qt::KeyboardModifiers modifiers);

private:
    // The slide window's keys go to it alone; a preview ends at the first
    // key or click. True when the event goes no further.
    bool Gated();
    void LeaveSlideshowMode();

    clsProjector& m_engine;
    clsOptions& m_settings;
    ProjectorSetupsWindow* m_setups = nullptr;
    bool m_slideWindowOpen = false;
};
