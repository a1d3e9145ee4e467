#include "media/CompanionVideoPlayer.h"

#include "media/ClipTime.h"
#include "media/VolumeBar.h"
#include "platform/HeldInput.h"
#include "platform/X11WindowList.h"

#include <QEvent>
#include <QFileInfo>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
int clipLoadWaitMs = 5000;
// How often a load past its bound is looked at again.
constexpr int LoadLookMs = 250;
} // namespace

int CompanionVideoPlayer::LoadWaitMs() {
    return clipLoadWaitMs;
}

void CompanionVideoPlayer::SetLoadWaitMs(int ms) {
    clipLoadWaitMs = ms;
}

CompanionVideoPlayer::CompanionVideoPlayer(QWidget* parent)
    : m_process(ClipPlayerProcess::TakeIdle()) {
    m_display = new QWidget(parent);
    m_display->setObjectName(QStringLiteral("VideoDisplay"));
    QPalette black = m_display->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_display->setPalette(black);
    m_display->setAutoFillBackground(true);
    m_display->installEventFilter(this);
    if (parent)
        parent->window()->installEventFilter(this);
    // The bound on a clip's loading, counted from its command: a companion
    // that gives no answer in time is ended, and the next clip starts a new
    // one. One kept from the processor on a loaded machine gets longer, as
    // its pings do, looked at again until it answers or has outrun that.
    m_load.setSingleShot(true);
    QObject::connect(&m_load, &QTimer::timeout, this, [this] {
        if (m_opening)
            m_process->ReadNow();
        if (!m_opening)
            return;
        if (!m_process->Outran(m_loadClock.elapsed(), LoadWaitMs())) {
            m_load.start(std::min(LoadWaitMs(), LoadLookMs));
            return;
        }
        m_opening = false;
        m_process->End();
        m_placed = QRect();
        m_placeSent = false;
        TellOpened(
            QStringLiteral("The clip did not load within %1 seconds.").arg(LoadWaitMs() / 1000));
    });
    m_process->SetReportHandler([this](const VideoProtocol::Message& m) { Report(m); });
    m_process->SetFailureHandler([this](const QString& reason) { CompanionFailed(reason); });
    // Ahead of the first clip: the companion's start (the media framework's
    // plugins) is over by the time the operator opens one.
    m_process->Start();
}

CompanionVideoPlayer::~CompanionVideoPlayer() {
    ClipPlayerProcess::KeepIdle(std::move(m_process));
    if (m_display) {
        m_display->removeEventFilter(this);
        if (QWidget* window = m_display->window(); window && window != m_display)
            window->removeEventFilter(this);
    }
    delete m_display.data();
}

// Returns at once: the companion's answer comes through the opened handler.
// A companion just started reads the framework's plugins first, under the
// start's own bound; the clip's bound runs from its command.
QString CompanionVideoPlayer::SetFileName(const QString& path) {
    m_fileName = path;
    m_ended = false;
    m_shown = false;
    m_durationMs = 0;
    m_size = QSize();
    m_positionMs = 0;
    m_state = State::Stopped;
    m_loaded = false;
    m_opening = false;
    m_load.stop();
    m_process->SetBusy(false);
    // Another path would play in its place.
    if (!VideoProtocol::Carries(path))
        return QStringLiteral(
            "The clip's name holds a line break, which the player cannot open: rename the file.");
    if (!m_process->Start())
        return QStringLiteral("The video player (canticorama-video) could not be started.");
    m_opened = m_process->NextNumber();
    m_opening = true;
    m_openSent = false;
    if (m_process->Ready())
        SendOpen();
    return {};
}

void CompanionVideoPlayer::SendOpen() {
    if (!m_opening || m_openSent)
        return;
    m_openSent = true;
    m_process->SendPath(QStringLiteral("open"), {m_opened}, m_fileName);
    // Reading a clip may hold the companion's loop: the load's bound
    // watches it meanwhile.
    m_process->SetBusy(true);
    m_loadClock.start();
    m_load.start(LoadWaitMs());
}

void CompanionVideoPlayer::TellOpened(const QString& refusal) {
    const qint64 id = m_opened;
    HeldInput::PostStep(this, [this, id, refusal] {
        if (id != m_opened || m_toldOpened >= id)
            return;
        m_toldOpened = id;
        // The play window may let go of this player in its answer.
        Opened(refusal);
    });
}

void CompanionVideoPlayer::TellPlayWindow(const QString& failure) {
    const qint64 id = m_opened;
    HeldInput::PostStep(this, [this, id, failure] {
        if (id != m_opened)
            return;
        if (failure.isEmpty())
            PlayStateChanged();
        else
            PlayerFailed(failure);
    });
}

