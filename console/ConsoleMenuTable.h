#pragma once

#include "console/ConsoleView.h"

#include <QList>
#include <QString>
#include <QStringList>

class ConsoleMenus;
class ConsoleModes;
class ConsoleSong;
class MediaCommands;
struct MiscSettings;
class SlideshowModeSteps;
class SoundCommands;
class QAction;
class QMenu;
class frmDisplayManager;
namespace Ui {
class frmDisplayManager;
}

// The live console's menus and buttons: what each entry runs, laid out as
// tables of actions and wired once, and the ticks, captions and enabling the
// controller asks of them. The mini view's pop-up menu and the sound clip
// entries of both menus are made here too, since their entries are made at
// run time.
class ConsoleMenuTable {
public:
    // The console's parts whose steps entries run directly, and the mode
    // ticks the menu's ticks tell.
    struct Console {
        MediaCommands& Media;
        SoundCommands& Sounds;
        SlideshowModeSteps& Slideshow;
        ConsoleModes& Modes;
        ConsoleMenus& Menus;
    };
    ConsoleMenuTable(frmDisplayManager& window, Ui::frmDisplayManager& ui, Console console);
    ConsoleMenuTable(const ConsoleMenuTable&) = delete;
    ConsoleMenuTable& operator=(const ConsoleMenuTable&) = delete;

    // Every entry and button to its handler; the settings' ticks to the
    // settings; the mode ticks to the controller.
    void Wire();
    void BuildMiniViewMenu();
    // One entry a clip in the Show menu and in the mini view's menu.
    void BuildSoundMenus(const QStringList& clips);
    QMenu* MiniViewMenu() const { return mnuMiniProjPopup; }

    QAction* ModeAction(ConsoleView::Mode mode) const;
    void SetMenuEnabled(ConsoleView::Menu menu, bool enabled);
    // The part boxes, the lists, Done and the six menus the setups window
    // takes away while it is open.
    void SetLiveControlsEnabled(bool enabled);
    void SetSongMenus(bool enabled);
    void ShowSongMenus(const ConsoleSong& song, bool withSong);
    void ShowCCLINumber(const QString& number);
    void ShowTracking(bool on);
    // Only that show-info entry ticked; -1 unticks them all.
    void TickShowInfoEntry(int entry);
    // The ticks and enabling of the console's opening, with no song yet;
    // the tool tips entry is the window's.
    void ShowOpeningTicks(const MiscSettings& misc, const QString& transitionCaption);

private:
    void WireMenus();
    void WireSettings();
    void WireButtons();
    void WireModes();

    frmDisplayManager& m_window;
    Ui::frmDisplayManager& m_ui;
    Console m_console;
    QMenu* mnuMiniProjPopup = nullptr;
    // The sound clip entries of the Show menu and of the mini view's menu.
    QList<QAction*> mnuWavs;
    QList<QAction*> mnuMiniWavs;
    QList<QAction*> m_showInfoEntries;
};
