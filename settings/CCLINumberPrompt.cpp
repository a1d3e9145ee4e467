/*
 * Asks the operator for the licence number, then stores, saves and signals it in that order, so
 * listeners find the new value already in place.
 */
#include "settings/CCLINumberPrompt.h"

#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"

std::optional<QString> AskForCCLINumber(clsOptions& options) {
    const std::optional<QString> answer = Services::prompter().InputBox(
        QStringLiteral("Enter CCLI license number, and click OK,\r\nor click cancel to abort."),
        QStringLiteral("CCLI license number"), options.Misc.CCLINumber);
    // An empty answer counts as a cancel, so this prompt can replace a stored number but not clear
    // it.
    if (!answer || answer->isEmpty())
        return std::nullopt;
    options.Set(&MiscSettings::CCLINumber, *answer);
    options.SaveMisc();
    // Every window that shows the number follows the change.
    options.NotifyChanged(SettingsGroup::Misc);
    return answer;
}
