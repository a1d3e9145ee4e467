#include "utilities/video/ClipCompanion.h"
#include <QWindow>

#include "platform/CompanionInput.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <unistd.h>
#include <utility>
#include <xcb/xcb.h>

namespace {
// The first picture of a clip that does not tell its size comes within this,
// or the clip counts as one without a picture.
constexpr int ProbeMs = 5000;
// Positions are told this often while a clip plays, and at once when it
// first moves.
constexpr qint64 PositionStepMs = 100;
// How often the position is looked at until it first moves after Play.
constexpr int FirstMoveLookMs = 5;
// How often the picture's drawing is looked at while it gets ready, and for
// how long at most.
constexpr int WarmLookMs = 10;
constexpr int WarmLooks = 1000;
// The warm-up's size where no monitor tells one.
constexpr int WarmSide = 64;

xcb_connection_t* X11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A window the window manager leaves alone goes where it is put, even off
// every screen; the flag counts when the window is mapped.
void LeftAlone(xcb_connection_t* c, WId window, bool alone) {
    const uint32_t value = alone ? 1 : 0;
    xcb_change_window_attributes(c, xcb_window_t(window), XCB_CW_OVERRIDE_REDIRECT, &value);
    xcb_flush(c);
}

// The projector is the monitor that is not the desktop's primary one; on a
// desktop of one monitor, that one.
QSize LikelyClipSize() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        if (screen != primary && !screen->geometry().isEmpty())
            return screen->geometry().size();
    if (primary && !primary->geometry().isEmpty())
        return primary->geometry().size();
    return QSize(WarmSide, WarmSide);
}

QString NoAudioOutput() {
    return QStringLiteral("No audio output device is available to play the file.");
}

QSize ToldSize(const QMediaPlayer& player) {
    return player.metaData().value(QMediaMetaData::Resolution).toSize();
}
} // namespace

ClipCompanion::ClipCompanion()
    : m_input(new CompanionInput([this](const QString& line) { Command(line); }, this)),
      m_player(new QMediaPlayer(this)) {
    m_window = std::make_unique<QWidget>(
        nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                     Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    m_window->setObjectName(QStringLiteral("ClipWindow"));
    m_window->setWindowTitle(QStringLiteral("Video"));
    m_window->setAttribute(Qt::WA_ShowWithoutActivating);
    // A clip keeps its shape: a 4:3 clip over a 16:9 projector has black
    // bars at its sides. The video widget's own window covers the clip
    // window whole and draws the bars with the picture: the widgets under it
    // paint nothing, as filling a projector's worth of pixels under it held
    // the first picture back by a fifth of what a step may take.
    QPalette black = m_window->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_window->setPalette(black);
    m_window->setAttribute(Qt::WA_NoSystemBackground);
    m_window->setAttribute(Qt::WA_OpaquePaintEvent);
    m_display = new QVideoWidget(m_window.get());
    m_display->setAspectRatioMode(Qt::KeepAspectRatio);
    m_display->setPalette(black);
    m_display->setAttribute(Qt::WA_NoSystemBackground);
    m_display->setAttribute(Qt::WA_OpaquePaintEvent);
    m_display->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_player->setVideoOutput(m_display.data());
    // Without any output device the sound goes nowhere, as on a muted
    // machine; asking for the default one there fails or waits.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        m_output = new QAudioOutput(m_player);
        m_player->setAudioOutput(m_output);
    }
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                switch (status) {
                case QMediaPlayer::LoadedMedia:
                case QMediaPlayer::BufferedMedia:
                case QMediaPlayer::BufferingMedia:
                    Loaded();
                    break;
                case QMediaPlayer::InvalidMedia:
                    Refuse(m_player->errorString());
                    break;
                case QMediaPlayer::EndOfMedia:
                    m_ended = true;
                    Tell(VideoProtocol::Line(QStringLiteral("position"),
                                             {std::max<qint64>(0, m_player->duration())}));
                    Tell(VideoProtocol::Line(QStringLiteral("ended")));
                    break;
                default:
                    break;
                }
            });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& text) {
                if (m_opening >= 0) {
                    Refuse(text);
                    return;
                }
                Tell(VideoProtocol::Line(
                    QStringLiteral("error"), {},
                    text.isEmpty() ? QStringLiteral("The player refused the file.") : text));
            });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) {
                Tell(VideoProtocol::Line(QStringLiteral("state"), {qint64(state)}));
            });
    connect(m_player, &QMediaPlayer::positionChanged, this, &ClipCompanion::TellPosition);
    if (QVideoSink* sink = m_display->videoSink()) {
        connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            if (!frame.isValid())
                return;
            if (!m_shown) {
                m_shown = true;
                Tell(VideoProtocol::Line(QStringLiteral("shown")));
            }
            // The picture on the screen moves the position, sooner than
            // the player's own news of it.
            TellPosition(m_player->position());
        });
    }
    m_firstMove.setInterval(FirstMoveLookMs);
    connect(&m_firstMove, &QTimer::timeout, this, [this] {
        TellPosition(m_player->position());
        if (m_toldPosition > 0 || m_player->playbackState() != QMediaPlayer::PlayingState)
            m_firstMove.stop();
    });
    m_warmLook.setInterval(WarmLookMs);
    connect(&m_warmLook, &QTimer::timeout, this, [this] {
        const QVideoSink* sink = m_display->videoSink();
        if ((sink && sink->rhi()) || ++m_warmLooks >= WarmLooks)
            Settle();
    });
    Tell(VideoProtocol::Line(QStringLiteral("ready"), {m_output ? 1 : 0}));
    WarmUp();
}

