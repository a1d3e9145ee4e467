#include "console/ConsoleMenuTable.h"

#include "console/ConsoleMenus.h"
#include "console/ConsoleModes.h"
#include "console/ConsoleSong.h"
#include "console/MediaCommands.h"
#include "console/SlideshowModeSteps.h"
#include "console/SoundCommands.h"
#include "console/frmDisplayManager.h"
#include "core/Dialogs.h"
#include "core/Help.h"
#include "core/SharedMenuEntries.h"
#include "core/frmAbout.h"
#include "platform/LongLines.h"
#include "settings/clsOptions.h"
#include "ui_frmDisplayManager.h"

#include <QMenu>
#include <QWhatsThis>
#include <functional>
#include <utility>

using Mode = ConsoleView::Mode;

ConsoleMenuTable::ConsoleMenuTable(frmDisplayManager& window, Ui::frmDisplayManager& ui,
                                   Console console)
    : m_window(window), m_ui(ui), m_console(console) {}

void ConsoleMenuTable::Wire() {
    SetWhatsThisTexts(&m_window);
    WireMenus();
    WireSettings();
    WireButtons();
    WireModes();
}

void ConsoleMenuTable::WireMenus() {
    frmDisplayManager& w = m_window;
    Console& c = m_console;
    Ui::frmDisplayManager& ui = m_ui;
    using Handler = void (frmDisplayManager::*)();
    const std::pair<QAction*, Handler> handlers[] = {
        {ui.mnuLoadQueList, &frmDisplayManager::mnuLoadQueList_Click},
        {ui.mnuLoadSongList, &frmDisplayManager::mnuLoadSongList_Click},
        {ui.mnuCloseQue, &frmDisplayManager::mnuCloseQue_Click},
        {ui.mnuPrintSong, &frmDisplayManager::mnuPrintSong_Click},
        {ui.mnuPrintFormatted, &frmDisplayManager::mnuPrintFormatted_Click},
        {ui.mnuCopyFormatted, &frmDisplayManager::mnuCopyFormatted_Click},
        {ui.mnuDone, &frmDisplayManager::cmdDone_Click},
        {ui.mnuEditCurrentSong, &frmDisplayManager::mnuEditCurrentSong_Click},
        {ui.mnuSearch, &frmDisplayManager::mnuSearch_Click},
        {ui.mnuOperatorNotes, &frmDisplayManager::mnuOperatorNotes_Click},
        {ui.mnuViewPlayOrder, &frmDisplayManager::mnuViewPlayOrder_Click},
        {ui.mnuStats, &frmDisplayManager::mnuStats_Click},
        {ui.mnuViewTooltips, &frmDisplayManager::mnuViewTooltips_Click},
        {ui.mnuShowCross, &frmDisplayManager::mnuShowCross_Click},
        {ui.mnuSelectLogo, &frmDisplayManager::mnuSelectLogo_Click},
        {ui.mnuBVerse, &frmDisplayManager::mnuBVerse_Click},
        {ui.mnuMessage, &frmDisplayManager::mnuMessage_Click},
        {ui.mnuSpontaneous, &frmDisplayManager::mnuSpontaneous_Click},
        {ui.mnuShowImage, &frmDisplayManager::mnuShowImage_Click},
        {ui.mnuShowImageBackgroundColor, &frmDisplayManager::mnuShowImageBackgroundColor_Click},
        {ui.mnuCloseFlash, &frmDisplayManager::mnuCloseFlash_Click},
        {ui.mnuProjectorSetups, &frmDisplayManager::mnuProjectorSetups_Click},
        {ui.mnuEditProjSetups, &frmDisplayManager::mnuEditProjSetups_Click},
        {ui.mnuDefaultSongTransition, &frmDisplayManager::mnuDefaultSongTransition_Click},
        {ui.mnuBibleTransition, &frmDisplayManager::mnuBibleTransition_Click},
        {ui.mnuLogoTransition, &frmDisplayManager::mnuLogoTransition_Click},
        {ui.mnuShowPictureTransition, &frmDisplayManager::mnuShowPictureTransition_Click},
        {ui.mnuClearWordsTransition, &frmDisplayManager::mnuClearWordsTransition_Click},
        {ui.mnuClearAllTransition, &frmDisplayManager::mnuClearAllTransition_Click},
        {ui.mnuCurrentSongTransition, &frmDisplayManager::mnuCurrentSongTransition_Click},
        {ui.mnuCurrentSongTransitionUseDefault,
         &frmDisplayManager::mnuCurrentSongTransitionUseDefault_Click},
        {ui.mnuSongsSetupFile, &frmDisplayManager::mnuSongsSetupFile_Click},
        {ui.mnuUseDefaultSetup, &frmDisplayManager::mnuUseDefaultSetup_Click},
        {ui.mnuDisableScreenSaver, &frmDisplayManager::mnuDisableScreenSaver_Click},
        {ui.mnuAutoPrevSetup, &frmDisplayManager::mnuAutoPrevSetup_Click},
        {ui.mnuTempWallpaper, &frmDisplayManager::mnuTempWallpaper_Click},
        {ui.mnuPermanentWallpaper, &frmDisplayManager::mnuPermanentWallpaper_Click},
        {ui.mnuCCLINumber, &frmDisplayManager::mnuCCLINumber_Click},
        {ui.mnuTrackingOn, &frmDisplayManager::mnuTrackingOn_Click},
        {ui.mnuTrackingOff, &frmDisplayManager::mnuTrackingOff_Click},
        {ui.mnuControlMouseButtonsOnly, &frmDisplayManager::mnuControlMouseButtonsOnly_Click},
        {ui.mnuSlideResAutoDetect, &frmDisplayManager::mnuSlideResAutoDetect_Click},
    };
    for (const auto& [action, handler] : handlers)
        QObject::connect(action, &QAction::triggered, &w,
                         [&w, handler = handler] { (w.*handler)(); });

    // The controller ticks these entries itself: the tick the click put on
    // (which told the controller already) is taken back first.
    const std::pair<QAction*, Handler> ticked[] = {
        {ui.mnuProjectorControl, &frmDisplayManager::mnuProjectorControl_Click},
        {ui.mnuRS232Freeze, &frmDisplayManager::mnuRS232Freeze_Click},
        {ui.mnuRecordMacro, &frmDisplayManager::mnuRecordMacro_Click},
        {ui.mnuPlayMacro, &frmDisplayManager::mnuPlayMacro_Click},
    };
    for (const auto& [action, handler] : ticked)
        QObject::connect(action, &QAction::triggered, &w, [&w, action = action, handler = handler] {
            action->toggle();
            (w.*handler)();
        });

    const auto help = [&w](const char* page) {
        return [&w, page] { ShowHelpTopic(&w, QString::fromLatin1(page)); };
    };
    const std::pair<QAction*, std::function<void()>> steps[] = {
        {ui.mnuShowFlash, [&c] { c.Media.mnuShowFlash_Click(); }},
        {ui.mnuShowVideo, [&c] { c.Media.mnuShowVideo_Click(); }},
        {ui.mnuPlaySoundOther, [&c] { c.Sounds.mnuPlaySoundOther_Click(); }},
        {ui.mnuStopPlayback, [&c] { c.Sounds.mnuStopPlayback_Click(); }},
        // The console goes on running beside the preferences.
        {ui.mnuVisualPrefs, [&w] { OpenVisualPrefs(&w, &w, PrefsShown::Modeless); }},
        {ui.mnuWallpaperHelp, help("Wallpaper.html")},
        {ui.mnuSingleMonitorHelp, help("SingleMon.html")},
        {ui.mnuMacroHelp, help("Macros.html")},
        {ui.mnuPPPresentation, [&c] { c.Media.mnuPPPresentation_Click(); }},
        {ui.mnuLaunchOther, [&c] { c.Media.mnuLaunchOther_Click(); }},
        {ui.mnuHelpContents, [&w] { ShowHelpContents(&w); }},
        {ui.mnuConsoleHelp, help("Rozadid time!.html")},
        {ui.mnuWhatsThis, [] { QWhatsThis::enterWhatsThisMode(); }},
        {ui.mnuWebsite, [] { OpenWebSite(); }},
        {ui.mnuAbout, [&w] { frmAbout::ShowAbout(&w); }},
    };
    for (const auto& [action, step] : steps)
        QObject::connect(action, &QAction::triggered, &w, step);

    // Opening a menu closes a Flash movie that is showing.
    for (QMenu* menu :
         {ui.mnuFile, ui.mnuEdit, ui.mnuView, ui.mnuShow, ui.mnuOptions, ui.mnuControl})
        QObject::connect(menu, &QMenu::aboutToShow, &w, [&w] { w.mnuCloseFlash_Click(); });
    const QList<QAction*> resolutions = {ui.mnu640X480, ui.mnu800x600, ui.mnu1024x768,
                                         ui.mnu1280x960, ui.mnu1600x1200};
    for (int i = 0; i < resolutions.size(); ++i)
        QObject::connect(resolutions[i], &QAction::triggered, &w,
                         [&c, i] { c.Slideshow.ChooseSlideResolution(i + 1); });
    for (QAction* a : ui.mnuShowInfoOn->actions())
        if (!a->isSeparator()) {
            const int entry = int(m_showInfoEntries.size());
            m_showInfoEntries << a;
            QObject::connect(a, &QAction::triggered, &w,
                             [&w, entry] { w.ShowInfoEntry_Click(entry); });
        }
}

