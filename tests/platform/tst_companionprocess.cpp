// A companion program as the program meets its faults, each played by a
// stand-in: one that never says a word, one that comes up and then goes
// silent, one that floods valid lines, one that sends junk, one that ends at
// once and one that leaves a child behind. Nothing waits on it, the program's
// loop keeps turning, the operator is told in words, memory stays bounded
// and nothing of it is left running.
#include "platform/CompanionProcess.h"
#include "platform/RunningCompanions.h"
#include "platform/VideoProtocol.h"
#include "tests/support/StandInScript.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

namespace {

// Whether the program's own loop turns: a timer of a tenth of a second
// fires within a second.
bool LoopTurns() {
    bool fired = false;
    QTimer::singleShot(100, [&fired] { fired = true; });
    return QTest::qWaitFor([&fired] { return fired; }, 1000);
}

qint64 ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The stand-in's body after it has written its own id where the test reads
// it.
QString StandIn(TestHome& home, const QByteArray& body) {
    return WriteStandIn(home.File(QStringLiteral("companion")),
                        "echo $$ > \"" + home.File(QStringLiteral("pid")).toUtf8() + "\"\n" + body);
}

qint64 IdIn(TestHome& home, const QString& name) {
    return IdWrittenTo(home.File(name));
}

// A companion speaking the video player's reports.
struct Watched {
    explicit Watched(CompanionProcess& companion) {
        companion.SetStartMs(2000);
        companion.SetHangMs([] { return 1500; });
        companion.SetPing(
            [](qint64 n) { return VideoProtocol::Line(QStringLiteral("ping"), {n}); });
        companion.SetLineHandler([&companion, this](const QString& line) {
            const auto message = VideoProtocol::Parse(line, VideoProtocol::Side::Report);
            if (message && message->word == QLatin1String("ready"))
                companion.Started();
            lines += message ? 1 : 0;
            return message.has_value();
        });
        companion.SetFailureHandler([this](const QString& reason) { told << reason; });
    }
    QStringList told;
    qint64 lines = 0;
};

const QString Title = QStringLiteral("The media player (canticorama-video)");

} // namespace

