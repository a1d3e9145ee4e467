#include "platform/ProgramFolder.h"
#include "songs/QueItemCode.h"
#include "songs/clsQue.h"
#include "tests/app/BoxesUp.h"
#include "tests/app/FaultyPlayer.h"
#include "tests/app/ServiceDesk.h"
#include "tests/app/SlideConverterScript.h"
#include "tests/media/TestClip.h"
#include "tests/support/ProgramOnPath.h"
#include "tests/support/TestPdf.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

// An operator let loose on clips: the whole program under a private X server
// with two monitors and a window manager, a queue of songs and clips of
// several kinds (Motion-JPEG in AVI, WebM/VP8, Ogg/Theora, one damaged
// halfway, one empty), sounds beside a slide deck, clips opened, played,
// paused, positioned and closed at random moments. The sounds fail a moment
// after they start, as on a machine without an audio output, often while the
// deck's import waits. After each burst every box left up must close at
// Return, the import must have gone on, and the console must answer a probe
// key on the projector; at the end nothing the program started may outlive
// it. Then the player beside the program is made to hang or is left
// loading, and the program must go on, or end at SIGTERM with the player.
//
// Each run draws its own seed, printed as it starts; CANTICORAMA_VIDEO_STORM_SEED
// repeats a run's moves and CANTICORAMA_VIDEO_STORM_SECONDS lengthens it (the
// default is short, for the whole suite's sake).
namespace {

constexpr int StormSeconds = 40;
// Quick open, play and close cycles of the Motion-JPEG clip
// (CANTICORAMA_VIDEO_CYCLES for more).
constexpr int Cycles = 20;
constexpr int MovesPerBurst = 8;
// The longest pause between two moves.
constexpr int LongestPauseMs = 1500;
// SIGTERM ends the program and its player within this: well under the
// player's watch, which a program waiting on its player would sit out, and
// with room for a machine with every core busy (some 3 s there, against
// 0.2 s on a quiet one). Its speed is a bench's business.
constexpr int EndMs = 10000;
// The slide converter standing in for LibreOffice takes this long over the
// deck, long enough for a sound's news to come during the import.
constexpr int ConversionSeconds = 2;

int Setting(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

struct Move {
    const char* what;
    int weight;
};

// The keypad opens the next and the previous item (a clip opens the video
// panel); on the panel Return plays and pauses, a click on its bar seeks,
// Escape closes it; a click on the console takes the focus back.
const Move Moves[] = {
    {"KP_3", 20}, {"KP_9", 10}, {"play", 25}, {"seek", 15}, {"close", 12}, {"console", 8},
};

// The bytes waiting in a process's standard input: what the program has told
// it that it has not read.
int WaitingInput(qint64 pid) {
    const int fd =
        ::open(qPrintable(QStringLiteral("/proc/%1/fd/0").arg(pid)), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    int waiting = -1;
    if (::ioctl(fd, FIONREAD, &waiting) != 0)
        waiting = -1;
    ::close(fd);
    return waiting;
}

// Whether the process is stopped (by SIGSTOP), not ended.
bool Stopped(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype name = line.lastIndexOf(") ");
    return name >= 0 && line.size() > name + 2 && line[name + 2] == 'T';
}

QString Gst(const QStringList& pipeline) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (tool.isEmpty())
        return QStringLiteral("gst-launch-1.0 is missing");
    QProcess gst;
    gst.start(tool, QStringList{QStringLiteral("-q")} + pipeline);
    if (!gst.waitForFinished(EventTimeoutMs) || gst.exitCode() != 0)
        return QStringLiteral("gst-launch-1.0 failed: ") + pipeline.join(u' ');
    return {};
}

// Four seconds of the test pattern through an encoder and a container.
QString EncodedClip(const QString& path, const QString& encoder, const QString& muxer) {
    return Gst(
        {QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=100"), QStringLiteral("!"),
         QStringLiteral("video/x-raw,width=320,height=240,framerate=25/1"), QStringLiteral("!"),
         QStringLiteral("videoconvert"), QStringLiteral("!"), encoder, QStringLiteral("!"), muxer,
         QStringLiteral("!"), QStringLiteral("filesink"), QStringLiteral("location=") + path});
}

} // namespace

class VideoStormTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void programOutlivesAVideoStorm();
    void quickCyclesLeaveTheConsoleAnswering();
    void whatGoesUpTakesAPlayingClipOff();
    void hungPlayerCostsOnlyTheClip();
    void sigtermEndsProgramAndPlayer_data();
    void sigtermEndsProgramAndPlayer();

private:
    QString Home() const { return m_dir.filePath(QStringLiteral("home")); }
    QString Xdotool(const QStringList& args) const {
        return m_x.Run(QStringLiteral("xdotool"), args);
    }
    QImage ProjectorMonitor() const {
        return m_x.Screenshot(m_dir.path()).copy(1280, 0, 1920, 1080);
    }
    bool WaitForProjector(const std::function<bool(const QImage&)>& fits, int timeoutMs) const;
    QString Panel() const { return m_x.WaitForWindow(QStringLiteral("^Playing:"), 0); }
    // Starts the program (the one built, or another) on the queue, until
    // its console shows.
    void StartProgram(const QString& program = {});
    void ConsoleKey(const QString& key) const;
    // The window X gives the keys to, as xdotool names it.
    QString Active() const { return Xdotool({QStringLiteral("getactivewindow")}).trimmed(); }
    // The clip's windows (the program's play window and the player's own)
    // are on the screen.
    bool ClipUp() const { return !m_x.VisibleWindowNames(QStringLiteral("^Video$")).isEmpty(); }
    // A queue item opened from the console until the panel shows the clip.
    bool OpenClip(const QString& name);
    // Answers every box up with Return, each of which must close, and
    // closes the panel until the console has the focus and no slide import
    // is left waiting; false when it never got there.
    bool BackToTheConsole();
    // Notes the players the program has started.
    void NotePlayers();
    // Keypad 0 on the console blackens the projector.
    bool ProbeAnswered();
    // Return on the panel until the clip's first frame fits on the
    // projector; what went wrong instead (a box named), empty when it came.
    QString PlayUntilSeen(const std::function<bool(const QImage&)>& fits);
    void ReportRun(const char* what) const;

