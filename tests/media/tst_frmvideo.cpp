// The video panel and its play window as the operator meets them: its
// captions, its buttons over a fake player, and a real clip made by the test
// played over the projector window of two monitors, or in the corner of the
// primary one.
#include "core/MacroPlayState.h"
#include "core/MediaConsoleLink.h"
#include "media/CompanionVideoPlayer.h"
#include "media/frmVideo.h"
#include "media/frmVideoPlayWindow.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/clsOptions.h"
#include "tests/media/TestClip.h"
#include "tests/media/TwoScreens.h"
#include "tests/media/VideoFakes.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmapCache>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

const QRect PrimaryScreen(0, 0, 1280, 800);
const QRect SecondScreen(1280, 0, 1920, 1080);

// The console as the panel sees it: a recorder that is always recording,
// and plays no macro.
class RecordingConsole : public MediaConsoleLink, public MacroPlayState {
public:
    bool IsMacroPlaying() const override { return false; }
    void MacroRecord(const QString& event, const QString& fileName) override {
        events << (fileName.isEmpty() ? event : event + QLatin1Char(' ') + fileName);
    }
    bool SlideshowMode() const override { return false; }
    void Form_KeyDown(int&, int) override {}
    bool ConsoleVisible() const override { return false; }
    void FocusConsole() override {}
    void MiniViewClean() override {}
    QStringList events;
};

struct Settings {
    Settings() {
        clsOptions::ReleaseInstance();
        clsOptions::WriteMissingSettingsFiles();
        clsOptions::Instance().LoadMisc();
        clsOptions::Instance().Misc.VideoPreviewMode = false;
        clsOptions::Instance().Misc.LoopVideoPlayback = false;
        clsOptions::Instance().Misc.VideoShowStillFrameWhenPaused = false;
    }
    ~Settings() {
        clsProjector::ReleaseInstance();
        clsOptions::ReleaseInstance();
    }
};

// The projector engine set up on a monitor of the two the platform has.
void ProjectorOn(int monitor) {
    clsProjector& engine = clsProjector::Instance();
    engine.InitializeDisplayBox(qint16(monitor));
}

QString MakeClip(const QString& folder, bool motionJpeg = false) {
    return MakeTestClip(folder, EventTimeoutMs, motionJpeg);
}

// A file for the fake player, which plays anything.
QString EmptyClip(const TestHome& home) {
    const QString clip = home.File(QStringLiteral("clip.avi"));
    QFile(clip).open(QIODevice::WriteOnly);
    return clip;
}

// The panel as the program names it, shown in the test's surroundings.
frmVideo* ShownPanel(VideoSurroundings& around) {
    auto* w = new frmVideo(around);
    w->setObjectName(QStringLiteral("frmVideo"));
    w->show();
    return w;
}

} // namespace

// Opens the clip and waits for the player's answer: the error, at once or
// once the clip has been looked at.
static std::optional<VideoControl::Error> OpenLoaded(frmVideo& w, const QString& path) {
    std::optional<VideoControl::Error> late;
    if (auto error = w.OpenMovie(path, [&late](const VideoControl::Error& e) { late = e; }))
        return error;
    if (!QTest::qWaitFor([&w, &late] { return !w.Steps().Loading() || late; }, EventTimeoutMs))
        return VideoControl::Error{0, QStringLiteral("no answer from the player")};
    return late;
}

class TestFrmVideo : public QObject {
    Q_OBJECT

private slots:
    // The real player's five seconds for opening a clip are more than a quiet
    // machine needs, and less than a loaded one may.
    void initTestCase() { CompanionVideoPlayer::SetLoadWaitMs(120000); }
    void init() { console.events.clear(); }
    void cleanup() { VideoPlayer::SetMaker(nullptr); }

    void CaptionsFit() {
        TestHome home;
        ScriptedPrompter prompter;
        Settings settings;
        FakeSurroundings around;
        VideoPlayer::SetMaker(
            [](QWidget*) { return std::make_unique<FakeVideoPlayer>(FakeClip{}); });
        frmVideo w(around);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Playing:"));
        QCOMPARE(w.Form().Label1->text(), QStringLiteral("No file loaded"));
        QCOMPARE(w.Form().Label2->text(), QStringLiteral("0:00:00 - 0:00:00"));
        QVERIFY(!w.Form().Command1->isEnabled());
        QVERIFY(!w.Form().Picture3->isEnabled());
        QVERIFY(w.PlayWindow() && !w.PlayWindow()->isVisible());
        VERIFY_CAPTIONS_FIT(&w);
        VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(&w);
    }

