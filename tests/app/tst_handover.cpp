#include "app/HandOverDispatch.h"
#include "app/HandOverLine.h"
#include "app/Main.h"
#include "app/SingleInstance.h"
#include "app/frmStartup.h"
#include "console/LiveConsole.h"
#include "console/frmDisplayManager.h"
#include "core/FormRegistry.h"
#include "platform/HeldInput.h"
#include "platform/ProgramFolder.h"
#include "settings/clsOptions.h"
#include "songs/SongFileGenerator.h"
#include "songs/clsQue.h"
#include "tests/app/ProgramStart.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using Action = HandOverDispatch::Action;
Q_DECLARE_METATYPE(Action)

// A program folder of the test's own, and the program started in it.
class Program : public TestHome, public ProgramStart {};

namespace {

QStringList Entries(const frmStartup* nav) {
    QStringList entries;
    for (int i = 0; i < nav->Form().lstFileToOpen->count(); ++i)
        entries << nav->Form().lstFileToOpen->item(i)->text();
    return entries;
}

// An empty queue list naming the sample song file: enough for the console
// to show that it opened it.
QString WriteQueueFile(const QString& name) {
    clsQue que;
    que.SetFileName(ProgramFolder::File(QStringLiteral("data/") + name));
    que.SetSongFilename(ProgramFolder::File(QStringLiteral("data/Songs.mdb")));
    if (!que.Save())
        qFatal("queue file not written");
    return que.FileName();
}

QString Canticorama() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama");
}

// The program started a second time on the test's program folder, as the
// desktop starts it: no X display, so it brings no window forward.
struct SecondStart {
    explicit SecondStart(const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        clock.start();
        process.start(Canticorama(), arguments);
        // Waiting blocks this process, which is then a running instance
        // that does not answer: the second start still ends by itself.
        finished = process.waitForFinished(EventTimeoutMs);
        elapsedMs = clock.elapsed();
        errorOutput = QString::fromLocal8Bit(process.readAllStandardError());
        // Shown as well, for whoever reads a failed test's log.
        std::fputs(qPrintable(errorOutput), stderr);
    }
    // What the start said about a command line it could not hand over.
    QString Report() const {
        const QRegularExpression report(QStringLiteral("^.*was not handed over.*$"),
                                        QRegularExpression::MultilineOption);
        return report.match(errorOutput).captured();
    }
    QProcess process;
    QElapsedTimer clock;
    bool finished = false;
    qint64 elapsedMs = 0;
    QString errorOutput;
};

// Answers as scripted, and runs a hand-over tick while its message is up, as
// the timer does behind a real message box.
class TickingPrompter : public ScriptedPrompter {
public:
    int MsgBox(const QString& text, int style, const QString& title) override {
        if (tick)
            std::exchange(tick, nullptr)();
        return ScriptedPrompter::MsgBox(text, style, title);
    }
    std::function<void()> tick;
};

// A box as the prompter shows it, open while during runs the event loop, as
// the box's own loop does until it is answered.
class OpenBoxPrompter : public ScriptedPrompter {
public:
    int MsgBox(const QString& text, int style, const QString& title) override {
        const HeldInput::Box open;
        if (during)
            std::exchange(during, nullptr)();
        return ScriptedPrompter::MsgBox(text, style, title);
    }
    std::function<void()> during;
};

// Counts a timer's ticks as they come, before anything else sees them.
class TickCounter : public QObject {
public:
    explicit TickCounter(QObject* timer) : m_timer(timer) { qApp->installEventFilter(this); }
    int ticks = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_timer && event->type() == QEvent::Timer)
            ++ticks;
        return false;
    }

private:
    QObject* m_timer;
};

} // namespace

class HandOverTest : public QObject {
    Q_OBJECT
private slots:
    void handleFile_data();
    void handleFile();
    void serverFromHandleFile_data();
    void serverFromHandleFile();
    void lineReading_data();
    void lineReading();
    void commandLineTravelsUnchanged_data();
    void commandLineTravelsUnchanged();
    void dispatch_data();
    void dispatch();
    void firstActivationMovesTheCommandLine();
    void startWithAQueueFileOpensTheConsoleAtOnce();
    void navigationInFrontOpensTheConsoleWithTheFirstFile();
    void consoleShowingOpensTheFile();
    void fileTheConsoleCannotOpen();
    void handOverWaitsForTheAnswerOfABox();
    void busyOrElsewhereKeepsOrDrops_data();
    void busyOrElsewhereKeepsOrDrops();
    void linesWaitForTheNavigationWindow();
    void handleFileThatCannotBeWrittenIsReported();
    void secondStartForwardsItsCommandLine();
    void secondStartThatCannotHandOverSaysWhy_data();
    void secondStartThatCannotHandOverSaysWhy();
    void startInTheSameMomentHandsOver();
    void claimWithoutASocketStillRuns();
    void handOverGoesOnlyToThisUser();
};

