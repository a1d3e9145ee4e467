#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class LiveCover;

// What the video windows read and tell of the rest of the program: the
// projector window they cover, the primary screen, the console's macro
// recording and modes, and where the focus goes when the panel closes.
class VideoSurroundings {
public:
    virtual ~VideoSurroundings() = default;
    // The projector engine set up (InitializedSuccessfuly) and its monitor.
    virtual bool ProjectorReady() const = 0;
    virtual int ProjectorMonitorNumber() const = 0;
    virtual QRect ProjectorRect() const = 0;
    virtual QRect PrimaryScreen() const = 0;
    // Appends the event while the console records a macro.
    virtual void MacroRecord(const QString& event) = 0;
    virtual bool SlideshowMode() const = 0;
    virtual bool MacroPlaying() const = 0;
    enum class Window { Console, SlideshowControl, Projector };
    virtual bool IsVisible(Window window) const = 0;
    virtual void Focus(Window window) = 0;
    // A key typed into the panel that drives the console (a keypad digit)
    // acts on the console, as from any of its controls: whether it did.
    virtual bool ConsoleKey(int qtKey, Qt::KeyboardModifiers modifiers) {
        Q_UNUSED(qtKey);
        Q_UNUSED(modifiers);
        return false;
    }
    // The play window lies over the projector (the cover the owner of what
    // is live takes off when anything else goes up), or no longer does.
    virtual void OverProjector(LiveCover& cover, bool over) {
        Q_UNUSED(cover);
        Q_UNUSED(over);
    }
};
