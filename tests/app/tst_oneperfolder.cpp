#include "app/SingleInstance.h"
#include "platform/FolderLeftovers.h"
#include "songs/clsQue.h"
#include "tests/support/Waits.h"
#include "tests/support/XvfbServer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// The program as the user starts it, under a private X server: one copy per
// program folder, however a later start reaches the folder, and an end on
// SIGTERM that leaves nothing behind, or that comes however busy it is.
class OnePerFolderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void laterStartHandsOver_data();
    void laterStartHandsOver();
    void endsCleanlyOnSigtermAndClearsLeftovers();
    void queueFileThatIsNoRegularFile_data();
    void queueFileThatIsNoRegularFile();
    void copyOfARunningFolderStartsOnItsOwn();
    void listenerAtTheSharedNameDoesNotStopAStart();

private:
    // A program folder of its own for each case, with its runtime folder.
    struct Folder {
        QTemporaryDir dir;
        QString Home() const { return dir.filePath(QStringLiteral("home")); }
        QString File(const QString& relative) const { return Home() + '/' + relative; }
    };
    QProcessEnvironment Environment(const Folder& folder) const;
    // Starts the program and waits for its navigation window; "" when it
    // did not come.
    QString StartFirst(QProcess& program, const Folder& folder);
    // Ends the program with SIGTERM, as a desktop that logs out does.
    static bool Terminate(QProcess& program);
    static QString Program();
    static QString MakePrivateFolder(const QString& path);
    XvfbServer m_x;
};

QString OnePerFolderTest::Program() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama");
}

QString OnePerFolderTest::MakePrivateFolder(const QString& path) {
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QProcessEnvironment OnePerFolderTest::Environment(const Folder& folder) const {
    QProcessEnvironment env = m_x.ProgramEnvironment(folder.dir.path());
    MakePrivateFolder(folder.dir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("TMPDIR"),
               MakePrivateFolder(folder.dir.filePath(QStringLiteral("tmp"))));
    return env;
}

QString OnePerFolderTest::StartFirst(QProcess& program, const Folder& folder) {
    program.setProcessEnvironment(Environment(folder));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(Program(), {});
    if (!program.waitForStarted(EventTimeoutMs))
        return {};
    const QString navigation =
        m_x.WaitForWindow(QStringLiteral("^Canticorama  Navigation$"), ProgramStartTimeoutMs);
    // The hand-over's handle file is written as the navigation window loads.
    if (navigation.isEmpty() ||
        !QTest::qWaitFor(
            [&] { return QFileInfo::exists(folder.File(QStringLiteral("CHandle.dat"))); },
            EventTimeoutMs))
        return {};
    return navigation;
}

bool OnePerFolderTest::Terminate(QProcess& program) {
    program.terminate();
    if (program.waitForFinished(EventTimeoutMs)) {
        if (program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0)
            return true;
        qWarning("SIGTERM ended the program with %s %d",
                 program.exitStatus() == QProcess::NormalExit ? "exit code" : "signal",
                 program.exitCode());
        return false;
    }
    qWarning("SIGTERM did not end the program");
    program.kill();
    program.waitForFinished(EventTimeoutMs);
    return false;
}

void OnePerFolderTest::initTestCase() {
    QVERIFY(QFileInfo(Program()).isExecutable());
    if (!m_x.Start())
        QFAIL(qPrintable(m_x.ErrorString()));
}

void OnePerFolderTest::laterStartHandsOver_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("through a symbolic link") << "link";
    QTest::newRow("with another TMPDIR") << "TMPDIR";
    QTest::newRow("with another XDG_RUNTIME_DIR") << "XDG_RUNTIME_DIR";
}

