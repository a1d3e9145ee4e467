#include "tests/support/Waits.h"
#include "tests/support/XvfbServer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The messages the program itself gives as it starts, as the user sees them
// under a private X server: one box for one fault.
class StartupMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void settingsFileThatIsAFolder_data();
    void settingsFileThatIsAFolder();

private:
    XvfbServer m_x;
};

void StartupMessagesTest::initTestCase() {
    if (!m_x.Start())
        QFAIL(qPrintable(m_x.ErrorString()));
}

void StartupMessagesTest::settingsFileThatIsAFolder_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("Misc.dat") << "Misc.dat";
}

// A folder in a settings file's place can be neither read nor written: one
// "Settings not saved!" says so, never a "Settings file repaired" that claims
// the file was written again, and no second box for the same file follows.
void StartupMessagesTest::settingsFileThatIsAFolder() {
    QFETCH(QString, file);
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("home/") + file)));
    QDir().mkpath(dir.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess program;
    program.setProcessEnvironment(m_x.ProgramEnvironment(dir.path()));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama"), {});
    QVERIFY(program.waitForStarted(EventTimeoutMs));

    const QString box =
        m_x.WaitForWindow(QStringLiteral("^Settings not saved!$"), ProgramStartTimeoutMs);
    QVERIFY2(!box.isEmpty(), "no \"Settings not saved!\"");
    QVERIFY(m_x.WaitForWindow(QStringLiteral("^Settings file repaired$"), 0).isEmpty());
    m_x.Run(QStringLiteral("xdotool"),
            {QStringLiteral("key"), QStringLiteral("--window"), box, QStringLiteral("Return")});
    QVERIFY2(!m_x.WaitForWindow(QStringLiteral("^Canticorama  Navigation$"), ProgramStartTimeoutMs)
                  .isEmpty(),
             "the navigation window did not appear");
    QVERIFY(
        m_x.WaitForWindow(QStringLiteral("^Settings (not saved!|file repaired)$"), 0).isEmpty());
    program.kill();
    QVERIFY(program.waitForFinished(EventTimeoutMs));
}

QTEST_GUILESS_MAIN(StartupMessagesTest)
#include "tst_startupmessages.moc"