class TestCompanionProcess : public QObject {
    Q_OBJECT

private slots:
    void FaultsAreToldAndNothingStays_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("told");
        QTest::newRow("silent") << QByteArray("exec sleep 600\n")
                                << Title + " did not start within 2 seconds.";
        QTest::newRow("ready, then silent")
            << QByteArray("echo ready 1\nexec sleep 600\n") << Title + " stopped answering.";
        // Runnable throughout, as a starved companion is, and never
        // answering: ended all the same, within its longer bound.
        QTest::newRow("ready, then spinning")
            << QByteArray("echo ready 1\nwhile :; do :; done\n") << Title + " stopped answering.";
        QTest::newRow("junk") << QByteArray("echo ready 1\necho 'what now?'\nexec sleep 600\n")
                              << Title + " sent a line it should not have.";
        QTest::newRow("flood") << QByteArray("echo ready 1\nexec yes 'position 5'\n")
                               << Title + " sent more than it should have.";
        QTest::newRow("ends at once") << QByteArray("exit 0\n") << Title + " ended unexpectedly.";
        QTest::newRow("leaves a child")
            << QByteArray("sleep 600 &\necho $! > \"$(dirname \"$0\")/child\"\necho ready 1\n"
                          "exit 0\n")
            << Title + " ended unexpectedly.";
    }

    // Told once, in words; the companion and all it started are gone; the
    // program's memory grew by little, whatever the companion sent.
    void FaultsAreToldAndNothingStays() {
        QFETCH(QByteArray, body);
        QFETCH(QString, told);
        TestHome home;
        const QString program = StandIn(home, body);
        const qint64 before = ResidentKb();
        CompanionProcess companion(Title);
        Watched watched(companion);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(companion.Start(program));
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        const qint64 pid = IdIn(home, QStringLiteral("pid"));
        QVERIFY(pid > 0);
        // Its windows are the program's own while it runs (one that ends at
        // once may be over by the time it has written its number).
        if (companion.Running()) {
            QCOMPARE(companion.ProcessId(), pid);
            QVERIFY(RunningCompanions::Holds(pid));
        }
        const qint64 child =
            body.contains("child") ? IdIn(home, QStringLiteral("child")) : qint64(0);
        QVERIFY(LoopTurns());
        QTRY_VERIFY_WITH_TIMEOUT(!watched.told.isEmpty(), EventTimeoutMs);
        QCOMPARE(watched.told, QStringList{told});
        QVERIFY(!companion.Running());
        QVERIFY(!RunningCompanions::Holds(pid));
        QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(pid), EventTimeoutMs);
        if (body.contains("child")) {
            QVERIFY(child > 0);
            QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(child), EventTimeoutMs);
        }
        const qint64 grown = ResidentKb() - before;
        QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("%1 kB").arg(grown)));
        QVERIFY(LoopTurns());
        QCOMPARE(watched.told.size(), 1);
    }

    // The program lets go of a companion that is well, or one that ignores
    // being asked to quit: nothing waits, nothing is told, and the
    // companion goes with whatever it started.
    void EndNeverWaits_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("quits when asked")
            << QByteArray("sleep 600 &\necho $! > \"$(dirname \"$0\")/child\"\necho ready 1\n"
                          "while read line; do [ \"$line\" = quit ] && exit 0; done\n");
        QTest::newRow("ignores quit")
            << QByteArray("sleep 600 &\necho $! > \"$(dirname \"$0\")/child\"\n"
                          "trap '' TERM INT HUP\necho ready 1\nexec sleep 600\n");
    }

    void EndNeverWaits() {
        QFETCH(QByteArray, body);
        TestHome home;
        const QString program = StandIn(home, body);
        auto companion = std::make_unique<CompanionProcess>(Title);
        Watched watched(*companion);
        QVERIFY(companion->Start(program));
        const qint64 pid = IdIn(home, QStringLiteral("pid"));
        const qint64 child = IdIn(home, QStringLiteral("child"));
        QVERIFY(pid > 0 && child > 0);
        QTRY_VERIFY_WITH_TIMEOUT(watched.lines > 0, EventTimeoutMs);
        QVERIFY(RunningCompanions::Holds(pid));
        QElapsedTimer clock;
        clock.start();
        companion.reset();
        QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!RunningCompanions::Holds(pid));
        QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(pid) && ProcessGone(child), EventTimeoutMs);
        QVERIFY(watched.told.isEmpty());
    }

    // A program that is not there is said at once; one that cannot be run
    // is told as a failure, the caller not waiting for it.
    // A companion kept from the processor as it starts (on a busy machine,
    // or at work reading its libraries) is not taken for one that never
    // will: it gets longer, as its pings do. One asleep does not ("silent").
    void SlowStartAtWorkIsWaitedFor() {
        TestHome home;
        // Four seconds at work by the machine's clock, in the shell's own
        // words (a command started would leave it asleep), then ready.
        const QString program = StandIn(
            home, "read up rest < /proc/uptime; end=$((${up%.*} * 100 + 1${up#*.} - 100 + 400))\n"
                  "while :; do read up rest < /proc/uptime\n"
                  "  [ $((${up%.*} * 100 + 1${up#*.} - 100)) -ge $end ] && break; done\n"
                  "echo ready 1\nwhile read word n; do echo \"pong $n\"; done\n");
        CompanionProcess companion(Title);
        Watched watched(companion);
        QVERIFY(companion.Start(program));
        QTRY_VERIFY_WITH_TIMEOUT(companion.IsStarted() || !watched.told.isEmpty(), EventTimeoutMs);
        QCOMPARE(watched.told, QStringList());
        QVERIFY(companion.Running());
    }

    void NoProgram() {
        TestHome home;
        CompanionProcess companion(Title);
        Watched watched(companion);
        QVERIFY(!companion.Start(home.File(QStringLiteral("none"))));
        QVERIFY(watched.told.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCompanionProcess)

#include "tst_companionprocess.moc"