// The clip window's first showing builds what draws its picture (the
// graphics context the media framework shares), which takes a second or more
// on X: done at the start, beyond every screen and unseen by the window
// manager, it is over before the operator plays the first clip. The window
// then goes back to the window manager, hidden, keeping what it built.
//
// It is built at the size of the monitor a clip most likely fills: the
// buffers a picture is drawn into are made for the window's size, and making
// them at a projector's size as the first clip starts would hold its first
// picture back by a third of what a step may take. A clip at another size has
// its buffers made as it starts.
void ClipCompanion::WarmUp() {
    xcb_connection_t* c = X11Connection();
    if (!c)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    const QSize size = LikelyClipSize();
    m_window->setGeometry(desktop.left() - 2 * size.width(), desktop.top() - 2 * size.height(),
                          size.width(), size.height());
    m_display->setGeometry(QRect(QPoint(0, 0), size));
    LeftAlone(c, m_window->winId(), true);
    Tell(VideoProtocol::Line(QStringLiteral("window"), {qint64(m_window->winId())}));
    m_warming = true;
    m_window->show();
    m_warmLook.start();
}

// The clip window is the transient of the play window it covers: the window
// manager keeps it above that one, in its layer, whatever it raises. Without
// it, openbox put the program's projector window (in the same full-screen
// layer) back over the clip as it took the play window in. The window is told
// its transient parent as it is shown.
void ClipCompanion::StandOver(qint64 window) {
    if (window == m_over)
        return;
    m_over = window;
    m_window->hide();
    QWindow* handle = m_window->windowHandle();
    std::unique_ptr<QWindow> before = std::move(m_overWindow);
    // Other platforms than X have no windows of another program to name.
    if (window && X11Connection())
        m_overWindow.reset(QWindow::fromWinId(WId(window)));
    if (handle)
        handle->setTransientParent(m_overWindow.get());
}

void ClipCompanion::Settle() {
    m_warmLook.stop();
    if (!std::exchange(m_warming, false))
        return;
    m_window->hide();
    if (xcb_connection_t* c = X11Connection())
        LeftAlone(c, m_window->winId(), false);
}

ClipCompanion::~ClipCompanion() {
    EndProbe();
    m_player->stop();
}

void ClipCompanion::Tell(const QByteArray& line) {
    const QByteArray bytes = line + '\n';
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(STDOUT_FILENO, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0)
            return;
        written += n;
    }
}

void ClipCompanion::TellPosition(qint64 ms) {
    if (m_ended || ms < 0 || m_player->playbackState() != QMediaPlayer::PlayingState)
        return;
    if (m_toldPosition <= 0 || std::abs(ms - m_toldPosition) >= PositionStepMs) {
        m_toldPosition = ms;
        Tell(VideoProtocol::Line(QStringLiteral("position"), {ms}));
    }
}

void ClipCompanion::Command(const QString& line) {
    const auto message = VideoProtocol::Parse(line, VideoProtocol::Side::Command);
    if (!message)
        return;
    const QString& word = message->word;
    const QList<qint64>& n = message->numbers;
    if (word == QLatin1String("open")) {
        Open(n[0], message->text);
    } else if (word == QLatin1String("play")) {
        Play();
    } else if (word == QLatin1String("pause")) {
        m_player->pause();
    } else if (word == QLatin1String("stop")) {
        m_player->stop();
    } else if (word == QLatin1String("seek")) {
        m_ended = false;
        m_toldPosition = -1;
        m_player->setPosition(n[0]);
    } else if (word == QLatin1String("volume")) {
        if (m_output)
            m_output->setVolume(float(n[0]) / 1000.0f);
    } else if (word == QLatin1String("place")) {
        Settle();
        StandOver(n[4]);
        m_window->setGeometry(int(n[0]), int(n[1]), int(std::max<qint64>(1, n[2])),
                              int(std::max<qint64>(1, n[3])));
        m_display->setGeometry(QRect(QPoint(0, 0), m_window->size()));
        m_window->show();
        m_window->raise();
    } else if (word == QLatin1String("hide")) {
        // Hidden is where the warm-up ends anyway: the program says so as the
        // panel opens, before any clip plays, and the warm-up goes on.
        if (!m_warming)
            m_window->hide();
    } else if (word == QLatin1String("close")) {
        Close();
    } else if (word == QLatin1String("sound")) {
        Sound(n[0], message->text);
    } else if (word == QLatin1String("ping")) {
        Tell(VideoProtocol::Line(QStringLiteral("pong"), {n[0]}));
    } else if (word == QLatin1String("quit")) {
        Close();
        QCoreApplication::quit();
    }
}

