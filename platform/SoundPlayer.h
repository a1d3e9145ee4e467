#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class QAudioOutput;
class QMediaPlayer;

// Plays one sound file at a time through Qt Multimedia. Opening a file first
// lets go of whatever played before. Errors may come at once (no audio
// output, a missing file) or later, once the player has read the file: each
// goes to the error handler with the player's own text, which may be empty.
// Tests install their own player through Services.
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

    // Whether the machine has an audio output to play on.
    static bool HasAudioOutput();

    // Receives every error of the clip being played.
    void SetErrorHandler(std::function<void(const QString&)> handler);

protected:
    void ReportError(const QString& text) const;

private:
    std::function<void(const QString&)> m_onError;
    // Children of the application, which takes them along when it ends
    // before the player does.
    QPointer<QMediaPlayer> m_player;
    QAudioOutput* m_output = nullptr;
};
