#pragma once

#include "console/ChangeListeners.h"
#include "console/ConsoleView.h"

#include <functional>

// The console's modes, the ticks of its menus: the RS-232 flash-freeze,
// transitions off, the slideshow mode, a macro playing (and whether it plays
// on the primary monitor), a macro recording and the projector control
// window's tick. The menu's ticks and the steps' checks read the same
// values; a step that changes a mode has the menu show it through a
// listener, while a tick the operator made in the menu shows already.
class ConsoleModes {
public:
    using Mode = ConsoleView::Mode;
    // Who changed a mode: a step of the controller, whose change the menu
    // has yet to show, or the operator in the menu.
    enum class Origin { Controller, Menu };
    using Listener = std::function<void(Mode mode, bool ticked, Origin origin)>;

    bool Ticked(Mode mode) const;
    bool RS232Freeze() const { return m_rs232Freeze; }
    bool DisableTransitions() const { return m_disableTransitions; }
    bool SlideshowMode() const { return m_slideshow; }
    bool PlayMacro() const { return m_playMacro; }
    bool PlayInPrimary() const { return m_playInPrimary; }
    bool RecordMacro() const { return m_recordMacro; }
    // "P&rojector control" is ticked: the projector control window is open.
    bool ProjectorControl() const { return m_projectorControl; }

    // A step ticks or unticks a mode; the listeners hear of it, the menu
    // among them.
    void Set(Mode mode, bool ticked);
    // The operator ticked or unticked a mode in the menu.
    void TakeTick(Mode mode, bool ticked);
    // Listeners hear of every setting, in the order they came.
    void Watch(Listener listener);

private:
    bool& Field(Mode mode);
    void Store(Mode mode, bool ticked, Origin origin);

    bool m_rs232Freeze = false;
    bool m_disableTransitions = false;
    bool m_slideshow = false;
    bool m_playMacro = false;
    bool m_playInPrimary = false;
    bool m_recordMacro = false;
    bool m_projectorControl = false;
    ChangeListeners<Mode, bool, Origin> m_listeners;
};