    XvfbServer m_x;
    WindowManager m_windowManager;
    QTemporaryDir m_dir;
    std::unique_ptr<ProgramOnPath> m_converter;
    QProcess m_program;
    QString m_console;
    quint32 m_seed = 0;
    QStringList m_moves;
    // Every player the program started, each the leader of its group.
    QList<qint64> m_players;
    QString m_firstSong;
    // A box Return did not close.
    QString m_unanswered;
};

void VideoStormTest::initTestCase() {
    QString error;
    QVERIFY2(StartServiceDesktop(m_x, m_windowManager, m_dir.path(), &error), qPrintable(error));
    QVERIFY2(SeedServiceFolder(Home(), false, &error), qPrintable(error));
    const QList<SampleSong> songs = FirstSampleSongs(2);
    QCOMPARE(songs.size(), 2);
    const QString media = m_dir.filePath(QStringLiteral("media"));
    QVERIFY(QDir().mkpath(media + QStringLiteral("/mjpeg")));
    const QString mjpeg = MakeTestClip(media + QStringLiteral("/mjpeg"), EventTimeoutMs, true);
    QVERIFY2(!mjpeg.isEmpty(), "GStreamer made no Motion-JPEG clip");
    const QString webm = media + QStringLiteral("/Pattern.webm");
    const QString ogg = media + QStringLiteral("/Pattern.ogv");
    QString made = EncodedClip(webm, QStringLiteral("vp8enc"), QStringLiteral("webmmux"));
    QVERIFY2(made.isEmpty(), qPrintable(made));
    made = EncodedClip(ogg, QStringLiteral("theoraenc"), QStringLiteral("oggmux"));
    QVERIFY2(made.isEmpty(), qPrintable(made));
    // The Motion-JPEG clip with its second half overwritten by noise.
    const QString damaged = media + QStringLiteral("/Damaged.avi");
    {
        QFile from(mjpeg);
        QVERIFY(from.open(QIODevice::ReadOnly));
        QByteArray bytes = from.readAll();
        QRandomGenerator noise(75);
        for (qsizetype i = bytes.size() / 2; i < bytes.size(); ++i)
            bytes[i] = char(noise.bounded(256));
        QFile to(damaged);
        QVERIFY(to.open(QIODevice::WriteOnly));
        to.write(bytes);
    }
    const QString empty = media + QStringLiteral("/Empty.avi");
    {
        QFile file(empty);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Two sounds of a second or so, a slide deck between them.
    const QString hymn = media + QStringLiteral("/Hymn.wav");
    const QString chime = media + QStringLiteral("/Chime.wav");
    for (const QString& sound : {hymn, chime}) {
        made = Gst({QStringLiteral("audiotestsrc"), QStringLiteral("num-buffers=50"),
                    QStringLiteral("!"), QStringLiteral("wavenc"), QStringLiteral("!"),
                    QStringLiteral("filesink"), QStringLiteral("location=") + sound});
        QVERIFY2(made.isEmpty(), qPrintable(made));
    }
    const QString deck = media + QStringLiteral("/Notices.pps");
    {
        QFile file(deck);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a deck");
    }
    const QString pdf = m_dir.filePath(QStringLiteral("deck.pdf"));
    QVERIFY(WriteTestPdf(pdf, {QSizeF(720, 540), QSizeF(720, 540), QSizeF(720, 540)}));
    m_converter = std::make_unique<ProgramOnPath>(QStringLiteral("soffice"),
                                                  SlideConverterScript(ConversionSeconds, pdf));
    QVERIFY(m_converter->IsReady());
    clsQue que;
    que.SetFileName(m_dir.filePath(QStringLiteral("clips.que")));
    que.SetSongFilename(ProgramFolder::File(QStringLiteral("data/Songs.mdb")));
    que.AddItem(songs[0].title, songs[0].recordId);
    m_firstSong = songs[0].title;
    // The Motion-JPEG clip and the WebM one first, one after the other: the
    // tests of the player open them in turn.
    const QList<std::pair<QueItemCode::Kind, QString>> items{
        {QueItemCode::Video, mjpeg},   {QueItemCode::Video, webm},
        {QueItemCode::Audio, hymn},    {QueItemCode::PowerPointImport, deck},
        {QueItemCode::Audio, chime},   {QueItemCode::Video, ogg},
        {QueItemCode::Video, damaged}, {QueItemCode::Video, empty}};
    for (const auto& [kind, file] : items)
        que.AddItem(QFileInfo(file).fileName(), QueItemCode::FileCode(kind, file));
    que.AddItem(songs[1].title, songs[1].recordId);
    QVERIFY(que.Save());
}

void VideoStormTest::init() {
    m_moves.clear();
    m_console.clear();
    m_players.clear();
    m_unanswered.clear();
}

void VideoStormTest::cleanup() {
    if (m_program.state() != QProcess::NotRunning) {
        NotePlayers();
        m_program.kill();
        m_program.waitForFinished(EventTimeoutMs);
    }
    KillGroups(m_players);
}

void VideoStormTest::NotePlayers() {
    if (m_program.state() == QProcess::NotRunning)
        return;
    for (qint64 player : PlayersOf(m_program.processId()))
        if (!m_players.contains(player))
            m_players << player;
}

bool VideoStormTest::WaitForProjector(const std::function<bool(const QImage&)>& fits,
                                      int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    do {
        if (fits(ProjectorMonitor()))
            return true;
        QTest::qWait(100);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

void VideoStormTest::StartProgram(const QString& program) {
    QProcessEnvironment environment = m_x.ProgramEnvironment(m_dir.path());
    // Crashes and memory errors are this test's business; leaks other tests'.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) +
                           QStringLiteral("detect_leaks=0"));
    m_program.setProcessEnvironment(environment);
    m_program.setStandardOutputFile(QProcess::nullDevice());
    m_program.setStandardErrorFile(m_dir.filePath(QStringLiteral("errors.txt")));
    m_program.start(program.isEmpty()
                        ? QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama")
                        : program,
                    {m_dir.filePath(QStringLiteral("clips.que"))});
    QVERIFY(m_program.waitForStarted(EventTimeoutMs));
    // The console, once its caption names the queue's first song: its keys
    // act on the queue from then on.
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     m_console = m_x.WaitForWindow(QStringLiteral("^Canticorama -"), 0);
                     return (!m_console.isEmpty() &&
                             Xdotool({QStringLiteral("getwindowname"), m_console})
                                 .trimmed()
                                 .endsWith(m_firstSong)) ||
                            m_program.state() != QProcess::Running;
                 },
                 ProgramStartTimeoutMs) &&
                 m_program.state() == QProcess::Running,
             "the console did not open on the queue");
    if (!m_x.Run(QStringLiteral("xset"), {QStringLiteral("q")})
             .contains(QRegularExpression(QStringLiteral("Num Lock:\\s+on"))))
        Xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock")});
}

