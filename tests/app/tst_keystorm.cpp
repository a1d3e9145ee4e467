#include "platform/ProgramFolder.h"
#include "songs/QueItemCode.h"
#include "songs/clsQue.h"
#include "tests/app/BoxesUp.h"
#include "tests/app/FaultyPlayer.h"
#include "tests/app/ServiceDesk.h"
#include "tests/app/SlideConverterScript.h"
#include "tests/media/TestClip.h"
#include "tests/projector/ImageCompare.h"
#include "tests/support/ProgramOnPath.h"
#include "tests/support/TestPdf.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

// An operator in a panic: the whole program under a private X server with two
// monitors (the projector on the second) and a window manager, a queue with
// an item of every kind, and keys at random at more than ten a second for two
// minutes, boxes answered as they come. Now and then the operator stops for a
// moment, the box that is up left open while the programs the queue launched
// end, some failing: their news waits for the box, one box at a time. The
// player beside the program fails too: its sounds as on a machine without an
// audio output, and of the clips it plays some end early, some stop with an
// error and some take the player down, a moment after they start, boxes up or
// not. Halfway through, the clip is opened and played, and the storm goes on
// with its panel focused. The program must come through without a crash or a
// sanitizer's report, never open a box inside another, and still answer a
// key on the projector and a keypad key on the clip's panel; nothing it
// started may outlive it.
//
// Each run draws its own seed, printed as it starts; CANTICORAMA_STORM_SEED
// repeats a run's keys (their timing against the program's steps differs from
// run to run). CANTICORAMA_STORM_PROGRAM, CANTICORAMA_STORM_SECONDS and
// CANTICORAMA_STORM_KEYS_PER_SECOND run another build of the program (with
// its own player), longer or slower, by hand.
namespace {

constexpr int StormSeconds = 120;
constexpr int KeysPerSecond = 12;

// How long the program may take over the keys the storm left waiting: at
// least three minutes, and more for a longer storm. With every core busy and
// the sanitizers on, the program has taken 240 s over 1,270 keys (some 190
// ms a key: a part's transition, an item's, a box answered): a limit of
// three minutes whatever the count failed a busy machine on a program that
// was still at work. And how long the screen must hold still once it is
// done with them.
constexpr int SettleLimitMs = 180000;
constexpr int SettleMsPerKey = 400;
constexpr int QuietMs = 4000;
// The most pixels the console's blinks change between two looks at the
// screen.
constexpr int BlinkPixels = 2000;

// The slide converter standing in for LibreOffice takes this long over a
// deck, as LibreOffice does over a small one.
constexpr int ConversionSeconds = 3;
// How long the operator stops, a box left open, while launched programs end.
constexpr int HoldMs = 2500;
// How often the storm looks for boxes up together (a look costs a few X
// clients), in keys.
constexpr int KeysBetweenLooks = 60;

int Setting(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// What the operator does at one moment, and how often out of 100.
struct Move {
    const char* key;
    int weight;
};

// The keypad drives the service; the part keys, the page keys and the verse
// window's "&Project" come between; Return and Escape answer whatever box has
// come up. Return cannot answer Yes to "Start a program?": its default
// button is No; "yes" agrees to it when it is up (Alt+Y), and the queue's
// program runs. The operator's pause ("hold") leaves whatever box is open up
// for a while, the programs ending meanwhile.
const Move Moves[] = {
    {"KP_0", 4},   {"KP_1", 3},   {"KP_2", 8},    {"KP_3", 8},    {"KP_4", 3},      {"KP_5", 2},
    {"KP_6", 6},   {"KP_7", 2},   {"KP_8", 4},    {"KP_9", 6},    {"KP_Enter", 3},  {"ctrl+1", 4},
    {"ctrl+2", 4}, {"ctrl+3", 2}, {"ctrl+F3", 3}, {"Page_Up", 3}, {"Page_Down", 5}, {"alt+p", 6},
    {"Return", 8}, {"Escape", 6}, {"console", 6}, // a click on the console: it takes the focus back
    {"yes", 4},    {"hold", 1},
};

} // namespace

class KeyStormTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void programOutlivesAKeyStorm();
    void cleanupTestCase();

private:
    QString Home() const { return m_dir.filePath(QStringLiteral("home")); }
    QString Program() const;
    QString Xdotool(const QStringList& args) const {
        return m_x.Run(QStringLiteral("xdotool"), args);
    }
    QString FocusedWindowName() const;
    QImage ProjectorMonitor() const;
    // Waits until the projector monitor holds still (two looks in a row
    // agree) on a picture that fits; a null picture when none came.
    QImage WaitForProjector(const std::function<bool(const QImage&)>& fits, int timeoutMs) const;
    // A key to the console, as a click on it and the key would send it.
    void ConsoleKey(const QString& key) const;
    // Agrees to "Start a program?" if it is up.
    void AgreeToStart();
    // The operator's pause: agrees to "Start a program?" if it is up, then
    // leaves the boxes as they are for a while, the launched programs
    // ending meanwhile, and notes two of them up at once.
    void Hold();
    // Notes two boxes up at once, and the players the program has started.
    void Look();
    // The console's caption: it names the item the console is on.
    QString ConsoleCaption() const;
    // Opens the clip from the console, its panel then focused; false when
    // the panel did not come within the limit.
    bool OpenTheClip(int limitMs);
    // Answers the boxes the storm left open (Escape: Cancel or No) until the
    // console has the focus and the program is idle; false when it never got
    // there within the time the keys sent may take.
    bool BackToTheConsole(int keys);
    // Closes the clip's panel where the storm left it open (Escape on it):
    // its clip, paused at its end, stays over the projector until then.
    // False when no panel was open.
    bool CloseTheClipPanel();
    // The keys of the storm, the last ones first, and the program's error
    // output, for a failure's message.
    void ReportRun(const char* what);
    QByteArray ErrorOutput() const;