// A later start that reaches the running copy's folder another way finds it
// all the same: it hands its queue file over and ends, and the running copy's
// console opens with it. It never runs as a second copy, whose settings
// would overwrite the first one's.
void OnePerFolderTest::laterStartHandsOver() {
    QFETCH(QString, way);
    Folder folder;
    QProcess first;
    QVERIFY2(!StartFirst(first, folder).isEmpty(), "the navigation window did not appear");
    clsQue que;
    que.SetFileName(folder.File(QStringLiteral("data/Sunday.que")));
    que.SetSongFilename(folder.File(QStringLiteral("data/Songs.mdb")));
    QVERIFY(que.Save());

    QProcessEnvironment env = Environment(folder);
    if (way == QLatin1String("link")) {
        const QString link = folder.dir.filePath(QStringLiteral("linked"));
        QVERIFY(QFile::link(folder.Home(), link));
        env.insert(QStringLiteral("CANTICORAMA_HOME"), link);
    } else {
        env.insert(way, MakePrivateFolder(folder.dir.filePath(QStringLiteral("other-") + way)));
    }
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(Program(), {que.FileName()});
    QVERIFY(second.waitForFinished(ProgramStartTimeoutMs));
    const QString errors = QString::fromLocal8Bit(second.readAllStandardError());
    QVERIFY2(!errors.contains(QStringLiteral("not handed over")), qPrintable(errors));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(!m_x.WaitForWindow(QStringLiteral("^Canticorama -"), EventTimeoutMs).isEmpty(),
             "the running copy's console did not open with the queue file");
    QVERIFY(Terminate(first));
}