void VideoStormTest::ConsoleKey(const QString& key) const {
    Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_console});
    Xdotool({QStringLiteral("key"), key});
}

bool VideoStormTest::OpenClip(const QString& name) {
    const auto shown = [&] {
        const QString panel = Panel();
        return panel.isEmpty() ? QString()
                               : Xdotool({QStringLiteral("getwindowname"), panel}).trimmed();
    };
    if (shown().endsWith(name))
        return true;
    // One press: the console takes every key in its turn, however long the
    // step before it takes on a busy machine, and a second press would open
    // the item after the clip once the first is done.
    ConsoleKey(QStringLiteral("KP_3"));
    // The panel shows before it names the clip: on a busy machine the bare
    // caption is up for a while.
    QString now;
    const bool opened = QTest::qWaitFor(
        [&] {
            now = shown();
            return !now.isEmpty() && now != QLatin1String("Playing:");
        },
        EventTimeoutMs);
    if (opened && !now.endsWith(name))
        qWarning("keypad 3 opened \"%s\", not %s", qPrintable(now), qPrintable(name));
    return opened && now.endsWith(name);
}

bool VideoStormTest::BackToTheConsole() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < EventTimeoutMs * 2) {
        if (m_program.state() != QProcess::Running)
            return false;
        // Return answers a box, whatever it asks and whatever waits behind
        // it: one that stays up is one the operator cannot answer.
        if (const QString box = BoxesUp(m_x).value(0); !box.isEmpty()) {
            const QString name = Xdotool({QStringLiteral("getwindowname"), box}).trimmed();
            Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), box});
            Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
            if (!QTest::qWaitFor([&] { return !WindowVisible(m_x, box); }, EventTimeoutMs)) {
                m_unanswered = name;
                return false;
            }
            qInfo("Return answered \"%s\"", qPrintable(name));
            continue;
        }
        // An import still converting: its turn comes.
        if (!m_x.WaitForWindow(ProgressWindow, 0).isEmpty()) {
            qInfo("an import converting");
            QTest::qWait(1000);
            continue;
        }
        const QString focused = Xdotool({QStringLiteral("getwindowfocus"), QStringLiteral("-f"),
                                         QStringLiteral("getwindowname")})
                                    .trimmed();
        if (focused.startsWith(QLatin1String("Canticorama -")) && Panel().isEmpty())
            return true;
        if (!Panel().isEmpty() && !focused.startsWith(QLatin1String("Playing:")))
            Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), Panel()});
        Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTest::qWait(300);
        if (Panel().isEmpty())
            Xdotool({QStringLiteral("windowactivate"), m_console});
    }
    return false;
}

