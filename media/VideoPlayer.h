#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

// The media player the video play window holds: what the video panel and
// the play window ask of it, in seconds and pixels. Setting the file name
// starts the opening: a player that opens at once has the length, the
// picture size and the capability readable when it returns; one still
// Opening tells through the opened handler, as a step of its own, once the
// clip has loaded or been refused. The program's player plays in the companion
// program canticorama-video (CompanionVideoPlayer); tests put in their own
// through SetMaker.
class VideoPlayer {
public:
    virtual ~VideoPlayer();

    // Opens the clip: why, when it is refused at once; else empty, the clip
    // loaded or (Opening) on its way.
    virtual QString SetFileName(const QString& path) = 0;
    // The clip set is still being opened: the opened handler tells.
    virtual bool Opening() const { return false; }
    virtual QString FileName() const = 0;
    // The clip's length in seconds, 0 while none is loaded.
    virtual double Duration() const = 0;
    // The clip's picture in pixels; an empty size for a clip without one.
    virtual QSize SourceSize() const = 0;
    // Whether the clip can be positioned: the back and forward buttons.
    virtual bool CanSeek() const = 0;
    // Whether the machine has a sound output to play on: a clip without a
    // picture (a sound file) has nothing to play without one.
    virtual bool SoundOutput() const { return true; }
    // Starts or resumes playback; a clip that has ended starts again from
    // its beginning.
    virtual void Play() = 0;
    // Holds the current picture.
    virtual void Pause() = 0;
    // Ends playback before another clip is opened.
    virtual void Stop() = 0;
    // To the start and to the end of the clip.
    virtual void Back() = 0;
    virtual void Forward() = 0;
    virtual double CurrentPosition() const = 0;
    virtual void SetCurrentPosition(double seconds) = 0;
    // 0 is full volume, -8500 the least, in hundredths of a decibel.
    virtual void SetVolume(qint32 hundredthsOfDecibel) = 0;
    // Neither playing nor paused: not started, or at the end of the clip.
    virtual bool Stopped() const = 0;
    // The widget that shows the picture, for the play window to lay out;
    // nullptr for a player without one.
    virtual QWidget* Display() = 0;
    // The play window came to the top of the others.
    virtual void Raised() {}
    // The picture leaves the screen now, whatever the player's own state (a
    // player in a process of its own may be stopped): the play window is
    // being hidden. It comes back as the play window is placed again.
    virtual void Conceal() {}
    // Where the play window is on the desktop: where the program placed it
    // or the operator dragged it. The window manager's reports on the way
    // there are not it (openbox tells the window its frame's place before it
    // has moved the frame where asked).
    virtual void WindowPlaced(const QRect& window) { Q_UNUSED(window); }

    // Called after every change of the play state (the end of a clip too).
    void SetPlayStateHandler(std::function<void()> handler);
    // Called when the clip cannot go on (the player failed or refused it
    // while playing), with why in words; the player is then stopped.
    void SetFailureHandler(std::function<void(const QString&)> handler);
    // Called once a clip that was Opening has loaded (empty) or been refused
    // (why, in words).
    void SetOpenedHandler(std::function<void(const QString&)> handler);

    using Maker = std::function<std::unique_ptr<VideoPlayer>(QWidget* parent)>;
    // A new player with its display a child of parent.
    static std::unique_ptr<VideoPlayer> Make(QWidget* parent);
    // An empty maker puts the program's own player back.
    static void SetMaker(Maker maker);

protected:
    void PlayStateChanged();
    void PlayerFailed(const QString& reason);
    void Opened(const QString& refusal);

private:
    std::function<void()> m_onPlayState;
    std::function<void(const QString&)> m_onFailure;
    std::function<void(const QString&)> m_onOpened;
};