void HandOverTest::handleFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("key");
    QTest::newRow("as written") << QByteArray("canticorama-0123abcd\r\n")
                                << QStringLiteral("canticorama-0123abcd");
    QTest::newRow("LF alone, more lines")
        << QByteArray("canticorama-1\nother\r\n") << QStringLiteral("canticorama-1");
    QTest::newRow("no line end") << QByteArray("canticorama-1") << QStringLiteral("canticorama-1");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("empty first line") << QByteArray("\r\ncanticorama-1\r\n") << QString();
    QTest::newRow("old window handle") << QByteArray(" 1234567\r\n") << QString();
    QTest::newRow("a path") << QByteArray("/tmp/socket\r\n") << QString();
    QTest::newRow("up a folder") << QByteArray("..\r\n") << QString();
    QTest::newRow("not UTF-8") << QByteArray("canticorama-\xff\r\n") << QString();
    QTest::newRow("NUL") << QByteArray("canticorama\0x\r\n", 15) << QString();
    QTest::newRow("key too long") << QByteArray(101, 'a') << QString();
    QTest::newRow("longest key") << QByteArray(100, 'a') << QString(100, QLatin1Char('a'));
    QTest::newRow("file too long") << QByteArray("k\r\n") + QByteArray(1100, ' ') << QString();
}

void HandOverTest::handleFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, key);
    QCOMPARE(HandOverLine::KeyFromHandleFile(bytes), key);
}

void HandOverTest::serverFromHandleFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("server");
    const QString own = QStringLiteral("canticorama-0123abcd");
    QTest::newRow("the key") << QByteArray("canticorama-0123abcd\r\n") << own;
    // A copy of a folder holds the handle file of the folder it came from.
    QTest::newRow("another folder's key") << QByteArray("canticorama-1\r\n") << QString();
    QTest::newRow("own key in another temporary folder")
        << QByteArray("/tmp/other/canticorama-0123abcd\r\n")
        << QStringLiteral("/tmp/other/canticorama-0123abcd");
    QTest::newRow("another key's path") << QByteArray("/tmp/canticorama-1\r\n") << QString();
    QTest::newRow("own key, longer name")
        << QByteArray("/tmp/xcanticorama-0123abcd\r\n") << QString();
    QTest::newRow("relative path") << QByteArray("tmp/canticorama-0123abcd\r\n") << QString();
    QTest::newRow("up a folder") << QByteArray("/tmp/../run/canticorama-0123abcd\r\n") << QString();
    QTest::newRow("another program's socket")
        << QByteArray("/run/dbus/system_bus_socket\r\n") << QString();
    QTest::newRow("file too long")
        << QByteArray("/tmp/canticorama-0123abcd\r\n") + QByteArray(1100, ' ') << QString();
}

void HandOverTest::serverFromHandleFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, server);
    QCOMPARE(HandOverLine::ServerFromHandleFile(bytes, QStringLiteral("canticorama-0123abcd")),
             server);
}

void HandOverTest::lineReading_data() {
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<int>("reading");
    QTest::addColumn<QString>("line");
    const int incomplete = int(HandOverLine::Reading::Incomplete);
    const int complete = int(HandOverLine::Reading::Complete);
    const int refused = int(HandOverLine::Reading::Refused);
    QTest::newRow("nothing yet") << QByteArray() << incomplete << QString();
    QTest::newRow("part of a line") << QByteArray("/home/a/Serv") << incomplete << QString();
    QTest::newRow("a line") << QByteArray("/home/a/Service.que\n") << complete
                            << QStringLiteral("/home/a/Service.que");
    QTest::newRow("CR LF") << QByteArray("Debug\r\n") << complete << QStringLiteral("Debug");
    QTest::newRow("one line a connection")
        << QByteArray("first.que\nsecond.que\n") << complete << QStringLiteral("first.que");
    QTest::newRow("quotes and accents")
        << QByteArray("\"/home/a/Lobpreis \xc3\xa4.que\"\n") << complete
        << QStringLiteral("\"/home/a/Lobpreis \u00e4.que\"");
    // A start without a command line, which only brings the windows forward.
    QTest::newRow("empty line") << QByteArray("\n") << complete << QString();
    QTest::newRow("not UTF-8") << QByteArray("caf\xe9.que\n") << refused << QString();
    QTest::newRow("NUL") << QByteArray("a\0b\n", 4) << refused << QString();
    QTest::newRow("CR inside") << QByteArray("a\rb\n") << refused << QString();
    QTest::newRow("longest line") << QByteArray(HandOverLine::MaxLineBytes, 'x') + '\n'
                                  << complete
                                  << QString(HandOverLine::MaxLineBytes, QLatin1Char('x'));
    QTest::newRow("line too long") << QByteArray(HandOverLine::MaxLineBytes + 1, 'x') + '\n'
                                   << refused << QString();
    QTest::newRow("longest line and its CR")
        << QByteArray(HandOverLine::MaxLineBytes, 'x') + '\r' << incomplete << QString();
    QTest::newRow("endless line") << QByteArray(HandOverLine::MaxLineBytes + 2, 'x') << refused
                                  << QString();
}

