#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "platform/ProgramFolder.h"
#include "settings/clsOptions.h"
#include "songs/QueItemCode.h"
#include "songs/SongFileLayout.h"
#include "songs/clsQue.h"
#include "tests/support/ProcessState.h"
#include "tests/support/ProgramOnPath.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <sys/types.h>

// The program as a desktop that logs out or a terminal's Ctrl+C finds it: in
// the middle of a wait or with a box open. The box closes as its Cancel
// would, the wait returns, and the program ends as its Exit ends it, from
// its outermost level: by itself with status 0 (the grace period's end would
// be the signal's own status), the folder's lock and the hand-over socket
// gone.
class EndAtWaitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void endsAfterTheWaitReturns_data();
    void endsAfterTheWaitReturns();
    void endsAfterAQueueItemsWait_data();
    void endsAfterAQueueItemsWait();
    void endsAtTheLockBox();

private:
    // Sends the signal (if any) to the program and waits for its end: by itself,
    // with status 0, the folder's lock and the socket in the runtime folder
    // gone.
    static void EndsCleanly(QProcess& program, int signal, const QString& home,
                            const QString& runtime);
    // Sends the signal (if any) and waits for the end; whether it came by
    // itself (the program is killed otherwise).
    static bool EndedBy(QProcess& program, int signal);
    static QString Program() {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama");
    }
    static QString MakePrivateFolder(const QString& path) {
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    XvfbServer m_x;
};

void EndAtWaitTest::initTestCase() {
    QVERIFY(QFileInfo(Program()).isExecutable());
    if (!m_x.Start())
        QFAIL(qPrintable(m_x.ErrorString()));
}

void EndAtWaitTest::endsAfterTheWaitReturns_data() {
    QTest::addColumn<QString>("wait");
    QTest::addColumn<int>("signal");
    // A settings file of garbage is repaired, and the start says so in a
    // box before any window of the program is up.
    QTest::newRow("settings file repaired, SIGTERM") << "garbage Genopts.dat" << int(SIGTERM);
    QTest::newRow("settings file repaired, SIGINT") << "garbage Genopts.dat" << int(SIGINT);
    QTest::newRow("settings not saved, SIGTERM") << "FIFO Misc.dat" << int(SIGTERM);
    // The console's message about its queue file.
    QTest::newRow("bad queue file in the console, SIGTERM") << "bad queue" << int(SIGTERM);
    QTest::newRow("bad queue file in the console, SIGINT") << "bad queue" << int(SIGINT);
    // Help asks the desktop for its browser first, a program that takes
    // its time.
    QTest::newRow("help wait, SIGTERM") << "help" << int(SIGTERM);
    // The end the program's own Exit asks for runs the same way, once the
    // menu's step has returned.
    QTest::newRow("File > Exit, no signal") << "exit" << 0;
}

void EndAtWaitTest::endsAfterTheWaitReturns() {
    QFETCH(QString, wait);
    QFETCH(int, signal);
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/data")));
    QStringList arguments;
    QString window;
    std::unique_ptr<ProgramOnPath> asked;
    if (wait == QLatin1String("garbage Genopts.dat")) {
        QFile file(home + QStringLiteral("/Genopts.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\x01\xff\x02\xfe garbage \x7f\x80\x03 not settings \x04\x90", 30));
        window = QStringLiteral("^Settings (file repaired|not saved!)$");
    } else if (wait == QLatin1String("FIFO Misc.dat")) {
        QCOMPARE(::mkfifo(QFile::encodeName(home + QStringLiteral("/Misc.dat")).constData(), 0600),
                 0);
        window = QStringLiteral("^Settings (file repaired|not saved!)$");
    } else if (wait == QLatin1String("bad queue")) {
        const QString queue = home + QStringLiteral("/data/Odd.que");
        QCOMPARE(::mkfifo(QFile::encodeName(queue).constData(), 0600), 0);
        arguments << queue;
        window = QStringLiteral("^Bad queue file!$");
    } else if (wait == QLatin1String("exit")) {
        window = QStringLiteral("^Canticorama  Navigation$");
    } else {
        // The question to the desktop that does not end while the test
        // waits.
        asked = std::make_unique<ProgramOnPath>(QStringLiteral("xdg-mime"),
                                                QStringLiteral("exec sleep 60"));
        QVERIFY(asked->IsReady());
        window = QStringLiteral("^Canticorama  Navigation$");
    }
    QProcessEnvironment env = m_x.ProgramEnvironment(dir.path());
    const QString runtime = MakePrivateFolder(dir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("TMPDIR"), MakePrivateFolder(dir.filePath(QStringLiteral("tmp"))));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(Program(), arguments);
    QVERIFY(program.waitForStarted(EventTimeoutMs));
    const QString shown = m_x.WaitForWindow(window, ProgramStartTimeoutMs);
    QVERIFY2(!shown.isEmpty(), qPrintable(window));
    if (asked) {
        // Navigation help (F2) waits for the desktop's answer.
        for (int press = 0; press < 5 && !asked->Ran(); ++press) {
            m_x.Run(QStringLiteral("xdotool"),
                    {QStringLiteral("windowfocus"), QStringLiteral("--sync"), shown,
                     QStringLiteral("key"), QStringLiteral("F2")});
            if (QTest::qWaitFor([&] { return asked->Ran(); }, EventTimeoutMs / 5))
                break;
        }
        QVERIFY2(asked->Ran(), "help did not ask the desktop for its browser");
    }

    if (wait == QLatin1String("exit"))
        m_x.Run(QStringLiteral("xdotool"),
                {QStringLiteral("windowfocus"), QStringLiteral("--sync"), shown,
                 QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("300"),
                 QStringLiteral("alt+f"), QStringLiteral("e")});
    EndsCleanly(program, signal, home, runtime);
    // The wait did not run its course: the desktop was asked nothing after
    // the first question, which the end cut short.
    if (asked)
        QCOMPARE(asked->Arguments().value(2), QByteArray("text/html"));
}

