#pragma once

#include <QString>
#include <optional>

class MacroActions;

// One entry of a macro as playback reads it: the event text (from the macro
// file, so anything) picks the action by its first letters, letter case
// ignored, and the rest of the text is the action's subject.
class MacroEvent {
public:
    // Plays the entry through actions. False when it failed and the playback
    // must stop; the operator has been told why.
    static bool Play(const QString& event, MacroActions& actions);
    // The path a launching event starts, or nothing for other events.
    static std::optional<QString> LaunchedPath(const QString& event);
    // "Macro error" with the error's number and description.
    static void ReportError(int number, const QString& description);
};
