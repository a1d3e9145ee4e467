// The verse window on a real X server with two monitors under a window
// manager: a spontaneous text on the projector monitor's own pixels after
// what the service put up before it, and the window laid out anew when it
// switches from a passage to spontaneous text, Escape by the keyboard.
#include "core/ConsoleRelays.h"
#include "core/PresentationLink.h"
#include "core/QueueVerseItems.h"
#include "live/LiveOutput.h"
#include "projector/MonitorSource.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/ProjectorLook.h"
#include "settings/clsOptions.h"
#include "tests/support/KeyboardFocus.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "tests/support/TwoMonitorMain.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"
#include "tests/verses/TestEngine.h"
#include "verses/clsBVerse.h"
#include "verses/frmBVerse.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>

namespace {
XvfbServer* server = nullptr;
QString serverError;

ConsoleRelays& NoConsole() {
    static ConsoleRelays relays;
    return relays;
}

// The projector monitor as the audience sees it.
QImage ProjectorMonitor() {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, 1280, 0, 1920, 1080)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The program's settings and its verse window over an engine on the
// desktop's monitors, the projector window on monitor 2; the setup's look
// shows a red picture, the verse look none (a green ground).
struct Service {
    TestHome home;
    ScriptedPrompter prompter;
    RecordingConsole console;
    FakeConsole engineConsole;
    QueueVerseItems::StandIn noQueue;
    PresentationLink::StandIn noSlides;
    std::unique_ptr<clsProjector> engine;
    QPointer<frmBVerse> window;

    Service() {
        clsOptions::ReleaseInstance();
        clsBVerse::ReleaseInstance();
        clsOptions::WriteMissingSettingsFiles();
        clsOptions& o = clsOptions::Instance();
        o.LoadMisc();
        o.ApplyBuiltInDefaults();
        o.Misc.TransitionsEnabled = false;
        o.Misc.CloseBverseWindow = false;
        const QString picture = home.File(QStringLiteral("Setup.png"));
        QImage red(64, 48, QImage::Format_RGB32);
        red.fill(Qt::red);
        red.save(picture);
        o.Look.ProjectorBackgroundImageFileName = picture;
        o.Look.UseBackgroundImage = true;
        o.Look.DefaultForeColor = 0xFFFFFF;
        VerseOptions& verse = clsBVerse::Instance().Options;
        verse.UseBackgroundImage = false;
        verse.BackgroundColor = 0x00FF00;
        engine = ProjectorSettingsLink::Engine(o);
        engine->SetConsole(&engineConsole);
        engine->SetVerseLookSource(&clsBVerse::Instance());
        engine->InitializeDisplayBox(2);
        LiveOutput::Of(*engine).LoadBackgroundPicture(picture);
        window = new frmBVerse(NoConsole(), console, noQueue, noSlides);
        window->Projection().UseEngine(engine.get());
    }
    ~Service() {
        delete window.data();
        engine.reset();
        clsBVerse::ReleaseInstance();
        clsOptions::ReleaseInstance();
    }
    LiveOutput& Live() { return LiveOutput::Of(*engine); }
    // As the operator does, on the open window (a hidden one goes after
    // its projection).
    void Project(int mode, const QString& text) {
        window->Init(mode);
        window->show();
        window->SetVerseText(text);
        window->cmdProject_Click();
    }
};

const QString Welcome = QStringLiteral("Welcome to our visitors");
const QString John = QStringLiteral("John 3:16\r\nFor God so loved the world, that he gave");

} // namespace

class tst_VerseWindowX11 : public QObject {
    Q_OBJECT
private slots:
    void init() {
        if (!server)
            QFAIL(qPrintable(serverError));
    }
    void spontaneousTextShowsAlone_data();
    void spontaneousTextShowsAlone();
    void spontaneousModeLaidOutAnew();
};

void tst_VerseWindowX11::spontaneousTextShowsAlone_data() {
    QTest::addColumn<QString>("before");
    for (const char* before : {"passage", "slide", "logo"})
        QTest::newRow(before) << QString::fromLatin1(before);
}

