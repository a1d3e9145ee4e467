#pragma once

#include "media/VideoPlayer.h"
#include "platform/ClipPlayerProcess.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <memory>

// The program's video player: the clip plays in canticorama-video, the
// companion that alone runs the media framework, in its own window laid over
// the display widget here (black, as the play window around it). Opening a
// clip waits for the companion's answer, bounded; every other command goes
// its way and the companion's reports (the position, the end of a clip) come
// in as they come. A companion that hangs, dies or refuses a clip while it
// plays costs the clip: the play window is told through the failure handler.
// The companion starts with the player, ahead of the first clip, and is kept
// (idle, its window hidden) once the player goes, for the next player: the
// next panel opens its clip without waiting for the media framework to start.
class CompanionVideoPlayer : public QObject, public VideoPlayer {
    Q_OBJECT
public:
    explicit CompanionVideoPlayer(QWidget* parent);
    ~CompanionVideoPlayer() override;

    QString SetFileName(const QString& path) override;
    QString FileName() const override { return m_fileName; }
    double Duration() const override { return m_durationMs / 1000.0; }
    QSize SourceSize() const override { return m_size; }
    bool CanSeek() const override { return m_durationMs > 0; }
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Back() override;
    void Forward() override;
    double CurrentPosition() const override;
    void SetCurrentPosition(double seconds) override;
    void SetVolume(qint32 hundredthsOfDecibel) override;
    bool Stopped() const override { return m_state == State::Stopped; }
    QWidget* Display() override { return m_display.data(); }
    void Raised() override;

    // The companion's process id while it runs, for tests that make it hang.
    qint64 CompanionId() const { return m_process->ProcessId(); }
    // The clip's first picture is on the screen.
    bool FirstPictureShown() const { return m_shown; }

    // How long opening a clip may take before it counts as refused: five
    // seconds; tests on a loaded machine give it longer.
    static int LoadWaitMs();
    static void SetLoadWaitMs(int ms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { Stopped, Playing, Paused };
    void Report(const VideoProtocol::Message& message);
    void CompanionFailed(const QString& reason);
    void Place();
    void Send(const QString& word, const QList<qint64>& numbers = {});

    std::unique_ptr<ClipPlayerProcess> m_process;
    QPointer<QWidget> m_display;
    QString m_fileName;
    // The clip being opened, by its number, and the answer to it.
    qint64 m_opened = 0;
    bool m_opening = false;
    bool m_answered = false;
    // A clip is loaded: a failure of the companion costs it.
    bool m_loaded = false;
    QString m_refusal;
    qint64 m_durationMs = 0;
    QSize m_size;
    qint64 m_positionMs = 0;
    State m_state = State::Stopped;
    // The clip ran to its end and has not been played or positioned since.
    bool m_ended = false;
    bool m_shown = false;
    // Where the companion's window was last put (empty: hidden).
    QRect m_placed;
    bool m_placeSent = false;
    // What the play window is yet to hear, and the timer that tells it.
    QTimer m_tell;
    QString m_failure;
    bool m_stateChanged = false;
};
