#pragma once

#include "core/ProjectorControlSwitch.h"

#include <QString>
#include <functional>

class ConsoleModes;
class ConsoleView;
class EngineSource;
class FlashClosing;
class ProjectorControlWindow;

// The console's RS-232 flash-freeze mode and the switch of the projector
// control window. In the mode the projector window lives on monitor 1 and
// the engine flashes every new screen to the projector through the control
// window's Unfreeze and Freeze, so the control window must stay open while
// the mode is on: every way of closing it comes through this switch. The
// mode's tick is the console modes' RS232Freeze, the window's their
// ProjectorControl; the control window is reached through the
// ProjectorControlWindow it is handed. The program attaches it as the control window's
// switch for the console's life.
class FlashFreezeMode : public ProjectorControlSwitch {
public:
    FlashFreezeMode(ConsoleView& view, ConsoleModes& modes, FlashClosing& flash,
                    const EngineSource& engines, ProjectorControlWindow& window);
    ~FlashFreezeMode() override;
    FlashFreezeMode(const FlashFreezeMode&) = delete;
    FlashFreezeMode& operator=(const FlashFreezeMode&) = delete;

    // "&RS232 flash-freeze mode": flips the mode; it refuses to come on
    // without a freeze code, an unfreeze code and a port.
    void mnuRS232Freeze_Click();
    // "P&rojector control": flips the window, which stays open while the
    // mode is on.
    void mnuProjectorControl_Click() override;
    // The console's opening: the window comes back, ticked, when it was open
    // at the last Done.
    void ShowAtOpening();
    // The console's Done, once it has left the mode: the window closes
    // storing its place, marked to come back at the next opening.
    void CloseWindowAtDone();

    // The status notice over the console: a few lines shown for ms
    // milliseconds (the program's status window unless a test puts another
    // in).
    std::function<void(const QString& text, int ms)> ShowStatus;

private:
    ConsoleView& m_view;
    ConsoleModes& m_modes;
    FlashClosing& m_flash;
    const EngineSource& m_engines;
    ProjectorControlWindow& m_window;
};