// After a passage, a slide and the logo, the audience sees the spontaneous
// text alone on the setup's picture: the very pixels of the text put up
// first thing.
void tst_VerseWindowX11::spontaneousTextShowsAlone() {
    QFETCH(QString, before);
    Service s;
    QCOMPARE(MonitorSource::Desktop().MonitorCount(), 2);
    QVERIFY(QTest::qWaitForWindowExposed(&s.engine->Window(), EventTimeoutMs));
    s.Project(4, Welcome);
    QImage fresh;
    QTRY_VERIFY_WITH_TIMEOUT((fresh = ProjectorMonitor()).pixelColor(2, 2) == QColor(Qt::red),
                             EventTimeoutMs);

    s.Project(1, John);
    QTRY_COMPARE_WITH_TIMEOUT(ProjectorMonitor().pixelColor(2, 2), QColor(Qt::green),
                              EventTimeoutMs);
    if (before == QLatin1String("slide")) {
        QImage slide(1920, 1080, QImage::Format_RGB32);
        slide.fill(Qt::yellow);
        s.Live().ShowSlide(slide);
    } else if (before == QLatin1String("logo")) {
        s.Live().PutPicture(
            [](QImage& picture) {
                picture.fill(Qt::yellow);
                return true;
            },
            Qt::black);
        s.Live().PictureShown(clsProjector::Picture::Cross);
    }
    if (before != QLatin1String("passage"))
        QTRY_COMPARE_WITH_TIMEOUT(ProjectorMonitor().pixelColor(2, 2), QColor(Qt::yellow),
                                  EventTimeoutMs);

    s.Project(4, Welcome);
    QTRY_VERIFY_WITH_TIMEOUT(ProjectorMonitor() == fresh, EventTimeoutMs);
}

// Switched from a passage to spontaneous text, the open window ends under
// its button rows: no passage selection, no second Close, and Escape (its
// Close) shuts it; back to a passage it is as tall as before.
void tst_VerseWindowX11::spontaneousModeLaidOutAnew() {
    Service s;
    frmBVerse* w = s.window;
    const Ui::frmBVerse& f = w->Form();
    w->Init(1);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w, EventTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(f.cmdClose->isVisible(), EventTimeoutMs);
    const int passageHeight = w->height();
    QVERIFY(w->rect().contains(f.cmdClose->geometry()));

    w->Init(4);
    // The window manager has the last word on the frame: wait for it.
    const int spontaneousHeight = f.cmdCancel->geometry().bottom() + 8 + w->menuBar()->height();
    QTRY_COMPARE_WITH_TIMEOUT(w->height(), spontaneousHeight, EventTimeoutMs);
    QVERIFY(w->height() < passageHeight);
    QVERIFY(!f.cmdClose->isVisible());
    QVERIFY(!f.cboVersion->isVisible());
    QVERIFY(!f.txtSearch->isVisible());
    QVERIFY(f.cmdCancel->isVisible());

    w->Init(1);
    QTRY_COMPARE_WITH_TIMEOUT(w->height(), passageHeight, EventTimeoutMs);
    QVERIFY(f.cmdClose->isVisible());
    QVERIFY(f.cboVersion->isVisible());
    QVERIFY(!f.cmdCancel->isVisible());

    w->Init(4);
    QTRY_COMPARE_WITH_TIMEOUT(w->height(), spontaneousHeight, EventTimeoutMs);
    QTest::keyClicks(f.txtVerse, Welcome);
    QVERIFY(TakeKeyboard(*server, w));
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {QStringLiteral("key"), QStringLiteral("Escape")}),
             0);
    QTRY_VERIFY_WITH_TIMEOUT(!s.window, EventTimeoutMs);
    // Spontaneous text never asks before it closes.
    QVERIFY(s.prompter.Questions().empty());
}

int main(int argc, char** argv) {
    return RunOnTwoMonitorDesktop<tst_VerseWindowX11>(argc, argv, server, &serverError);
}

#include "tst_versewindowx11.moc"
