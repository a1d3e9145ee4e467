#include "platform/Launcher.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

// Running a program to its end through the launcher, as the slide import
// runs LibreOffice.
class ProgramRunTest : public QObject {
    Q_OBJECT
private slots:
    void outcomes_data();
    void outcomes();
    void timersWaitForTheRun();
};

void ProgramRunTest::outcomes_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("limitMs");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("ends well") << "sh" << QStringList{"-c", "exit 0"} << 30000 << true << true << 0;
    QTest::newRow("its exit code")
        << "sh" << QStringList{"-c", "exit 3"} << 30000 << true << true << 3;
    QTest::newRow("arguments are not a shell line")
        << "sh" << QStringList{"-c", "test \"$0\" = 'a b;c'", "a b;c"} << 30000 << true << true
        << 0;
    QTest::newRow("no such program")
        << "canticorama-no-such-program" << QStringList{} << 30000 << false << false << -1;
    QTest::newRow("killed at the limit")
        << "sleep" << QStringList{"60"} << 300 << true << false << -1;
}

void ProgramRunTest::outcomes() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, limitMs);
    QFETCH(bool, started);
    QFETCH(bool, finished);
    QFETCH(int, exitCode);
    Launcher launcher;
    QElapsedTimer clock;
    clock.start();
    const Launcher::RunResult result = launcher.RunAndWait(program, arguments, limitMs);
    QCOMPARE(result.Started, started);
    QCOMPARE(result.Finished, finished);
    QCOMPARE(result.ExitCode, exitCode);
    // A killed program does not hold the caller for its whole minute.
    QVERIFY(clock.elapsed() < 50000);
}

// The run is a step's wait: the windows repaint, but no timer of the
// program fires inside it (one could start a step of its own there). The
// timer fires once the run is over.
void ProgramRunTest::timersWaitForTheRun() {
    Launcher launcher;
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    const Launcher::RunResult result =
        launcher.RunAndWait(QStringLiteral("sleep"), {QStringLiteral("0.3")}, 30000);
    QVERIFY(result.Finished);
    QCOMPARE(ticks, 0);
    QTRY_VERIFY_WITH_TIMEOUT(ticks > 0, 30000);
}

QTEST_MAIN(ProgramRunTest)
#include "tst_programrun.moc"
