/*
 * Drives the program inside the test's own process and then asks the X server, through xprop and
 * xwininfo, what became of its windows. Each test puts up a TestHome, writes any settings it
 * needs, starts the program and moves from the splash or navigation window to the window it
 * checks. Qt's view and the server's can differ for a while, so the checks poll until both agree
 * before they compare places. Keys go in through TypeKeys once the target window is active,
 * because the window manager decides who has the focus.
 */
#include "app/Main.h"
#include "app/frmSplash.h"
#include "app/frmStartup.h"
#include "console/frmDisplayManager.h"
#include "core/FormRegistry.h"
#include "core/frmAbout.h"
#include "core/frmNotice.h"
#include "core/frmProgress.h"
#include "editor/frmAddEdit.h"
#include "editor/frmSearch.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/clsOptions.h"
#include "tests/app/ProgramStart.h"
#include "tests/app/UnderWindowManager.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"

#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

// The navigation window and the program's own windows on a real X server
// under a window manager: where they open and stay, which keys reach them,
// the frame each asks for, and a second start.
namespace {

// A property of a window as xprop prints it.
QString WindowProperty(const QWidget* window, const char* name) {
    // winId() gives the widget a native window if it has none yet, so there is an id to ask about.
    // The wait runs no event loop: Qt hears nothing new about its windows until the caller's next
    // poll. If xprop fails or takes too long the result is empty or partial text, which a caller
    // must not read as an answer.
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QString::fromLatin1(name)});
    xprop.waitForFinished(EventTimeoutMs);
    return QString::fromLatin1(xprop.readAllStandardOutput()).trimmed();
}

// Where the X server has the window's inside, as xwininfo prints it.
QRect ServerGeometry(const QWidget* window) {
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"),
                   {QStringLiteral("-id"), QString::number(window->winId())});
    xwininfo.waitForFinished(EventTimeoutMs);
    const QString info = QString::fromLatin1(xwininfo.readAllStandardOutput());
    // The anchors make the name start its line, so a line "  Width: 500" gives 500 while a longer
    // label ending in the same word does not match. A missing line captures an empty string, which
    // toInt() turns into 0; with no output at all the result is a rectangle of zeros.
    const auto value = [&info](const char* name) {
        const QRegularExpression line(
            QStringLiteral("^\\s*%1:\\s*(-?\\d+)$").arg(QLatin1String(name)),
            QRegularExpression::MultilineOption);
        return line.match(info).captured(1).toInt();
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                 value("Height"));
}

// The window manager has framed the window (its frame has a size) and Qt
// has heard where it put it (its geometry is the X server's): only then does
// the window's place say where it stays.
bool Settled(const QWidget* window) {
    // geometry() leaves the frame out and frameGeometry() includes it, so the heights differ only
    // once there is a title bar or border. A window without a frame never settles by this test.
    // The server is asked only after the first half holds, which saves a process on the early
    // polls.
    return window->frameGeometry().height() > window->geometry().height() &&
           window->geometry() == ServerGeometry(window);
}

// The numbers of the Motif hints a window gives the window manager: flags,
// functions, decorations.
QList<uint> MotifHints(const QWidget* window) {
    // Base 0 lets toUInt() read the 0x prefix: "= 0x3, 0x1e, 0x7a" gives 3, 30 and 122. When the
    // property is not set the text has no "=", the section is empty and the list holds a single 0,
    // so check the size before indexing.
    const QString text = WindowProperty(window, "_MOTIF_WM_HINTS");
    QList<uint> values;
    for (const QString& item : text.section(QLatin1Char('='), 1).split(QLatin1Char(',')))
        values << item.trimmed().toUInt(nullptr, 0);
    return values;
}

// Counts the keys that reach a window.
class KeyCounter : public QObject {
public:
    int keys = 0;

protected:
    // Returning false passes the event on, so counting does not change what the watched window
    // does with its keys.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            ++keys;
        return false;
    }
};

} // namespace

// Every test declares its TestHome before the program start, so the home is destroyed last and is
// still there while the program shuts down.
class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void navigationKeepsItsPlaceOverTenStarts();
    void aKeyHandsTheSplashOver();
    void enterAfterSkipItOpensTheConsole();
    void maximisedStartShowsTheCrossScaled();
    void mainWindowsKeepTheirPlaceBetweenOpenings_data();
    void mainWindowsKeepTheirPlaceBetweenOpenings();
    void fixedDialogsHaveNoMinimiseOrMaximise();
    void secondStartBringsTheProgramForward();
};