    XvfbServer m_x;
    WindowManager m_windowManager;
    QTemporaryDir m_dir;
    std::optional<ProgramOnPath> m_converter;
    QProcess m_program;
    QString m_console;
    QList<SampleSong> m_songs;
    quint32 m_seed = 0;
    QStringList m_keys;
    int m_launches = 0;
    // The boxes seen up together, one inside the other.
    QString m_nested;
    // Every player the program started, each the leader of its group.
    QList<qint64> m_players;
};

QString KeyStormTest::Program() const {
    const QString other = qEnvironmentVariable("CANTICORAMA_STORM_PROGRAM");
    return other.isEmpty() ? ProgramBesideFaultyPlayer(m_dir.path(), true) : other;
}

QString KeyStormTest::FocusedWindowName() const {
    return Xdotool({QStringLiteral("getwindowfocus"), QStringLiteral("-f"),
                    QStringLiteral("getwindowname")})
        .trimmed();
}

QImage KeyStormTest::ProjectorMonitor() const {
    return m_x.Screenshot(m_dir.path()).copy(1280, 0, 1920, 1080);
}

QImage KeyStormTest::WaitForProjector(const std::function<bool(const QImage&)>& fits,
                                      int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    QImage last;
    do {
        const QImage now = ProjectorMonitor();
        if (!now.isNull() && fits(now) && now == last)
            return now;
        last = now;
        QTest::qWait(200);
    } while (clock.elapsed() < timeoutMs);
    return {};
}

void KeyStormTest::ConsoleKey(const QString& key) const {
    Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_console});
    Xdotool({QStringLiteral("key"), key});
}

void KeyStormTest::AgreeToStart() {
    const QString question = m_x.WaitForWindow(QStringLiteral("^Start a program\\?$"), 0);
    if (question.isEmpty())
        return;
    Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), question});
    Xdotool({QStringLiteral("key"), QStringLiteral("alt+y")});
    ++m_launches;
}

void KeyStormTest::Hold() {
    AgreeToStart();
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < HoldMs) {
        Look();
        QTest::qWait(250);
    }
}

void KeyStormTest::Look() {
    const QStringList up = BoxesUp(m_x);
    if (up.size() > 1 && m_nested.isEmpty()) {
        QStringList names;
        for (const QString& id : up)
            names << Xdotool({QStringLiteral("getwindowname"), id}).trimmed();
        m_nested = names.join(QStringLiteral(" over "));
    }
    if (m_program.state() == QProcess::NotRunning)
        return;
    for (qint64 player : PlayersOf(m_program.processId()))
        if (!m_players.contains(player))
            m_players << player;
}

