#pragma once

#include <QString>
#include <functional>

class ConsoleModes;
class ConsoleView;
class MacroTape;

// Macro recording: while the console's "Record a macro" is ticked, each
// projecting action adds an event with the milliseconds since the one
// before to the macro tape; stopping adds "Pause" and saves the tape as a
// macro file the operator names. The buffer keeps its last slot
// for "Pause": a full buffer takes no more events and says so once.
class MacroRecorder {
public:
    // view owns the dialogs and the status text.
    MacroRecorder(ConsoleModes& modes, MacroTape& tape, ConsoleView& view);

    // Adds event, and " " + fileName when fileName is not empty, while a
    // recording runs; nothing otherwise.
    void MacroRecord(const QString& event, const QString& fileName);
    // Starts a recording, or stops the running one and saves it. Refused
    // while a macro plays: both share the one buffer.
    void mnuRecordMacro_Click();
    // Opening a queue list or a song file while a recording runs: refused,
    // and the operator told why; false when no recording runs.
    bool RefusedWhileRecording();

    // Shows a short-lived status text over the console for ms milliseconds;
    // the program's status window unless a test puts another in.
    std::function<void(const QString& text, int ms)> ShowStatus;

private:
    void Start();
    void Stop();
    ConsoleModes& m_modes;
    MacroTape& m_tape;
    ConsoleView& m_view;
    bool m_fullSaid = false;
};
