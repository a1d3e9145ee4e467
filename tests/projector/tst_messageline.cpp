/*
 * Tests the flash rhythm of the message line at two levels. The bare MessageLine gets its times as
 * arguments of Start and Advance, so it needs no clock; the window part reads a fake clock through
 * Services. There a test sets the time first and then calls TimerTick, because a tick acts on the
 * time it finds.
 */
#include "platform/Clock.h"
#include "platform/Services.h"
#include "projector/MessageLine.h"
#include "projector/ProjectorMessage.h"
#include "projector/ProjectorScene.h"
#include "tests/projector/FakeConsole.h"

#include <QTest>

namespace {
class FakeClock : public Clock {
public:
    qint64 now = 0;
    qint64 Milliseconds() override { return now; }
};
} // namespace

// The message line shows for 1100 ms and hides for 600 ms until its time is up.
class MessageLineTest : public QObject {
    Q_OBJECT
private slots:
    void flashing_data();
    void flashing();
    void transitionHoldsTheFlash();
    void windowFollowsTheClock();
};

void MessageLineTest::flashing_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<QString>("shown"); // per time: 1 shown, 0 hidden, - ended
    // One cycle is 1100 + 600 = 1700 ms: the line hides at 1100, 2800 and 4500 and comes back at
    // 1700 and 3400. A switch time already belongs to the new state.
    QTest::newRow("five seconds") << 5 << QList<int>{0,    1099, 1100, 1699, 1700, 2799,
                                                     2800, 3400, 4500, 4999, 5000}
                                  << "1100110100-";
    QTest::newRow("one second ends before the first flash")
        << 1 << QList<int>{999, 1000, 1100} << "1--";
    QTest::newRow("late tick catches up") << 4 << QList<int>{2900, 4000} << "0-";
    // Ten cycles make 17000 ms, so the line would come back at the very moment its time is up; the
    // end wins.
    QTest::newRow("end and flash together") << 17 << QList<int>{16999, 17000} << "0-";
}

void MessageLineTest::flashing() {
    QFETCH(int, seconds);
    QFETCH(QList<int>, times);
    QFETCH(QString, shown);
    MessageLine line;
    line.Start(0, seconds);
    QString seen;
    for (int t : times) {
        line.Advance(t, false);
        seen += !line.Active()   ? QLatin1Char('-')
                : line.Visible() ? QLatin1Char('1')
                                 : QLatin1Char('0');
    }
    QCOMPARE(seen, shown);
    QVERIFY(!line.Active() || line.NextDue().has_value());
}

void MessageLineTest::transitionHoldsTheFlash() {
    MessageLine line;
    line.Start(0, 60);
    line.SetVisible(false); // a stepwise transition starts
    // The flash due at 1100 falls into the transition: the line stays hidden, but the due time
    // still moves on by 600 ms to 1700.
    line.Advance(1100, true);
    QVERIFY(!line.Visible());
    QCOMPARE(*line.NextDue(), qint64(1700));
    line.Advance(1700, false); // the next flash after it brings the line back
    QVERIFY(line.Visible());
    QCOMPARE(*line.NextDue(), qint64(2800));
}

void MessageLineTest::windowFollowsTheClock() {
    FakeClock clock;
    clock.now = 5000;
    Services::SetClock(&clock);
    bool consoleCopy = false;
    bool transition = false;
    {
        ProjectorScene scene;
        scene.Fit(QSize(1024, 768));
        // The callbacks hold references to the two flags, which are declared outside the block so
        // that they outlive the message.
        ProjectorMessage message(
            scene, [&consoleCopy](bool shown) { consoleCopy = shown; },
            [&transition] { return transition; });
        const ProjectorLabel& label = scene.Message();
        message.Start(QStringLiteral("The car with the lights on"), 3);
        QVERIFY(label.Visible());
        QVERIFY(consoleCopy);
        QCOMPARE(label.Width(), 1024.0);
        QCOMPARE(label.Left(), 0.0);
        QVERIFY(label.Height() > 0);

        clock.now = 6100;
        message.TimerTick();
        QVERIFY(!label.Visible());
        QVERIFY(consoleCopy); // the console's copy does not flash
        // 1700 ms after the start the line would come back, but the transition holds it hidden
        // until the tick at 7300.
        clock.now = 6700;
        transition = true;
        message.TimerTick();
        QVERIFY(!label.Visible());
        transition = false;
        clock.now = 7300;
        message.TimerTick();
        QVERIFY(label.Visible());
        clock.now = 8000;
        message.TimerTick();
        QVERIFY(!label.Visible());
        QVERIFY(!message.Line().Active());
        QVERIFY(!consoleCopy);

        message.Start(QStringLiteral("Again"), 30);
        message.End();
        QVERIFY(!label.Visible());
        QVERIFY(!consoleCopy);
    }
    Services::SetClock(nullptr);
}

QTEST_MAIN(MessageLineTest)
#include "tst_messageline.moc"
