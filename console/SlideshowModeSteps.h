#pragma once

class ConsoleModes;
class ConsoleQueueList;
class ConsoleView;
class EngineSource;
class FlashClosing;
class QueueItemOpen;
class SlideshowControl;
class SongPosition;

// Entering slideshow mode from the console (its refusals, the choice of
// monitor, the windows it hides, the first queue item it opens), and the
// size at which slides are imported: one of five fixed resolutions, or the
// one the projector monitor's width gives.
class SlideshowModeSteps {
public:
    // The mode starts the slideshow control window's steps and opens the
    // queue's first item through queueItem.
    SlideshowModeSteps(ConsoleView& view, const SongPosition& position, ConsoleModes& modes,
                       const ConsoleQueueList& queueItems, FlashClosing& flash,
                       SlideshowControl& slideshow, QueueItemOpen& queueItem,
                       const EngineSource& engines)
        : m_view(view), m_position(position), m_modes(modes), m_queueItems(queueItems),
          m_flash(flash), m_slideshow(slideshow), m_queueItem(queueItem), m_engines(engines) {}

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
    ConsoleView& m_view;
    const SongPosition& m_position;
    ConsoleModes& m_modes;
    const ConsoleQueueList& m_queueItems;
    FlashClosing& m_flash;
    SlideshowControl& m_slideshow;
    QueueItemOpen& m_queueItem;
    const EngineSource& m_engines;
};