// The ticks that are settings and nothing more: each click stores its own.
void ConsoleMenuTable::WireSettings() {
    using Tick = ConsoleMenus::SettingTick;
    const std::pair<QAction*, Tick> ticks[] = {
        {m_ui.mnuDisableTransitions, Tick::DisableTransitions},
        {m_ui.mnuUseDefaultSetupOnly, Tick::UseDefaultSetupOnly},
        {m_ui.mnuShowNumber, Tick::ShowNumber},
        {m_ui.mnuShowkey, Tick::ShowKey},
        {m_ui.mnuFlashLoop, Tick::FlashLoop},
        {m_ui.mnuShowSongInfoInMini, Tick::ShowSongInfoInMini},
        {m_ui.mnuPlayInPrimary, Tick::PlayInPrimary},
        {m_ui.mnuMacrosLoopCont, Tick::MacrosLoopCont},
    };
    for (const auto& [action, tick] : ticks)
        QObject::connect(action, &QAction::triggered, &m_window,
                         [&menus = m_console.Menus, tick = tick](bool ticked) {
                             menus.SettingTick_Click(tick, ticked);
                         });
}

void ConsoleMenuTable::WireButtons() {
    frmDisplayManager& w = m_window;
    using Handler = void (frmDisplayManager::*)();
    const std::pair<QPushButton*, Handler> buttons[] = {
        {m_ui.cmdPrevQue, &frmDisplayManager::cmdPrevQue_Click},
        {m_ui.cmdNextQue, &frmDisplayManager::cmdNextQue_Click},
        {m_ui.cmdPrevFull, &frmDisplayManager::cmdPrevFull_Click},
        {m_ui.cmdPrevSub, &frmDisplayManager::cmdPrevSub_Click},
        {m_ui.cmdNextSub, &frmDisplayManager::cmdNextSub_Click},
        {m_ui.cmdNextFull, &frmDisplayManager::cmdNextFull_Click},
        {m_ui.cmdFreeze, &frmDisplayManager::cmdFreeze_Click},
        {m_ui.cmdClear, &frmDisplayManager::cmdClear_Click},
        {m_ui.cmdClearWords, &frmDisplayManager::cmdClearWords_Click},
        {m_ui.cmdProjWindowToggle, &frmDisplayManager::cmdProjWindowToggle_Click},
    };
    for (const auto& [button, handler] : buttons)
        QObject::connect(button, &QPushButton::clicked, &w,
                         [&w, handler = handler] { (w.*handler)(); });
}