QString KeyStormTest::ConsoleCaption() const {
    return Xdotool({QStringLiteral("getwindowname"), m_console}).trimmed();
}

bool KeyStormTest::OpenTheClip(int limitMs) {
    // The queue walked from the console a key at a time, each waited for
    // (the console's caption names the item it is on), boxes answered on
    // the way, until the clip's panel has the focus: a key ahead of the
    // program would walk it past the clip. Keys the storm left waiting come
    // first, so the walk may take a while on a busy machine.
    QElapsedTimer clock;
    clock.start();
    QString key = QStringLiteral("KP_3");
    while (clock.elapsed() < limitMs && m_program.state() == QProcess::Running) {
        const QString focused = FocusedWindowName();
        if (focused.startsWith(QLatin1String("Playing: clip.avi")))
            return true;
        if (!focused.startsWith(QLatin1String("Canticorama -"))) {
            Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            Xdotool({QStringLiteral("windowactivate"), m_console});
            QTest::qWait(400);
            continue;
        }
        const QString before = ConsoleCaption();
        Xdotool({QStringLiteral("key"), key});
        // At an end of the queue the key does nothing: the walk turns.
        if (!QTest::qWaitFor(
                [&] {
                    return ConsoleCaption() != before ||
                           !FocusedWindowName().startsWith(QLatin1String("Canticorama -"));
                },
                5000))
            key = key == QLatin1String("KP_3") ? QStringLiteral("KP_9") : QStringLiteral("KP_3");
    }
    return false;
}

bool KeyStormTest::CloseTheClipPanel() {
    const QString playing = QStringLiteral("^Playing: ");
    for (int tries = 0; tries < 3; ++tries) {
        const QString panel = m_x.WaitForWindow(playing, 0);
        if (panel.isEmpty())
            return tries > 0;
        Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), panel});
        Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        if (QTest::qWaitFor([&] { return m_x.WaitForWindow(playing, 0).isEmpty(); },
                            EventTimeoutMs))
            break;
    }
    return true;
}

bool KeyStormTest::BackToTheConsole(int keys) {
    // Keys given while a step runs wait for it: after the storm the program
    // works through a backlog, opening items and boxes as it goes ("Start a
    // program?", "Clear existing presentation?", a clip that did not load in
    // time), each box waiting for an answer of its own while the keys behind
    // it wait for the box. It is done once the console has the focus and the
    // screen holds still.
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer still;
    still.start();
    QImage last;
    const qint64 limitMs = qMax<qint64>(SettleLimitMs, qint64(keys) * SettleMsPerKey);
    while (clock.elapsed() < limitMs) {
        if (m_program.state() != QProcess::Running)
            return false;
        // A box (or another window) has the focus: answered at once, before
        // any look at the screen. With every core busy a look takes seconds,
        // and a backlog of a thousand keys opens a box for many of them:
        // answered only between looks, the boxes alone outlast the limit.
        const QString focused = FocusedWindowName();
        if (!focused.startsWith(QLatin1String("Canticorama -"))) {
            Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            Xdotool({QStringLiteral("windowactivate"), m_console});
            last = QImage();
            still.restart();
            QTest::qWait(100);
            continue;
        }
        // The console's blinks go on all the while: the type-ahead box's
        // cursor, and where the storm left them on, the "Next queue" cue of
        // a song's last part (some 600 pixels) and the caption of a frozen
        // projector's button (some 70). A step the backlog still takes
        // changes far more: a part, an item or a window.
        const QImage screen = m_x.Screenshot(m_dir.path());
        const int changed = CountDifferent(screen, last, 24);
        if (changed < 0 || changed > BlinkPixels)
            still.restart();
        last = screen;
        if (still.elapsed() >= QuietMs) {
            qInfo("the program was done with the storm's keys %.1f s after it",
                  clock.elapsed() / 1000.0);
            return true;
        }
        QTest::qWait(500);
    }
    qWarning("after %.1f s the focus is on \"%s\"; the visible windows: %s",
             clock.elapsed() / 1000.0, qPrintable(FocusedWindowName()),
             qPrintable(m_x.VisibleWindowNames().join(QStringLiteral(" | "))));
    return false;
}

