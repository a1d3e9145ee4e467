#pragma once

#include <QString>
#include <optional>

class clsOptions;

// The licence number command of the navigation window and the live console:
// asks for the CCLI licence number with the stored one as the default
// answer. Cancel or an empty answer changes nothing (nullopt); any other
// answer is stored, the miscellaneous settings saved and their change
// signalled.
std::optional<QString> AskForCCLINumber(clsOptions& options);
