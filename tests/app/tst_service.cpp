#include "platform/ProgramFolder.h"
#include "songs/clsQue.h"
#include "tests/app/ServiceDesk.h"
#include "tests/projector/ImageCompare.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// A service run as an operator runs it: the program started with a queue
// file under a private X server with two monitors (1280 x 800 on the left,
// 1920 x 1080 beside it) and a window manager, driven from the keypad, then
// handed a second queue by a second start.
class ServiceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void keypadProjectsTheFirstVerse();
    void keypadActsAfterAFailedVideo();
    void keypadActsAfterAMenuLeftWithEscape();
    void quickPreviewGivesTheProjectorBack_data();
    void quickPreviewGivesTheProjectorBack();
    void secondStartHandsItsQueueOver();
    void cleanupTestCase();

private:
    using Song = SampleSong;
    QString Home() const { return m_dir.filePath(QStringLiteral("home")); }
    QProcessEnvironment Environment() const;
    QString Program() const;
    void WriteQueue(const QString& path, const QList<Song>& songs);
    // The console's window, waited for until its caption names the song.
    QString WaitForConsoleWith(const QString& title, int timeoutMs);
    QStringList VisibleWindowNames();
    // The projector monitor's part of the screen.
    QImage ProjectorMonitor();
    // Waits until the projector monitor shows something other than before,
    // and holds it; a null picture when it did not change within timeoutMs.
    QImage WaitForProjectorChange(const QImage& before, int timeoutMs);
    void Key(const QString& key);
    // A key as the user types it, to whichever window has the focus.
    void TypeKey(const QString& key);
    void TypeText(const QString& text);
    // The name of the window that has the X focus.
    QString FocusedWindowName();
    // Waits until the X focus is on a window whose name matches the pattern.
    bool WaitForFocusOn(const QString& pattern);
    // Keypad 0, then Ctrl+1: the first verse on the projector monitor, from
    // a cleared projector.
    bool PutUpTheFirstVerse();
    void SaveOnFailure(const QImage& image, const QString& name);

    XvfbServer m_x;
    WindowManager m_windowManager;
    QTemporaryDir m_dir;
    QProcess m_program;
    QList<Song> m_songs;
    QString m_console;
    // The projector monitor with the first verse of the first song.
    QImage m_firstVerse;
};

QProcessEnvironment ServiceTest::Environment() const {
    return m_x.ProgramEnvironment(m_dir.path());
}

QString ServiceTest::Program() const {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama");
}

void ServiceTest::WriteQueue(const QString& path, const QList<Song>& songs) {
    clsQue que;
    que.SetFileName(path);
    que.SetSongFilename(ProgramFolder::File(QStringLiteral("data/Songs.mdb")));
    for (const Song& song : songs)
        que.AddItem(song.title, song.recordId);
    QVERIFY(que.Save());
}

QString ServiceTest::WaitForConsoleWith(const QString& title, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    do {
        const QString id = m_x.WaitForWindow(QStringLiteral("^Canticorama -"), 0);
        if (!id.isEmpty() &&
            m_x.Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id})
                .trimmed()
                .endsWith(title))
            return id;
        QTest::qWait(200);
    } while (clock.elapsed() < timeoutMs);
    qWarning("waited for the console with %s; the visible windows: %s", qPrintable(title),
             qPrintable(VisibleWindowNames().join(QStringLiteral(" | "))));
    return {};
}

QStringList ServiceTest::VisibleWindowNames() {
    QStringList names;
    const QString ids = m_x.Run(QStringLiteral("xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), QStringLiteral(".")});
    for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names
            << m_x.Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}).trimmed();
    return names;
}

QImage ServiceTest::ProjectorMonitor() {
    return m_x.Screenshot(m_dir.path()).copy(1280, 0, 1920, 1080);
}

QImage ServiceTest::WaitForProjectorChange(const QImage& before, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    QImage last;
    do {
        // A picture counts once two looks in a row agree on it.
        const QImage now = ProjectorMonitor();
        if (!now.isNull() && now != before && now == last)
            return now;
        last = now;
        QTest::qWait(200);
    } while (clock.elapsed() < timeoutMs);
    return {};
}