void HandOverTest::lineReading() {
    QFETCH(QByteArray, received);
    QFETCH(int, reading);
    QFETCH(QString, line);
    QString read;
    QCOMPARE(int(HandOverLine::ReadLine(received, &read)), reading);
    QCOMPARE(read, line);
}

void HandOverTest::commandLineTravelsUnchanged_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("travels");
    QTest::newRow("a path") << QStringLiteral("/home/a/Service.que") << true;
    QTest::newRow("quoted, blanks") << QStringLiteral("\"/home/a/Sunday 9 am.que\" Debug") << true;
    QTest::newRow("non-Latin") << QStringLiteral("/home/a/\u0421\u043b\u0443\u0436\u0431\u0430.que")
                               << true;
    QTest::newRow("blank only") << QStringLiteral(" ") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("line break") << QStringLiteral("a.que\nb.que") << false;
    QTest::newRow("CR at the end") << QStringLiteral("a.que\r") << false;
    QTest::newRow("too long") << QString(HandOverLine::MaxLineBytes / 2 + 1, QChar(0x00e4))
                              << false;
}

void HandOverTest::commandLineTravelsUnchanged() {
    QFETCH(QString, commandLine);
    QFETCH(bool, travels);
    const QByteArray bytes = HandOverLine::LineBytes(commandLine);
    QCOMPARE(!bytes.isEmpty(), travels);
    if (!travels)
        return;
    QVERIFY(bytes.endsWith('\n'));
    QString line;
    QCOMPARE(HandOverLine::ReadLine(bytes, &line), HandOverLine::Reading::Complete);
    QCOMPARE(line, commandLine);
}

void HandOverTest::dispatch_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<bool>("activating");
    QTest::addColumn<Action>("action");
    const QString file = QStringLiteral("/home/a/Service.que");
    const QStringList none;
    const QStringList console{QStringLiteral("frmDisplayManager")};
    const QStringList navigation{QStringLiteral("frmStartup")};
    QTest::newRow("navigation in front")
        << file << none << navigation << false << Action::OpenConsole;
    QTest::newRow("console showing") << file << none << console << false << Action::OpenInConsole;
    QTest::newRow("console in its activation") << file << none << console << true << Action::Wait;
    QTest::newRow("activating console, navigation showing")
        << file << none << (console + navigation) << true << Action::OpenConsole;
    QTest::newRow("nothing of ours in front") << file << none << none << false << Action::Wait;
    QTest::newRow("Debug") << QStringLiteral("Debug") << none << navigation << false
                           << Action::Drop;
    QTest::newRow("debug in any case")
        << QStringLiteral("dEBUG") << none << console << false << Action::Drop;
    QTest::newRow("Debug while elsewhere")
        << QStringLiteral("Debug") << none << none << false << Action::Drop;
    QTest::newRow("a file named Debug.que")
        << QStringLiteral("Debug.que") << none << console << false << Action::OpenInConsole;
    for (const QString& name : HandOverDispatch::BusyWhenLoaded()) {
        QTest::addRow("%s loaded, console showing", qPrintable(name))
            << file << QStringList{name} << console << false << Action::Drop;
        QTest::addRow("%s loaded, nothing showing", qPrintable(name))
            << file << QStringList{name} << none << false << Action::Drop;
    }
    for (const QString& name : HandOverDispatch::BusyWhenVisible()) {
        QTest::addRow("%s showing", qPrintable(name))
            << file << none << (QStringList{name} + console) << false << Action::Drop;
        QTest::addRow("%s loaded, hidden", qPrintable(name))
            << file << QStringList{name} << navigation << false << Action::OpenConsole;
    }
    // A box or modal window waiting for its answer ("box" among the shown):
    // the list waits for the answer; a busy program still drops it.
    const QStringList box{QStringLiteral("box")};
    QTest::newRow("box over the console")
        << file << none << (console + box) << false << Action::Wait;
    QTest::newRow("box over the navigation window")
        << file << none << (navigation + box) << false << Action::Wait;
    QTest::newRow("box over the song editor")
        << file << none << (QStringList{QStringLiteral("frmAddEdit")} + box) << false
        << Action::Drop;
    // The console loaded (it always is) is no reason to drop.
    QTest::newRow("standing windows loaded")
        << file << QStringList{QStringLiteral("frmDisplayManager"), QStringLiteral("frmQue")}
        << navigation << false << Action::OpenConsole;
}

