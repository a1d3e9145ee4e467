// The two companion programs as a user starts them, under a real X server:
// the executables, their backdrops, the message boxes and dialogs.
#include "songs/SongFileGenerator.h"
#include "songs/SongFileHelpers.h"
#include "tests/support/Waits.h"
#include "tests/support/XvfbServer.h"
#include "tests/utilities/UtilityFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <SQLiteCpp/Database.h>
#include <csignal>

using namespace UtilityFiles;

class UtilityProgramsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Each program on an X server of its own, as a user's desktop starts it.
    void init();
    void cleanup() { m_server.reset(); }
    void convertUpgradesTheFileItIsGiven();
    void convertEndsOnSigtermRestoringTheFile();
    void mergeListsBothFilesAndEndsOnEsc();

private:
    QString Data(const QString& name) const {
        return m_dir.filePath(QStringLiteral("home/data/") + name);
    }
    // Focuses the window and types the keys into it.
    void Keys(const QString& window, const QStringList& keys);
    void Type(const QString& window, const QString& text);
    // Presses Return in the window until it goes (a key sent while it is
    // still coming up, or taken by the name box's completion list, is lost);
    // false when it stays.
    bool Accept(const QString& window);
    // Starts canticorama-convert on this server with path as its argument.
    void StartConvert(QProcess& convert, const QString& path);
    QTemporaryDir m_dir;
    std::unique_ptr<XvfbServer> m_server;
};

void UtilityProgramsTest::init() {
    m_server = std::make_unique<XvfbServer>();
    QVERIFY2(m_server->Start(QStringLiteral("1280x800x24")), qPrintable(m_server->ErrorString()));
}