    // Enter plays (the default button), Escape closes (the cancel button):
    // a press of play records "PVideo", the close "CVideo" alone.
    void KeysPlayAndClose() {
        TestHome home;
        ScriptedPrompter prompter;
        Settings settings;
        FakeSurroundings around;
        around.events.clear();
        FakeVideoPlayer* player = nullptr;
        VideoPlayer::SetMaker([&player](QWidget*) {
            auto made = std::make_unique<FakeVideoPlayer>(FakeClip{});
            player = made.get();
            return made;
        });
        QPointer<frmVideo> w = ShownPanel(around);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(!w->OpenMovie(EmptyClip(home)));
        QCOMPARE(w->windowTitle(), QStringLiteral("Playing: clip.avi"));
        // Enter presses a focused button, else the default one.
        w->Form().chkLoop->setFocus();
        QTest::keyClick(w->Form().chkLoop, Qt::Key_Return);
        QCOMPARE(player->plays, 1);
        QCOMPARE(w->Form().Command1->text(), QStringLiteral(";"));
        QTest::keyClick(w->Form().chkLoop, Qt::Key_Escape);
        QCOMPARE(around.events, (QStringList{QStringLiteral("PVideo"), QStringLiteral("CVideo")}));
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), EventTimeoutMs);
    }

    // Close's access key and Escape close the panel as Close does, wherever
    // the focus is in it: "CVideo" alone is recorded. The panel is a tool
    // window of the console, whose Control menu has the same key.
    void CloseKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Escape, on play") << int(Qt::Key_Escape) << 0 << "Command1";
        QTest::newRow("Escape, on a box") << int(Qt::Key_Escape) << 0 << "chkPreview";
        QTest::newRow("Alt+C, on play") << int(Qt::Key_C) << int(Qt::AltModifier) << "Command1";
        QTest::newRow("Alt+C, on a box")
            << int(Qt::Key_C) << int(Qt::AltModifier) << "chkHideWhenPaused";
    }
    void CloseKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focus);
        TestHome home;
        ScriptedPrompter prompter;
        Settings settings;
        FakeSurroundings around;
        around.events.clear();
        VideoPlayer::SetMaker(
            [](QWidget*) { return std::make_unique<FakeVideoPlayer>(FakeClip{}); });
        QMainWindow owner;
        QMenu* control = owner.menuBar()->addMenu(QStringLiteral("&Control"));
        QSignalSpy menuOpened(control, &QMenu::aboutToShow);
        owner.show();
        QPointer<frmVideo> w = ShownPanel(around);
        w->setParent(&owner, w->windowFlags());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(!w->OpenMovie(EmptyClip(home)));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QWidget* target = w->findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), EventTimeoutMs);
        QCOMPARE(around.events, QStringList{QStringLiteral("CVideo")});
        QCOMPARE(menuOpened.size(), 0);
    }

    void RealClipOpens_data() {
        QTest::addColumn<bool>("motionJpeg");
        QTest::newRow("MPEG-4") << false;
        QTest::newRow("Motion-JPEG, its size only in its pictures") << true;
    }

    // A clip made by the test, through the real player.
    void RealClipOpens() {
        QFETCH(bool, motionJpeg);
        TestHome home;
        ScriptedPrompter prompter;
        Settings settings;
        const QString clip = MakeClip(home.Path(), motionJpeg);
        QVERIFY2(!clip.isEmpty(), "gst-launch-1.0 (gstreamer1.0-tools, gstreamer1.0-libav) "
                                  "could not make the test clip");
        frmVideo w(console, console);
        const auto error = OpenLoaded(w, clip);
        QVERIFY2(!error, error ? qPrintable(error->Description) : "");
        QCOMPARE(w.Form().Label2->text(), QStringLiteral("00:00:00 - 0:00:04"));
        QCOMPARE(w.Form().Label1->text(), QStringLiteral("Loaded - clip.avi"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Playing: clip.avi"));
        QVERIFY(w.Form().Command1->isEnabled());
        QVERIFY(w.Form().Command2->isEnabled());
        QCOMPARE(w.PlayWindow()->size(), QSize(320, 240));
        QVERIFY(!w.PlayWindow()->isVisible());
        // Not a clip at all.
        const QString text = home.File(QStringLiteral("notes.avi"));
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("These are no pictures.\n");
        f.close();
        QVERIFY(OpenLoaded(w, text));
    }

    void RealClipPlaysOverTheProjector_data() { RealClipOpens_data(); }

    // Play covers the projector window on the second monitor, and plays to
    // the end; without loop the panel then pauses.
    void RealClipPlaysOverTheProjector() {
        QFETCH(bool, motionJpeg);
        TestHome home;
        ScriptedPrompter prompter;
        Settings settings;
        const QString clip = MakeClip(home.Path(), motionJpeg);
        QVERIFY(!clip.isEmpty());
        ProjectorOn(2);
        QCOMPARE(clsProjector::Instance().Window().geometry(), SecondScreen);
        frmVideo w(console, console);
        w.show();
        QVERIFY(!OpenLoaded(w, clip));
        w.Command1_Click();
        frmVideoPlayWindow* play = w.PlayWindow();
        QVERIFY(play->isVisible());
        QCOMPARE(play->geometry(), SecondScreen);
        QVERIFY(w.Steps().fullscreen);
        // The clip's window lies over the play window's black.
        QWidget* display = play->Player().Display();
        QVERIFY(display);
        QCOMPARE(display->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(display->geometry(), QRect(QPoint(0, 0), SecondScreen.size()));
        QTRY_VERIFY_WITH_TIMEOUT(play->Player().CurrentPosition() > 0, EventTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(w.Form().Label1->text(), QStringLiteral("Paused - clip.avi"),
                                  EventTimeoutMs);
        QVERIFY(!w.Steps().playing);
        QVERIFY(!play->isVisible());
        // The time line ends at the clip's end, not back at its start.
        QTRY_COMPARE_WITH_TIMEOUT(w.Form().Label2->text(), QStringLiteral("0:00:04 - 0:00:04"),
                                  EventTimeoutMs);
    }

    // The play window's place is the one the program gave it, or the one the
    // operator dragged it to; the player goes there. A window manager's
    // report on its way to a placement is not the operator's move.
    void PlayWindowKeepsItsPlace() {
        TestHome home;
        ScriptedPrompter prompter;
        Settings settings;
        ProjectorOn(2);
        FakeVideoPlayer* player = nullptr;
        VideoPlayer::SetMaker([&player](QWidget*) {
            auto made = std::make_unique<FakeVideoPlayer>(FakeClip{4.0, {320, 240}, true, {}});
            player = made.get();
            return made;
        });
        frmVideo w(console, console);
        w.show();
        QVERIFY(!w.OpenMovie(EmptyClip(home)));
        w.Command1_Click();
        frmVideoPlayWindow* play = w.PlayWindow();
        QVERIFY(play->isVisible());
        QCOMPARE(player->windowPlaced, SecondScreen);
        // As openbox tells the frame's place before it moves the frame.
        play->move(0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(play->pos(), QPoint(0, 0), EventTimeoutMs);
        QCOMPARE(play->Geometry(), SecondScreen);
        QCOMPARE(player->windowPlaced, SecondScreen);
        const QPoint dragged = SecondScreen.topLeft() + QPoint(10, 10);
        play->StartMove();
        play->move(dragged);
        QTRY_COMPARE_WITH_TIMEOUT(play->Geometry().topLeft(), dragged, EventTimeoutMs);
        QCOMPARE(player->windowPlaced, play->Geometry());
        w.Command1_Click();
    }

    // With the projector on monitor 1 the window goes to the primary screen's
    // top left corner and keeps the clip's shape when it is resized.
    void RealClipInTheCorner() {
        TestHome home;
        ScriptedPrompter prompter;
        Settings settings;
        const QString clip = MakeClip(home.Path());
        QVERIFY(!clip.isEmpty());
        ProjectorOn(1);
        frmVideo w(console, console);
        w.show();
        QVERIFY(!OpenLoaded(w, clip));
        w.Command1_Click();
        frmVideoPlayWindow* play = w.PlayWindow();
        QVERIFY(play->isVisible());
        QVERIFY(!w.Steps().fullscreen);
        QCOMPARE(play->geometry().topLeft(), PrimaryScreen.topLeft());
        for (int width : {400, 333, 100, 1000}) {
            play->resize(width, 50);
            const QSize size = play->size();
            QCOMPARE(size.width(), std::max(width, 150));
            QVERIFY2(std::abs(size.height() * 4 - size.width() * 3) <= 2,
                     qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        }
        w.Command1_Click();
        QVERIFY(!w.Steps().playing);
    }

    // Closing the panel lets go of all it played with: its play window and
    // the display widget; the player beside the program stays for the next.
    void ClosingReleasesThePlayer() {
        TestHome home;
        ScriptedPrompter prompter;
        Settings settings;
        const QString clip = MakeClip(home.Path());
        QVERIFY(!clip.isEmpty());
        QPointer<frmVideo> w = new frmVideo(console, console);
        w->show();
        QVERIFY(!OpenLoaded(*w, clip));
        w->Command1_Click();
        QPointer<frmVideoPlayWindow> play = w->PlayWindow();
        QTRY_VERIFY_WITH_TIMEOUT(play->Player().CurrentPosition() > 0, EventTimeoutMs);
        QCOMPARE(QApplication::allWidgets().count(play->Player().Display()), 1);
        const qint64 companion = static_cast<CompanionVideoPlayer&>(play->Player()).CompanionId();
        QVERIFY(companion > 0);
        // The style's pictures of the panel's buttons, kept in the shared
        // cache under the panel's own palette, go once the panel has.
        const QPixmapCache::Key drawn = QPixmapCache::insert(QPixmap(8, 8));
        w->Command4_Click();
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), EventTimeoutMs);
        QVERIFY(play.isNull());
        QPixmap kept;
        QTRY_VERIFY_WITH_TIMEOUT(!QPixmapCache::find(drawn, &kept), EventTimeoutMs);
        // The player beside the program stays, idle, for the next panel.
        frmVideo next(console, console);
        QVERIFY(!OpenLoaded(next, clip));
        QCOMPARE(static_cast<CompanionVideoPlayer&>(next.PlayWindow()->Player()).CompanionId(),
                 companion);
    }

private:
    RecordingConsole console;
};

int main(int argc, char* argv[]) {
    TestFrmVideo test;
    return RunOnTwoScreens(test, argc, argv, SecondScreen);
}

#include "tst_frmvideo.moc"