void HandOverTest::dispatch() {
    QFETCH(QString, entry);
    QFETCH(QStringList, loaded);
    QFETCH(QStringList, visible);
    QFETCH(bool, activating);
    QFETCH(Action, action);
    HandOverDispatch::Windows windows;
    // A visible window is a loaded one.
    windows.loaded = [&](const QString& name) {
        return loaded.contains(name) || visible.contains(name);
    };
    windows.visible = [&](const QString& name) { return visible.contains(name); };
    windows.consoleActivating = activating;
    windows.boxOpen = visible.contains(QStringLiteral("box"));
    QCOMPARE(HandOverDispatch::Decide(entry, windows), action);
}

// The program's own command line joins the list at the first activation,
// unchanged, and only once.
void HandOverTest::firstActivationMovesTheCommandLine() {
    Program program;
    const QString own = QStringLiteral("\"/home/a/Sunday 9 am.que\"");
    CommandLine = own;
    frmStartup* nav = program.Navigation();
    QVERIFY(Entries(nav).isEmpty());
    nav->Form_Activate();
    QCOMPARE(Entries(nav), QStringList{own});
    QVERIFY(CommandLine.isEmpty());
    nav->Form_Activate();
    QCOMPARE(Entries(nav), QStringList{own});
    QVERIFY(nav->findChild<QTimer*>(QStringLiteral("tmrFileToLoad"))->isActive());
    QCOMPARE(nav->findChild<QTimer*>(QStringLiteral("tmrFileToLoad"))->interval(), 1500);
}

// The program started with a queue file: the navigation window's first
// activation hands the file over at once (the timer, stopped here, never
// ticks), not before the window is up; the console opens on the queue's
// first song with its full song list. A line handed over later, even with
// the navigation window activated again, waits for the timer, whose period
// is kept.
void HandOverTest::startWithAQueueFileOpensTheConsoleAtOnce() {
    Program program;
    clsOptions& o = clsOptions::Instance();
    o.Misc.Intro = false;
    o.Tracking.CCLITrackingEnable = false;
    const int songCount = 40;
    clsQue que;
    que.SetSongFilename(ProgramFolder::File(QStringLiteral("data/Many.mdb")));
    SongFileGenerator::Write(que.SongFilename(), songCount);
    que.SetFileName(ProgramFolder::File(QStringLiteral("data/Sunday.que")));
    const QList<int> ids{23, 5, 38};
    for (int id : ids)
        que.AddItem(SongFileGenerator::TitleOf(id), QString::number(id));
    QVERIFY(que.Save());
    const QString later = WriteQueueFile(QStringLiteral("Evening.que"));
    CommandLine = que.FileName();

    frmStartup* nav = program.Navigation();
    auto* timer = nav->findChild<QTimer*>(QStringLiteral("tmrFileToLoad"));
    timer->stop();
    auto* console = LoadFormAs<frmDisplayManager>(QStringLiteral("frmDisplayManager"));
    bool eventsHandled = false;
    QTimer::singleShot(0, nav, [&] { eventsHandled = true; });
    QTRY_VERIFY_WITH_TIMEOUT(eventsHandled, EventTimeoutMs);
    QCOMPARE(CommandLine, que.FileName());
    QVERIFY(!console->isVisible());

    nav->show();
    const QString title = SongFileGenerator::TitleOf(ids[0]);
    // The caption names the song with its hymnal number before it.
    QTRY_VERIFY_WITH_TIMEOUT(console->windowTitle().endsWith(QLatin1Char(' ') + title),
                             EventTimeoutMs);
    QCOMPARE(console->windowTitle(),
             QStringLiteral("Canticorama -  ") + console->Console().Position().SelectedSong());
    QVERIFY(console->isVisible());
    QVERIFY(!nav->isVisible());
    QVERIFY(!timer->isActive());
    QVERIFY(Entries(nav).isEmpty());
    QVERIFY(console->Console().Activity().QueListToLoad().isEmpty());
    QCOMPARE(clsQue::Instance().FileName(), que.FileName());
    const auto* songs = console->findChild<QListWidget*>(QStringLiteral("lstSongList"));
    QCOMPARE(songs->count(), songCount);
    QCOMPARE(console->Console().SongList().Titles().size(), songCount);
    const auto* queue = console->findChild<QTreeWidget*>(QStringLiteral("lstQueList"));
    QCOMPARE(queue->topLevelItemCount(), int(ids.size()));
    QCOMPARE(queue->currentItem(), queue->topLevelItem(0));
    QVERIFY(program.prompter.Questions().empty());

    nav->Form().lstFileToOpen->addItem(later);
    nav->Form_Activate();
    eventsHandled = false;
    QTimer::singleShot(0, nav, [&] { eventsHandled = true; });
    QTRY_VERIFY_WITH_TIMEOUT(eventsHandled, EventTimeoutMs);
    QCOMPARE(Entries(nav), QStringList{later});
    QCOMPARE(clsQue::Instance().FileName(), que.FileName());
    timer->start();
    QCOMPARE(timer->interval(), 1500);
    QTRY_COMPARE_WITH_TIMEOUT(clsQue::Instance().FileName(), later, EventTimeoutMs);
    QVERIFY(Entries(nav).isEmpty());
    clsQue::Instance().Clear();
    clsQue::Instance().SetFileName(QString());
}

