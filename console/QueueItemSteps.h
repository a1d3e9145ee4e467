#pragma once

#include "console/QueueItemOpening.h"

#include <QImage>
#include <QString>

class LiveConsole;
class QWidget;

// The live console's steps of opening a queue item that is not a song (a
// picture, a file for another program, a Bible verse, a video, a sound, a
// Flash animation): QueueItemOpening decides, these apply it to the
// console's state, its view and the projector engine.
class QueueItemSteps {
public:
    explicit QueueItemSteps(LiveConsole& console) : m_console(console) {}

    // Opens the item at list position n (from 1) with that code.
    void OpenOtherQueueItem(int n, const QString& code);
    QueueItemOpening::Modes QueueItemModes() const;

    // What the queue items other than songs hand to the subsystems still to
    // come; each says so for now.
    void LaunchOtherProjDisplay(const QString& path, QWidget* owner);
    void PlaySound(const QString& path);
    void ShowFlash(const QString& path, const QString& loop);

private:
    // The slideshow control window: on screen, and whether the projector
    // was frozen at the start of its last key or click.
    bool SlideshowWindowVisible() const;
    bool SlideshowWindowWasFrozen() const;
    // The window a launch onto the projector takes the foreground from: the
    // slideshow control window when it shows, else the console.
    QWidget* LaunchOwner() const;
    // The picture of the item drawn for the mini view; false when the file
    // cannot be drawn (nothing has changed then).
    bool SketchQueuedPicture(const QString& path, QImage& sketch) const;
    // Puts a queued picture on the projector (unless frozen) and into the
    // mini view; false, with the projector as it was, when it failed.
    bool ShowQueuedPicture(const QueueItemOpening& item, const QImage& sketch);
    void OpenPowerPointItem(int kind, const QString& path);
    void ProjectQueuedVerse(const QString& slot, const QString& verseText);
    void OpenQueuedVideo(const QString& path);

    LiveConsole& m_console;
};
