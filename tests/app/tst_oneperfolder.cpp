#include "songs/clsQue.h"
#include "tests/support/Waits.h"
#include "tests/support/XvfbServer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

// The program as the user starts it, under a private X server: one copy per
// program folder, however a later start reaches the folder.
class OnePerFolderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void laterStartHandsOver_data();
    void laterStartHandsOver();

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
    first.kill();
    QVERIFY(first.waitForFinished(EventTimeoutMs));
}

QTEST_GUILESS_MAIN(OnePerFolderTest)
#include "tst_oneperfolder.moc"
