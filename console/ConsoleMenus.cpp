#include "console/ConsoleMenus.h"

#include "console/LiveConsole.h"
#include "core/Dialogs.h"
#include "core/ScreenSaver.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"

ConsoleMenus::ConsoleMenus(LiveConsole& console) : m_console(console) {
    HoldScreenSaver = [](bool hold) {
        if (hold)
            ScreenSaver::Inhibit();
        else
            ScreenSaver::Release();
    };
}

void ConsoleMenus::mnuMessage_Click() {
    m_console.mnuCloseFlash_Click();
    if (m_console.Modes().RS232Freeze()) {
        Services::prompter().MsgBox(MessageRefusedText(), vbInformation, MessageRefusedTitle());
        return;
    }
    m_console.mnuMessage_Click();
}

void ConsoleMenus::mnuSpontaneous_Click() {
    m_console.mnuSpontaneous_Click();
}

void ConsoleMenus::mnuViewTooltips_Click(bool ticked) {
    clsOptions& options = clsOptions::Instance();
    options.Misc.ToolTips = ticked;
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
