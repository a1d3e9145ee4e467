#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class ClipPlayerProcess;

// Plays one sound file at a time, in canticorama-video (the companion that
// alone runs the media framework), the companion started with the first
// sound. Opening a file first lets go of whatever played before. Errors may
// come at once (a missing file, no player) or later, once the companion has
// read the file, or when it hangs or ends: each goes to the error handler
// with the companion's own text, which may be empty; the companion's news
// comes as a step of its own (HeldInput::PostStep), never from inside a
// wait. Tests install their own player through Services.
class SoundPlayer {
public:
    SoundPlayer();
    virtual ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Stops the clip and lets go of the file.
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

protected:
    void ReportError(const QString& text) const;

private:
    void ReportLater(const QString& text);

    std::function<void(const QString&)> m_onError;
    // A child of the application, which takes it along when it ends before
    // the player does.
    QPointer<ClipPlayerProcess> m_process;
    bool m_playing = false;
    // Counts the sounds asked for: news of one let go is dropped.
    quint64 m_sound = 0;
};
