#pragma once

class LiveConsole;

// Entering slideshow mode from the console (its refusals, the choice of
// monitor, the windows it hides, the first queue item it opens), and the
// size at which slides are imported: one of five fixed resolutions, or the
// one the projector monitor's width gives.
class SlideshowModeSteps {
public:
    explicit SlideshowModeSteps(LiveConsole& console) : m_console(console) {}

    // "Slideshow mode...": the console hides and the slideshow control
    // window takes the mouse and the keypad. Yes to the monitor question
    // moves the projector to the primary monitor for the mode only.
    void mnuControlMouseButtonsOnly_Click();

    // The slide resolution code (1 to 5) a projector monitor of that width
    // gives: 640, 800, 1024, 1280 and 1600 their own, any other 800 x 600.
    static int SlideResolutionCode(int monitorWidth);
    // Sets the slide resolution from the projector monitor, saved; the five
    // entries show it ticked and disabled.
    void SlideResAutoDetect();
    // "Auto detect" turned over: on detects, off gives the entries back.
    void mnuSlideResAutoDetect_Click(bool ticked);
    // One of the five fixed resolutions (code 1 to 5), saved.
    void ChooseSlideResolution(int code);

private:
    LiveConsole& m_console;
};
