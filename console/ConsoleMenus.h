#pragma once

#include "core/WindowLinksSet.h"

#include <QString>
#include <functional>

class ConsoleModes;
class ConsoleView;
class FlashClosing;

// The live console's small menu commands that belong to no larger feature:
// the message and spontaneous text commands (each closes a running Flash
// movie first; the message refuses in RS-232 flash-freeze mode, where its
// timed line would never reach the frozen projector), the screen saver
// switch, and the text helper the multimedia steps use on texts from the
// system.
class ConsoleMenus {
public:
    // links: the message and verse windows.
    ConsoleMenus(ConsoleView& view, ConsoleModes& modes, FlashClosing& flash,
                 const WindowLinksSet& links);

    // "Show &message..."
    void mnuMessage_Click();
    // The message window over the console, without the menu's refusal.
    void ShowMessageWindow();
    // "Spo&ntaneous song text..."
    void mnuSpontaneous_Click();
    // "Disable scr&eensaver": the tick is kept in the settings and the
    // program takes the desktop's screen saver hold exactly while it is on.
    void mnuDisableScreenSaver_Click(bool ticked);
    // The tool tips setting; the window puts its tips on or takes them off.
    void mnuViewTooltips_Click(bool ticked);
    // "Auto-preview setups": kept in the settings at once.
    void mnuAutoPrevSetup_Click(bool ticked);
    // The ticks of the menus that are settings and nothing more: a click
    // stores its own at once ("Disable transitions" ticked stores
    // transitions as off).
    enum class SettingTick {
        DisableTransitions,
        UseDefaultSetupOnly,
        ShowNumber,
        ShowKey,
        FlashLoop,
        ShowSongInfoInMini,
        PlayInPrimary,
        MacrosLoopCont,
        AutoPrevSetup,
    };
    void SettingTick_Click(SettingTick tick, bool ticked);
    // Takes (true) or lets go of (false) the screen saver hold: core's
    // ScreenSaver, unless a test puts another in.
    std::function<void(bool hold)> HoldScreenSaver;

    // The text before its first NUL character; the whole text when it holds
    // none.
    static QString RemoveNulls(const QString& sText);

    static QString MessageRefusedText() {
        return QStringLiteral("Cannot display Message in flash-freeze mode. Try using the 'Show "
                              "spontaneous song text' feature instead.");
    }
    static QString MessageRefusedTitle() {
        return QStringLiteral("Message not available in flash-freeze mode.");
    }

private:
    ConsoleView& m_view;
    ConsoleModes& m_modes;
    FlashClosing& m_flash;
    const WindowLinksSet m_links;
};
