#pragma once

#include <QString>

// The program's command line as it was started (the arguments after the
// program's name joined by blanks), kept whole for the run: the hand-over
// empties its own copy once it has dealt with it, while the file dialogs go
// on leaving their preview out for the developer's "Debug".
void SetStartCommandLine(const QString& line);
const QString& StartCommandLine();
