#pragma once

class ConsoleModes;
class ConsoleView;
class EngineSource;
class MacroRecorder;
class SongPosition;

// The console's four projector commands: freeze ("I I"), "Clear all",
// "Clear words" and the projector window toggle ("On"/"Off"). They act on
// the engine the console drives, on the console's frozen mark and window
// state, and on its view; the console's click handlers call them, and so do
// the hot keys and the projector window's keys through the console.
class ProjectorCommands {
public:
    ProjectorCommands(ConsoleView& view, SongPosition& position, const ConsoleModes& modes,
                      MacroRecorder& recorder, const EngineSource& engines)
        : m_view(view), m_position(position), m_modes(modes), m_recorder(recorder),
          m_engines(engines) {}

    // Freezes the projector picture, or lets it go and puts back what the
    // console shows now.
    void Freeze();
    // Blanks the projector, frozen or not.
    void Clear();
    // The same without the effect: for a key that acts in another step's
    // wait, where no wait of its own may run.
    void ClearAtOnce();
    // Leaves only the background of the current look.
    void ClearWords();
    // Hides or shows the projector window; nothing at all without a
    // projector monitor of its own.
    void ToggleWindow();
    // The toggle's state: its caption says "On".
    bool WindowOn() const { return m_windowOn; }

private:
    // After a clear the next step draws anew; in RS-232 mode the projector
    // takes the new picture even while frozen.
    void AfterClear();
    // A preview still running ends, and a projector window off the monitor
    // the settings name goes back there, unless a mode of the console keeps
    // it on the primary monitor.
    void BringWindowToItsMonitor();

    ConsoleView& m_view;
    SongPosition& m_position;
    const ConsoleModes& m_modes;
    MacroRecorder& m_recorder;
    const EngineSource& m_engines;
    bool m_windowOn = true;
};