void UtilityProgramsTest::initTestCase() {
    QDir().mkpath(m_dir.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(m_dir.filePath(QStringLiteral("home/data")));
}

void UtilityProgramsTest::Keys(const QString& window, const QStringList& keys) {
    m_server->Run(QStringLiteral("xdotool"),
                  {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    m_server->Run(QStringLiteral("xdotool"),
                  QStringList{QStringLiteral("key"), QStringLiteral("--window"), window} + keys);
}

void UtilityProgramsTest::Type(const QString& window, const QString& text) {
    m_server->Run(QStringLiteral("xdotool"),
                  {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    m_server->Run(QStringLiteral("xdotool"),
                  {QStringLiteral("type"), QStringLiteral("--window"), window, text});
}

bool UtilityProgramsTest::Accept(const QString& window) {
    for (int press = 0; press < 3; ++press) {
        Keys(window, {QStringLiteral("Return")});
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < EventTimeoutMs / 3) {
            // Gone: destroyed or no longer mapped.
            if (!m_server->Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window})
                     .contains(QLatin1String("IsViewable")))
                return true;
            QThread::msleep(200);
        }
    }
    return false;
}

void UtilityProgramsTest::StartConvert(QProcess& convert, const QString& path) {
    convert.setProcessEnvironment(m_server->ProgramEnvironment(m_dir.path()));
    convert.setProcessChannelMode(QProcess::ForwardedChannels);
    // The main program passes the path as one argument, blanks and all.
    convert.start(QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama-convert"),
                  {path});
    QVERIFY(convert.waitForStarted(EventTimeoutMs));
}

void UtilityProgramsTest::convertUpgradesTheFileItIsGiven() {
    const QString path = Data(QStringLiteral("My old songs.mdb"));
    SongFileGenerator::Write(path, 20, SongFileLayout::Version10);
    QProcess convert;
    StartConvert(convert, path);
    QVERIFY(!m_server
                 ->WaitForWindow(
                     QStringLiteral("^Canticorama! song file version 1.0 -> 1.5 converter$"),
                     EventTimeoutMs)
                 .isEmpty());
    const QString success = m_server->WaitForWindow(QStringLiteral("^Success!$"), EventTimeoutMs);
    QVERIFY(!success.isEmpty());
    QVERIFY(Accept(success));
    QVERIFY(convert.waitForFinished(EventTimeoutMs));
    QCOMPARE(convert.exitCode(), 0);
    QCOMPARE(SongFileVersion(path), SongFileVersion15);
    QVERIFY(QFileInfo::exists(Data(QStringLiteral("My old songs backup 1.mdb"))));
}

// SIGTERM (a desktop logging out) during a conversion: the program ends by
// itself, as its failure path ends, with the song file as it was and no
// backup copy left. A reader of the file holds the conversion before its
// commit, so that the signal comes while the work is under way.
void UtilityProgramsTest::convertEndsOnSigtermRestoringTheFile() {
    const QString path = Data(QStringLiteral("Sunday songs.mdb"));
    const QString backup = Data(QStringLiteral("Sunday songs backup 1.mdb"));
    SongFileGenerator::Write(path, 200, SongFileLayout::Version10);
    const QByteArray before = Bytes(path);
    auto reader = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READONLY);
    reader->exec("BEGIN");
    QCOMPARE(reader->execAndGet("SELECT count(*) FROM \"Song list\"").getInt(), 200);
    QProcess convert;
    StartConvert(convert, path);
    // The backup copy is made: the conversion is under way.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(backup), EventTimeoutMs);
    QCOMPARE(::kill(pid_t(convert.processId()), SIGTERM), 0);
    QVERIFY(convert.waitForFinished(EventTimeoutMs));
    reader.reset();
    QCOMPARE(convert.exitStatus(), QProcess::NormalExit);
    QCOMPARE(convert.exitCode(), 0);
    QCOMPARE(Bytes(path), before);
    QCOMPARE(SongFileVersion(path), SongFileVersion10);
    QVERIFY(!QFileInfo::exists(backup));
}

void UtilityProgramsTest::mergeListsBothFilesAndEndsOnEsc() {
    SongFileGenerator::Write(Data(QStringLiteral("Src.mdb")), 12);
    SongFileGenerator::Write(Data(QStringLiteral("Dest.mdb")), 3);
    const QByteArray before = Bytes(Data(QStringLiteral("Dest.mdb")));
    QProcess merge;
    merge.setProcessEnvironment(m_server->ProgramEnvironment(m_dir.path()));
    merge.setProcessChannelMode(QProcess::ForwardedChannels);
    merge.start(QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama-merge"), {});
    QVERIFY(merge.waitForStarted(EventTimeoutMs));
    QVERIFY(!m_server
                 ->WaitForWindow(QStringLiteral("^Canticorama! song file merge utility$"),
                                 EventTimeoutMs)
                 .isEmpty());
    const struct {
        const char* prompt;
        const char* dialog;
        QString file;
    } choices[] = {
        {"^Source file$", "^Select source file$", Data(QStringLiteral("Src.mdb"))},
        {"^Destination file$", "^Select destination file$", Data(QStringLiteral("Dest.mdb"))}};
    for (const auto& choice : choices) {
        const QString prompt =
            m_server->WaitForWindow(QString::fromLatin1(choice.prompt), EventTimeoutMs);
        QVERIFY2(!prompt.isEmpty(), choice.prompt);
        QVERIFY(Accept(prompt));
        const QString dialog =
            m_server->WaitForWindow(QString::fromLatin1(choice.dialog), EventTimeoutMs);
        QVERIFY2(!dialog.isEmpty(), choice.dialog);
        Type(dialog, choice.file);
        QVERIFY(Accept(dialog));
    }
    const QString window = m_server->WaitForWindow(
        QStringLiteral("^Merging Canticorama! song files$"), EventTimeoutMs);
    QVERIFY(!window.isEmpty());
    // Escape closes the window (pressed again where it was sent while the
    // window was still coming up, as Return is); the program then ends, which
    // under the sanitizers' exit checks may take a while on a loaded machine.
    bool gone = false;
    for (int press = 0; press < 3 && !gone; ++press) {
        Keys(window, {QStringLiteral("Escape")});
        QElapsedTimer clock;
        clock.start();
        while (!gone && clock.elapsed() < EventTimeoutMs / 3) {
            gone = merge.state() == QProcess::NotRunning ||
                   !m_server->Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window})
                        .contains(QLatin1String("IsViewable"));
            if (!gone)
                merge.waitForFinished(200);
        }
    }
    QVERIFY2(gone, "Escape did not close the merge window");
    QVERIFY2(merge.waitForFinished(10 * EventTimeoutMs), "the merge program did not end");
    QCOMPARE(merge.exitCode(), 0);
    QCOMPARE(Bytes(Data(QStringLiteral("Dest.mdb"))), before);
    QVERIFY(!QFileInfo::exists(Data(QStringLiteral("Dest backup 0.mdb"))));
}

QTEST_GUILESS_MAIN(UtilityProgramsTest)
#include "tst_utilityprograms.moc"
