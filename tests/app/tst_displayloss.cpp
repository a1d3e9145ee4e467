#include "settings/clsOptions.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"
#include "tests/support/XvfbServer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/types.h>

// The program as a desktop that ends leaves it: SIGTERM to the program and to
// its X server in the same moment, with one of its windows open. However the
// two ends meet, the program ends by itself, never on a signal of its own
// (a crash), having run its shut-down.
class DisplayLossTest : public QObject {
    Q_OBJECT
private slots:
    void endsCleanlyWhenTheDisplayGoes_data();
    void endsCleanlyWhenTheDisplayGoes();
};

void DisplayLossTest::endsCleanlyWhenTheDisplayGoes_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("window");
    QTest::newRow("song editor") << "alt+a"
                                 << "^Canticorama  Add/Edit songs";
    QTest::newRow("song usage, a modal window") << "alt+s"
                                                << "^Song tracking options$";
}

void DisplayLossTest::endsCleanlyWhenTheDisplayGoes() {
    QFETCH(QString, key);
    QFETCH(QString, window);
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama");
    QVERIFY(QFileInfo(program).isExecutable());
    // The two ends race: a few rounds meet them in more than one order.
    for (int round = 0; round < 3; ++round) {
        XvfbServer x;
        if (!x.Start())
            QFAIL(qPrintable(x.ErrorString()));
        // A seeded folder whose navigation window's buttons work at once.
        TestHome home;
        {
            clsOptions::WriteMissingSettingsFiles();
            clsOptions options;
            options.LoadMisc();
            options.Misc.Intro = false;
            QVERIFY(options.SaveMisc());
        }
        QProcessEnvironment env = x.ProgramEnvironment(home.Path());
        env.insert(QStringLiteral("CANTICORAMA_HOME"), home.Path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), qEnvironmentVariable("XDG_RUNTIME_DIR"));
        QProcess canticorama;
        canticorama.setProcessEnvironment(env);
        canticorama.setProcessChannelMode(QProcess::ForwardedChannels);
        canticorama.start(program, {});
        QVERIFY(canticorama.waitForStarted(EventTimeoutMs));
        const QString navigation =
            x.WaitForWindow(QStringLiteral("^Canticorama  Navigation$"), ProgramStartTimeoutMs);
        QVERIFY(!navigation.isEmpty());
        QString opened;
        for (int press = 0; press < 5 && opened.isEmpty(); ++press) {
            x.Run(QStringLiteral("xdotool"),
                  {QStringLiteral("windowfocus"), QStringLiteral("--sync"), navigation,
                   QStringLiteral("key"), key});
            opened = x.WaitForWindow(window, EventTimeoutMs / 3);
        }
        QVERIFY2(!opened.isEmpty(), qPrintable(window));

        ::kill(pid_t(canticorama.processId()), SIGTERM);
        ::kill(pid_t(x.ProcessId()), SIGTERM);
        QVERIFY(canticorama.waitForFinished(ProgramStartTimeoutMs));
        QCOMPARE(canticorama.exitStatus(), QProcess::NormalExit);
        QVERIFY(!QFileInfo::exists(home.File(QStringLiteral("Canticorama.lock"))));
        // The shut-down closed the hand-over socket, which no destructor does.
        QCOMPARE(QDir(env.value(QStringLiteral("XDG_RUNTIME_DIR")))
                     .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
    }
}

QTEST_GUILESS_MAIN(DisplayLossTest)
#include "tst_displayloss.moc"