// What an earlier run ended in the middle of a save left goes at the next
// start, a file of the user's stays; SIGTERM then ends the program as its Exit
// does, leaving neither the lock nor a temporary file.
void OnePerFolderTest::endsCleanlyOnSigtermAndClearsLeftovers() {
    Folder folder;
    QVERIFY(QDir().mkpath(folder.File(QStringLiteral("data"))));
    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-3600);
    const QStringList leftovers{QStringLiteral("data/.canticorama-saving-Sunday.que-qWeRty"),
                                QStringLiteral(".canticorama-saving-Misc.dat-AbcDeF"),
                                QStringLiteral("data/.canticorama-saving-Songs.mdb-xyzabc")};
    // A user's copies, and what older versions ended in a save left, which
    // no name tells from a user's copy.
    const QStringList users{
        QStringLiteral("data/Songs.mdb.BackUp"),  QStringLiteral("data/Songs.mdb.OldVer"),
        QStringLiteral("data/Sunday.que.MyCopy"), QStringLiteral("data/Sunday.que.backup"),
        QStringLiteral("data/Notes.txt.AbcDeF"),  QStringLiteral("data/Sunday.que.qWeRty"),
        QStringLiteral("data/.compact-xyzabc")};
    for (const QString& name : leftovers + users) {
        QFile file(folder.File(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("partial");
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(earlier, QFileDevice::FileModificationTime));
    }
    // A lock whose owner has gone (a process that was killed).
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    QVERIFY(gone.waitForStarted(EventTimeoutMs));
    // Known only while the process is not yet reaped.
    const qint64 pid = gone.processId();
    QVERIFY(gone.waitForFinished(EventTimeoutMs));
    {
        QFile lock(folder.File(QStringLiteral("Canticorama.lock")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(pid) + "\ncanticorama\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n");
    }

    QProcess program;
    QVERIFY2(!StartFirst(program, folder).isEmpty(), "the navigation window did not appear");
    for (const QString& name : leftovers)
        QVERIFY2(!QFileInfo::exists(folder.File(name)), qPrintable(name));
    for (const QString& name : users)
        QVERIFY2(QFileInfo::exists(folder.File(name)), qPrintable(name));

    QVERIFY(Terminate(program));
    QVERIFY(!QFileInfo::exists(folder.File(QStringLiteral("Canticorama.lock"))));
    for (const QString& sub : {QString(), QStringLiteral("data")})
        for (const QString& name :
             QDir(folder.File(sub)).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QVERIFY2(!FolderLeftovers::IsLeftoverName(name), qPrintable(name));
}

// A copy of the program folder taken while the program runs (its lock file
// and handle file with it) is a folder of its own: the copy starts and runs
// beside the original, and names its own hand-over socket.
void OnePerFolderTest::copyOfARunningFolderStartsOnItsOwn() {
    Folder folder;
    QProcess first;
    QVERIFY2(!StartFirst(first, folder).isEmpty(), "the navigation window did not appear");
    const QString copy = folder.dir.filePath(QStringLiteral("copy"));
    QProcess cp;
    cp.start(QStringLiteral("cp"), {QStringLiteral("-a"), folder.Home(), copy});
    QVERIFY(cp.waitForFinished(EventTimeoutMs) && cp.exitCode() == 0);
    QVERIFY(QFileInfo::exists(copy + QStringLiteral("/Canticorama.lock")));
    const auto handleFile = [&copy] {
        QFile file(copy + QStringLiteral("/CHandle.dat"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QVERIFY(!handleFile().contains(SingleInstance::KeyFor(copy)));

    QProcess second;
    QProcessEnvironment env = Environment(folder);
    env.insert(QStringLiteral("CANTICORAMA_HOME"), copy);
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(Program(), {});
    QVERIFY(second.waitForStarted(EventTimeoutMs));
    // Its navigation window came beside the first one's, and it wrote its
    // own socket into its folder.
    const auto navigationWindows = [this] {
        return m_x
            .Run(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), QStringLiteral("^Canticorama  Navigation$")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .size();
    };
    QVERIFY(QTest::qWaitFor([&] { return navigationWindows() == 2; }, ProgramStartTimeoutMs));
    QVERIFY2(QTest::qWaitFor([&] { return handleFile().contains(SingleInstance::KeyFor(copy)); },
                             EventTimeoutMs),
             qPrintable(handleFile()));
    QCOMPARE(second.state(), QProcess::Running);
    QVERIFY(Terminate(second));
    QVERIFY(Terminate(first));
}

// A socket at the name older versions used in the shared temporary folder,
// made there first by whoever, has no say in whether the program starts.
void OnePerFolderTest::listenerAtTheSharedNameDoesNotStopAStart() {
    Folder folder;
    const QProcessEnvironment env = Environment(folder);
    QVERIFY(QDir().mkpath(folder.Home()));
    QLocalServer squatter;
    QVERIFY(squatter.listen(env.value(QStringLiteral("TMPDIR")) + QLatin1Char('/') +
                            SingleInstance::KeyFor(folder.Home())));
    QProcess program;
    QVERIFY2(!StartFirst(program, folder).isEmpty(), "the navigation window did not appear");
    QVERIFY(!squatter.hasPendingConnections());
    QVERIFY(Terminate(program));
}

void OnePerFolderTest::queueFileThatIsNoRegularFile_data() {
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO on the command line") << false << "FIFO";
    QTest::newRow("a link to /dev/zero handed over") << true << "zero";
}

// A queue file named on the command line or handed over to the running copy
// that is a FIFO no program writes to, or a device that never ends, is a bad
// queue file at once: the copy neither waits for a writer nor reads without
// end. With its message still open, SIGTERM ends it all the same.
void OnePerFolderTest::queueFileThatIsNoRegularFile() {
    QFETCH(bool, handedOver);
    QFETCH(QString, kind);
    Folder folder;
    QVERIFY(QDir().mkpath(folder.File(QStringLiteral("data"))));
    const QString path = folder.File(QStringLiteral("data/Odd.que"));
    if (kind == QLatin1String("FIFO"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));

    QProcess program;
    if (handedOver) {
        QVERIFY2(!StartFirst(program, folder).isEmpty(), "the navigation window did not appear");
        QProcess second;
        second.setProcessEnvironment(Environment(folder));
        second.start(Program(), {path});
        QVERIFY(second.waitForFinished(ProgramStartTimeoutMs));
        QCOMPARE(second.exitCode(), 0);
    } else {
        program.setProcessEnvironment(Environment(folder));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(Program(), {path});
        QVERIFY(program.waitForStarted(EventTimeoutMs));
    }
    QVERIFY2(
        !m_x.WaitForWindow(QStringLiteral("^Bad queue file!$"), ProgramStartTimeoutMs).isEmpty(),
        "the bad queue file's message did not come");
    program.terminate();
    const bool ended = program.waitForFinished(EventTimeoutMs);
    if (!ended) {
        program.kill();
        program.waitForFinished(EventTimeoutMs);
    }
    QVERIFY2(ended, "SIGTERM did not end the program while its message was open");
}

QTEST_GUILESS_MAIN(OnePerFolderTest)
#include "tst_oneperfolder.moc"
