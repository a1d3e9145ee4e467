#pragma once

#include <QString>

// What the video panel and the Flash window use of the live console, which
// sits above them: its macro recorder, its slideshow mode, its hot keys (the
// Flash window hands it every key), its window's visibility and focus and
// its mini view's mark of a setup preview (the slide window clears it).
// The windows are handed it when they are built.
class MediaConsoleLink {
public:
    virtual ~MediaConsoleLink() = default;
    // Appends the event while a macro is being recorded; else nothing.
    virtual void MacroRecord(const QString& event, const QString& fileName) = 0;
    virtual bool SlideshowMode() const = 0;
    // The console's key handling; KeyCode may come back changed (0: taken).
    virtual void Form_KeyDown(int& KeyCode, int Shift) = 0;
    virtual bool ConsoleVisible() const = 0;
    virtual void FocusConsole() = 0;
    // A slide went up on the projector: the mini view shows the live screen
    // again, no longer a setup preview.
    virtual void MiniViewClean() = 0;
};