bool VideoStormTest::ProbeAnswered() {
    QElapsedTimer clock;
    clock.start();
    ConsoleKey(QStringLiteral("KP_0"));
    const bool black = WaitForProjector(AllBlack, EventTimeoutMs);
    qInfo("keypad 0 answered in %lld ms", static_cast<long long>(clock.elapsed()));
    if (!black)
        return false;
    // Back to a song, so that the next probe has something to clear.
    ConsoleKey(QStringLiteral("KP_2"));
    return true;
}

// The clip loads after its panel shows, and Return meanwhile is carried out
// once it has; the first time, the player itself starts meanwhile, a whole
// program's start (its media framework's plugins read anew in a fresh home)
// on a machine whose every core is busy. A box that comes instead is named:
// waiting on would hide why the clip did not play.
QString VideoStormTest::PlayUntilSeen(const std::function<bool(const QImage&)>& fits) {
    Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), Panel()});
    Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QElapsedTimer played;
    played.start();
    QString box;
    const bool seen = WaitForProjector(
        [&](const QImage& image) {
            box = BoxesUp(m_x).value(0);
            return fits(image) || !box.isEmpty();
        },
        ProgramStartTimeoutMs);
    if (!box.isEmpty()) {
        // The box's words are on the screen only.
        const QString shot = QDir::current().filePath(QStringLiteral("tst_videostorm_box.png"));
        m_x.Screenshot(m_dir.path()).save(shot);
        return QStringLiteral("the clip did not play: \"%1\" (the screen is in %2)")
            .arg(Xdotool({QStringLiteral("getwindowname"), box}).trimmed(), shot);
    }
    if (!seen)
        return QStringLiteral("no frame of the clip and no box %1 ms after Return")
            .arg(played.elapsed());
    qInfo("the clip's first frame %lld ms after Return", static_cast<long long>(played.elapsed()));
    return {};
}