// The mode ticks are the controller's: the menu's ticks tell it.
void ConsoleMenuTable::WireModes() {
    ConsoleModes& modes = m_console.Modes;
    for (Mode mode : {Mode::RS232Freeze, Mode::DisableTransitions, Mode::Slideshow, Mode::PlayMacro,
                      Mode::PlayInPrimary, Mode::RecordMacro, Mode::ProjectorControl}) {
        QAction* action = ModeAction(mode);
        modes.TakeTick(mode, action->isChecked());
        QObject::connect(action, &QAction::toggled, &m_window,
                         [&modes, mode](bool ticked) { modes.TakeTick(mode, ticked); });
    }
}

void ConsoleMenuTable::BuildSoundMenus(const QStringList& clips) {
    mnuWavs = {m_ui.mnuWavs_0};
    mnuMiniWavs = {mnuMiniWavs.value(0)};
    for (int i = 0; i < clips.size(); ++i) {
        if (i > 0) {
            mnuWavs << m_ui.mnuPlaySound->addAction(QString());
            mnuWavs.last()->setObjectName(QStringLiteral("mnuWavs_%1").arg(i));
            QMenu* mini = qobject_cast<QMenu*>(mnuMiniWavs[0]->parent());
            mnuMiniWavs << mini->addAction(QString());
            mnuMiniWavs.last()->setObjectName(QStringLiteral("mnuMiniWavs_%1").arg(i));
        }
        // A file name is shown as it is, ampersands too, on one line.
        QString caption = OneLine(clips[i]);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        mnuWavs[i]->setText(caption);
        mnuMiniWavs[i]->setText(caption);
    }
    m_console.Sounds.SetClips(clips);
    // Entry i of either menu plays the clip entry i of the console menu names.
    for (const QList<QAction*>& menu : {mnuWavs, mnuMiniWavs})
        for (int i = 0; i < menu.size(); ++i) {
            QObject::disconnect(menu[i], &QAction::triggered, &m_window, nullptr);
            QObject::connect(menu[i], &QAction::triggered, &m_window,
                             [this, i] { m_console.Sounds.mnuWavs_Click(i); });
        }
}

