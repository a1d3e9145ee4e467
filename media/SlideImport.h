#pragma once

#include <QString>

class MediaConsoleLink;
class QWidget;

// Importing a slide deck: the slide pictures exported (SlideExport), loaded
// into the slide window and the window shown, owned by the caller's window.
// A slide window already open is closed first, when the operator agrees.
// The console (none in a program without one) says whether slideshow mode
// is on, which shapes the pointers while the deck is exported.
class SlideImport {
public:
    static void ImportPowerPointShow(const QString& path, QWidget* owner,
                                     const MediaConsoleLink* console);
};
