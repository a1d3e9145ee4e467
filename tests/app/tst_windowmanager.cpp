#include "app/Main.h"
#include "app/frmSplash.h"
#include "app/frmStartup.h"
#include "core/FormRegistry.h"
#include "core/frmAbout.h"
#include "core/frmNotice.h"
#include "core/frmProgress.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/clsOptions.h"
#include "tests/app/ProgramStart.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/TestHome.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

// The navigation window on a real X server under a window manager (openbox),
// which frames it and places it as a desktop does, on a 1280 x 800 screen.
namespace {
QString serverError;

// Types keys as a user does: X events to whichever window has the focus.
bool TypeKeys(const QStringList& keys) {
    return QProcess::execute(
               QStringLiteral("xdotool"),
               QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")} +
                   keys) == 0;
}

// A property of a window as xprop prints it.
QString WindowProperty(const QWidget* window, const char* name) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QString::fromLatin1(name)});
    xprop.waitForFinished(5000);
    return QString::fromLatin1(xprop.readAllStandardOutput()).trimmed();
}

// The numbers of the Motif hints a window gives the window manager: flags,
// functions, decorations.
QList<uint> MotifHints(const QWidget* window) {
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
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            ++keys;
        return false;
    }
};

// A start of the whole program in the test's program folder, ended when the
// test leaves it whatever happened.
class WholeStart {
public:
    WholeStart() {
        started = Main();
        // The test's own arguments (a test function's name) are no queue
        // file for the program's hand-over.
        CommandLine.clear();
    }
    ~WholeStart() {
        ShutDown();
        ProgramStart::Ended();
    }
    frmSplash* Splash() { return dynamic_cast<frmSplash*>(FindForm(QStringLiteral("frmSplash"))); }
    frmStartup* Navigation() {
        return dynamic_cast<frmStartup*>(FindForm(QStringLiteral("frmStartup")));
    }
    // The splash hands over as at its five-second tick.
    frmStartup* HandOver() {
        if (frmSplash* splash = Splash())
            splash->Timer1_Timer();
        return Navigation();
    }
    ScriptedPrompter prompter;
    bool started = false;
};

