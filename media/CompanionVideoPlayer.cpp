#include "media/CompanionVideoPlayer.h"

#include "media/VolumeBar.h"
#include "platform/HeldInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <utility>

namespace {
int clipLoadWaitMs = 5000;

// The companion the last player left, a child of the application (which ends
// it when the program ends) until a player takes it.
QPointer<ClipPlayerProcess>& SpareCompanion() {
    static QPointer<ClipPlayerProcess> spare;
    return spare;
}

std::unique_ptr<ClipPlayerProcess> TakeCompanion() {
    std::unique_ptr<ClipPlayerProcess> taken(SpareCompanion().data());
    SpareCompanion().clear();
    if (taken && (!taken->Running() || taken->ProgramPath() != ClipPlayerProcess::Program()))
        taken.reset();
    if (!taken)
        return std::make_unique<ClipPlayerProcess>();
    taken->setParent(nullptr);
    return taken;
}

void KeepCompanion(std::unique_ptr<ClipPlayerProcess> companion) {
    companion->SetReportHandler(nullptr);
    companion->SetFailureHandler(nullptr);
    if (!companion->Running() || !QCoreApplication::instance())
        return;
    companion->Send(QStringLiteral("close"));
    delete SpareCompanion().data();
    companion->setParent(QCoreApplication::instance());
    SpareCompanion() = companion.release();
}
} // namespace

int CompanionVideoPlayer::LoadWaitMs() {
    return clipLoadWaitMs;
}

void CompanionVideoPlayer::SetLoadWaitMs(int ms) {
    clipLoadWaitMs = ms;
}

CompanionVideoPlayer::CompanionVideoPlayer(QWidget* parent) : m_process(TakeCompanion()) {
    m_display = new QWidget(parent);
    m_display->setObjectName(QStringLiteral("VideoDisplay"));
    QPalette black = m_display->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_display->setPalette(black);
    m_display->setAutoFillBackground(true);
    m_display->installEventFilter(this);
    if (parent)
        parent->window()->installEventFilter(this);
    // The play window hears of the end of a clip and of a failure once the
    // report has been taken, as a step of its own: from a timer, which never
    // fires inside another step's wait (a failure's box could not be
    // answered there).
    m_tell.setSingleShot(true);
    m_tell.setInterval(0);
    // Nor inside a box's: it tells once the box is answered.
    HeldInput::StartsSteps(&m_tell);
    QObject::connect(&m_tell, &QTimer::timeout, this, [this] {
        if (!m_failure.isEmpty()) {
            m_stateChanged = false;
            PlayerFailed(std::exchange(m_failure, QString()));
        } else if (std::exchange(m_stateChanged, false)) {
            PlayStateChanged();
        }
    });
    m_process->SetReportHandler([this](const VideoProtocol::Message& m) { Report(m); });
    m_process->SetFailureHandler([this](const QString& reason) { CompanionFailed(reason); });
    // Ahead of the first clip: the companion's start (the media framework's
    // plugins) is over by the time the operator opens one.
    m_process->Start();
}

CompanionVideoPlayer::~CompanionVideoPlayer() {
    KeepCompanion(std::move(m_process));
    if (m_display) {
        m_display->removeEventFilter(this);
        if (QWidget* window = m_display->window(); window && window != m_display)
            window->removeEventFilter(this);
    }
    delete m_display.data();
}

// The callers read the clip's length and picture size right after they set
// the file, so this waits for the companion's answer: the windows repaint
// meanwhile, the operator's input and the program's timers wait. A companion
// that gives none in time is ended: the next clip starts a new one.
QString CompanionVideoPlayer::SetFileName(const QString& path) {
    m_fileName = path;
    m_ended = false;
    m_shown = false;
    m_durationMs = 0;
    m_size = QSize();
    m_positionMs = 0;
    m_state = State::Stopped;
    m_refusal.clear();
    m_answered = false;
    if (!m_process->Start())
        return QStringLiteral("The video player (canticorama-video) could not be started.");
    m_loaded = false;
    m_opening = true;
    // A player that has only just been started reads the framework's plugins
    // first: that has its own bound, the clip's five seconds come after it.
    if (!m_process->WaitFor([this] { return m_process->Ready(); }, ClipPlayerProcess::StartMs)) {
        m_opening = false;
        if (!m_refusal.isEmpty())
            return m_refusal;
        m_process->End();
        return QStringLiteral("The video player (canticorama-video) did not start within %1 "
                              "seconds.")
            .arg(ClipPlayerProcess::StartMs / 1000);
    }
    m_process->Send(QStringLiteral("open"), {++m_opened}, path);
    const bool answered = m_process->WaitFor([this] { return m_answered; }, LoadWaitMs());
    m_opening = false;
    if (answered)
        return m_refusal;
    if (!m_refusal.isEmpty())
        return m_refusal;
    m_process->End();
    return QStringLiteral("The clip did not load within %1 seconds.").arg(LoadWaitMs() / 1000);
}

void CompanionVideoPlayer::Report(const VideoProtocol::Message& m) {
    const QString& word = m.word;
    if (word == QLatin1String("loaded") || word == QLatin1String("refused")) {
        if (m.numbers[0] != m_opened)
            return;
        m_answered = true;
        if (word == QLatin1String("refused")) {
            m_refusal = m.text;
            return;
        }
        m_durationMs = m.numbers[1];
        m_size = QSize(int(m.numbers[2]), int(m.numbers[3]));
        m_loaded = true;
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
        // Queued: the play window's answer to the end of a clip plays it
        // again, which is better done once this report has been taken.
        m_stateChanged = true;
        m_tell.start();
    } else if (word == QLatin1String("error")) {
        if (!std::exchange(m_loaded, false))
            return;
        const QString reason = m.text;
        m_state = State::Stopped;
        m_failure = reason;
        m_tell.start();
    }
}

// The companion was ended: its window went with it. While a clip opens the
// opening tells; else the play window learns it, after this report.
void CompanionVideoPlayer::CompanionFailed(const QString& reason) {
    m_placed = QRect();
    m_placeSent = false;
    if (m_opening) {
        m_refusal = reason;
        return;
    }
    m_state = State::Stopped;
    // Without a clip nothing is lost: the next opening starts a new player.
    if (!std::exchange(m_loaded, false))
        return;
    m_failure = reason;
    m_tell.start();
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

// The companion's window lies where the display widget is on the screen,
// while it is to be seen.
void CompanionVideoPlayer::Place() {
    if (!m_display)
        return;
    QRect at;
    if (m_display->isVisible() && m_display->window()->isVisible())
        at = QRect(m_display->mapToGlobal(QPoint(0, 0)), m_display->size());
    if (m_placeSent && at == m_placed)
        return;
    m_placed = at;
    m_placeSent = true;
    if (at.isEmpty())
        Send(QStringLiteral("hide"));
    else
        Send(QStringLiteral("place"), {at.x(), at.y(), at.width(), at.height()});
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
