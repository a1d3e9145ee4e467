#pragma once

#include <QString>
#include <functional>

class LiveConsole;

// Macro recording: while the console's "Record a macro" is ticked, each
// projecting action adds an event with the milliseconds since the one
// before to the console's macro buffer; stopping adds "Pause" and saves the
// buffer as a macro file the operator names. The buffer keeps its last slot
// for "Pause": a full buffer takes no more events and says so once.
class MacroRecorder {
public:
    explicit MacroRecorder(LiveConsole& console);

    // Adds event, and " " + fileName when fileName is not empty, while a
    // recording runs; nothing otherwise.
    void MacroRecord(const QString& event, const QString& fileName);
    // Starts a recording, or stops the running one and saves it. Refused
    // while a macro plays: both share the one buffer.
    void mnuRecordMacro_Click();

    // Shows a short-lived status text over the console for ms milliseconds;
    // the program's status window unless a test puts another in.
    std::function<void(const QString& text, int ms)> ShowStatus;

private:
    void Start();
    void Stop();
    // Adds one entry to the buffer and restarts the stopwatch.
    void Add(const QString& text);
    void RestartStopwatch();

    LiveConsole& m_console;
    bool m_fullSaid = false;
};
