#pragma once

#include <QString>
#include <optional>

class clsQue;

// The rules by which the live console opens a queue item that is not a song
// (a code beginning with "-"): whether the console's modes let it open at
// all, which file it needs, what the captions and queue buttons become, which
// mode refuses which kind (RS-232 flash-freeze before macro recording), and
// what the item then does. The console applies them to its controls and the
// projector engine; tests drive them without a window.
class QueueItemOpening {
public:
    // The console's modes as the opening reads them.
    struct Modes {
        // Slideshow mode (mnuControlMouseButtonsOnly ticked).
        bool Slideshow = false;
        // The projector engine holds its picture.
        bool Frozen = false;
        // The slideshow control window froze the projector itself.
        bool SlideshowWindowWasFrozen = false;
        bool RS232Freeze = false;
        bool RecordingMacro = false;
    };

    // What opening the item does once it is let through.
    enum class Action {
        // A kind that no queue item carries: nothing.
        Nothing,
        // Kinds 1, 2 and 6: the presentation imported or started.
        PowerPoint,
        // Kind 3: the file opened with its program on this monitor.
        LaunchOnPrimary,
        // Kind 4: the picture on the projector.
        Picture,
        // Kind 5: the file opened with its program on the projector monitor.
        LaunchOnProjector,
        BibleVerse,
        Video,
        Sound,
        Flash,
    };

    // A message box's title and text.
    struct Message {
        QString Title;
        QString Text;
        bool operator==(const Message&) const = default;
    };

    // "<<" and ">>" after the item opened; ">>" off also takes the "Next
    // queue" cue away.
    struct QueueButtons {
        bool PrevFull = false;
        bool NextFull = false;
    };

    // Which window a program started on the projector monitor is taken from.
    enum class Owner { Console, SlideshowWindow };

    // Decodes the item's code.
    explicit QueueItemOpening(const QString& code);

    int Kind() const { return m_kind; }
    // The item's file; for a Bible verse item the slot part (" 3").
    QString Path() const { return m_path; }
    bool IsVerse() const { return m_verse; }

    // In slideshow mode a projector frozen by the slideshow control window
    // stays as it is: no item other than a song opens.
    static bool HeldBySlideshow(const Modes& modes);
    // Every item but a Bible verse needs its file.
    bool NeedsFile() const { return !m_verse; }
    Message MissingFile() const;
    // A file that is there but cannot be used (a folder, a FIFO, a device,
    // one too large): why, in place of "not found".
    Message UnusableFile(const QString& why) const;
    // A picture that is there but cannot be drawn.
    // A picture whose header declares more than a picture may have.
    Message TooLargePicture() const;
    // why: the reader's reason (PictureFile::WhyNot), when it gives one.
    Message UnreadablePicture(const QString& why) const;
    // A picture that could be drawn for the mini view but not on the
    // projector (the file changed in between).
    Message PictureNotShown() const;
    // What the window captions show: the file name, or a verse item's list
    // text.
    QString Caption(const QString& listText) const;
    static QueueButtons ButtonsAt(int position, int count);
    // The refusal of the modes for this kind; nothing when it may open.
    std::optional<Message> Refusal(const Modes& modes) const;
    Action WhatToDo() const;
    // Whether the mini view is put back (a setup preview covering it goes)
    // before the item starts: everything that leaves the projector to
    // another window.
    bool RefreshesMiniView() const;
    static Owner OwnerFor(bool slideshowWindowVisible);
    // The hourglass goes up for a picture or a song unless a macro plays or
    // slideshow mode runs without its control window on screen.
    static bool ShowsHourglass(bool macroPlaying, bool slideshow, bool slideshowWindowVisible);
    // A picture put on the projector is flashed through in RS-232 mode.
    static bool FlashFreezeAfterPicture(const Modes& modes);

    // The verse text of the verse item at list position (from 1) with that
    // code: the queue model's item while it still is a verse item, else the
    // text kept in the item's slot. After a refused song file the list
    // stays over an emptied model, so the model may hold fewer items.
    static QString VerseText(clsQue& que, int position, const QString& code);

private:
    int m_kind = 0;
    QString m_path;
    bool m_verse = false;
};
