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
    void timersFireWhileItRuns();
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

void ProgramRunTest::timersFireWhileItRuns() {
    Launcher launcher;
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    // The program ends only once the caller's timer has ticked: the wait
    // lets timers run.
    const QString flag = QDir::temp().filePath(
        QStringLiteral("canticorama-run-%1").arg(QCoreApplication::applicationPid()));
    QFile::remove(flag);
    QTimer writer;
    writer.setSingleShot(true);
    connect(&writer, &QTimer::timeout, [&] {
        QFile f(flag);
        f.open(QIODevice::WriteOnly);
    });
    writer.start(50);
    const Launcher::RunResult result = launcher.RunAndWait(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("while [ ! -e \"$0\" ]; do sleep 0.05; done"), flag},
        30000);
    QFile::remove(flag);
    QVERIFY(result.Finished);
    QVERIFY(ticks > 0);
}

QTEST_MAIN(ProgramRunTest)
#include "tst_programrun.moc"
