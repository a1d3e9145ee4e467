#include "media/FlashPlayer.h"

#include "core/CompanionPrograms.h"

#include <QFileInfo>

namespace {
// How long the companion gets to close its window before it is killed: the
// projector must not keep a movie after the window has gone.
constexpr int FlashQuitWaitMs = 3000;
} // namespace

FlashPlayer::FlashPlayer(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
}

FlashPlayer::~FlashPlayer() {
    if (!m_process)
        return;
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
        m_process->write("quit\n");
        m_process->closeWriteChannel();
        if (!m_process->waitForFinished(FlashQuitWaitMs)) {
            m_process->kill();
            m_process->waitForFinished(FlashQuitWaitMs);
        }
    }
}

QString FlashPlayer::Program() {
    return ProgramsFolder() + QStringLiteral("/canticorama-flash");
}

QString FlashPlayer::CannotPlay(const QString& path, const QString& reason) {
    return QStringLiteral("The Flash movie \"%1\" cannot be played.\n\n%2")
        .arg(QFileInfo(path).fileName(), reason);
}

void FlashPlayer::SetLoop(bool loop) {
    m_loop = loop;
    if (m_process)
        Send(QStringLiteral("loop %1").arg(loop ? 1 : 0));
}

QString FlashPlayer::SetMovie(const QString& path) {
    m_movie.clear();
    m_shown = false;
    m_failed = false;
    // Ruffle plays Flash movies only; a Director movie is another format.
    if (path.endsWith(QLatin1String(".dcr"), Qt::CaseInsensitive))
        return CannotPlay(path, QStringLiteral("It is a Shockwave Director movie, which this "
                                               "system cannot play."));
    if (!QFileInfo(path).isFile())
        return CannotPlay(path, QStringLiteral("The file cannot be found."));
    if (!QFileInfo(Program()).isExecutable())
        return CannotPlay(path, QStringLiteral("The Flash player (canticorama-flash) is not "
                                               "installed."));
    if (!Start())
        return CannotPlay(path, QStringLiteral("The Flash player (canticorama-flash) could not "
                                               "be started."));
    m_movie = path;
    Send(QStringLiteral("movie ") + path);
    return {};
}

void FlashPlayer::SetPlaying(bool playing) {
    m_playing = playing && !m_movie.isEmpty();
    if (m_process && !m_movie.isEmpty())
        Send(playing ? QStringLiteral("play") : QStringLiteral("stop"));
}

void FlashPlayer::Rewind() {
    if (m_process && !m_movie.isEmpty())
        Send(QStringLiteral("rewind"));
}

void FlashPlayer::Grab(const QString& path) {
    if (m_process)
        Send(QStringLiteral("grab ") + path);
}

void FlashPlayer::Place() {
    if (!m_process || !(isVisible() || m_placedBeforeShown))
        return;
    const QPoint at = mapToGlobal(QPoint(0, 0));
    Send(QStringLiteral("place %1 %2 %3 %4").arg(at.x()).arg(at.y()).arg(width()).arg(height()));
}

void FlashPlayer::SetPlacedBeforeShown(bool placed) {
    m_placedBeforeShown = placed;
    Place();
}

void FlashPlayer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_placedBeforeShown = false;
    Place();
}

void FlashPlayer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (m_process)
        Send(QStringLiteral("hide"));
}

void FlashPlayer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place();
}

bool FlashPlayer::Start() {
    if (m_process && m_process->state() != QProcess::NotRunning)
        return true;
    delete m_process;
    m_process = new QProcess(this);
    // Its complaints (the web engine's among them) go where ours go.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &FlashPlayer::ReadReports);
    connect(m_process, &QProcess::finished, this, &FlashPlayer::Stopped);
    m_process->start(Program(), QStringList());
    if (!m_process->waitForStarted()) {
        delete m_process;
        m_process = nullptr;
        return false;
    }
    Send(QStringLiteral("loop %1").arg(m_loop ? 1 : 0));
    Place();
    return true;
}

void FlashPlayer::Send(const QString& line) {
    QByteArray bytes = line.toUtf8();
    // One command a line, whatever a path holds.
    bytes.replace('\n', ' ');
    bytes.append('\n');
    m_process->write(bytes);
}

void FlashPlayer::ReadReports() {
    m_pending.append(m_process->readAllStandardOutput());
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
        m_pending.remove(0, end + 1);
        Report(line);
    }
}

void FlashPlayer::Report(const QString& line) {
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    const QString word = space < 0 ? line : line.left(space);
    const QString rest = space < 0 ? QString() : line.mid(space + 1);
    if (word == QLatin1String("ready")) {
        m_ready = true;
    } else if (word == QLatin1String("shown")) {
        m_shown = true;
        emit Shown();
    } else if (word == QLatin1String("ended")) {
        m_playing = false;
        emit Ended();
    } else if (word == QLatin1String("error")) {
        Fail(QStringLiteral("The Flash player reports: ") + rest);
    } else if (word == QLatin1String("grabbed")) {
        emit Grabbed(rest);
    } else if (word == QLatin1String("key")) {
        const QStringList n = rest.split(QLatin1Char(' '));
        if (n.size() == 2)
            emit KeyPressed(n[0].toInt(), Qt::KeyboardModifiers(n[1].toInt()));
    }
}

void FlashPlayer::Stopped() {
    if (!m_movie.isEmpty())
        Fail(QStringLiteral("The Flash player stopped."));
}

// Reported once for a movie: a load error is often followed by the
// companion's exit.
void FlashPlayer::Fail(const QString& reason) {
    if (m_failed || m_movie.isEmpty())
        return;
    m_failed = true;
    m_playing = false;
    emit Failed(CannotPlay(m_movie, reason));
}
