#pragma once

#include "console/QueueItemOpening.h"

#include <QImage>
#include <QString>

class ConsoleData;
class ConsoleModes;
class ConsolePictures;
class ConsoleView;
class CurrentSongSteps;
class EngineSource;
class MediaCommands;
class MiniViewRefresh;
class PresentationLink;
class ProjectorLaunching;
class QWidget;
class ShowingMarks;
class SlideshowControl;
class SlideshowModeSteps;
class SongPosition;
class SoundCommands;
class VerseWindowLink;

// The live console's steps of opening a queue item that is not a song (a
// picture, a file for another program, a Bible verse, a video, a sound, a
// Flash animation): QueueItemOpening decides, these apply it to the
// console's state, its view and the projector engine.
class QueueItemSteps {
public:
    // song: the console's steps with its current song, which an item
    // replaces; slideshow: the slideshow control window's controller, whose
    // window a launch takes the foreground from.
    QueueItemSteps(ConsoleView& view, SongPosition& position, ConsoleData& data1,
                   const ConsoleModes& modes, const ShowingMarks& marks,
                   const SlideshowControl& slideshow, SlideshowModeSteps& slideshowMode,
                   ConsolePictures& pictures, SoundCommands& sounds, MediaCommands& media,
                   CurrentSongSteps& song, MiniViewRefresh& miniView, ProjectorLaunching& launches,
                   const EngineSource& engines, PresentationLink& presentations,
                   VerseWindowLink& verses)
        : m_view(view), m_position(position), m_data1(data1), m_modes(modes), m_marks(marks),
          m_slideshow(slideshow), m_slideshowMode(slideshowMode), m_pictures(pictures),
          m_sounds(sounds), m_media(media), m_song(song), m_miniView(miniView),
          m_launches(launches), m_engines(engines), m_presentations(presentations),
          m_verses(verses) {}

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

    ConsoleView& m_view;
    SongPosition& m_position;
    ConsoleData& m_data1;
    const ConsoleModes& m_modes;
    const ShowingMarks& m_marks;
    const SlideshowControl& m_slideshow;
    SlideshowModeSteps& m_slideshowMode;
    ConsolePictures& m_pictures;
    SoundCommands& m_sounds;
    MediaCommands& m_media;
    CurrentSongSteps& m_song;
    MiniViewRefresh& m_miniView;
    ProjectorLaunching& m_launches;
    const EngineSource& m_engines;
    PresentationLink& m_presentations;
    VerseWindowLink& m_verses;
};