void ServiceTest::Key(const QString& key) {
    m_x.Run(QStringLiteral("xdotool"),
            {QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_console});
    m_x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

void ServiceTest::TypeKey(const QString& key) {
    m_x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

void ServiceTest::TypeText(const QString& text) {
    m_x.Run(QStringLiteral("xdotool"),
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

QString ServiceTest::FocusedWindowName() {
    const QString id =
        m_x.Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("-f")})
            .trimmed();
    return m_x.Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}).trimmed();
}

bool ServiceTest::WaitForFocusOn(const QString& pattern) {
    const QRegularExpression name(pattern);
    if (QTest::qWaitFor([&] { return name.match(FocusedWindowName()).hasMatch(); }, EventTimeoutMs))
        return true;
    qWarning("the focus is on \"%s\", not on %s", qPrintable(FocusedWindowName()),
             qPrintable(pattern));
    return false;
}

namespace {
// The projector monitor with lines of text on it.
bool ShowsText(const QImage& image) {
    int light = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            light += qGray(image.pixel(x, y)) > 128;
    return light > 100 && qRed(image.pixel(0, 0)) < 128;
}
} // namespace

bool ServiceTest::PutUpTheFirstVerse() {
    Key(QStringLiteral("KP_0"));
    if (!QTest::qWaitFor([this] { return AllBlack(ProjectorMonitor()); }, EventTimeoutMs))
        return false;
    Key(QStringLiteral("ctrl+1"));
    return QTest::qWaitFor([this] { return ShowsText(ProjectorMonitor()); }, EventTimeoutMs);
}

void ServiceTest::SaveOnFailure(const QImage& image, const QString& name) {
    const QString path = QDir::current().filePath(QStringLiteral("tst_service_") + name);
    if (image.save(path))
        qWarning("saved %s", qPrintable(path));
}

void ServiceTest::initTestCase() {
    QVERIFY(QFileInfo(Program()).isExecutable());
    QString error;
    QVERIFY2(StartServiceDesktop(m_x, m_windowManager, m_dir.path(), &error), qPrintable(error));
    // Without transitions: the queue's first song loads with the queue, and
    // a part goes up on the projector whole at once.
    QVERIFY2(SeedServiceFolder(Home(), false, &error), qPrintable(error));

    // The first six sample songs by title: three for the service, three for
    // the queue the second start hands over.
    m_songs = FirstSampleSongs(6);
    QCOMPARE(m_songs.size(), 6);
    // Keypad 2 projects the first entry of the play order: verse 1 for a
    // song without one of its own.
    QVERIFY2(m_songs[0].playOrder.trimmed().isEmpty() ||
                 m_songs[0].playOrder.startsWith(QLatin1String("Verse 1")),
             qPrintable(m_songs[0].playOrder));
    WriteQueue(m_dir.filePath(QStringLiteral("service.que")), m_songs.mid(0, 3));
    WriteQueue(m_dir.filePath(QStringLiteral("other.que")), m_songs.mid(3, 3));
}