void VideoStormTest::ReportRun(const char* what) const {
    qWarning("%s (seed %u: CANTICORAMA_VIDEO_STORM_SEED=%u repeats its moves)", what, m_seed,
             m_seed);
    if (!m_unanswered.isEmpty())
        qWarning("Return did not answer the box \"%s\"", qPrintable(m_unanswered));
    qWarning("the visible windows: %s",
             qPrintable(m_x.VisibleWindowNames().join(QStringLiteral(" | "))));
    qWarning("the last moves, the latest last:\n%s",
             qPrintable(m_moves.mid(qMax(0, m_moves.size() - 40)).join(QLatin1Char('\n'))));
    QFile errors(m_dir.filePath(QStringLiteral("errors.txt")));
    if (errors.open(QIODevice::ReadOnly))
        qWarning("the program's error output (its end):\n%s", errors.readAll().right(8000).data());
    const QString shot = QDir::current().filePath(QStringLiteral("tst_videostorm_screen.png"));
    if (m_x.Screenshot(m_dir.path()).save(shot))
        qWarning("the screen is in %s", qPrintable(shot));
}

void VideoStormTest::programOutlivesAVideoStorm() {
    // The seed is printed unsigned, the whole 32-bit range: read it so.
    bool seeded = false;
    m_seed = qEnvironmentVariable("CANTICORAMA_VIDEO_STORM_SEED").trimmed().toUInt(&seeded);
    if (!seeded)
        m_seed = QRandomGenerator::system()->generate();
    const int seconds = Setting("CANTICORAMA_VIDEO_STORM_SECONDS", StormSeconds);
    qInfo("the storm's seed: %u (CANTICORAMA_VIDEO_STORM_SEED=%u repeats its moves)", m_seed,
          m_seed);
    const QString program = ProgramBesideFaultyPlayer(m_dir.path(), false);
    QVERIFY(!program.isEmpty());
    StartProgram(program);
    int total = 0;
    for (const Move& move : Moves)
        total += move.weight;
    QRandomGenerator random(m_seed);
    QElapsedTimer clock;
    clock.start();
    int bursts = 0;
    while (clock.elapsed() < qint64(seconds) * 1000) {
        for (int i = 0; i < MovesPerBurst && m_program.state() == QProcess::Running; ++i) {
            int pick = int(random.bounded(total));
            const Move* move = Moves;
            while (pick >= move->weight)
                pick -= (move++)->weight;
            const QString what = QString::fromLatin1(move->what);
            m_moves << QStringLiteral("%1 s %2").arg(clock.elapsed() / 1000.0, 0, 'f', 1).arg(what);
            const QString panel = Panel();
            // Without waiting for the window to take the focus: a box the
            // storm left up may keep it, and the key goes where the focus is,
            // as an operator's would.
            if (what.startsWith(QLatin1String("KP_"))) {
                Xdotool({QStringLiteral("windowactivate"), m_console});
                Xdotool({QStringLiteral("key"), what});
            } else if (what == QLatin1String("console")) {
                Xdotool({QStringLiteral("windowactivate"), m_console});
            } else if (!panel.isEmpty()) {
                Xdotool({QStringLiteral("windowactivate"), panel});
                if (what == QLatin1String("play")) {
                    Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
                } else if (what == QLatin1String("close")) {
                    Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
                } else {
                    // The position bar lies across the panel under the
                    // clip's name; a click anywhere along it seeks there.
                    const int x = 10 + int(random.bounded(260));
                    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), panel,
                             QString::number(x), QStringLiteral("80"), QStringLiteral("click"),
                             QStringLiteral("1")});
                }
            }
            QTest::qWait(int(random.bounded(LongestPauseMs + 1)));
            NotePlayers();
        }
        if (m_program.state() != QProcess::Running) {
            ReportRun("the program ended in the storm");
            QFAIL(qPrintable(QStringLiteral("the program ended; seed %1").arg(m_seed)));
        }
        qInfo("burst %d over at %.1f s", bursts + 1, clock.elapsed() / 1000.0);
        if (!BackToTheConsole() || !ProbeAnswered()) {
            ReportRun("the console did not answer the probe after a burst");
            QFAIL(qPrintable(
                QStringLiteral("no answer after burst %1; seed %2").arg(bursts + 1).arg(m_seed)));
        }
        ++bursts;
    }
    qInfo("%d bursts in %.1f s, %lld players", bursts, clock.elapsed() / 1000.0,
          static_cast<long long>(m_players.size()));
    m_program.terminate();
    QVERIFY(m_program.waitForFinished(ProgramStartTimeoutMs));
    // Nothing the players started outlives the program.
    const bool alone = QTest::qWaitFor([&] { return RunningInGroups(m_players).isEmpty(); }, EndMs);
    if (!alone) {
        ReportRun("processes of the players outlived the program");
        QFAIL("processes of the players outlived the program");
    }
    QFile errors(m_dir.filePath(QStringLiteral("errors.txt")));
    QVERIFY(errors.open(QIODevice::ReadOnly));
    const QByteArray output = errors.readAll();
    const bool reported =
        output.contains("ERROR: AddressSanitizer") || output.contains("runtime error:");
    if (reported || m_program.exitCode() != 0) {
        ReportRun("the program did not end cleanly after the storm");
        QFAIL("the program did not end cleanly after the storm");
    }
}