void ConsoleMenuTable::BuildMiniViewMenu() {
    mnuMiniProjPopup = new QMenu(QStringLiteral("Mini Proj Popup"), &m_window);
    mnuMiniProjPopup->setObjectName(QStringLiteral("mnuMiniProjPopup"));
    const char* entries[] = {"Show logo",       "Show Bible verse...",
                             "Show video...",   "Show picture...",
                             "Show message...", "Show Spontaneous song text..."};
    for (int i = 0; i < 6; ++i) {
        QAction* a = mnuMiniProjPopup->addAction(QString::fromLatin1(entries[i]));
        a->setObjectName(QStringLiteral("mnuMiniProjPop_%1").arg(i));
        QObject::connect(a, &QAction::triggered, &m_window,
                         [this, i] { m_window.mnuMiniProjPop_Click(i); });
    }
    mnuMiniProjPopup->addSeparator();
    // The unnamed entries of the pop-up take names of their own.
    const auto named = [this](const char* name, const char* caption) {
        QAction* a = mnuMiniProjPopup->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QObject::connect(named("mnuMiniShowFlash", "Play Shockwave/Flash..."), &QAction::triggered,
                     &m_window, [this] { m_console.Media.mnuShowFlash_Click(); });
    QObject::connect(named("mnuMiniCloseFlash", "Close Shockwave/Flash"), &QAction::triggered,
                     &m_window, [this] { m_window.mnuCloseFlash_Click(); });
    mnuMiniProjPopup->addSeparator();
    QMenu* sounds = mnuMiniProjPopup->addMenu(QStringLiteral("Play sound file"));
    sounds->setObjectName(QStringLiteral("mnuMiniPlaySound"));
    mnuMiniWavs = {sounds->addAction(QStringLiteral("None found"))};
    mnuMiniWavs[0]->setObjectName(QStringLiteral("mnuMiniWavs_0"));
    mnuMiniProjPopup->addSeparator();
    QObject::connect(named("mnuMiniPlaySoundOther", "Other..."), &QAction::triggered, &m_window,
                     [this] { m_console.Sounds.mnuPlaySoundOther_Click(); });
    QObject::connect(named("mnuMiniStopPlayback", "Stop playback"), &QAction::triggered, &m_window,
                     [this] { m_console.Sounds.mnuStopPlayback_Click(); });
}

QAction* ConsoleMenuTable::ModeAction(Mode mode) const {
    switch (mode) {
    case Mode::RS232Freeze:
        return m_ui.mnuRS232Freeze;
    case Mode::DisableTransitions:
        return m_ui.mnuDisableTransitions;
    case Mode::Slideshow:
        return m_ui.mnuControlMouseButtonsOnly;
    case Mode::PlayMacro:
        return m_ui.mnuPlayMacro;
    case Mode::PlayInPrimary:
        return m_ui.mnuPlayInPrimary;
    case Mode::RecordMacro:
        return m_ui.mnuRecordMacro;
    case Mode::ProjectorControl:
        return m_ui.mnuProjectorControl;
    }
    return m_ui.mnuRecordMacro;
}

void ConsoleMenuTable::TickShowInfoEntry(int entry) {
    for (int i = 0; i < m_showInfoEntries.size(); ++i)
        m_showInfoEntries[i]->setChecked(i == entry);
}

void ConsoleMenuTable::SetMenuEnabled(ConsoleView::Menu menu, bool enabled) {
    switch (menu) {
    case ConsoleView::Menu::EditCurrentSong:
        m_ui.mnuEditCurrentSong->setEnabled(enabled);
        break;
    case ConsoleView::Menu::Search:
        m_ui.mnuSearch->setEnabled(enabled);
        break;
    case ConsoleView::Menu::Stats:
        m_ui.mnuStats->setEnabled(enabled);
        break;
    case ConsoleView::Menu::CloseQue:
        m_ui.mnuCloseQue->setEnabled(enabled);
        break;
    }
}

void ConsoleMenuTable::SetLiveControlsEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_ui.txtStanza_0, m_ui.txtStanza_1, m_ui.txtStanza_2, m_ui.txtRefrain_0,
             m_ui.txtRefrain_1, m_ui.txtRefrain_2, m_ui.lstSongList, m_ui.lstQueList, m_ui.cmdDone})
        w->setEnabled(enabled);
    for (QMenu* menu : {m_ui.mnuControl, m_ui.mnuOptions, m_ui.mnuEdit, m_ui.mnuFile, m_ui.mnuView,
                        m_ui.mnuTracking})
        menu->menuAction()->setEnabled(enabled);
}