bool EndAtWaitTest::EndedBy(QProcess& program, int signal) {
    if (signal)
        ::kill(pid_t(program.processId()), signal);
    const bool ended = program.waitForFinished(EventTimeoutMs);
    if (!ended) {
        program.kill();
        program.waitForFinished(EventTimeoutMs);
    }
    return ended;
}

void EndAtWaitTest::EndsCleanly(QProcess& program, int signal, const QString& home,
                                const QString& runtime) {
    QElapsedTimer clock;
    clock.start();
    QVERIFY2(EndedBy(program, signal), "the program did not end");
    qInfo("ended %lld ms after it was asked to", static_cast<long long>(clock.elapsed()));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(home + QStringLiteral("/Canticorama.lock")));
    QCOMPARE(QDir(runtime).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
}

// Something of the user's stands where the folder's lock goes: the start
// says so in its box ("Canticorama cannot start ..."), and SIGTERM while the
// box is up ends the program as at every other box of the start, leaving
// the user's folder where it was.
void EndAtWaitTest::endsAtTheLockBox() {
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString lock = home + QStringLiteral("/Canticorama.lock");
    QVERIFY(QDir().mkpath(lock));
    QProcess program;
    program.setProcessEnvironment(m_x.ProgramEnvironment(dir.path()));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(Program(), {});
    QVERIFY(program.waitForStarted(EventTimeoutMs));
    QVERIFY(!m_x.WaitForWindow(QStringLiteral("^Canticorama!$"), ProgramStartTimeoutMs).isEmpty());
    QVERIFY2(EndedBy(program, SIGTERM), "SIGTERM did not end the program at the lock box");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(QFileInfo(lock).isDir());
}

void EndAtWaitTest::endsAfterAQueueItemsWait_data() {
    QTest::addColumn<int>("kind");
    // A queued program for the projector's display, agreed to: the launch
    // waits for its window to come to the front, which this one never
    // brings, to move it onto the projector's monitor.
    QTest::newRow("a launch's window wait") << int(QueItemCode::OtherProjector);
    // A slide deck imported: the import waits for LibreOffice, which here
    // never ends.
    QTest::newRow("a slide import") << int(QueItemCode::PowerPointImport);
}

