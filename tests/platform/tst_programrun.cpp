#include "platform/Launcher.h"
#include "platform/ProgramEnd.h"
#include "tests/support/StandInScript.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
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
    void endedRunTakesItsGroup_data();
    void endedRunTakesItsGroup();
    void outputIsBounded();
    void reasonAndEnvironment();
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

void ProgramRunTest::endedRunTakesItsGroup_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("over its time") << "limit";
    QTest::newRow("stopped by its caller (Cancel)") << "stop";
    QTest::newRow("the program's end") << "end";
}

// A run that hangs is ended with everything it started (LibreOffice's
// soffice.bin, started by its soffice script): when the wait returns,
// nothing of its group runs any more.
void ProgramRunTest::endedRunTakesItsGroup() {
    QFETCH(QString, how);
    const struct Cleared {
        ~Cleared() { ProgramEnd::Clear(); }
    } cleared;
    QTemporaryDir dir;
    const QString pid = dir.filePath(QStringLiteral("pid"));
    const QString child = dir.filePath(QStringLiteral("child"));
    const QString program =
        WriteStandIn(dir.filePath(QStringLiteral("soffice")),
                     QStringLiteral("echo $$ > '%1'\nsleep 600 &\necho $! > '%2'\nwait\n")
                         .arg(pid, child)
                         .toUtf8());
    QVERIFY(!program.isEmpty());
    Launcher::RunWatch watch;
    watch.stop = [&] {
        if (!QFileInfo::exists(child) || QFileInfo(child).size() == 0)
            return false;
        if (how == QLatin1String("end"))
            ProgramEnd::NoteFromSignal();
        return how == QLatin1String("stop");
    };
    Launcher launcher;
    const Launcher::RunResult result =
        launcher.RunAndWait(program, {}, how == QLatin1String("limit") ? 1000 : 600000, {}, watch);
    QVERIFY(result.Started);
    QVERIFY(!result.Finished);
    QCOMPARE(result.Stopped, how == QLatin1String("stop"));
    const qint64 group = IdWrittenTo(pid);
    QVERIFY(group > 0);
    QVERIFY(GroupGone(group));
}

// A program's standard output is read as it comes, up to a bound: one that
// writes more is ended and gives nothing.
void ProgramRunTest::outputIsBounded() {
    Launcher launcher;
    QCOMPARE(launcher.RunForOutput(QStringLiteral("printf"), {QStringLiteral("a b")}, 30000),
             std::optional<QByteArray>("a b"));
    QCOMPARE(launcher.RunForOutput(QStringLiteral("sh"),
                                   {QStringLiteral("-c"), QStringLiteral("exec yes")}, 600000),
             std::nullopt);
    QCOMPARE(launcher
                 .RunForOutput(QStringLiteral("head"),
                               {QStringLiteral("-c"), QString::number(Launcher::MaxOutputBytes),
                                QStringLiteral("/dev/zero")},
                               30000)
                 .value_or(QByteArray())
                 .size(),
             Launcher::MaxOutputBytes);
}

// What a run said on its error output comes back with its end (LibreOffice's
// reason), and the environment asked for is the program's.
void ProgramRunTest::reasonAndEnvironment() {
    Launcher launcher;
    Launcher::RunWatch watch;
    watch.environment << QStringLiteral("CANTICORAMA_TEST=a=b");
    const Launcher::RunResult result = launcher.RunAndWait(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("echo \"said $CANTICORAMA_TEST\" >&2; exit 4")},
        30000, {}, watch);
    QVERIFY(result.Finished);
    QCOMPARE(result.ExitCode, 4);
    QCOMPARE(result.ErrorOutput, QStringLiteral("said a=b\n"));
}

QTEST_MAIN(ProgramRunTest)
#include "tst_programrun.moc"