// The Motion-JPEG clip opened from the queue, played and closed again and
// again by the keypad alone, as fast as the panel comes: the console has the
// keyboard again after every close (no click, no activation by the test),
// keypad 0 still blackens the projector, and one player served them all.
void VideoStormTest::quickCyclesLeaveTheConsoleAnswering() {
    StartProgram();
    const int cycles = Setting("CANTICORAMA_VIDEO_CYCLES", Cycles);
    const auto keyboardOn = [&](const QString& window) {
        return QTest::qWaitFor([&] { return Active() == window; }, EventTimeoutMs);
    };
    QVERIFY(keyboardOn(m_console));
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        const QByteArray where = QByteArray::number(cycle);
        if (cycle > 1)
            Xdotool({QStringLiteral("key"), QStringLiteral("KP_9")});
        Xdotool({QStringLiteral("key"), QStringLiteral("KP_3")});
        QString panel;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         panel = Panel();
                         return !panel.isEmpty() &&
                                Xdotool({QStringLiteral("getwindowname"), panel})
                                    .trimmed()
                                    .endsWith(QLatin1String("clip.avi"));
                     },
                     EventTimeoutMs),
                 where);
        // The operator sees the panel take the keyboard, then plays and closes.
        QVERIFY2(keyboardOn(panel), where);
        Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QVERIFY2(QTest::qWaitFor([&] { return Panel().isEmpty(); }, EventTimeoutMs), where);
        if (!keyboardOn(m_console)) {
            ReportRun("the console did not get the keyboard back");
            QFAIL(qPrintable(
                QStringLiteral("cycle %1: the active window is \"%2\"").arg(cycle).arg(Active())));
        }
        NotePlayers();
    }
    QVERIFY(ProbeAnswered());
    QCOMPARE(m_players.size(), 1);
}

