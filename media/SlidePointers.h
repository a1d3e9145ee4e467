#pragma once

class QWidget;

// Where the slide import shows its hourglass and to which window it gives
// its progress window: the slideshow control window when it is on screen
// (the operator works there, the console hidden), else the queue list editor
// when it is, else the console. Every window is found by its name, so the
// import runs the same whoever called it; a window not loaded is passed by.
class SlidePointers {
public:
    // The owner of the progress window.
    static QWidget* ProgressOwner();
    // The hourglass of an import's start: on the slideshow control window
    // in slideshow mode (when it shows), else on the caller's window.
    static void ImportHourglass(QWidget* owner, bool slideshowMode);
    // The hourglass of the export and loading: on the slideshow control
    // window when it shows, else on the console and the queue list editor.
    static void WorkHourglass();
    // The normal pointer again on the console, the queue list editor, the
    // slideshow control window and the caller's window (may be nullptr).
    static void AllNormal(QWidget* owner = nullptr);
};
