#pragma once

#include <QString>
#include <optional>

class clsOptions;

// The licence number command of the navigation window and the live console:
// asks for the CCLI licence number with the stored one as the default
// answer. Cancel or an empty answer changes nothing (nullopt); any other
// answer is stored and the miscellaneous settings saved.
std::optional<QString> AskForCCLINumber(clsOptions& options);
