#include "app/Main.h"
#include "app/frmSplash.h"
#include "app/frmStartup.h"
#include "core/FormRegistry.h"
#include "settings/clsOptions.h"
#include "tests/app/ProgramStart.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/TestHome.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

// The navigation window on a real X server under a window manager (openbox),
// which frames it and places it as a desktop does, on a 1280 x 800 screen.
namespace {
QString serverError;
} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void navigationKeepsItsPlaceOverTenStarts();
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
        nav->cmdExit->click();
        QVERIFY2(ProgramStart::Ended(), when);
        QVERIFY2(prompter.Questions().empty(), when);
        const auto saved = ProgramStart::Saved();
        QCOMPARE(QRect(saved->Misc.STLeft, saved->Misc.STTop, saved->Misc.STWidth, saved->Misc.STHEight),
                 QRect(place.topLeft() * 15, place.size() * 15));
    }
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