// Two lines in one tick: the console opens with its saved geometry and loads
// the first; the second is gone.
void HandOverTest::navigationInFrontOpensTheConsoleWithTheFirstFile() {
    Program program;
    clsOptions& o = clsOptions::Instance();
    o.Misc.Intro = false;
    o.Misc.DMWindowState = qint16(0);
    o.Misc.DMWidth = 700 * 15;
    o.Misc.DMHEight = 500 * 15;
    o.Misc.DMLeft = 20 * 15;
    o.Misc.DMTop = 30 * 15;
    const QString first = WriteQueueFile(QStringLiteral("Sunday.que"));
    const QString second = WriteQueueFile(QStringLiteral("Evening.que"));
    frmStartup* nav = program.Navigation();
    auto* console = LoadFormAs<frmDisplayManager>(QStringLiteral("frmDisplayManager"));
    nav->show();
    nav->Form().lstFileToOpen->addItems({first, second});

    nav->tmrFileToLoad_Timer();
    QVERIFY(Entries(nav).isEmpty());
    QVERIFY(!nav->isVisible());
    QVERIFY(console->isVisible());
    QCOMPARE(console->geometry(), QRect(20, 30, 700, 500));
    QVERIFY(console->ResizesControls());
    QCOMPARE(console->Console().Activity().QueListToLoad(), first);
    QVERIFY(!console->FirstActivatePending());
    QVERIFY(console->findChild<QTimer*>(QStringLiteral("tmrFlashSlow"))->isActive());

    // The console prepares itself and opens the file once it is idle.
    QTRY_VERIFY_WITH_TIMEOUT(console->Console().Activity().QueListToLoad().isEmpty(),
                             EventTimeoutMs);
    QCOMPARE(clsQue::Instance().FileName(), first);
    QCOMPARE(console->findChild<QTreeWidget*>(QStringLiteral("lstQueList"))->headerItem()->text(0),
             QStringLiteral("Sunday"));
    QVERIFY(program.prompter.Questions().empty());
    clsQue::Instance().Clear();
    clsQue::Instance().SetFileName(QString());
}

void HandOverTest::consoleShowingOpensTheFile() {
    Program program;
    const QString file = WriteQueueFile(QStringLiteral("Sunday.que"));
    frmStartup* nav = program.Navigation();
    nav->cmdRozadid_Click();
    auto* console = LoadFormAs<frmDisplayManager>(QStringLiteral("frmDisplayManager"));
    QVERIFY(console->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!console->FirstActivatePending(), EventTimeoutMs);
    nav->Form().lstFileToOpen->addItems({file, QStringLiteral("/home/a/Other.que")});
    nav->tmrFileToLoad_Timer();
    QVERIFY(Entries(nav).isEmpty());
    QCOMPARE(clsQue::Instance().FileName(), file);
    QCOMPARE(console->findChild<QTreeWidget*>(QStringLiteral("lstQueList"))->headerItem()->text(0),
             QStringLiteral("Sunday"));
    QVERIFY(program.prompter.Questions().empty());
    clsQue::Instance().Clear();
    clsQue::Instance().SetFileName(QString());
}