void ServiceTest::keypadProjectsTheFirstVerse() {
    // With the start-up report, whose lines come on the standard output.
    QProcessEnvironment env = Environment();
    env.insert(QStringLiteral("CANTICORAMA_REPORT_STARTUP"), QStringLiteral("1"));
    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.start(Program(), {m_dir.filePath(QStringLiteral("service.que"))});
    QVERIFY(m_program.waitForStarted(EventTimeoutMs));

    // The queue file on the command line opens the console by itself, with
    // the queue's first song loaded and nothing projected yet.
    m_console = WaitForConsoleWith(m_songs[0].title, ProgramStartTimeoutMs);
    QVERIFY2(!m_console.isEmpty(), "the console did not open on the queue's first song");
    // The report tells the start's end, then the time to the console ready.
    QByteArray report;
    QTRY_VERIFY_WITH_TIMEOUT((report += m_program.readAllStandardOutput()).contains("ms\n"),
                             EventTimeoutMs);
    QVERIFY2(QRegularExpression(QStringLiteral("^DoneInit\nConsoleReady [0-9]+ ms\n$"))
                 .match(QString::fromLatin1(report))
                 .hasMatch(),
             report.constData());
    const QImage before = ProjectorMonitor();
    QCOMPARE(before.size(), QSize(1920, 1080));
    QCOMPARE(before.pixelColor(960, 540).rgb(), QColor(Qt::black).rgb());

    // The X server starts with NumLock off; with it on, the keypad sends
    // digits.
    if (!m_x.Run(QStringLiteral("xset"), {QStringLiteral("q")})
             .contains(QRegularExpression(QStringLiteral("Num Lock:\\s+on"))))
        m_x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Num_Lock")});
    QVERIFY(m_x.Run(QStringLiteral("xset"), {QStringLiteral("q")})
                .contains(QRegularExpression(QStringLiteral("Num Lock:\\s+on"))));

    Key(QStringLiteral("KP_2"));
    m_firstVerse = WaitForProjectorChange(before, EventTimeoutMs);
    QVERIFY2(!m_firstVerse.isNull(), "keypad 2 put nothing on the projector monitor");
    int light = 0;
    for (int y = 0; y < m_firstVerse.height(); y += 4)
        for (int x = 0; x < m_firstVerse.width(); x += 4)
            light += qGray(m_firstVerse.pixel(x, y)) > 128;
    QVERIFY2(light > 100, "the projector monitor shows no lines of text");

    // The same part projected by its name gives the same picture: the
    // queue's next item and back load the song afresh (its information goes
    // with its first projection again), then Ctrl+1 projects "Verse 1".
    Key(QStringLiteral("KP_3"));
    QVERIFY2(!WaitForConsoleWith(m_songs[1].title, EventTimeoutMs).isEmpty(),
             "keypad 3 did not open the queue's second song");
    Key(QStringLiteral("KP_9"));
    QVERIFY2(!WaitForConsoleWith(m_songs[0].title, EventTimeoutMs).isEmpty(),
             "keypad 9 did not open the queue's first song again");
    Key(QStringLiteral("KP_0")); // clear all, so that the verse comes again
    const QImage cleared = WaitForProjectorChange(m_firstVerse, EventTimeoutMs);
    QVERIFY2(!cleared.isNull(), "keypad 0 did not clear the projector");
    Key(QStringLiteral("ctrl+1"));
    const QImage verse = WaitForProjectorChange(cleared, EventTimeoutMs);
    // The song information's letters may blend a shade differently into a
    // picture drawn afresh; another verse would differ in thousands of pixels.
    const int different = CountDifferent(verse, m_firstVerse, 24);
    if (different < 0 || different > 200) {
        qWarning("%d pixels differ", different);
        SaveOnFailure(m_firstVerse, QStringLiteral("keypad2.png"));
        SaveOnFailure(verse, QStringLiteral("ctrl1.png"));
        QFAIL("keypad 2 and Ctrl+1 projected different pictures");
    }
}

void ServiceTest::keypadActsAfterAFailedVideo() {
    if (m_console.isEmpty())
        QFAIL("the service did not start");
    QVERIFY2(PutUpTheFirstVerse(), "the first verse did not come up");
    const QString clip = m_dir.filePath(QStringLiteral("broken.avi"));
    {
        QFile file(clip);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no video in here");
    }
    // Ctrl+V, the clip's path typed into the file dialog, and OK on the
    // error; the keys go where the program leaves the focus.
    Key(QStringLiteral("ctrl+v"));
    QVERIFY(WaitForFocusOn(QStringLiteral("^Select video file$")));
    TypeText(clip);
    TypeKey(QStringLiteral("Return"));
    QVERIFY(WaitForFocusOn(QStringLiteral("^Video play error!$")));
    TypeKey(QStringLiteral("Return"));
    QVERIFY(WaitForFocusOn(QStringLiteral("^Canticorama -")));
    TypeKey(QStringLiteral("KP_0"));
    QVERIFY2(QTest::qWaitFor([this] { return AllBlack(ProjectorMonitor()); }, EventTimeoutMs),
             "keypad 0 did not clear the projector after the video error");
}

