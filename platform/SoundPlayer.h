#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class ClipPlayerProcess;

// Plays one sound file at a time, in canticorama-video (the companion that
// alone runs the media framework): the idle one the video panel left when
// there is one (ClipPlayerProcess::TakeIdle), given back once the sound has
// ended or been closed. Opening a file first lets go of whatever played
// before. Errors may come at once (a missing file, no player) or later, once
// the companion has read the file, or when it hangs or ends: each goes to
// the error handler with the companion's own text, which may be empty; the
// companion's news comes as a step of its own (HeldInput::PostStep), never
// from inside a wait. Tests install their own player through Services.
class SoundPlayer {
public:
    SoundPlayer();
    virtual ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Stops the clip and lets go of the file (and of the companion).
    virtual void CloseAll();
    // Opens the file and starts it playing in the background.
    virtual void Play(const QString& path);
    // Whether a clip is playing now.
    virtual bool Playing() const;

    // Whether the machine has an audio output to play on, as the companion
    // finds it (asked once, and only by those who need to know beforehand).
    static bool HasAudioOutput();

    // Receives every error of the clip being played.
    void SetErrorHandler(std::function<void(const QString&)> handler);

    // The companion's process id while a sound has it, 0 else (tests).
    qint64 CompanionId() const;

protected:
    void ReportError(const QString& text) const;

private:
    void ReportLater(const QString& text);
    // Gives the companion back once the step that heard the sound's end is
    // over (its report handler is running now).
    void GiveBackLater();
    void GiveBack();

    std::function<void(const QString&)> m_onError;
    // The companion while a sound has it: a child of the application, which
    // takes it along when it ends before the player does.
    QPointer<ClipPlayerProcess> m_process;
    // What the news of a sound is posted on: it lives as long as the player.
    std::unique_ptr<QObject> m_news;
    bool m_playing = false;
    // Counts the sounds asked for: news of one let go is dropped.
    quint64 m_sound = 0;
};