// The console reports a file it cannot open; the list was emptied before, and
// a line that comes while the report is up waits for the next tick.
void HandOverTest::fileTheConsoleCannotOpen() {
    Program program;
    frmStartup* nav = program.Navigation();
    nav->cmdRozadid_Click();
    auto* console = LoadFormAs<frmDisplayManager>(QStringLiteral("frmDisplayManager"));
    QTRY_VERIFY_WITH_TIMEOUT(!console->FirstActivatePending(), EventTimeoutMs);
    TickingPrompter prompter;
    const QString later = WriteQueueFile(QStringLiteral("Sunday.que"));
    QStringList duringReport;
    prompter.tick = [&] {
        duringReport = Entries(nav);
        nav->Form().lstFileToOpen->addItem(later);
        nav->tmrFileToLoad_Timer();
    };
    prompter.AnswerMsgBox(vbOK);
    nav->Form().lstFileToOpen->addItem(ProgramFolder::File(QStringLiteral("data/Gone.que")));
    nav->tmrFileToLoad_Timer();
    QCOMPARE(prompter.Questions().size(), size_t(1));
    QVERIFY(duringReport.isEmpty());
    QCOMPARE(Entries(nav), QStringList{later});
    QVERIFY(clsQue::Instance().FileName().isEmpty());
    nav->tmrFileToLoad_Timer();
    QVERIFY(Entries(nav).isEmpty());
    QCOMPARE(clsQue::Instance().FileName(), later);
    clsQue::Instance().Clear();
    clsQue::Instance().SetFileName(QString());
}

// A box of the console's waits for its answer ("File not found!"): a line
// handed over meanwhile changes nothing under it, however often the
// hand-over timer comes; once the box is answered the console takes it.
void HandOverTest::handOverWaitsForTheAnswerOfABox() {
    Program program;
    frmStartup* nav = program.Navigation();
    nav->cmdRozadid_Click();
    auto* console = LoadFormAs<frmDisplayManager>(QStringLiteral("frmDisplayManager"));
    QTRY_VERIFY_WITH_TIMEOUT(!console->FirstActivatePending(), EventTimeoutMs);
    auto* timer = nav->findChild<QTimer*>(QStringLiteral("tmrFileToLoad"));
    QVERIFY(timer && timer->isActive());
    timer->setInterval(100);
    OpenBoxPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    const QString later = WriteQueueFile(QStringLiteral("Sunday.que"));
    QStringList underTheBox;
    QString openUnderTheBox;
    prompter.during = [&] {
        const TickCounter ticks(timer);
        nav->Form().lstFileToOpen->addItem(later);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.ticks >= 3, EventTimeoutMs);
        underTheBox = Entries(nav);
        openUnderTheBox = clsQue::Instance().FileName();
    };
    Services::prompter().MsgBox(QStringLiteral("File not found!"), vbOKOnly);
    QCOMPARE(underTheBox, QStringList{later});
    QVERIFY(openUnderTheBox.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(clsQue::Instance().FileName(), later, EventTimeoutMs);
    QVERIFY(Entries(nav).isEmpty());
    clsQue::Instance().Clear();
    clsQue::Instance().SetFileName(QString());
}

void HandOverTest::busyOrElsewhereKeepsOrDrops_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("activating");
    QTest::addColumn<bool>("kept");
    QTest::newRow("queue list editor showing") << "frmQue" << false << false;
    QTest::newRow("song editor showing") << "frmAddEdit" << false << false;
    QTest::newRow("console in its activation") << "frmDisplayManager" << true << true;
    QTest::newRow("nothing showing") << "" << false << true;
}

// The real windows, as the timer finds them: a busy program drops the list;
// one the operator has left keeps it for a later tick.
void HandOverTest::busyOrElsewhereKeepsOrDrops() {
    QFETCH(QString, shown);
    QFETCH(bool, activating);
    QFETCH(bool, kept);
    Program program;
    frmStartup* nav = program.Navigation();
    auto* console = LoadFormAs<frmDisplayManager>(QStringLiteral("frmDisplayManager"));
    if (!shown.isEmpty())
        LoadForm(shown)->show();
    console->Console().Activity().SetDoingActivate(activating);
    const QStringList entries{QStringLiteral("/home/a/Service.que")};
    nav->Form().lstFileToOpen->addItems(entries);
    nav->tmrFileToLoad_Timer();
    console->Console().Activity().SetDoingActivate(false);
    QCOMPARE(Entries(nav), kept ? entries : QStringList());
    QVERIFY(console->Console().Activity().QueListToLoad().isEmpty());
    QVERIFY(program.prompter.Questions().empty());
}