// Over a clip playing on the projector, each step that puts something else
// up (keypad 0's clear, the logo, the song before by the keypad and its first
// verse) and the panel's Escape take the clip off the projector: the program
// hides the clip's windows itself, so the congregation sees what the
// console's mini view shows. With the player stopped (SIGSTOP) too, at once:
// not after the player has been ended as hung.
void VideoStormTest::whatGoesUpTakesAPlayingClipOff() {
    StartProgram();
    const auto fourByThree = [](const QImage& image) {
        return AllBlack(image.copy(0, 0, 220, 1080)) && AllBlack(image.copy(1700, 0, 220, 1080)) &&
               !AllBlack(image.copy(260, 0, 1400, 1080));
    };
    struct Step {
        QStringList keys;
        // On the panel, where the keyboard is once the clip plays, or on the
        // console.
        bool onPanel;
    };
    // Keypad 1 is left out: a clip opened from the queue leaves the console
    // without a song, and with it "Clear words" off, which keypad 1 presses.
    // Keypad 9 alone loads the song before and puts nothing up.
    const Step steps[] = {{{QStringLiteral("KP_0")}, true},
                          {{QStringLiteral("ctrl+x")}, false},
                          {{QStringLiteral("KP_9"), QStringLiteral("KP_2")}, true},
                          {{QStringLiteral("Escape")}, true}};
    bool onFirstSong = true;
    for (const bool stopped : {false, true}) {
        for (const Step& step : steps) {
            const QString key = step.keys.join(u' ');
            const QByteArray row =
                (key + (stopped ? QStringLiteral(", the player stopped") : QString())).toUtf8();
            QVERIFY2(BackToTheConsole(), row);
            if (!onFirstSong)
                ConsoleKey(QStringLiteral("KP_9"));
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             return Xdotool({QStringLiteral("getwindowname"), m_console})
                                 .trimmed()
                                 .endsWith(m_firstSong);
                         },
                         EventTimeoutMs),
                     row);
            // The song's words up under the clip.
            ConsoleKey(QStringLiteral("KP_2"));
            QVERIFY2(WaitForProjector([](const QImage& image) { return !AllBlack(image); },
                                      EventTimeoutMs),
                     row);
            QVERIFY2(OpenClip(QStringLiteral("clip.avi")), row);
            const QString played = PlayUntilSeen(fourByThree);
            QVERIFY2(played.isEmpty(), qPrintable(played));
            const QList<qint64> players = PlayersOf(m_program.processId());
            QVERIFY2(!players.isEmpty(), row);
            // Stopped just before the key, the window to type to found first:
            // on a busy machine the player is ended as hung a few seconds on.
            const auto stop = [&] {
                if (stopped)
                    ::kill(pid_t(players[0]), SIGSTOP);
            };
            if (step.onPanel) {
                Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), Panel()});
                stop();
                Xdotool(QStringList{QStringLiteral("key")} + step.keys);
            } else {
                Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_console});
                stop();
                Xdotool({QStringLiteral("key"), key});
            }
            // Still stopped as the clip goes: the program did not wait for
            // the player's end.
            bool stillStopped = true;
            const bool off = QTest::qWaitFor(
                [&] {
                    if (ClipUp())
                        return false;
                    stillStopped = !stopped || Stopped(players[0]);
                    return true;
                },
                EventTimeoutMs);
            // Keypad 0's black is what the mini view shows.
            const bool black =
                key != QLatin1String("KP_0") || WaitForProjector(AllBlack, EventTimeoutMs);
            if (stopped)
                ::kill(pid_t(players[0]), SIGCONT);
            if (!off || !black || !stillStopped)
                ReportRun(row.constData());
            QVERIFY2(off, row + ": the clip's window is still up");
            QVERIFY2(black, row + ": the projector is not black");
            QVERIFY2(stillStopped, row + ": the clip went only with its player");
            onFirstSong = step.keys.first() == QLatin1String("KP_9");
        }
    }
    QVERIFY(BackToTheConsole());
    QVERIFY(ProbeAnswered());
}