void WindowManagerTest::initTestCase() {
    // Without the X server or the window manager this test proves nothing:
    // it fails rather than passing by default.
    if (!serverError.isEmpty())
        QFAIL(qPrintable(serverError));
    // The window ids are handed to X tools, which know them only if Qt itself runs on the X
    // server.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void WindowManagerTest::navigationKeepsItsPlaceOverTenStarts() {
    TestHome home;
    const QRect place(200, 150, 500, 360);
    {
        // The inner block ends this start before the loop calls Main(). The settings count 15
        // units to a pixel, so the place is stored as 3000, 2250, 7500 and 5400.
        ProgramStart start;
        clsOptions& o = clsOptions::Instance();
        o.Misc.Intro = false;
        o.Misc.STWindowState = qint16(0);
        o.Misc.STLeft = place.left() * 15;
        o.Misc.STTop = place.top() * 15;
        o.Misc.STWidth = place.width() * 15;
        o.Misc.STHEight = place.height() * 15;
        o.SaveMisc();
    }
    // Each start reads what the one before it saved on exit, so a shift by the frame's size would
    // show by the second run.
    for (int run = 1; run <= 10; ++run) {
        const QByteArray when = "start " + QByteArray::number(run);
        ScriptedPrompter prompter;
        QVERIFY2(Main(), when);
        // A failed check still ends this start before the next test.
        const auto end = qScopeGuard([] {
            // After a passing run this follows the Exit click and the Ended() check, so both calls
            // have to cope with a program that has already ended. The guard is declared after the
            // prompter and therefore runs while the prompter still exists.
            ShutDown();
            ProgramStart::Ended();
        });
        auto* splash = dynamic_cast<frmSplash*>(FindForm(QStringLiteral("frmSplash")));
        QVERIFY2(splash, when);
        // Calling the timer's handler directly hands over without waiting for the timer; the
        // navigation window is looked up straight afterwards.
        splash->Timer1_Timer();
        auto* nav = dynamic_cast<frmStartup*>(FindForm(QStringLiteral("frmStartup")));
        QVERIFY2(nav && nav->isVisible(), when);
        QVERIFY2(QTest::qWaitForWindowExposed(nav, EventTimeoutMs), when);
        // Compared any earlier, geometry() could still be the place Qt asked for, not the one the
        // window manager gave.
        QTRY_VERIFY2_WITH_TIMEOUT(Settled(nav), when, EventTimeoutMs);
        QCOMPARE(nav->geometry(), place);
        if (run == 1)
            VERIFY_CAPTIONS_FIT(nav);
        nav->Form().cmdExit->click();
        QVERIFY2(ProgramStart::Ended(), when);
        QVERIFY2(prompter.Questions().empty(), when);
        const auto saved = ProgramStart::Saved();
        QCOMPARE(
            QRect(saved->Misc.STLeft, saved->Misc.STTop, saved->Misc.STWidth, saved->Misc.STHEight),
            QRect(place.topLeft() * 15, place.size() * 15));
    }
}

void WindowManagerTest::aKeyHandsTheSplashOver() {
    TestHome home;
    WholeStart start;
    QVERIFY(start.started);
    frmSplash* splash = start.Splash();
    QVERIFY(splash);
    // Only the key may hand over here.
    splash->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    // Declared after the start, so it is destroyed first, and Qt then drops it from the projector
    // window's filters.
    KeyCounter projectorKeys;
    clsProjector::Instance().Window().installEventFilter(&projectorKeys);
    QVERIFY(QTest::qWaitForWindowActive(splash, EventTimeoutMs));
    // The splash goes once it hands over.
    const QString splashId = QString::number(splash->winId());
    QVERIFY(TypeKeys(splash, {QStringLiteral("space")}));
    QTRY_VERIFY2_WITH_TIMEOUT(start.Navigation() && start.Navigation()->isVisible(),
                              qPrintable(QStringLiteral("%1 keys reached the projector window; "
                                                        "the focus is on %2, the splash is %3")
                                             .arg(projectorKeys.keys)
                                             .arg(FocusedWindow(), splashId)),
                              EventTimeoutMs);
    QCOMPARE(projectorKeys.keys, 0);
}