// A queue item opened from the console waits for another program; SIGTERM
// ends the wait and the program.
void EndAtWaitTest::endsAfterAQueueItemsWait() {
    QFETCH(int, kind);
    XvfbServer x;
    if (!x.Start(QStringLiteral("3200x1080x24")))
        QFAIL(qPrintable(x.ErrorString()));
    QVERIFY(x.SplitIntoTwoMonitors());
    WindowManager manager;
    if (!manager.Start(x.Display()))
        QFAIL(qPrintable(manager.ErrorString()));
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/data")));
    // What the item waits for notes its process and goes on past the test's
    // patience: the program itself, or LibreOffice's stand-in.
    const QString started = dir.filePath(QStringLiteral("started"));
    const QString waitsOn = QStringLiteral("echo $$ > '%1'\nexec sleep 60\n").arg(started);
    const bool launch = kind == QueItemCode::OtherProjector;
    const QString item =
        home + (launch ? QStringLiteral("/data/NoWindow.sh") : QStringLiteral("/data/Sunday.odp"));
    {
        QFile file(item);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((QStringLiteral("#!/bin/sh\n") + waitsOn).toUtf8());
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }
    std::unique_ptr<ProgramOnPath> soffice;
    if (!launch) {
        soffice = std::make_unique<ProgramOnPath>(QStringLiteral("soffice"), waitsOn);
        QVERIFY(soffice->IsReady());
    }
    // The folder as a first start leaves it, with usage tracking off: the
    // queue's first song opens with the queue, and keypad 3 opens the next
    // item.
    qputenv("CANTICORAMA_HOME", home.toUtf8());
    {
        ScriptedPrompter prompter;
        QString error;
        QVERIFY2(ProgramFolder::Seed(&error), qPrintable(error));
        QVERIFY(clsOptions::WriteMissingSettingsFiles());
        clsOptions options;
        options.LoadCCLI();
        options.Tracking.CCLITrackingEnable = false;
        QVERIFY(options.SaveCCLI(false));
        options.LoadMisc();
        options.Misc.ShowMoreThanThreeMessage = false;
        QVERIFY(options.SaveMisc());
        QVERIFY2(prompter.Questions().empty(), qPrintable(prompter.Titles().join(u", ")));
    }
    const QString queue = home + QStringLiteral("/data/Launch.que");
    {
        const QString songs = home + QStringLiteral("/data/Songs.mdb");
        DbConnection db;
        db.Open(songs, DbConnection::ReadOnly);
        DbTable table(db, SongFileLayout::SongTable(), DbTable::TitleOrder);
        QVERIFY(table.MoveFirst());
        clsQue que;
        que.SetFileName(queue);
        que.SetSongFilename(songs);
        que.AddItem(table.Text(SongFileLayout::Title), table.Text(SongFileLayout::RecordId));
        que.AddItem(QFileInfo(item).fileName(), QueItemCode::FileCode(kind, item));
        QVERIFY(que.Save());
    }
    QProcessEnvironment env = x.ProgramEnvironment(dir.path());
    const QString runtime = MakePrivateFolder(dir.filePath(QStringLiteral("runtime")));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(Program(), {queue});
    QVERIFY(program.waitForStarted(EventTimeoutMs));
    const QString console =
        x.WaitForWindow(QStringLiteral("^Canticorama -"), ProgramStartTimeoutMs);
    QVERIFY2(!console.isEmpty(), "the console did not open with the queue");
    // The X server starts with NumLock off; with it on, the keypad sends
    // digits.
    if (!x.Run(QStringLiteral("xset"), {QStringLiteral("q")})
             .contains(QRegularExpression(QStringLiteral("Num Lock:\\s+on"))))
        x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Num_Lock")});
    for (int press = 0; press < 5 && ProcessIdIn(started).isEmpty(); ++press) {
        x.Run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                          console, QStringLiteral("key"), QStringLiteral("KP_3")});
        if (launch) {
            const QString question =
                x.WaitForWindow(QStringLiteral("^Start a program\\?$"), EventTimeoutMs / 5);
            if (question.isEmpty())
                continue;
            x.Run(QStringLiteral("xdotool"),
                  {QStringLiteral("windowfocus"), QStringLiteral("--sync"), question,
                   QStringLiteral("key"), QStringLiteral("alt+y")});
        }
        if (QTest::qWaitFor([&] { return !ProcessIdIn(started).isEmpty(); }, EventTimeoutMs / 5))
            break;
    }
    const QString pid = ProcessIdIn(started);
    QVERIFY2(!pid.isEmpty(), "the queue item did not start what it waits for");
    EndsCleanly(program, SIGTERM, home, runtime);
    // A program started for the service is no part of the program's end;
    // LibreOffice's run ended with its import.
    if (!launch)
        QVERIFY(QTest::qWaitFor([&] { return !ProcessRunning(pid); }, EventTimeoutMs));
    ::kill(pid_t(pid.toLongLong()), SIGTERM);
}

QTEST_GUILESS_MAIN(EndAtWaitTest)
#include "tst_endatwait.moc"