// The player stops answering while its clip covers the projector: within
// seconds the clip is gone from the projector, which shows what the console
// shows (keypad 0, pressed at once, a black screen), the operator reads why,
// the player is gone, and the clip plays again with a new one.
void VideoStormTest::hungPlayerCostsOnlyTheClip() {
    StartProgram();
    QVERIFY(OpenClip(QStringLiteral("clip.avi")));
    const auto notBlack = [](const QImage& image) { return !AllBlack(image); };
    // The 4:3 clip over the 16:9 projector keeps its shape, black beside it.
    const auto fourByThree = [](const QImage& image) {
        return AllBlack(image.copy(0, 0, 220, 1080)) && AllBlack(image.copy(1700, 0, 220, 1080)) &&
               !AllBlack(image.copy(260, 0, 1400, 1080));
    };
    const QString played = PlayUntilSeen(fourByThree);
    QVERIFY2(played.isEmpty(), qPrintable(played));
    const QList<qint64> players = PlayersOf(m_program.processId());
    QCOMPARE(players.size(), 1);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(::kill(pid_t(players[0]), SIGSTOP), 0);
    ConsoleKey(QStringLiteral("KP_0"));
    const QString told = m_x.WaitForWindow(QStringLiteral("^Video play error!$"), 10000);
    QVERIFY2(!told.isEmpty(), "the operator was not told within ten seconds");
    qInfo("told after %lld ms", static_cast<long long>(clock.elapsed()));
    // The player ended and reaped, which the program does in a later turn of
    // its own: a while on a busy machine.
    QVERIFY(QTest::qWaitFor(
        [&] { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(players[0])); },
        EventTimeoutMs));
    QVERIFY(WaitForProjector(AllBlack, EventTimeoutMs));
    Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), told});
    Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY(QTest::qWaitFor(
        [&] { return m_x.WaitForWindow(QStringLiteral("^Video play error!$"), 0).isEmpty(); },
        EventTimeoutMs));
    // The next clip plays, with a new player: the same one, opened again.
    ConsoleKey(QStringLiteral("KP_9"));
    QVERIFY(OpenClip(QStringLiteral("clip.avi")));
    const QString again = PlayUntilSeen(notBlack);
    QVERIFY2(again.isEmpty(), qPrintable(again));
}

void VideoStormTest::sigtermEndsProgramAndPlayer_data() {
    QTest::addColumn<bool>("loading");
    QTest::newRow("a clip playing") << false;
    QTest::newRow("a clip loading") << true;
}

// SIGTERM while a clip plays, or while the program waits for a clip to load
// (its player stopped, the opening told): the program and its player end
// promptly, the program with status 0.
void VideoStormTest::sigtermEndsProgramAndPlayer() {
    QFETCH(bool, loading);
    StartProgram();
    QVERIFY(OpenClip(QStringLiteral("clip.avi")));
    const QList<qint64> players = PlayersOf(m_program.processId());
    QCOMPARE(players.size(), 1);
    if (loading) {
        QCOMPARE(::kill(pid_t(players[0]), SIGSTOP), 0);
        const int before = WaitingInput(players[0]);
        QVERIFY(before >= 0);
        ConsoleKey(QStringLiteral("KP_3"));
        // The opening's line, longer than any ping, waits in the player's pipe.
        QVERIFY(QTest::qWaitFor([&] { return WaitingInput(players[0]) >= before + 20; },
                                EventTimeoutMs));
    } else {
        const QString played = PlayUntilSeen([](const QImage& image) { return !AllBlack(image); });
        QVERIFY2(played.isEmpty(), qPrintable(played));
    }
    QElapsedTimer clock;
    clock.start();
    m_program.terminate();
    const bool ended = m_program.waitForFinished(EventTimeoutMs);
    const qint64 took = clock.elapsed();
    QVERIFY2(ended, "the program did not end");
    qInfo("ended %lld ms after SIGTERM", static_cast<long long>(took));
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
    QVERIFY(QTest::qWaitFor(
        [&] { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(players[0])); }, EndMs));
    QVERIFY2(took <= EndMs, qPrintable(QString::number(took)));
}

QTEST_MAIN(VideoStormTest)
#include "tst_videostorm.moc"