// By keyboard alone: Tab to "Skip it", Space, then Enter opens the console.
void WindowManagerTest::enterAfterSkipItOpensTheConsole() {
    TestHome home;
    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(nav && nav->Form().fraIntro->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    QCOMPARE(nav->focusWidget(), nav->Form().cmdReadIntro);
    QVERIFY(TypeKeys(nav, {QStringLiteral("Tab"), QStringLiteral("space")}));
    QTRY_VERIFY_WITH_TIMEOUT(nav->Form().fraIntro->isHidden(), EventTimeoutMs);
    // Hiding the intro frame takes the focused button away. The focus has to land on cmdRozadid,
    // or the Return below would not open the console.
    QCOMPARE(nav->focusWidget(), nav->Form().cmdRozadid);
    QVERIFY(TypeKeys(nav, {QStringLiteral("Return")}));
    // The form is looked up once, outside the wait, and the pointer is used again after close().
    // Closing must therefore hide the console, not delete it.
    QWidget* console = FindForm(QStringLiteral("frmDisplayManager"));
    QTRY_VERIFY_WITH_TIMEOUT(console && console->isVisible(), EventTimeoutMs);
    QVERIFY(QTest::qWaitForWindowActive(console, EventTimeoutMs));
    // Back from the console, the focus is where it was and Enter works again.
    console->close();
    QTRY_VERIFY_WITH_TIMEOUT(nav->isActiveWindow(), EventTimeoutMs);
    QCOMPARE(nav->focusWidget(), nav->Form().cmdRozadid);
    QVERIFY(TypeKeys(nav, {QStringLiteral("Return")}));
    QTRY_VERIFY_WITH_TIMEOUT(console->isVisible(), EventTimeoutMs);
    QVERIFY(QTest::qWaitForWindowActive(console, EventTimeoutMs));
    console->close();
    QTRY_VERIFY_WITH_TIMEOUT(nav->isActiveWindow(), EventTimeoutMs);
    QVERIFY(start.prompter.Questions().empty());
}

void WindowManagerTest::maximisedStartShowsTheCrossScaled() {
    TestHome home;
    // The settings have to be saved before WholeStart, which starts the program with them.
    Prepare([](clsOptions& o) {
        o.Misc.Intro = false;
        o.Misc.STWindowState = qint16(2);
    });
    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(nav);
    QVERIFY(QTest::qWaitForWindowExposed(nav, EventTimeoutMs));
    // The width is checked along with the state because the ratio below is taken only once and
    // needs the final size.
    QTRY_VERIFY_WITH_TIMEOUT(nav->isMaximized() && nav->width() > 1000, EventTimeoutMs);
    // The cross's beam spans the window as it spans the design's 401 pixels.
    const double ratio = nav->width() / 401.0;
    // In a window 1203 pixels wide the ratio is 3, so the beam should be 1092 wide, give or take
    // less than 4 pixels.
    QTRY_VERIFY2_WITH_TIMEOUT(qAbs(nav->Form().shpCrossHorizontal->width() - 364 * ratio) < 4,
                              qPrintable(QStringLiteral("beam %1 wide in a window %2 wide")
                                             .arg(nav->Form().shpCrossHorizontal->width())
                                             .arg(nav->width())),
                              EventTimeoutMs);
}

void WindowManagerTest::mainWindowsKeepTheirPlaceBetweenOpenings_data() {
    // Both columns are looked up by name: the button among the navigation window's children, the
    // window through FindForm().
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("song editor") << "cmdAddEdit"
                                 << "frmAddEdit";
    QTest::newRow("queue list editor") << "cmdEditQue"
                                       << "frmQue";
    QTest::newRow("live console") << "cmdRozadid"
                                  << "frmDisplayManager";
}

void WindowManagerTest::mainWindowsKeepTheirPlaceBetweenOpenings() {
    QFETCH(QString, button);
    QFETCH(QString, window);
    TestHome home;
    Prepare([](clsOptions& o) { o.Misc.Intro = false; });
    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    auto* open = nav->findChild<QPushButton*>(button);
    QVERIFY(open);
    QRect first;
    for (int opening = 1; opening <= 4; ++opening) {
        const QByteArray when = "opening " + QByteArray::number(opening);
        open->click();
        // Looked up anew at each opening, so the test holds whether the form is kept or built
        // again.
        QWidget* form = FindForm(window);
        QVERIFY2(form && form->isVisible(), when);
        QVERIFY2(QTest::qWaitForWindowExposed(form, EventTimeoutMs), when);
        QTRY_VERIFY2_WITH_TIMEOUT(Settled(form), when, EventTimeoutMs);
        if (opening == 1)
            first = form->geometry();
        // The first opening compares the place with itself; openings 2 to 4 are the real check.
        QCOMPARE(form->geometry(), first);
        // Closed from its frame, as a user closes it.
        QVERIFY2(QTest::qWaitForWindowActive(form, EventTimeoutMs), when);
        // The window manager acts on this key for the active window, hence the wait for activation
        // just before it.
        QVERIFY2(TypeKeys(form, {QStringLiteral("alt+F4")}), when);
        QTRY_VERIFY2_WITH_TIMEOUT(nav->isVisible(), when, EventTimeoutMs);
        QVERIFY2(QTest::qWaitForWindowActive(nav, EventTimeoutMs), when);
    }
}

void WindowManagerTest::fixedDialogsHaveNoMinimiseOrMaximise() {
    TestHome home;
    ProgramStart start;
    frmStartup* nav = start.Navigation();
    nav->show();
    QVERIFY(QTest::qWaitForWindowExposed(nav, EventTimeoutMs));
    frmAbout about(nav);
    frmSearch search;
    QWidget* verse = LoadForm(QStringLiteral("frmBVerse"));
    QVERIFY(verse);
    frmNotice* notice = frmNotice::Load(nav);
    frmProgress* progress = frmProgress::Load(nav);
    // Declared last, so it unloads both forms before the dialogs above and the start are
    // destroyed.
    const auto end = qScopeGuard([notice, progress] {
        notice->Unload();
        progress->Unload();
    });
    // Motif: functions minimise 0x8 and maximise 0x10, decorations minimise
    // 0x20 and maximise 0x40.
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{&about, &search, verse, notice, progress}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, EventTimeoutMs));
        // Until the window manager has written this property the text names no actions, and the
        // checks below for absent ones would pass without proving anything.
        QTRY_VERIFY_WITH_TIMEOUT(
            WindowProperty(dialog, "_NET_WM_ALLOWED_ACTIONS").contains("_ACTION_MOVE"),
            EventTimeoutMs);
        const QString actions = WindowProperty(dialog, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(!actions.contains(QStringLiteral("MAXIMIZE")) &&
                     !actions.contains(QStringLiteral("_ACTION_RESIZE")),
                 qPrintable(dialog->objectName() + QStringLiteral(": ") + actions));
        const QList<uint> motif = MotifHints(dialog);
        QVERIFY2(motif.size() >= 3, qPrintable(dialog->objectName()));
        // 0x18 joins 0x8 and 0x10, and 0x60 joins 0x20 and 0x40. Functions of 0x26 pass, since
        // 0x26 & 0x18 is 0, while 0x2e leaves 0x8 and fails.
        QVERIFY2(!(motif[1] & 0x18) && !(motif[2] & 0x60),
                 qPrintable(dialog->objectName() + QStringLiteral(": ") +
                            WindowProperty(dialog, "_MOTIF_WM_HINTS")));
        dialog->hide();
    }
}

// Starting the program again while it runs, say to open another queue file
// from the desktop, brings its minimised window back to the front.
void WindowManagerTest::secondStartBringsTheProgramForward() {
    TestHome home;
    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(nav);
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    nav->showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(nav->isMinimized(), EventTimeoutMs);
    // The window must have lost both its place on screen and its activation first, or the last two
    // waits could pass on the old state.
    QTRY_VERIFY_WITH_TIMEOUT(!nav->isActiveWindow(), EventTimeoutMs);
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama"), {});
    // The running program lives in this process, and its event loop stands still during this wait.
    // The second start must therefore end without an answer from that loop; the window comes back
    // during the polls below.
    QVERIFY(second.waitForFinished(EventTimeoutMs));
    QCOMPARE(second.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!nav->isMinimized(), EventTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(nav->isActiveWindow(), EventTimeoutMs);
    QVERIFY(start.prompter.Questions().empty());
}

int main(int argc, char** argv) {
    return RunUnderWindowManager<WindowManagerTest>(argc, argv);
}

#include "tst_windowmanager.moc"