void ClipCompanion::Open(qint64 id, const QString& path) {
    EndProbe();
    m_player->stop();
    m_opening = id;
    m_ended = false;
    m_shown = false;
    m_toldPosition = -1;
    m_firstPicture = QSize();
    const QUrl source = QUrl::fromLocalFile(path);
    if (m_player->source() == source) {
        // The same clip again: the player tells nothing new of it.
        m_player->setPosition(0);
        Loaded();
        return;
    }
    m_player->setSource(source);
}

// The size the player read, else the first picture's: some clips (Motion-JPEG
// in AVI) leave it out of what the player reads on loading.
void ClipCompanion::Loaded() {
    if (m_opening < 0 || m_probe)
        return;
    if (m_player->hasVideo() && ToldSize(*m_player).isEmpty() && m_firstPicture.isEmpty()) {
        ProbeFirstPicture();
        return;
    }
    const QSize size = ToldSize(*m_player).isEmpty() ? m_firstPicture : ToldSize(*m_player);
    Tell(VideoProtocol::Line(QStringLiteral("loaded"),
                             {m_opening, std::max<qint64>(0, m_player->duration()),
                              std::max(0, size.width()), std::max(0, size.height())}));
    m_opening = -1;
}

void ClipCompanion::Refuse(const QString& reason) {
    if (m_opening < 0)
        return;
    EndProbe();
    Tell(VideoProtocol::Line(
        QStringLiteral("refused"), {m_opening},
        reason.isEmpty() ? QStringLiteral("The file is not a clip that can be played.") : reason));
    m_opening = -1;
}

// A player of its own, silent and unseen, plays the clip to its first picture:
// the clip's own player keeps its place and tells of no playing.
void ClipCompanion::ProbeFirstPicture() {
    m_probeSink = std::make_unique<QVideoSink>();
    m_probe = std::make_unique<QMediaPlayer>();
    m_probe->setVideoSink(m_probeSink.get());
    const qint64 id = m_opening;
    auto over = [this, id] {
        if (m_opening != id || !m_probe)
            return;
        // Stopped, not paused: a pause this early fails in the back end. The
        // player goes once its news has been told.
        m_probe->stop();
        m_probe.release()->deleteLater();
        m_probeSink.release()->deleteLater();
        if (m_firstPicture.isEmpty())
            m_firstPicture = QSize(0, 0);
        Loaded();
    };
    // The sink tells from the decoder's thread: the size is taken here.
    connect(m_probeSink.get(), &QVideoSink::videoFrameChanged, this,
            [this, over](const QVideoFrame& frame) {
                if (frame.isValid() && !frame.size().isEmpty() && m_firstPicture.isEmpty()) {
                    m_firstPicture = frame.size();
                    over();
                }
            });
    connect(m_probe.get(), &QMediaPlayer::errorOccurred, this, over);
    connect(m_probe.get(), &QMediaPlayer::mediaStatusChanged, this,
            [over](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::InvalidMedia || status == QMediaPlayer::EndOfMedia)
                    over();
            });
    QTimer::singleShot(ProbeMs, m_probe.get(), over);
    m_probe->setSource(m_player->source());
    m_probe->play();
}

void ClipCompanion::EndProbe() {
    if (m_probe)
        m_probe->stop();
    m_probe.reset();
    m_probeSink.reset();
}

// A clip that has ended starts again from its beginning. A clip with a
// picture plays silently where there is no sound output; one that is only
// sound (an MP3 queued as a video item) has nothing to play there, and the
// framework would fail on it in words that name no cause.
void ClipCompanion::Play() {
    if (!m_output && m_player->mediaStatus() != QMediaPlayer::NoMedia && !m_player->hasVideo()) {
        Tell(VideoProtocol::Line(QStringLiteral("error"), {}, NoAudioOutput()));
        return;
    }
    if (m_ended || m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
        m_player->setPosition(0);
    m_ended = false;
    m_toldPosition = -1;
    m_player->play();
    // The program shows the clip as playing once its position moves: that is
    // told as soon as the clock runs, not at the player's next news.
    m_firstMove.start();
}

// A sound alone, the window kept hidden. A machine without an audio output
// would "play" in silence and the operator wait for a sound that never comes.
void ClipCompanion::Sound(qint64 id, const QString& path) {
    Close();
    // What the clip or sound before told, its stop included, came before.
    Tell(VideoProtocol::Line(QStringLiteral("sounding"), {id}));
    if (!m_output) {
        Tell(VideoProtocol::Line(QStringLiteral("error"), {}, NoAudioOutput()));
        return;
    }
    m_output->setDevice(QMediaDevices::defaultAudioOutput());
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}

// What one user of the player set goes with its clip: the next (a sound, or
// a panel opened anew) starts at the player's own volume.
void ClipCompanion::Close() {
    // Off the screen first: stopping a clip that decodes takes a moment.
    Settle();
    m_window->hide();
    if (xcb_connection_t* c = X11Connection())
        xcb_flush(c);
    EndProbe();
    m_opening = -1;
    m_player->stop();
    m_player->setSource(QUrl());
    if (m_output)
        m_output->setVolume(1.0f);
}
