#include "media/QtVideoPlayer.h"

#include "media/VolumeBar.h"
#include "platform/Pacer.h"
#include "platform/Services.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

namespace {
QSize QtPlayerToldSize(const QMediaPlayer& player) {
    return player.metaData().value(QMediaMetaData::Resolution).toSize();
}

int loadWaitMs = 5000;
} // namespace

int QtVideoPlayer::LoadWaitMs() {
    return loadWaitMs;
}

void QtVideoPlayer::SetLoadWaitMs(int ms) {
    loadWaitMs = ms;
}

QtVideoPlayer::QtVideoPlayer(QWidget* parent) : m_player(new QMediaPlayer) {
    m_display = new QVideoWidget(parent);
    m_display->setAspectRatioMode(Qt::IgnoreAspectRatio);
    m_player->setVideoOutput(m_display.data());
    // Without any output device the audio goes nowhere, as it would on a
    // muted machine; asking for the default one there fails or waits.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        m_output = new QAudioOutput(m_player);
        m_player->setAudioOutput(m_output);
    }
    // Queued: the play window's answer to the end of a clip plays it again,
    // which is better done after the player has finished telling.
    QObject::connect(m_player, &QMediaPlayer::mediaStatusChanged, m_player,
                     [this](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia)
                             m_ended = true;
                     });
    QObject::connect(
        m_player, &QMediaPlayer::playbackStateChanged, m_player, [this] { PlayStateChanged(); },
        Qt::QueuedConnection);
}

QtVideoPlayer::~QtVideoPlayer() {
    m_player->stop();
    delete m_player;
    delete m_display.data();
}

// The callers read the clip's length and picture size right after they set
// the file, so this waits for the player to have read them. The wait is the
// pacer's: the windows repaint and the player's own news (from its threads
// and its bus) comes in, while the operator's input and the program's timers
// wait.
QString QtVideoPlayer::SetFileName(const QString& path) {
    m_fileName = path;
    m_ended = false;
    m_firstPicture = QSize();
    QObject wait;
    QString refused;
    bool done = false;
    auto check = [&] {
        switch (m_player->mediaStatus()) {
        case QMediaPlayer::LoadedMedia:
        case QMediaPlayer::BufferedMedia:
        case QMediaPlayer::BufferingMedia:
            done = true;
            break;
        case QMediaPlayer::InvalidMedia:
            refused = m_player->errorString();
            if (refused.isEmpty())
                refused = QStringLiteral("The file is not a clip that can be played.");
            done = true;
            break;
        default:
            break;
        }
    };
    QObject::connect(m_player, &QMediaPlayer::mediaStatusChanged, &wait, check);
    QObject::connect(m_player, &QMediaPlayer::errorOccurred, &wait,
                     [&](QMediaPlayer::Error, const QString& text) {
                         refused =
                             text.isEmpty() ? QStringLiteral("The player refused the file.") : text;
                         done = true;
                     });
    const QUrl source = QUrl::fromLocalFile(path);
    m_player->setSource(source);
    check();
    if (!Services::pacer().WaitUntil([&done] { return done; }, LoadWaitMs()))
        refused =
            QStringLiteral("The clip did not load within %1 seconds.").arg(LoadWaitMs() / 1000);
    if (refused.isEmpty() && m_player->hasVideo() && QtPlayerToldSize(*m_player).isEmpty())
        m_firstPicture = FirstPictureSize(source);
    return refused;
}

// Some clips (Motion-JPEG in AVI) leave the size out of what the player reads
// on loading, and the player shows no picture until it plays. A player of its
// own, silent and unseen, plays the clip to its first picture: the clip's
// own player keeps its place and tells the play window of no playing.
QSize QtVideoPlayer::FirstPictureSize(const QUrl& source) {
    QVideoSink sink;
    QMediaPlayer probe;
    probe.setVideoSink(&sink);
    QObject wait;
    QSize size;
    bool over = false;
    // The sink tells from the decoder's thread: the size is taken here.
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &wait, [&](const QVideoFrame& frame) {
        if (frame.isValid() && !frame.size().isEmpty() && size.isEmpty()) {
            size = frame.size();
            over = true;
        }
    });
    QObject::connect(&probe, &QMediaPlayer::errorOccurred, &wait, [&] { over = true; });
    QObject::connect(
        &probe, &QMediaPlayer::mediaStatusChanged, &wait, [&](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia || status == QMediaPlayer::EndOfMedia)
                over = true;
        });
    probe.setSource(source);
    probe.play();
    Services::pacer().WaitUntil([&over] { return over; }, LoadWaitMs());
    // Stopped, not paused: a pause this early fails in the back end.
    probe.stop();
    return size;
}

double QtVideoPlayer::Duration() const {
    return m_player->duration() / 1000.0;
}

QSize QtVideoPlayer::SourceSize() const {
    const QSize told = QtPlayerToldSize(*m_player);
    return told.isEmpty() ? m_firstPicture : told;
}

// The player tells whether a clip is seekable only once it plays; a clip
// whose length it knows can be positioned, which is what the back and
// forward buttons need.
bool QtVideoPlayer::CanSeek() const {
    return m_player->duration() > 0;
}

void QtVideoPlayer::Play() {
    if (m_ended || m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
        m_player->setPosition(0);
    m_ended = false;
    m_player->play();
}

void QtVideoPlayer::Pause() {
    m_player->pause();
}

void QtVideoPlayer::Stop() {
    m_player->stop();
}

void QtVideoPlayer::Back() {
    m_ended = false;
    m_player->setPosition(0);
}

void QtVideoPlayer::Forward() {
    m_player->setPosition(m_player->duration());
}

// At the end of a clip the player puts its position back to the start; the
// time line and the bar show the end until the clip plays or moves again.
double QtVideoPlayer::CurrentPosition() const {
    if (m_ended)
        return Duration();
    return m_player->position() / 1000.0;
}

void QtVideoPlayer::SetCurrentPosition(double seconds) {
    m_ended = false;
    m_player->setPosition(qint64(seconds * 1000.0));
}

void QtVideoPlayer::SetVolume(qint32 hundredthsOfDecibel) {
    if (m_output)
        m_output->setVolume(VolumeBar::LinearVolume(hundredthsOfDecibel));
}

bool QtVideoPlayer::Stopped() const {
    return m_player->playbackState() == QMediaPlayer::StoppedState;
}

QWidget* QtVideoPlayer::Display() {
    return m_display.data();
}