// Writes settings for the next start.
template <class F> void Prepare(F change) {
    ProgramStart start;
    clsOptions& o = clsOptions::Instance();
    change(o);
    o.SaveMisc();
}
} // namespace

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
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void WindowManagerTest::navigationKeepsItsPlaceOverTenStarts() {
    TestHome home;
    const QRect place(200, 150, 500, 360);
    {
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
    for (int run = 1; run <= 10; ++run) {
        const QByteArray when = "start " + QByteArray::number(run);
        ScriptedPrompter prompter;
        QVERIFY2(Main(), when);
        // A failed check still ends this start before the next test.
        const auto end = qScopeGuard([] {
            ShutDown();
            ProgramStart::Ended();
        });
        auto* splash = dynamic_cast<frmSplash*>(FindForm(QStringLiteral("frmSplash")));
        QVERIFY2(splash, when);
        splash->Timer1_Timer();
        auto* nav = dynamic_cast<frmStartup*>(FindForm(QStringLiteral("frmStartup")));
        QVERIFY2(nav && nav->isVisible(), when);
        QVERIFY2(QTest::qWaitForWindowExposed(nav), when);
        // The manager has framed the window once its frame has a size.
        QTRY_VERIFY2(nav->frameGeometry().height() > nav->geometry().height(), when);
        QTest::qWait(200);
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
    KeyCounter projectorKeys;
    clsProjector::Instance().Window().installEventFilter(&projectorKeys);
    QVERIFY(QTest::qWaitForWindowActive(splash));
    QVERIFY(TypeKeys({QStringLiteral("space")}));
    QTRY_VERIFY(start.Navigation() && start.Navigation()->isVisible());
    QCOMPARE(projectorKeys.keys, 0);
}

// By keyboard alone: Tab to "Skip it", Space, then Enter opens the console.
void WindowManagerTest::enterAfterSkipItOpensTheConsole() {
    TestHome home;
    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(nav && nav->Form().fraIntro->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(nav));
    QCOMPARE(nav->focusWidget(), nav->Form().cmdReadIntro);
    QVERIFY(TypeKeys({QStringLiteral("Tab"), QStringLiteral("space")}));
    QTRY_VERIFY(nav->Form().fraIntro->isHidden());
    QCOMPARE(nav->focusWidget(), nav->Form().cmdRozadid);
    QVERIFY(TypeKeys({QStringLiteral("Return")}));
    QWidget* console = FindForm(QStringLiteral("frmDisplayManager"));
    QTRY_VERIFY(console && console->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(console));
    // Back from the console, the focus is where it was and Enter works again.
    console->close();
    QTRY_VERIFY(nav->isActiveWindow());
    QCOMPARE(nav->focusWidget(), nav->Form().cmdRozadid);
    QVERIFY(TypeKeys({QStringLiteral("Return")}));
    QTRY_VERIFY(console->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(console));
    console->close();
    QTRY_VERIFY(nav->isActiveWindow());
    QVERIFY(start.prompter.Questions().empty());
}

void WindowManagerTest::maximisedStartShowsTheCrossScaled() {
    TestHome home;
    Prepare([](clsOptions& o) {
        o.Misc.Intro = false;
        o.Misc.STWindowState = qint16(2);
    });
    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(nav);
    QVERIFY(QTest::qWaitForWindowExposed(nav));
    QTRY_VERIFY(nav->isMaximized() && nav->width() > 1000);
    // The cross's beam spans the window as it spans the design's 401 pixels.
    const double ratio = nav->width() / 401.0;
    QTRY_VERIFY2(qAbs(nav->Form().shpCrossHorizontal->width() - 364 * ratio) < 4,
                 qPrintable(QStringLiteral("beam %1 wide in a window %2 wide")
                                .arg(nav->Form().shpCrossHorizontal->width())
                                .arg(nav->width())));
}

void WindowManagerTest::mainWindowsKeepTheirPlaceBetweenOpenings_data() {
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
    QVERIFY(QTest::qWaitForWindowActive(nav));
    auto* open = nav->findChild<QPushButton*>(button);
    QVERIFY(open);
    QRect first;
    for (int opening = 1; opening <= 4; ++opening) {
        const QByteArray when = "opening " + QByteArray::number(opening);
        open->click();
        QWidget* form = FindForm(window);
        QVERIFY2(form && form->isVisible(), when);
        QVERIFY2(QTest::qWaitForWindowExposed(form), when);
        QTRY_VERIFY2(form->frameGeometry().height() > form->geometry().height(), when);
        QTest::qWait(200);
        if (opening == 1)
            first = form->geometry();
        QCOMPARE(form->geometry(), first);
        // Closed from its frame, as a user closes it.
        QVERIFY2(QTest::qWaitForWindowActive(form), when);
        QVERIFY2(TypeKeys({QStringLiteral("alt+F4")}), when);
        QTRY_VERIFY2(nav->isVisible(), when);
        QVERIFY2(QTest::qWaitForWindowActive(nav), when);
    }
}

void WindowManagerTest::fixedDialogsHaveNoMinimiseOrMaximise() {
    TestHome home;
    ProgramStart start;
    frmStartup* nav = start.Navigation();
    nav->show();
    QVERIFY(QTest::qWaitForWindowExposed(nav));
    frmAbout about(nav);
    frmNotice* notice = frmNotice::Load(nav);
    frmProgress* progress = frmProgress::Load(nav);
    const auto end = qScopeGuard([notice, progress] {
        notice->Unload();
        progress->Unload();
    });
    // Motif: functions minimise 0x8 and maximise 0x10, decorations minimise
    // 0x20 and maximise 0x40.
    for (QWidget* dialog : std::initializer_list<QWidget*>{&about, notice, progress}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTRY_VERIFY(WindowProperty(dialog, "_NET_WM_ALLOWED_ACTIONS").contains("_ACTION_MOVE"));
        const QString actions = WindowProperty(dialog, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(!actions.contains(QStringLiteral("MAXIMIZE")) &&
                     !actions.contains(QStringLiteral("_ACTION_RESIZE")),
                 qPrintable(dialog->objectName() + QStringLiteral(": ") + actions));
        const QList<uint> motif = MotifHints(dialog);
        QVERIFY2(motif.size() >= 3, qPrintable(dialog->objectName()));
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
    QVERIFY(QTest::qWaitForWindowActive(nav));
    nav->showMinimized();
    QTRY_VERIFY(nav->isMinimized());
    QTRY_VERIFY(!nav->isActiveWindow());
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama"), {});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 0);
    QTRY_VERIFY(!nav->isMinimized());
    QTRY_VERIFY(nav->isActiveWindow());
    QVERIFY(start.prompter.Questions().empty());
}

int main(int argc, char** argv) {
    XvfbServer x;
    WindowManager manager;
    if (!x.Start(QStringLiteral("1280x800x24")))
        serverError = QStringLiteral("Xvfb: ") + x.ErrorString();
    else if (!manager.Start(x.Display()))
        serverError = QStringLiteral("window manager: ") + manager.ErrorString();
    if (serverError.isEmpty()) {
        qputenv("DISPLAY", x.Display().toUtf8());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    WindowManagerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowmanager.moc"
