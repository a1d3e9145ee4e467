#pragma once

#include "media/VideoPlayer.h"
#include "platform/ClipPlayerProcess.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <memory>

// The program's video player: the clip plays in canticorama-video, the
// companion that alone runs the media framework, in its own window laid over
// the display widget here (black, as the play window around it). Nothing
// waits for the companion: opening a clip returns at once and its answer
// (bounded by LoadWaitMs) comes through the opened handler; every other
// command goes its way and the companion's reports (the position, the end of
// a clip) come in as they come. What they mean for the play window reaches it
// as a step of its own (HeldInput::PostStep), after any wait or open box. A
// companion that hangs, dies or refuses a clip while it plays costs the clip:
// the play window is told through the failure handler.
// The companion starts with the player, ahead of the first clip, and is kept
// idle, its window hidden, once the player goes (ClipPlayerProcess::KeepIdle):
// a panel opened again soon after, or a sound, takes it without waiting for
// the media framework to start.
class CompanionVideoPlayer : public QObject, public VideoPlayer {
    Q_OBJECT
public:
    explicit CompanionVideoPlayer(QWidget* parent);
    ~CompanionVideoPlayer() override;

    QString SetFileName(const QString& path) override;
    bool Opening() const override { return m_toldOpened < m_opened; }
    QString FileName() const override { return m_fileName; }
    double Duration() const override { return m_durationMs / 1000.0; }
    QSize SourceSize() const override { return m_size; }
    bool CanSeek() const override { return m_durationMs > 0; }
    // As the companion found when it came up; until then, taken as there.
    bool SoundOutput() const override { return !m_process->Ready() || m_process->HasAudio(); }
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
    void Conceal() override;
    void WindowPlaced(const QRect& window) override;

    // The companion's process id while it runs, for tests that make it hang.
    qint64 CompanionId() const { return m_process->ProcessId(); }
    // The clip's first picture is on the screen.
    bool FirstPictureShown() const { return m_shown; }

    // How long opening a clip may take before it counts as refused: five
    // seconds, up to CompanionProcess::StarvedFactor times that for a
    // player kept from the processor; tests on a loaded machine give it
    // longer.
    static int LoadWaitMs();
    static void SetLoadWaitMs(int ms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { Stopped, Playing, Paused };
    void Report(const VideoProtocol::Message& message);
    void CompanionFailed(const QString& reason);
    void SendOpen();
    // The opening's answer, to the play window in a step of its own.
    void TellOpened(const QString& refusal);
    // The end of a clip (empty) or its failure, likewise.
    void TellPlayWindow(const QString& failure);
    void Place();
    void Send(const QString& word, const QList<qint64>& numbers = {});

    std::unique_ptr<ClipPlayerProcess> m_process;
    QPointer<QWidget> m_display;
    QString m_fileName;
    // The clip being opened, by its number; whether its command has gone (it
    // waits for a companion just started to be ready); the last number whose
    // answer the play window has heard; the bound on the answer.
    qint64 m_opened = 0;
    bool m_opening = false;
    bool m_openSent = false;
    qint64 m_toldOpened = 0;
    QTimer m_load;
    QElapsedTimer m_loadClock;
    // A clip is loaded: a failure of the companion costs it.
    bool m_loaded = false;
    qint64 m_durationMs = 0;
    QSize m_size;
    qint64 m_positionMs = 0;
    State m_state = State::Stopped;
    // The clip ran to its end and has not been played or positioned since.
    bool m_ended = false;
    bool m_shown = false;
    // Where the companion's window was last put (empty: hidden).
    QRect m_placed;
    QRect m_window;
    bool m_placeSent = false;
};