void ServiceTest::keypadActsAfterAMenuLeftWithEscape() {
    if (m_console.isEmpty())
        QFAIL("the service did not start");
    QVERIFY2(PutUpTheFirstVerse(), "the first verse did not come up");
    // Alt+F opens the File menu; Escape closes it and leaves the menu bar
    // holding the keyboard. The program takes the keys in the order typed,
    // and the menu opens while it handles Alt+F, so Escape reaches the menu.
    Key(QStringLiteral("alt+f"));
    TypeKey(QStringLiteral("Escape"));
    TypeKey(QStringLiteral("KP_0"));
    QVERIFY2(QTest::qWaitFor([this] { return AllBlack(ProjectorMonitor()); }, EventTimeoutMs),
             "keypad 0 did not clear the projector after the menu");
    // The menu bar has let the keyboard go: the next keys act too.
    TypeKey(QStringLiteral("ctrl+1"));
    QVERIFY2(QTest::qWaitFor([this] { return ShowsText(ProjectorMonitor()); }, EventTimeoutMs),
             "Ctrl+1 did not project the verse after the menu");
}

void ServiceTest::quickPreviewGivesTheProjectorBack_data() {
    QTest::addColumn<QString>("closeKey");
    QTest::newRow("Cancel") << "alt+c";
    QTest::newRow("Done") << "alt+o";
    QTest::newRow("close box") << "alt+F4";
}

// The setups window's quick preview covers the operator's monitor and takes
// the keyboard; a key ends it, and however the window is closed afterwards
// the next keypad 2 shows the song on the projector monitor.
void ServiceTest::quickPreviewGivesTheProjectorBack() {
    QFETCH(QString, closeKey);
    if (m_console.isEmpty())
        QFAIL("the service did not start");
    QVERIFY2(PutUpTheFirstVerse(), "the first verse did not come up");
    Key(QStringLiteral("ctrl+d"));
    QVERIFY(WaitForFocusOn(QStringLiteral("^Projector setups")));
    TypeKey(QStringLiteral("alt+q"));
    QVERIFY2(WaitForFocusOn(QStringLiteral("^Form1$")), "the preview did not take the keyboard");
    TypeKey(QStringLiteral("space"));
    QVERIFY(WaitForFocusOn(QStringLiteral("^Projector setups")));
    QVERIFY2(QTest::qWaitFor([this] { return ShowsText(ProjectorMonitor()); }, EventTimeoutMs),
             "the verse did not come back on the projector monitor after the preview");
    TypeKey(closeKey);
    QVERIFY(WaitForFocusOn(QStringLiteral("^Canticorama -")));
    TypeKey(QStringLiteral("KP_0"));
    QVERIFY(QTest::qWaitFor([this] { return AllBlack(ProjectorMonitor()); }, EventTimeoutMs));
    TypeKey(QStringLiteral("KP_2"));
    const bool shown =
        QTest::qWaitFor([this] { return ShowsText(ProjectorMonitor()); }, EventTimeoutMs);
    if (!shown)
        SaveOnFailure(m_x.Screenshot(m_dir.path()), QStringLiteral("afterpreview.png"));
    QVERIFY2(shown, "keypad 2 showed nothing on the projector monitor after the setups window");
}

void ServiceTest::secondStartHandsItsQueueOver() {
    // Without the running service there is nothing to hand over to: that is
    // a failure of this case too, never a pass.
    if (m_console.isEmpty())
        QFAIL("the service did not start");
    // A second start with a queue file hands the file to the running program
    // and ends; the console opens that queue with its first song.
    QProcess second;
    second.setProcessEnvironment(Environment());
    second.start(Program(), {m_dir.filePath(QStringLiteral("other.que"))});
    QVERIFY(second.waitForFinished(EventTimeoutMs));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(!WaitForConsoleWith(m_songs[3].title, EventTimeoutMs).isEmpty(),
             "the running program did not open the handed-over queue");
    QCOMPARE(m_program.state(), QProcess::Running);
}

void ServiceTest::cleanupTestCase() {
    if (m_program.state() == QProcess::NotRunning)
        return;
    m_program.terminate();
    if (!m_program.waitForFinished(EventTimeoutMs))
        m_program.kill();
    m_program.waitForFinished(EventTimeoutMs);
}

QTEST_GUILESS_MAIN(ServiceTest)
#include "tst_service.moc"
