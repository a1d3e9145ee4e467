#include "media/FlashPlayer.h"

#include "core/CompanionPrograms.h"
#include "platform/HeldInput.h"
#include "platform/RegularFileReader.h"
#include "platform/VideoProtocol.h"

#include <QFileInfo>

namespace {
QString& StandIn() {
    static QString program;
    return program;
}
int flashHangMs = 10000;
// The web engine's first start reads its resources: some seconds on a slow
// machine.
constexpr int FlashStartMs = 30000;
} // namespace

FlashPlayer::FlashPlayer(QWidget* parent)
    : QWidget(parent), m_companion(QStringLiteral("The Flash player (canticorama-flash)"), this) {
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    m_companion.SetStartMs(FlashStartMs);
    m_companion.SetHangMs([] { return HangMs(); });
    m_companion.SetPing([](qint64 n) { return QByteArray("ping ") + QByteArray::number(n); });
    m_companion.SetLineHandler([this](const QString& line) { return Take(line); });
    // The window went with the companion; the Flash window hears of it in a
    // step of its own.
    m_companion.SetFailureHandler([this](const QString& reason) {
        HeldInput::PostStep(this, [this, reason] { Fail(reason); });
    });
}

// The companion is asked to end and let go of: its group is ended in a
// moment, whatever it does, and nothing waits for it.
FlashPlayer::~FlashPlayer() {
    m_companion.SetFailureHandler(nullptr);
    m_companion.SetLineHandler(nullptr);
    m_companion.End();
}

QString FlashPlayer::Program() {
    if (!StandIn().isEmpty())
        return StandIn();
    return ProgramsFolder() + QStringLiteral("/canticorama-flash");
}

void FlashPlayer::SetProgram(const QString& path) {
    StandIn() = path;
}

int FlashPlayer::HangMs() {
    return flashHangMs;
}

void FlashPlayer::SetHangMs(int ms) {
    flashHangMs = ms;
}

QString FlashPlayer::CannotPlay(const QString& path, const QString& reason) {
    return QStringLiteral("The Flash movie \"%1\" cannot be played.\n\n%2")
        .arg(QFileInfo(path).fileName(), reason);
}

void FlashPlayer::SetLoop(bool loop) {
    m_loop = loop;
    if (m_companion.Running())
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
    if (const QString kind = RegularFileReader::KindOf(path); !kind.isEmpty())
        return CannotPlay(path, QStringLiteral("It is %1, not a movie.").arg(kind));
    if (!QFileInfo(path).isFile())
        return CannotPlay(path, QStringLiteral("The file cannot be found."));
    // Another path would play in its place.
    if (!VideoProtocol::Carries(path))
        return CannotPlay(path, QStringLiteral("The movie's name holds a line break, which the "
                                               "player cannot open: rename the file."));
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
    if (m_companion.Running() && !m_movie.isEmpty())
        Send(playing ? QStringLiteral("play") : QStringLiteral("stop"));
}

void FlashPlayer::Rewind() {
    if (m_companion.Running() && !m_movie.isEmpty())
        Send(QStringLiteral("rewind"));
}

void FlashPlayer::Grab(const QString& path) {
    if (m_companion.Running() && VideoProtocol::Carries(path))
        Send(QStringLiteral("grab ") + path);
}

void FlashPlayer::Place() {
    if (!m_companion.Running() || !(isVisible() || m_placedBeforeShown))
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
    if (m_companion.Running())
        Send(QStringLiteral("hide"));
}

void FlashPlayer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place();
}

// The start is not waited for: a companion that cannot come up is told as
// a failure, like any other end.
bool FlashPlayer::Start() {
    if (m_companion.Running())
        return true;
    if (!m_companion.Start(Program()))
        return false;
    Send(QStringLiteral("loop %1").arg(m_loop ? 1 : 0));
    Place();
    return true;
}

void FlashPlayer::Send(const QString& line) {
    QByteArray bytes = line.toUtf8();
    // One command a line: a path that would break it is refused before.
    bytes.replace('\n', ' ');
    m_companion.Write(bytes);
}

// Every line is taken: the page passes on what Ruffle says, and what the
// program does not know it leaves. What a line means for the Flash window
// comes in a step of its own.
bool FlashPlayer::Take(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed == QLatin1String("ready"))
        m_companion.Started();
    if (trimmed.startsWith(QLatin1String("pong")))
        return true;
    HeldInput::PostStep(this, [this, trimmed] { Report(trimmed); });
    return true;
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

// Reported once for a movie: a load error is often followed by the
// companion's exit.
void FlashPlayer::Fail(const QString& reason) {
    if (m_failed || m_movie.isEmpty())
        return;
    m_failed = true;
    m_playing = false;
    emit Failed(CannotPlay(m_movie, reason));
}