QByteArray KeyStormTest::ErrorOutput() const {
    QFile file(m_dir.filePath(QStringLiteral("errors.txt")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void KeyStormTest::ReportRun(const char* what) {
    qWarning("%s (seed %u: CANTICORAMA_STORM_SEED=%u repeats its keys)", what, m_seed, m_seed);
    qWarning("the last keys, the latest last:\n%s",
             qPrintable(m_keys.mid(qMax(0, m_keys.size() - 60)).join(QLatin1Char('\n'))));
    // A sanitizer's report from its start, where its stack begins; the whole
    // output is kept beside the test.
    const QByteArray errors = ErrorOutput();
    qsizetype from = errors.indexOf("==ERROR: ");
    if (from < 0)
        from = errors.indexOf("runtime error:");
    qWarning("the program's error output%s:\n%s",
             from < 0 ? " (its end)" : " (from the sanitizer's report)",
             (from < 0 ? errors.right(12000) : errors.mid(from, 12000)).constData());
    const QString kept = QDir::current().filePath(QStringLiteral("tst_keystorm_errors.txt"));
    QFile::remove(kept);
    if (QFile::copy(m_dir.filePath(QStringLiteral("errors.txt")), kept))
        qWarning("the program's whole error output is in %s", qPrintable(kept));
    const QString shot = QDir::current().filePath(QStringLiteral("tst_keystorm_screen.png"));
    if (m_x.Screenshot(m_dir.path()).save(shot))
        qWarning("the screen is in %s", qPrintable(shot));
}

void KeyStormTest::initTestCase() {
    QString error;
    QVERIFY2(StartServiceDesktop(m_x, m_windowManager, m_dir.path(), &error), qPrintable(error));
    // With transitions, as a first start has them: their waits are the
    // storm's too.
    QVERIFY2(SeedServiceFolder(Home(), true, &error), qPrintable(error));

    m_songs = FirstSampleSongs(3);
    QCOMPARE(m_songs.size(), 3);

    // The items of other kinds, each a file of its own.
    const QString media = m_dir.filePath(QStringLiteral("media"));
    QVERIFY(QDir().mkpath(media));
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 200));
    const QString picturePath = media + QStringLiteral("/Welcome.png");
    QVERIFY(picture.save(picturePath));
    const QString clip = MakeTestClip(media, EventTimeoutMs);
    QVERIFY2(!clip.isEmpty(), "GStreamer made no test clip");
    // The player never plays it: it fails every sound.
    const QString sound = media + QStringLiteral("/Hymn.wav");
    {
        QFile file(sound);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    const QString deck = media + QStringLiteral("/Notices.pps");
    {
        QFile file(deck);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a deck");
    }
    const QString pdf = m_dir.filePath(QStringLiteral("deck.pdf"));
    QVERIFY(WriteTestPdf(pdf, {QSizeF(720, 540), QSizeF(720, 540), QSizeF(720, 540),
                               QSizeF(720, 540), QSizeF(720, 540)}));
    m_converter.emplace(QStringLiteral("soffice"), SlideConverterScript(ConversionSeconds, pdf));
    QVERIFY(m_converter->IsReady());
    // A program the queue launches: it runs a second, then ends well or,
    // every other time, fails with an error.
    const QString script = media + QStringLiteral("/Countdown.sh");
    {
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            QStringLiteral("#!/bin/sh\ncount='%1'\nn=$(cat \"$count\" 2>/dev/null || echo 0)\n"
                           "n=$((n + 1))\necho $n > \"$count\"\nsleep 1\n"
                           "[ $((n % 2)) = 1 ] && exit 0\n"
                           "echo 'cannot open display' >&2\nexit 2\n")
                .arg(m_dir.filePath(QStringLiteral("launches")))
                .toUtf8());
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }

    clsQue que;
    que.SetFileName(m_dir.filePath(QStringLiteral("service.que")));
    que.SetSongFilename(ProgramFolder::File(QStringLiteral("data/Songs.mdb")));
    que.AddItem(m_songs[0].title, m_songs[0].recordId);
    que.AddItem(QStringLiteral("*John 3:16"),
                QStringLiteral("John 3:16\r\nFor God so loved the world, that he gave his only "
                               "begotten Son,\r\nthat whosoever believeth in him should not "
                               "perish,\r\nbut have everlasting life."));
    que.AddItem(QStringLiteral("Welcome"),
                QueItemCode::FileCode(QueItemCode::Picture, picturePath));
    que.AddItem(m_songs[1].title, m_songs[1].recordId);
    que.AddItem(QStringLiteral("Notices"),
                QueItemCode::FileCode(QueItemCode::PowerPointImport, deck));
    que.AddItem(QStringLiteral("Hymn"), QueItemCode::FileCode(QueItemCode::Audio, sound));
    que.AddItem(QStringLiteral("Clip"), QueItemCode::FileCode(QueItemCode::Video, clip));
    que.AddItem(QStringLiteral("Countdown"),
                QueItemCode::FileCode(QueItemCode::OtherPrimary, script));
    que.AddItem(m_songs[2].title, m_songs[2].recordId);
    QVERIFY(que.Save());
    QVERIFY2(QFileInfo(Program()).isExecutable(), qPrintable(Program()));
}

void KeyStormTest::programOutlivesAKeyStorm() {
    // The seed is printed unsigned, the whole 32-bit range: read it so, or a
    // printed seed over 2^31 could not be repeated.
    bool seeded = false;
    m_seed = qEnvironmentVariable("CANTICORAMA_STORM_SEED").trimmed().toUInt(&seeded);
    if (!seeded)
        m_seed = QRandomGenerator::system()->generate();
    const int seconds = Setting("CANTICORAMA_STORM_SECONDS", StormSeconds);
    const int perSecond = Setting("CANTICORAMA_STORM_KEYS_PER_SECOND", KeysPerSecond);
    qInfo("the storm's seed: %u (CANTICORAMA_STORM_SEED=%u repeats its keys)", m_seed, m_seed);

    QProcessEnvironment environment = m_x.ProgramEnvironment(m_dir.path());
    // The storm looks for crashes and memory errors. Leaks are other tests'
    // business: at the end the media libraries' plugins, unloaded by then,
    // leave allocations no suppression can name.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) +
                           QStringLiteral("detect_leaks=0"));
    m_program.setProcessEnvironment(environment);
    m_program.setStandardOutputFile(QProcess::nullDevice());
    m_program.setStandardErrorFile(m_dir.filePath(QStringLiteral("errors.txt")));
    m_program.start(Program(), {m_dir.filePath(QStringLiteral("service.que"))});
    QVERIFY(m_program.waitForStarted(EventTimeoutMs));
    // The console, once its caption names the queue's first song.
    const bool consoleOpened = QTest::qWaitFor(
        [&] {
            const QString id = m_x.WaitForWindow(QStringLiteral("^Canticorama -"), 0);
            if (!id.isEmpty() &&
                Xdotool({QStringLiteral("getwindowname"), id}).trimmed().endsWith(m_songs[0].title))
                m_console = id;
            return !m_console.isEmpty() || m_program.state() != QProcess::Running;
        },
        ProgramStartTimeoutMs);
    if (!consoleOpened || m_console.isEmpty()) {
        qWarning("the visible windows: %s",
                 qPrintable(m_x.VisibleWindowNames().join(QStringLiteral(" | "))));
        ReportRun("the console did not open on the queue's first song");
        QFAIL("the console did not open on the queue's first song");
    }
    // With NumLock on the keypad sends digits, as the operator's does.
    if (!m_x.Run(QStringLiteral("xset"), {QStringLiteral("q")})
             .contains(QRegularExpression(QStringLiteral("Num Lock:\\s+on"))))
        Xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock")});

    int total = 0;
    for (const Move& move : Moves)
        total += move.weight;
    QRandomGenerator random(m_seed);
    QElapsedTimer clock;
    clock.start();
    const qint64 stormMs = qint64(seconds) * 1000;
    int sent = 0;
    qint64 pausedMs = 0;
    bool clipOpened = false;
    while (clock.elapsed() < stormMs && m_program.state() == QProcess::Running) {
        if (!clipOpened && clock.elapsed() >= stormMs / 2) {
            clipOpened = true;
            QElapsedTimer walk;
            walk.start();
            // Played, the clip covers the projector until the player's
            // fault (if this play has one) or a key takes it off.
            const bool opened = OpenTheClip(EventTimeoutMs);
            if (opened)
                Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
            m_keys << QStringLiteral("%1 s the clip %2")
                          .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                          .arg(opened ? QStringLiteral("played") : QStringLiteral("not reached"));
            qInfo("the clip %s in %.1f s", opened ? "played" : "was not reached",
                  walk.elapsed() / 1000.0);
            pausedMs += walk.elapsed();
        }
        int pick = int(random.bounded(total));
        const Move* move = Moves;
        while (pick >= move->weight)
            pick -= (move++)->weight;
        const QString key = QString::fromLatin1(move->key);
        m_keys << QStringLiteral("%1 s %2").arg(clock.elapsed() / 1000.0, 0, 'f', 1).arg(key);
        if (key == QLatin1String("console")) {
            Xdotool({QStringLiteral("windowactivate"), m_console});
        } else if (key == QLatin1String("yes")) {
            AgreeToStart();
        } else if (key == QLatin1String("hold")) {
            QElapsedTimer pause;
            pause.start();
            Hold();
            pausedMs += pause.elapsed();
        } else {
            Xdotool({QStringLiteral("key"), key});
        }
        ++sent;
        if (sent % KeysBetweenLooks == 0) {
            QElapsedTimer look;
            look.start();
            Look();
            pausedMs += look.elapsed();
        }
        // Each key at its time on the clock, whatever sending the one before
        // it took; after a pause the keys go on at their pace, not in a rush.
        const qint64 next = qint64(sent) * 1000 / perSecond + pausedMs;
        if (next > clock.elapsed())
            QTest::qWait(int(next - clock.elapsed()));
    }
    qInfo("%d keys in %.1f s; %d programs agreed to; %lld players", sent, clock.elapsed() / 1000.0,
          m_launches, static_cast<long long>(m_players.size()));
    if (m_program.state() != QProcess::Running) {
        m_program.waitForFinished(EventTimeoutMs);
        ReportRun("the program ended in the storm");
        QFAIL(qPrintable(QStringLiteral("the program ended in the storm (exit status %1, code "
                                        "%2); seed %3")
                             .arg(m_program.exitStatus())
                             .arg(m_program.exitCode())
                             .arg(m_seed)));
    }

    if (!m_nested.isEmpty()) {
        ReportRun("a box opened inside another");
        QFAIL(
            qPrintable(QStringLiteral("boxes up together: %1; seed %2").arg(m_nested).arg(m_seed)));
    }

    // The probe: the boxes left open answered and the clip's panel closed,
    // keypad 0 clears the projector, and Ctrl+X puts the logo up (keypad 5
    // first undoes a freeze the storm left on). A clip the storm played
    // covers the projector, paused at its end, as long as its panel is open.
    bool settled = BackToTheConsole(sent);
    if (settled && CloseTheClipPanel())
        settled = BackToTheConsole(0);
    if (!settled) {
        const bool ended = m_program.state() != QProcess::Running;
        if (ended)
            m_program.waitForFinished(EventTimeoutMs);
        ReportRun(ended ? "the program ended after the storm, its held keys running"
                        : "the console did not get the focus back after the storm");
        QFAIL(qPrintable((ended ? QStringLiteral("the program ended after the storm (exit code %1)")
                                      .arg(m_program.exitCode())
                                : QStringLiteral("no console after the storm")) +
                         QStringLiteral("; seed %1").arg(m_seed)));
    }
    // A step of the backlog may still come after the screen held still for
    // a while on a busy machine (the slide deck asking "Clear existing
    // presentation?"), and its box take the probe's key: the boxes answered,
    // the key goes once more.
    const auto answers = [&](const QString& key, const std::function<bool(const QImage&)>& fits) {
        ConsoleKey(key);
        if (!WaitForProjector(fits, EventTimeoutMs).isNull())
            return true;
        if (FocusedWindowName().startsWith(QLatin1String("Canticorama -")) || !BackToTheConsole(0))
            return false;
        ConsoleKey(key);
        return !WaitForProjector(fits, EventTimeoutMs).isNull();
    };
    bool answered = answers(QStringLiteral("KP_0"), AllBlack);
    if (answered) {
        const auto notBlack = [](const QImage& image) { return !AllBlack(image); };
        answered = answers(QStringLiteral("ctrl+x"), notBlack) ||
                   answers(QStringLiteral("KP_5"), notBlack);
    }
    if (!answered) {
        ReportRun("the projector did not answer the probe keys after the storm");
        QFAIL(qPrintable(QStringLiteral("no answer on the projector; seed %1").arg(m_seed)));
    }
    // The keypad from the video panel: with the clip's panel focused and
    // the program idle (the sound the walk passed may tell its failure a
    // moment later, its box then taking the key), keypad 9 takes the
    // console to the item before the clip, the sound: its failure comes in
    // a box, or, with a player that can play it, the console's caption
    // changes.
    bool onThePanel = false;
    for (int walk = 0; walk < 3 && !onThePanel; ++walk) {
        onThePanel = OpenTheClip(2 * EventTimeoutMs);
        QElapsedTimer still;
        still.start();
        while (onThePanel && still.elapsed() < QuietMs) {
            onThePanel = FocusedWindowName().startsWith(QLatin1String("Playing: clip.avi")) &&
                         BoxesUp(m_x).isEmpty();
            QTest::qWait(250);
        }
    }
    if (!onThePanel) {
        ReportRun("the clip's panel did not come after the storm");
        QFAIL(qPrintable(QStringLiteral("no video panel after the storm; seed %1").arg(m_seed)));
    }
    const QString onTheClip = ConsoleCaption();
    Xdotool({QStringLiteral("key"), QStringLiteral("KP_9")});
    if (!QTest::qWaitFor([&] { return ConsoleCaption() != onTheClip || !BoxesUp(m_x).isEmpty(); },
                         EventTimeoutMs)) {
        ReportRun("keypad 9 on the video panel did not reach the console");
        QFAIL(qPrintable(
            QStringLiteral("keypad 9 on the video panel was lost; seed %1").arg(m_seed)));
    }
    // The sound it opens fails: its box answered, the program is idle again.
    if (!BackToTheConsole(0)) {
        ReportRun("the console did not get the focus back after the video panel");
        QFAIL(qPrintable(QStringLiteral("no console after the video panel; seed %1").arg(m_seed)));
    }

    // The end as a desktop's log-out sends it, and nothing the sanitizers
    // found on the way.
    Look();
    m_program.terminate();
    QVERIFY(m_program.waitForFinished(ProgramStartTimeoutMs));
    if (!QTest::qWaitFor([&] { return RunningInGroups(m_players).isEmpty(); }, EventTimeoutMs)) {
        ReportRun("processes of the players outlived the program");
        QFAIL(qPrintable(
            QStringLiteral("processes of the players outlived the program; seed %1").arg(m_seed)));
    }
    const QByteArray errors = ErrorOutput();
    const bool reported =
        errors.contains("ERROR: AddressSanitizer") || errors.contains("runtime error:");
    if (reported || m_program.exitStatus() != QProcess::NormalExit || m_program.exitCode() != 0) {
        ReportRun("the program did not end cleanly after the storm");
        QFAIL(
            qPrintable(QStringLiteral("exit status %1, code %2, a sanitizer's report: %3; seed %4")
                           .arg(m_program.exitStatus())
                           .arg(m_program.exitCode())
                           .arg(reported ? QStringLiteral("yes") : QStringLiteral("no"))
                           .arg(m_seed)));
    }
}

void KeyStormTest::cleanupTestCase() {
    if (m_program.state() != QProcess::NotRunning) {
        Look();
        m_program.kill();
        m_program.waitForFinished(EventTimeoutMs);
    }
    KillGroups(m_players);
}

QTEST_MAIN(KeyStormTest)
#include "tst_keystorm.moc"
