#pragma once

#include "media/VideoPlayer.h"

#include <QPointer>

class QAudioOutput;
class QMediaPlayer;
class QUrl;
class QVideoWidget;

// The program's video player: Qt Multimedia (its GStreamer back end) with a
// video widget for the picture. A machine without an audio output plays the
// picture in silence rather than failing or waiting on a device.
class QtVideoPlayer : public VideoPlayer {
public:
    explicit QtVideoPlayer(QWidget* parent);
    ~QtVideoPlayer() override;

    QString SetFileName(const QString& path) override;
    QString FileName() const override { return m_fileName; }
    double Duration() const override;
    QSize SourceSize() const override;
    bool CanSeek() const override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Back() override;
    void Forward() override;
    double CurrentPosition() const override;
    void SetCurrentPosition(double seconds) override;
    void SetVolume(qint32 hundredthsOfDecibel) override;
    bool Stopped() const override;
    QWidget* Display() override;

    // How long opening a clip may take before it counts as refused: five
    // seconds; tests on a loaded machine give it longer.
    static int LoadWaitMs();
    static void SetLoadWaitMs(int ms);

private:
    static QSize FirstPictureSize(const QUrl& source);

    QMediaPlayer* m_player;
    QAudioOutput* m_output = nullptr;
    QPointer<QVideoWidget> m_display;
    QString m_fileName;
    // The size of the clip's first picture, for clips whose size the player
    // does not read on loading.
    QSize m_firstPicture;
    // The clip ran to its end and has not been played or positioned since.
    bool m_ended = false;
};
