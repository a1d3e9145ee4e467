#include "console/ConsoleMenus.h"

#include "console/ConsoleModes.h"
#include "console/ConsoleView.h"
#include "console/FlashClosing.h"
#include "core/Dialogs.h"
#include "core/MessageWindowLink.h"
#include "core/ScreenSaver.h"
#include "core/VerseWindowLink.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"

ConsoleMenus::ConsoleMenus(ConsoleView& view, ConsoleModes& modes, FlashClosing& flash,
                           const WindowLinksSet& links)
    : m_view(view), m_modes(modes), m_flash(flash), m_links(links) {
    HoldScreenSaver = [](bool hold) {
        if (hold)
            ScreenSaver::Inhibit();
        else
            ScreenSaver::Release();
    };
}

void ConsoleMenus::mnuMessage_Click() {
    m_flash.mnuCloseFlash_Click();
    if (m_modes.RS232Freeze()) {
        Services::prompter().MsgBox(MessageRefusedText(), vbInformation, MessageRefusedTitle());
        return;
    }
    ShowMessageWindow();
}

void ConsoleMenus::ShowMessageWindow() {
    m_flash.mnuCloseFlash_Click();
    m_links.Messages.Show(m_view.DialogOwner());
}

void ConsoleMenus::mnuSpontaneous_Click() {
    m_flash.mnuCloseFlash_Click();
    VerseWindowLink& verses = m_links.Verses;
    verses.Init(4);
    verses.Show(m_view.DialogOwner());
}

void ConsoleMenus::mnuViewTooltips_Click(bool ticked) {
    clsOptions& options = clsOptions::Instance();
    options.Misc.ToolTips = ticked;
    options.SaveMisc();
}

void ConsoleMenus::mnuAutoPrevSetup_Click(bool ticked) {
    SettingTick_Click(SettingTick::AutoPrevSetup, ticked);
}

namespace {
bool MiscSettings::*SettingOf(ConsoleMenus::SettingTick tick) {
    using Tick = ConsoleMenus::SettingTick;
    switch (tick) {
    case Tick::DisableTransitions:
        return &MiscSettings::TransitionsEnabled;
    case Tick::UseDefaultSetupOnly:
        return &MiscSettings::ProjectorDefaultOveridesSongs;
    case Tick::ShowNumber:
        return &MiscSettings::ShowNumber;
    case Tick::ShowKey:
        return &MiscSettings::ShowKey;
    case Tick::FlashLoop:
        return &MiscSettings::FlashLoop;
    case Tick::ShowSongInfoInMini:
        return &MiscSettings::ShowSongInfoInMini;
    case Tick::PlayInPrimary:
        return &MiscSettings::PlayMacrosInPrimaryMonitor;
    case Tick::MacrosLoopCont:
        return &MiscSettings::MacrosLoopContinuously;
    case Tick::AutoPrevSetup:
        return &MiscSettings::AutoPrevSetup;
    }
    return &MiscSettings::AutoPrevSetup;
}
} // namespace

void ConsoleMenus::SettingTick_Click(SettingTick tick, bool ticked) {
    clsOptions& options = clsOptions::Instance();
    options.Misc.*SettingOf(tick) = tick == SettingTick::DisableTransitions ? !ticked : ticked;
    options.SaveMisc();
}

void ConsoleMenus::mnuDisableScreenSaver_Click(bool ticked) {
    clsOptions& options = clsOptions::Instance();
    options.Misc.ScreenSaverDisable = ticked;
    options.SaveMisc();
    if (HoldScreenSaver)
        HoldScreenSaver(ticked);
}

QString ConsoleMenus::RemoveNulls(const QString& sText) {
    const qsizetype nul = sText.indexOf(QChar(0));
    return nul < 0 ? sText : sText.left(nul);
}