// Lines that arrive before the navigation window has loaded wait for it.
void HandOverTest::linesWaitForTheNavigationWindow() {
    Program program;
    QVERIFY(SingleInstance::Claim());
    QVERIFY(!QFileInfo::exists(SingleInstance::HandleFilePath()));
    // In the user's runtime folder, never the shared temporary folder.
    const QString server = SingleInstance::ServerPath();
    QCOMPARE(QFileInfo(server).absolutePath(),
             QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR")).absoluteFilePath());
    QLocalSocket early;
    early.connectToServer(server);
    QVERIFY(early.waitForConnected(EventTimeoutMs));
    early.write(HandOverLine::LineBytes(QStringLiteral("early.que")));
    QVERIFY(early.waitForBytesWritten(EventTimeoutMs));
    QTRY_COMPARE_WITH_TIMEOUT(early.state(), QLocalSocket::UnconnectedState, EventTimeoutMs);
    // Written, the handle file is no news.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("handle file")));
    frmStartup* nav = program.Navigation();
    QCOMPARE(Entries(nav), QStringList{QStringLiteral("early.que")});
    // Its load wrote the handle file that names the server by its whole path.
    QFile handle(SingleInstance::HandleFilePath());
    QVERIFY(handle.open(QIODevice::ReadOnly));
    QCOMPARE(handle.readAll(), server.toUtf8() + "\r\n");
}

// Where the handle file cannot be written (here a folder stands in its
// place) the error output says so; the navigation window loads all the same.
void HandOverTest::handleFileThatCannotBeWrittenIsReported() {
    Program program;
    QVERIFY(QDir().mkpath(SingleInstance::HandleFilePath()));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("CHandle\\.dat cannot be written")));
    QVERIFY(program.Navigation());
}

