#pragma once

class FlashWindowLink;
class MacroRecorder;
class ShowingMarks;

// The closing of the Flash movie the console started, which many of the
// console's steps take first: the Flash window is unloaded, and a macro being
// recorded notes it. With no movie playing nothing is closed and nothing is
// recorded.
class FlashClosing {
public:
    FlashClosing(ShowingMarks& marks, MacroRecorder& recorder, FlashWindowLink& window)
        : m_marks(marks), m_recorder(recorder), m_window(window) {}

    void mnuCloseFlash_Click();

private:
    ShowingMarks& m_marks;
    MacroRecorder& m_recorder;
    FlashWindowLink& m_window;
};