void CompanionVideoPlayer::Report(const VideoProtocol::Message& m) {
    const QString& word = m.word;
    if (word == QLatin1String("ready")) {
        SendOpen();
        return;
    }
    if (word == QLatin1String("loaded") || word == QLatin1String("refused")) {
        if (!m_opening || m.numbers[0] != m_opened)
            return;
        m_opening = false;
        m_load.stop();
        m_process->SetBusy(false);
        if (word == QLatin1String("refused")) {
            TellOpened(m.text);
            return;
        }
        m_durationMs = m.numbers[1];
        m_size = QSize(int(m.numbers[2]), int(m.numbers[3]));
        m_loaded = true;
        TellOpened(QString());
        return;
    }
    // What comes while a clip opens is news of the one before.
    if (m_opening)
        return;
    if (word == QLatin1String("position")) {
        if (!m_ended)
            m_positionMs = m.numbers[0];
    } else if (word == QLatin1String("shown")) {
        m_shown = true;
    } else if (word == QLatin1String("ended")) {
        if (m_state == State::Stopped)
            return;
        m_ended = true;
        m_state = State::Stopped;
        // The play window's answer to the end of a clip plays it again.
        TellPlayWindow(QString());
    } else if (word == QLatin1String("error")) {
        if (!std::exchange(m_loaded, false))
            return;
        m_state = State::Stopped;
        // Where it stopped tells the operator whether the clip is damaged
        // there or would not play at all.
        const ClipTime at = ClipTime::SplitTime(ClipTime::WholeSeconds(m_positionMs / 1000.0));
        TellPlayWindow(m_positionMs > 0
                           ? QStringLiteral("It stopped at %1: %2").arg(at.Text(), m.text)
                           : m.text);
    }
}

// The companion was ended: its window went with it. While a clip opens the
// opening tells; else the play window learns it, after this report.
void CompanionVideoPlayer::CompanionFailed(const QString& reason) {
    m_placed = QRect();
    m_placeSent = false;
    if (m_opening) {
        m_opening = false;
        m_load.stop();
        TellOpened(reason);
        return;
    }
    m_state = State::Stopped;
    // Without a clip nothing is lost: the next opening starts a new player.
    if (!std::exchange(m_loaded, false))
        return;
    TellPlayWindow(reason);
}

void CompanionVideoPlayer::Send(const QString& word, const QList<qint64>& numbers) {
    m_process->Send(word, numbers);
}

void CompanionVideoPlayer::Play() {
    if (m_ended)
        m_positionMs = 0;
    m_ended = false;
    m_state = State::Playing;
    Place();
    Send(QStringLiteral("play"));
}

void CompanionVideoPlayer::Pause() {
    m_state = State::Paused;
    Send(QStringLiteral("pause"));
}

void CompanionVideoPlayer::Stop() {
    m_state = State::Stopped;
    Send(QStringLiteral("stop"));
}

void CompanionVideoPlayer::Back() {
    SetCurrentPosition(0);
}

void CompanionVideoPlayer::Forward() {
    SetCurrentPosition(Duration());
}

// At the end of a clip the time line and the bar show the end until the clip
// plays or moves again.
double CompanionVideoPlayer::CurrentPosition() const {
    if (m_ended)
        return Duration();
    return m_positionMs / 1000.0;
}

void CompanionVideoPlayer::SetCurrentPosition(double seconds) {
    m_ended = false;
    m_positionMs = std::clamp<qint64>(qint64(seconds * 1000.0), 0, m_durationMs);
    Send(QStringLiteral("seek"), {m_positionMs});
}

void CompanionVideoPlayer::SetVolume(qint32 hundredthsOfDecibel) {
    const double linear = VolumeBar::LinearVolume(hundredthsOfDecibel);
    Send(QStringLiteral("volume"), {std::clamp<qint64>(std::llround(linear * 1000), 0, 1000)});
}

// The play window came to the top: the companion's window goes over it again.
void CompanionVideoPlayer::Raised() {
    m_placeSent = false;
    Place();
}

// The program unmaps the companion's window itself: the companion hides it
// only once it reads the command, and a stopped one never would. Told to
// hide as well, it knows the window as hidden, and shows it again at the
// next placing.
void CompanionVideoPlayer::Conceal() {
    X11WindowList::UnmapOwnedBy(m_process->ClipWindow(), m_process->ProcessId());
    m_placed = QRect();
    m_placeSent = true;
    Send(QStringLiteral("hide"));
}

void CompanionVideoPlayer::WindowPlaced(const QRect& window) {
    m_window = window;
    if (m_display && m_display->window()->isVisible())
        Place();
}

// The companion's window lies where the display widget is on the screen,
// while it is to be seen. The play window's place is the one it was given:
// the player goes there at once, not after the window manager's answers.
void CompanionVideoPlayer::Place() {
    if (!m_display)
        return;
    QRect at;
    QWidget* window = m_display->window();
    if (m_display->isVisible() && window->isVisible()) {
        const QPoint inWindow = m_display->mapTo(window, QPoint(0, 0));
        at = QRect(m_window.isValid() ? m_window.topLeft() + inWindow
                                      : m_display->mapToGlobal(QPoint(0, 0)),
                   m_display->size());
    }
    if (m_placeSent && at == m_placed)
        return;
    m_placed = at;
    m_placeSent = true;
    if (at.isEmpty())
        Send(QStringLiteral("hide"));
    else
        Send(QStringLiteral("place"),
             {at.x(), at.y(), at.width(), at.height(), qint64(m_display->window()->winId())});
}

bool CompanionVideoPlayer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        // After the widget has taken the change.
        QTimer::singleShot(0, this, [this] { Place(); });
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