// Two real processes on one program folder: this one runs the program, the
// second start hands over its command line and ends.
void HandOverTest::secondStartForwardsItsCommandLine() {
    TestHome home;
    ScriptedPrompter prompter;
    QVERIFY(Main());
    auto* nav = LoadFormAs<frmStartup>(QStringLiteral("frmStartup"));
    // Only the list is looked at here; the dispatch has its own tests.
    nav->findChild<QTimer*>(QStringLiteral("tmrFileToLoad"))->stop();
    const QStringList before = Entries(nav);

    // Without a command line it only brings the windows forward.
    {
        SecondStart second({});
        QVERIFY(second.finished);
        QCOMPARE(second.process.exitCode(), 0);
        QCOMPARE(second.Report(), QString());
    }
    const QString path = home.File(QStringLiteral("data/Sunday 9 am \u00e4.que"));
    const QString line = path + QStringLiteral(" \"quoted\"");
    {
        SecondStart second({path, QStringLiteral("\"quoted\"")});
        QVERIFY(second.finished);
        QCOMPARE(second.process.exitCode(), 0);
        QCOMPARE(second.Report(), QString());
    }
    QTRY_COMPARE_WITH_TIMEOUT(Entries(nav), before + QStringList{line}, EventTimeoutMs);
    // Nothing else comes from either start: a line sent after their
    // connections were read is the next entry.
    const QString marker = QStringLiteral("marker.que");
    QVERIFY(SingleInstance::SendToRunningInstance(marker, nullptr, EventTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(Entries(nav).contains(marker), EventTimeoutMs);
    QCOMPARE(Entries(nav), before + QStringList({line, marker}));
    // Neither start touched the running instance's settings.
    QVERIFY(prompter.Questions().empty());
    ShutDown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void HandOverTest::secondStartThatCannotHandOverSaysWhy_data() {
    QTest::addColumn<QByteArray>("handleFile");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("reason");
    const QString file = QStringLiteral("Service.que");
    QTest::newRow("no handle file") << QByteArray() << file << "CHandle.dat cannot be read";
    QTest::newRow("stale") << QByteArray("own key") << file
                           << "the running instance does not answer";
    QTest::newRow("another folder's") << QByteArray("canticorama-00000000000000000000\r\n") << file
                                      << "CHandle.dat names no running instance";
    QTest::newRow("old window handle")
        << QByteArray(" 1834\r\n") << file << "CHandle.dat names no running instance";
    QTest::newRow("a path") << QByteArray("/tmp/elsewhere\r\n") << file
                            << "CHandle.dat names no running instance";
    QTest::newRow("garbage") << QByteArray("\xff\xfe\0\0\x01", 5) << file
                             << "CHandle.dat names no running instance";
    // The running instance listens here; the line itself cannot travel.
    QTest::newRow("a line break in the command line")
        << QByteArray("listening") << QStringLiteral("first.que\nsecond.que")
        << "holds a line break";
}

// Another instance holds the folder but the command line cannot reach it: the
// second start says so on its error output, with the line and the reason, and
// ends quickly, never going on as a first instance (it would seed the empty
// folder and write its settings).
void HandOverTest::secondStartThatCannotHandOverSaysWhy() {
    QFETCH(QByteArray, handleFile);
    QFETCH(QString, commandLine);
    QFETCH(QString, reason);
    TestHome home(false);
    QVERIFY(SingleInstance::Claim());
    // The key alone names a socket in the temporary folder, where this
    // instance does not listen.
    if (handleFile == "listening" || handleFile == "own key")
        handleFile = HandOverLine::HandleFileBytes(SingleInstance::KeyFor(ProgramFolder::Path()));
    if (!handleFile.isEmpty()) {
        QFile file(SingleInstance::HandleFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(handleFile);
    }
    SecondStart second({commandLine});
    SingleInstance::Release();
    QVERIFY(second.finished);
    QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process.exitCode(), 0);
    // Bounded: the connection waits a second at most, not the program's life.
    QVERIFY2(second.elapsedMs < 20000, qPrintable(QString::number(second.elapsedMs)));
    QVERIFY2(second.errorOutput.contains(QLatin1Char('"') + commandLine +
                                         QStringLiteral("\" was not handed over")) &&
                 second.errorOutput.contains(reason),
             qPrintable(second.errorOutput));
    const QStringList left = QDir(home.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(left,
             handleFile.isEmpty() ? QStringList() : QStringList{QStringLiteral("CHandle.dat")});
}

// Two starts in the same moment both find no server answering; the one that
// did not get the folder's lock hands over and ends, its line lost (which it
// says), instead of running as a second first instance.
void HandOverTest::startInTheSameMomentHandsOver() {
    TestHome home(false);
    QLockFile lock(SingleInstance::LockPath());
    QVERIFY(lock.tryLock(0));
    QVERIFY(!SingleInstance::Claim());
    SecondStart second({home.File(QStringLiteral("Service.que"))});
    QVERIFY(second.finished);
    QCOMPARE(second.process.exitCode(), 0);
    QVERIFY2(second.Report().contains(QStringLiteral("Service.que")),
             qPrintable(second.errorOutput));
    QCOMPARE(QDir(home.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Canticorama.lock")});
    lock.unlock();
    QVERIFY(SingleInstance::Claim());
    SingleInstance::Release();
}

// Where the hand-over socket cannot be made (here a folder stands in its
// place), the program still runs: only the hand-over is lost, never the start.
void HandOverTest::claimWithoutASocketStillRuns() {
    TestHome home(false);
    const QString socketPath = qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') +
                               SingleInstance::KeyFor(ProgramFolder::Path());
    QVERIFY(QDir().mkpath(socketPath + QStringLiteral("/inside")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no hand-over socket")));
    const bool claimed = SingleInstance::Claim();
    QVERIFY(QDir(socketPath).removeRecursively());
    QVERIFY(claimed);
    // The claim holds the folder all the same.
    QVERIFY(SingleInstance::Claim());
    SingleInstance::Release();
    QVERIFY(SingleInstance::Claim());
    SingleInstance::Release();
}

// A socket that another user made at the name the handle file gives gets
// nothing: the later start sees whom it reached and sends no line.
void HandOverTest::handOverGoesOnlyToThisUser() {
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        QSKIP("another user's listener needs root, setpriv and socat");
    // Where the user nobody cannot run socat (a root folder closed to others,
    // as in some chroots), there is no other user's listener to be had.
    QProcess probe;
    probe.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                 QStringLiteral("--clear-groups"), QStringLiteral("socat"), QStringLiteral("-V")});
    if (!probe.waitForFinished(EventTimeoutMs) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        QSKIP("the user nobody cannot run socat on this machine");
    TestHome home(false);
    // A folder anyone may make sockets in, as the shared temporary folder
    // (in the system's, which the other user can reach).
    QTemporaryDir shared(QStringLiteral("/tmp/canticorama-test-XXXXXX"));
    QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
    const QString socketPath = shared.filePath(SingleInstance::KeyFor(ProgramFolder::Path()));
    const QString received = shared.filePath(QStringLiteral("received"));
    {
        QFile file(SingleInstance::HandleFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(HandOverLine::HandleFileBytes(socketPath));
    }
    QProcess other;
    other.setProcessChannelMode(QProcess::ForwardedChannels);
    other.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                 QStringLiteral("--clear-groups"), QStringLiteral("socat"), QStringLiteral("-u"),
                 QStringLiteral("UNIX-LISTEN:") + socketPath,
                 QStringLiteral("CREATE:") + received});
    QVERIFY(other.waitForStarted(EventTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socketPath), EventTimeoutMs);
    QString error;
    QVERIFY(!SingleInstance::SendToRunningInstance(QStringLiteral("Service.que"), &error,
                                                   EventTimeoutMs));
    QVERIFY2(error.contains(QStringLiteral("belongs to another user")), qPrintable(error));
    // The listener saw its connection end without a byte.
    QVERIFY(other.waitForFinished(EventTimeoutMs));
    QCOMPARE(QFileInfo(received).size(), 0);
}

QTEST_MAIN(HandOverTest)
#include "tst_handover.moc"
