#include "songs/clsQue.h"
#include "tests/support/Waits.h"
#include "tests/support/XvfbServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The program as the user starts it, under a private X server with two
// monitors: 1280 x 800 on the left (primary) and 1920 x 1080 beside it.
class WholeProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startsOnTwoMonitorsAndEnds();
    void queueFileOnTheCommandLineWithoutWindowManager();

private:
    QString Run(const QString& program, const QStringList& args);
    QString WaitForWindow(const QString& name, int timeoutMs);
    // The visible windows whose titles match the pattern.
    QStringList Visible(const QString& name);
    // Opens the window's "File" menu from the keyboard and waits until the
    // menu shows, so that the key for its entry reaches the menu.
    bool OpenFileMenu(const QString& window);
    QProcessEnvironment Environment() const;
    // An empty queue file on the sample song file in the program folder's
    // data folder; "" when it could not be written.
    QString QueueFile(const QString& name) const;
    XvfbServer m_x;
    QTemporaryDir m_dir;
};

QProcessEnvironment WholeProgramTest::Environment() const {
    return m_x.ProgramEnvironment(m_dir.path());
}

QString WholeProgramTest::QueueFile(const QString& name) const {
    clsQue que;
    que.SetFileName(m_dir.filePath(QStringLiteral("home/data/") + name));
    que.SetSongFilename(m_dir.filePath(QStringLiteral("home/data/Songs.mdb")));
    return que.Save() ? que.FileName() : QString();
}

QString WholeProgramTest::Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(Environment());
    p.start(program, args);
    if (!p.waitForFinished(EventTimeoutMs))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString WholeProgramTest::WaitForWindow(const QString& name, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        const QStringList ids = Visible(name);
        if (!ids.isEmpty())
            return ids.first();
        QTest::qWait(200);
    }
    return {};
}

QStringList WholeProgramTest::Visible(const QString& name) {
    const QString ids =
        Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), name})
            .trimmed();
    return ids.isEmpty() ? QStringList() : ids.split(QLatin1Char('\n'));
}

