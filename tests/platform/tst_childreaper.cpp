// What the program started does not outlive it, whatever it started in its
// turn: a companion's or a launched program's child that left for a session
// of its own ("setsid") is ended and reaped at the program's end as the
// companion is. The test's process is the reaper of its orphans, as the
// program is.
#include "platform/ChildReaper.h"
#include "platform/CompanionProcess.h"
#include "platform/Launcher.h"
#include "tests/support/StandInScript.h"
#include "tests/support/Waits.h"

#include <QTemporaryDir>
#include <QTest>

class ChildReaperTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingOutlivesTheProgram_data();
    void nothingOutlivesTheProgram();
};

void ChildReaperTest::initTestCase() {
    ChildReaper::BecomeReaper();
    QVERIFY(ChildReaper::IsReaper());
}

void ChildReaperTest::nothingOutlivesTheProgram_data() {
    QTest::addColumn<QString>("started");
    QTest::addColumn<bool>("endedFirst");
    QTest::newRow("a companion running at the end") << "companion" << false;
    // The grandchild is the program's orphan by the end.
    QTest::newRow("a companion ended before") << "companion" << true;
    QTest::newRow("a launched program running at the end") << "launched" << false;
    QTest::newRow("a launched program that ended") << "launched" << true;
}

void ChildReaperTest::nothingOutlivesTheProgram() {
    QFETCH(QString, started);
    QFETCH(bool, endedFirst);
    QTemporaryDir dir;
    const QString child = dir.filePath(QStringLiteral("child"));
    const QString grandchild = dir.filePath(QStringLiteral("grandchild"));
    // It starts a child of its own in a session of its own, which ignores
    // the polite end, and stays until told (or ends at once).
    const QString program = WriteStandIn(
        dir.filePath(QStringLiteral("stand-in")),
        QStringLiteral(
            "echo $$ > '%1'\n"
            "setsid sh -c 'trap \"\" TERM; echo $$ > \"%2\"; while :; do sleep 1; done' &\n"
            "while [ ! -s '%2' ]; do sleep 0.02; done\n"
            "%3\n")
            .arg(child, grandchild,
                 endedFirst ? QStringLiteral("exit 0") : QStringLiteral("sleep 600"))
            .toUtf8());
    QVERIFY(!program.isEmpty());
    CompanionProcess companion(QStringLiteral("The stand-in"));
    Launcher launcher;
    if (started == QLatin1String("companion"))
        QVERIFY(companion.Start(program));
    else
        QVERIFY(launcher.StartProgram(program, {}));
    const qint64 childPid = IdWrittenTo(child);
    const qint64 grandchildPid = IdWrittenTo(grandchild);
    QVERIFY(childPid > 0 && grandchildPid > 0);
    if (endedFirst)
        QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(childPid), EventTimeoutMs);
    QVERIFY(!ProcessGone(grandchildPid));

    ChildReaper::EndAll(200);

    QVERIFY(ProcessGone(grandchildPid));
    QVERIFY(GroupGone(childPid));
}

QTEST_MAIN(ChildReaperTest)
#include "tst_childreaper.moc"