void ConsoleMenuTable::SetSongMenus(bool enabled) {
    for (QAction* a :
         {m_ui.mnuCopyFormatted, m_ui.mnuEditCurrentSong, m_ui.mnuPrintSong, m_ui.mnuPrintFormatted,
          m_ui.mnuSongsSetupFile, m_ui.mnuCurrentSongTransition, m_ui.mnuUseDefaultSetup})
        a->setEnabled(enabled);
    m_ui.mnuShowInfoOn->setEnabled(enabled);
}

void ConsoleMenuTable::ShowSongMenus(const ConsoleSong& song, bool withSong) {
    m_ui.mnuCurrentSongTransition->setText(OneLine(song.TransitionCaption));
    m_ui.mnuCurrentSongTransitionUseDefault->setChecked(song.UseDefaultTransition);
    m_ui.mnuCurrentSongTransitionUseDefault->setEnabled(withSong);
    if (!withSong)
        return;
    m_ui.mnuCurrentSongTransition->setEnabled(true);
    m_ui.mnuSongsSetupFile->setText(OneLine(song.SetupCaption));
    m_ui.mnuUseDefaultSetup->setChecked(song.Fields.UsesDefaultSetup());
}

void ConsoleMenuTable::ShowCCLINumber(const QString& number) {
    m_ui.mnuCCLINumber->setText(QStringLiteral("CC&LI license# = ") + OneLine(number));
}

void ConsoleMenuTable::ShowTracking(bool on) {
    m_ui.mnuTrackingOn->setChecked(on);
    m_ui.mnuTrackingOff->setChecked(!on);
}

void ConsoleMenuTable::ShowOpeningTicks(const MiscSettings& misc,
                                        const QString& transitionCaption) {
    m_ui.mnuMacrosLoopCont->setChecked(misc.MacrosLoopContinuously);
    m_ui.mnuFlashLoop->setChecked(misc.FlashLoop);
    m_ui.mnuDisableScreenSaver->setChecked(misc.ScreenSaverDisable);
    m_ui.mnuAutoPrevSetup->setChecked(misc.AutoPrevSetup);
    m_ui.mnuShowkey->setChecked(misc.ShowKey);
    m_ui.mnuShowNumber->setChecked(misc.ShowNumber);
    m_ui.mnuUseDefaultSetupOnly->setChecked(misc.ProjectorDefaultOveridesSongs);
    for (QAction* a : {m_ui.mnuEditCurrentSong, m_ui.mnuSearch, m_ui.mnuStats})
        a->setEnabled(false);
    ShowCCLINumber(misc.CCLINumber);
    for (QAction* a : {m_ui.mnuCopyFormatted, m_ui.mnuPrintSong, m_ui.mnuPrintFormatted,
                       m_ui.mnuUseDefaultSetup, m_ui.mnuSongsSetupFile})
        a->setEnabled(false);
    m_ui.mnuCurrentSongTransition->setText(OneLine(transitionCaption));
    m_ui.mnuCurrentSongTransition->setEnabled(false);
    m_ui.mnuCurrentSongTransitionUseDefault->setChecked(true);
    m_ui.mnuCurrentSongTransitionUseDefault->setEnabled(false);
    m_ui.mnuShowInfoOn->setEnabled(false);
    m_ui.mnuOperatorNotes->setChecked(false);
    if (misc.ShowSongInfoInMini)
        m_ui.mnuShowSongInfoInMini->setChecked(true);
}