bool WholeProgramTest::OpenFileMenu(const QString& window) {
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("key"), QStringLiteral("--window"), window, QStringLiteral("alt+f")});
    return QTest::qWaitFor(
        [this] {
            const QString ids = Run(QStringLiteral("xdotool"),
                                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--class"), QStringLiteral("canticorama")});
            for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (Run(QStringLiteral("xprop"),
                        {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_WINDOW_TYPE")})
                        .contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU")))
                    return true;
            return false;
        },
        EventTimeoutMs);
}

void WholeProgramTest::initTestCase() {
    if (!m_x.Start(QStringLiteral("3200x1080x24")))
        QFAIL(qPrintable(m_x.ErrorString()));
    QVERIFY(m_x.SplitIntoTwoMonitors());
    QDir().mkpath(m_dir.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A red desktop, so that black on the second monitor can only be ours.
    Run(QStringLiteral("xsetroot"), {QStringLiteral("-solid"), QStringLiteral("red")});
}

void WholeProgramTest::startsOnTwoMonitorsAndEnds() {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama");
    QVERIFY(QFileInfo(program).isExecutable());
    QProcess canticorama;
    canticorama.setProcessEnvironment(Environment());
    canticorama.setProcessChannelMode(QProcess::ForwardedChannels);
    canticorama.start(program, {});
    QVERIFY(canticorama.waitForStarted(EventTimeoutMs));

    // The navigation window comes on monitor 1 once the splash hands over.
    const QString navigation = WaitForWindow(QStringLiteral("^Canticorama  Navigation$"), 60000);
    QVERIFY2(!navigation.isEmpty(), "the navigation window did not appear");
    const QString geometry =
        Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), navigation});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+).*Geometry: (\\d+)x(\\d+)"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(geometry);
    QVERIFY2(m.hasMatch(), qPrintable(geometry));
    const QRect nav(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                    m.captured(4).toInt());
    QVERIFY2(QRect(0, 0, 1280, 800).contains(nav), qPrintable(geometry));

    // The projector window covers monitor 2, black.
    const QString tree =
        Run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    QVERIFY2(tree.contains(QStringLiteral("1920x1080+1280+0")), qPrintable(tree));
    const QString shot = m_dir.filePath(QStringLiteral("screen.png"));
    Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot});
    const QImage screen(shot);
    QCOMPARE(screen.size(), QSize(3200, 1080));
    for (const QPoint p : {QPoint(1281, 1), QPoint(2240, 540), QPoint(3199, 1079)})
        QCOMPARE(screen.pixelColor(p).rgb(), QColor(Qt::black).rgb());
    QCOMPARE(screen.pixelColor(1279, 1079).rgb(), QColor(Qt::red).rgb());

    // Every settings file exists.
    for (const char* file :
         {"Genopts.dat", "TrakOpts.dat", "PC.dat", "Misc.dat", "Proopts.dat", "Curproj.dat"})
        QVERIFY2(QFileInfo::exists(m_dir.filePath(QStringLiteral("home/") + file)), file);

    // A second start in the same program folder without a command line ends
    // at once: no second navigation or projector window.
    QProcess second;
    second.setProcessEnvironment(Environment());
    second.start(program, {});
    // A whole start of the checked build, like the first one's: on a loaded
    // machine it takes longer than an event.
    QVERIFY(second.waitForFinished(2 * EventTimeoutMs));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(Visible(QStringLiteral("^Canticorama  Navigation$")), QStringList{navigation});
    QCOMPARE(Run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                 .count(QStringLiteral("1920x1080+1280+0")),
             tree.count(QStringLiteral("1920x1080+1280+0")));

    // One with a queue file hands it over and ends: the running program's
    // console opens with it, in place of the navigation window.
    const QString queueFile = QueueFile(QStringLiteral("Sunday service.que"));
    QVERIFY(!queueFile.isEmpty());
    QProcess third;
    third.setProcessEnvironment(Environment());
    third.start(program, {queueFile});
    QVERIFY(third.waitForFinished(2 * EventTimeoutMs));
    QCOMPARE(third.exitCode(), 0);
    const QString console = WaitForWindow(QStringLiteral("^Canticorama -"), EventTimeoutMs);
    QVERIFY2(!console.isEmpty(), "the console did not open with the queue file");
    QVERIFY(Visible(QStringLiteral("^Canticorama  Navigation$")).isEmpty());

    // Its "File" > "Done" brings the navigation window back.
    QVERIFY2(OpenFileMenu(console), "the console's File menu did not open");
    Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("d")});
    QVERIFY(!WaitForWindow(QStringLiteral("^Canticorama  Navigation$"), EventTimeoutMs).isEmpty());

    // "File" > "Exit" ends the program.
    QVERIFY2(OpenFileMenu(navigation), "the navigation window's File menu did not open");
    Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("e")});
    QVERIFY(canticorama.waitForFinished(EventTimeoutMs));
    QCOMPARE(canticorama.exitStatus(), QProcess::NormalExit);
    QCOMPARE(canticorama.exitCode(), 0);
}

// Without a window manager no window is ever activated: the navigation
// window's first show still takes the start-up command line, and the console
// opens with the queue file by itself.
void WholeProgramTest::queueFileOnTheCommandLineWithoutWindowManager() {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama");
    const QString queueFile = QueueFile(QStringLiteral("Evening service.que"));
    QVERIFY(!queueFile.isEmpty());
    QProcess canticorama;
    canticorama.setProcessEnvironment(Environment());
    canticorama.setProcessChannelMode(QProcess::ForwardedChannels);
    canticorama.start(program, {queueFile});
    QVERIFY(canticorama.waitForStarted(EventTimeoutMs));
    const QString console = WaitForWindow(QStringLiteral("^Canticorama -"), 60000);
    QVERIFY2(!console.isEmpty(), "the console did not open with the queue file");
    QVERIFY(Visible(QStringLiteral("^Canticorama  Navigation$")).isEmpty());
    canticorama.kill();
    QVERIFY(canticorama.waitForFinished(EventTimeoutMs));
}

QTEST_GUILESS_MAIN(WholeProgramTest)
#include "tst_wholeprogram.moc"
