// The video panel's and the play window's steps over a fake player: opening
// a clip, playing over the projector or in the corner, pausing, the setting
// boxes, seeking, volume, drops, the end of a clip and closing.
#include "media/VideoControl.h"
#include "settings/clsOptions.h"
#include "tests/media/VideoFakes.h"
#include "tests/support/TestHome.h"

#include <QFile>
#include <QTest>

namespace {

// A panel with its steps over fakes, loaded, in a program folder of its own
// with a clip file on disk.
struct Panel {
    explicit Panel(FakeClip clip = {}) : view(std::move(clip)), control(view, around) {
        clsOptions::ReleaseInstance();
        clsOptions::WriteMissingSettingsFiles();
        clsOptions::Instance().LoadMisc();
        view.control = &control;
        clipPath = home.File(QStringLiteral("clip.avi"));
        QFile f(clipPath);
        f.open(QIODevice::WriteOnly);
        f.write("not read by the fake player");
    }
    ~Panel() { clsOptions::ReleaseInstance(); }
    MiscSettings& Misc() { return clsOptions::Instance().Misc; }
    FakePlayWindow& Play() { return *view.play; }
    FakeVideoPlayer& Player() { return view.play->player; }
    void Open() {
        control.Form_Load();
        QVERIFY(!control.OpenMovie(clipPath));
    }

    TestHome home;
    FakeSurroundings around;
    FakeControlView view;
    VideoControl control;
    QString clipPath;
};

} // namespace

class TestVideoControl : public QObject {
    Q_OBJECT

private slots:
    // A player reports whatever picture size the file claims: the play
    // window keeps the clip's shape but is never larger than the projector.
    void PlayWindowBoundedByTheProjector_data() {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("window");
        QTest::newRow("a small clip at its size") << QSize(320, 240) << QSize(320, 240);
        QTest::newRow("100,000 pixels wide") << QSize(100000, 50000) << QSize(1920, 960);
        QTest::newRow("100,000 pixels high") << QSize(1000, 100000) << QSize(11, 1080);
        QTest::newRow("100,000 pixels a side") << QSize(100000, 100000) << QSize(1080, 1080);
    }
    void PlayWindowBoundedByTheProjector() {
        QFETCH(QSize, source);
        QFETCH(QSize, window);
        Panel p(FakeClip{4.0, source, true, {}});
        p.Open();
        QCOMPARE(p.Play().geometry.size(), window);
        QVERIFY(p.Play().playerRect.width() <= 1920 && p.Play().playerRect.height() <= 1080);
    }

    void LoadFollowsTheSettings() {
        Panel p;
        p.Misc().LoopVideoPlayback = true;
        p.Misc().VideoShowStillFrameWhenPaused = true;
        p.Misc().VideoPreviewMode = false;
        p.control.Form_Load();
        QCOMPARE(p.view.caption, QStringLiteral("Playing:"));
        QVERIFY(p.view.loop);
        QVERIFY(!p.view.hide);
        QVERIFY(!p.view.preview);
        QVERIFY(!p.Play().visible);
        QVERIFY(p.control.AllowMacro);
        QVERIFY(!p.view.playEnabled);
    }

    void OpeningAClip_data() {
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<QString>("afterTick");
        QTest::newRow("an hour") << 3725.0 << "00:00:00 - 1:02:05"
                                 << "0:00:00 - 1:02:05";
        QTest::newRow("four seconds") << 4.0 << "00:00:00 - 0:00:04"
                                      << "0:00:00 - 0:00:04";
        QTest::newRow("a half to even") << 2.5 << "00:00:00 - 0:00:02"
                                        << "0:00:00 - 0:00:02";
    }
    void OpeningAClip() {
        QFETCH(double, duration);
        QFETCH(QString, label2);
        QFETCH(QString, afterTick);
        Panel p(FakeClip{duration, {320, 240}, true, {}});
        p.Open();
        QCOMPARE(p.view.caption, QStringLiteral("Playing: clip.avi"));
        QCOMPARE(p.view.label1, QStringLiteral("Loaded - clip.avi"));
        QCOMPARE(p.view.label2, label2);
        QVERIFY(p.view.playEnabled && p.view.barEnabled && p.view.backForwardEnabled);
        QVERIFY(p.Play().timerOn);
        QVERIFY(!p.Play().visible);
        QVERIFY(!p.control.playing);
        QCOMPARE(p.Player().plays, 0);
        QCOMPARE(p.Play().geometry.size(), QSize(320, 240));
        QCOMPARE(p.control.VideoAspectRatio, 320.0 / 240.0);
        p.control.Timer1_Timer();
        QCOMPARE(p.view.label2, afterTick);
    }

    void OpeningFailures() {
        Panel p;
        p.control.Form_Load();
        const QString missing = p.home.File(QStringLiteral("gone.avi"));
        auto error = p.control.OpenMovie(missing);
        QVERIFY(error);
        QCOMPARE(error->Number, 53);
        QCOMPARE(error->Description,
                 QStringLiteral("File: ") + missing + QStringLiteral(" not found"));
        QCOMPARE(p.view.label1, QStringLiteral("No file loaded"));
        QCOMPARE(p.view.caption, QStringLiteral("Playing:"));
        // A folder is no clip either, and is said to be what it is.
        error = p.control.OpenMovie(p.home.Path());
        QVERIFY(error);
        QVERIFY(error->Number != 53);
        QCOMPARE(error->Description, QStringLiteral("It is a folder, not a clip."));
        // A name with bytes that are not UTF-8, as Qt hands it over, is
        // refused with words, not as missing.
        const QString named = QFile::decodeName(QFile::encodeName(p.home.Path()) + "/clip\xE9.avi");
        QVERIFY(named.contains(QChar::ReplacementCharacter));
        error = p.control.OpenMovie(named);
        QVERIFY(error);
        QVERIFY2(error->Description.contains(
                     QStringLiteral("not valid in the file system's encoding (UTF-8)")),
                 qPrintable(error->Description));
    }

    // What the opening makes of the clip the player loaded: one with a
    // picture is fitted; one without (a sound file) plays without a picture,
    // the play window as it was; one without a picture where there is no
    // sound output ends the opening in the words a sound item gets.
    void ClipLoadedDecides_data() {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<bool>("soundOutput");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QSize>("window");
        const QString noSound =
            QStringLiteral("No audio output device is available to play the file.");
        QTest::newRow("a picture") << QSize(320, 240) << true << QString() << QSize(320, 240);
        QTest::newRow("a picture, no sound output")
            << QSize(320, 240) << false << QString() << QSize(320, 240);
        QTest::newRow("sound alone") << QSize(0, 0) << true << QString() << QSize(400, 141);
        QTest::newRow("a picture without a height")
            << QSize(320, 0) << true << QString() << QSize(400, 141);
        QTest::newRow("sound alone, no sound output")
            << QSize(0, 0) << false << noSound << QSize(400, 141);
    }
    void ClipLoadedDecides() {
        QFETCH(QSize, source);
        QFETCH(bool, soundOutput);
        QFETCH(QString, refusal);
        QFETCH(QSize, window);
        Panel p(FakeClip{4.0, source, true, {}, soundOutput});
        p.control.Form_Load();
        p.Play().geometry = QRect(100, 100, 400, 141);
        const auto error = p.control.OpenMovie(p.clipPath);
        QCOMPARE(error ? error->Description : QString(), refusal);
        QCOMPARE(p.view.label1, QStringLiteral("Loaded - clip.avi"));
        QCOMPARE(p.view.playEnabled, refusal.isEmpty());
        QCOMPARE(p.Play().geometry.size(), window);
        QCOMPARE(p.control.VideoAspectRatio, source.isEmpty() ? 0.0 : 4.0 / 3.0);
        if (!refusal.isEmpty())
            return;
        // Played: the player plays, the window keeps its size.
        p.control.Command1_Click();
        QCOMPARE(p.Player().plays, 1);
        QVERIFY(p.control.playing);
        QVERIFY(p.Play().visible);
        QCOMPARE(p.view.label1, QStringLiteral("Playing - clip.avi"));
    }

    void APlayerRefusalIsAnError() {
        Panel p(FakeClip{0, {}, false, QStringLiteral("no decoder")});
        p.control.Form_Load();
        auto error = p.control.OpenMovie(p.clipPath);
        QVERIFY(error);
        QCOMPARE(error->Description, QStringLiteral("no decoder"));
        QVERIFY(!p.view.playEnabled);
    }

    void NoBackAndForwardWithoutSeeking() {
        Panel p(FakeClip{4.0, {320, 240}, false, {}});
        p.Open();
        QVERIFY(!p.view.backForwardEnabled);
    }

    // Where the play window goes when play is pressed.
    void PlayPlacesTheWindow_data() {
        QTest::addColumn<bool>("ready");
        QTest::addColumn<int>("monitor");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<bool>("covers");
        QTest::newRow("projector on 2") << true << 2 << false << true;
        QTest::newRow("projector on 1") << true << 1 << false << false;
        QTest::newRow("preview ticked") << true << 2 << true << false;
        QTest::newRow("engine not set up") << false << 2 << false << false;
    }
    void PlayPlacesTheWindow() {
        QFETCH(bool, ready);
        QFETCH(int, monitor);
        QFETCH(bool, preview);
        QFETCH(bool, covers);
        Panel p;
        p.around.ready = ready;
        p.around.monitor = monitor;
        p.Misc().VideoPreviewMode = preview;
        p.Open();
        p.control.Command1_Click();
        QVERIFY(p.control.playing);
        QCOMPARE(p.Player().plays, 1);
        QVERIFY(p.Play().visible);
        QVERIFY(p.Play().topMostShows > 0);
        QCOMPARE(p.view.label1, QStringLiteral("Playing - clip.avi"));
        QCOMPARE(p.view.command1, QStringLiteral(";"));
        QCOMPARE(p.around.events, QStringList{QStringLiteral("PVideo")});
        QCOMPARE(p.control.fullscreen, covers);
        QVERIFY(!p.Play().holding);
        if (covers) {
            // Straight to the projector: the window manager is asked once.
            QCOMPARE(p.Play().placementsHeld, 1);
            QCOMPARE(p.Play().geometry, p.around.projector);
            QCOMPARE(p.Play().playerRect, QRect(QPoint(0, 0), p.around.projector.size()));
            QCOMPARE(p.control.savedRect.topLeft(), QPoint(100, 100));
        } else {
            QCOMPARE(p.Play().geometry.topLeft(), QPoint(0, 0));
            QCOMPARE(p.Play().geometry.height() * 4, p.Play().geometry.width() * 3);
        }
    }

    // The corner window (preview mode) is top-most: the panel moves off it
    // where it would lose its Play button and boxes under it, to where the
    // window covers the least of it on the primary screen; over the
    // projector the panel stays where it is.
    void PlayWindowLeavesThePanelFree_data() {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QRect>("primary");
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QPoint>("placed");
        const QRect under(300, 200, 281, 165);
        QTest::newRow("beside the window")
            << true << QRect(0, 0, 1280, 800) << under << QPoint(408, 200);
        QTest::newRow("already free")
            << true << QRect(0, 0, 1280, 800) << QRect(900, 600, 281, 165) << QPoint(900, 600);
        QTest::newRow("no room beside: below")
            << true << QRect(0, 0, 600, 700) << under << QPoint(300, 308);
        QTest::newRow("small screen: the least covered corner")
            << true << QRect(0, 0, 500, 400) << QRect(100, 100, 281, 165) << QPoint(219, 235);
        QTest::newRow("over the projector")
            << false << QRect(0, 0, 1280, 800) << under << QPoint(300, 200);
    }
    void PlayWindowLeavesThePanelFree() {
        QFETCH(bool, preview);
        QFETCH(QRect, primary);
        QFETCH(QRect, panel);
        QFETCH(QPoint, placed);
        Panel p;
        p.around.primary = primary;
        p.view.panel = panel;
        p.Misc().VideoPreviewMode = preview;
        p.Misc().VideoShowStillFrameWhenPaused = true;
        p.Open();
        p.control.Command1_Click();
        if (preview)
            QCOMPARE(p.Play().geometry, QRect(0, 0, 400, 300));
        QCOMPARE(p.view.panel, QRect(placed, panel.size()));
        // Paused with its still frame the window stays in the corner: the
        // panel stays free.
        p.view.panel = panel;
        p.control.Command1_Click();
        QCOMPARE(p.view.panel, QRect(placed, panel.size()));
    }

    void PauseHidesOrKeepsTheStillFrame_data() {
        QTest::addColumn<bool>("stillFrame");
        QTest::newRow("hide when paused") << false;
        QTest::newRow("keep the still frame") << true;
    }
    void PauseHidesOrKeepsTheStillFrame() {
        QFETCH(bool, stillFrame);
        Panel p;
        p.Misc().VideoShowStillFrameWhenPaused = stillFrame;
        p.Open();
        p.control.Command1_Click();
        p.control.Command1_Click();
        QVERIFY(!p.control.playing);
        QCOMPARE(p.Player().pauses, 1);
        QCOMPARE(p.view.label1, QStringLiteral("Paused - clip.avi"));
        QCOMPARE(p.view.command1, QStringLiteral("4"));
        QCOMPARE(p.Play().visible, stillFrame);
        QCOMPARE(p.Play().geometry, p.around.projector);
        QCOMPARE(p.around.events,
                 (QStringList{QStringLiteral("PVideo"), QStringLiteral("PVideo")}));
    }

    // Over the projector the play window is the projector's cover: anything
    // else that goes up takes it off at once, the clip paused and its
    // picture concealed by the program; Play puts it back. The corner
    // window on the operator's monitor covers nothing.
    void TheClipOverTheProjectorIsItsCover_data() {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<bool>("oneMonitor");
        QTest::addColumn<bool>("pausedStill");
        QTest::addColumn<bool>("covers");
        QTest::newRow("playing over the projector") << false << false << false << true;
        QTest::newRow("paused, its still frame kept") << false << false << true << true;
        QTest::newRow("one monitor for both") << false << true << false << true;
        QTest::newRow("preview on the operator's monitor") << true << false << false << false;
    }
    void TheClipOverTheProjectorIsItsCover() {
        QFETCH(bool, preview);
        QFETCH(bool, oneMonitor);
        QFETCH(bool, pausedStill);
        QFETCH(bool, covers);
        Panel p;
        p.Misc().VideoPreviewMode = preview;
        p.Misc().VideoShowStillFrameWhenPaused = pausedStill;
        if (oneMonitor) {
            p.around.monitor = 1;
            p.around.projector = p.around.primary;
        }
        p.Open();
        QVERIFY(!p.around.cover);
        p.control.Command1_Click();
        if (pausedStill)
            p.control.Command1_Click();
        QCOMPARE(p.around.cover, covers ? static_cast<LiveCover*>(&p.control) : nullptr);
        if (!covers)
            return;
        p.control.TakeOff();
        QVERIFY(!p.control.playing);
        QCOMPARE(p.Player().pauses, 1);
        QCOMPARE(p.Player().conceals, 1);
        QVERIFY(!p.Play().visible);
        QCOMPARE(p.view.label1, QStringLiteral("Paused - clip.avi"));
        QCOMPARE(p.view.command1, QStringLiteral("4"));
        // The owner let go of it: nothing is told back.
        const int news = p.around.coverNews;
        p.control.Command1_Click();
        QVERIFY(p.control.playing);
        QVERIFY(p.Play().visible);
        QCOMPARE(p.around.cover, static_cast<LiveCover*>(&p.control));
        QCOMPARE(p.around.coverNews, news + 1);
        // Closed, the panel covers nothing, and the player's picture went
        // with its window.
        p.control.Command4_Click();
        QVERIFY(!p.around.cover);
        QCOMPARE(p.view.lastPlayer->conceals, 2);
    }

    // Ticking preview while the clip plays moves the window to the corner
    // without a new play command or a macro event; clearing it moves it back.
    void PreviewToggledWhilePlaying() {
        Panel p;
        p.Open();
        p.control.Command1_Click();
        p.around.events.clear();
        p.control.chkPreview_Click(true);
        QVERIFY(p.Misc().VideoPreviewMode);
        QVERIFY(p.control.playing);
        QCOMPARE(p.Player().plays, 1);
        QCOMPARE(p.Player().pauses, 0);
        QVERIFY(p.around.events.isEmpty());
        QVERIFY(!p.control.fullscreen);
        QCOMPARE(p.Play().geometry.topLeft(), QPoint(0, 0));
        QVERIFY(p.Play().visible);
        p.control.chkPreview_Click(false);
        QVERIFY(p.control.playing);
        QCOMPARE(p.Player().plays, 1);
        QCOMPARE(p.Play().geometry, p.around.projector);
        QVERIFY(p.around.events.isEmpty());
        // Saved at once.
        clsOptions::ReleaseInstance();
        clsOptions::Instance().LoadMisc();
        QVERIFY(!clsOptions::Instance().Misc.VideoPreviewMode);
    }

    // Ticked while a clip is paused on the projector, preview takes the
    // still frame to the corner at the corner's size, not the projector's
    // size laid over the operator's whole monitor.
    void PreviewTickedWhilePausedTakesTheCornerSize() {
        Panel p;
        p.Misc().VideoShowStillFrameWhenPaused = true;
        p.Open();
        p.control.Command1_Click();
        p.control.Command1_Click();
        QCOMPARE(p.Play().geometry, p.around.projector);
        p.control.chkPreview_Click(true);
        QVERIFY(!p.control.playing);
        QVERIFY(!p.control.fullscreen);
        QCOMPARE(p.Play().geometry.topLeft(), QPoint(0, 0));
        QVERIFY(p.Play().geometry.width() < p.around.projector.width());
        QVERIFY(p.Play().visible);
        // Played again, it stays in the corner.
        p.control.Command1_Click();
        QVERIFY(p.control.playing);
        QCOMPARE(p.Play().geometry.topLeft(), QPoint(0, 0));
        QVERIFY(p.Play().geometry.width() < p.around.projector.width());
    }

    void HideWhenPausedActsAtOnce() {
        Panel p;
        p.Misc().VideoShowStillFrameWhenPaused = true;
        p.Open();
        p.control.Command1_Click();
        p.control.Command1_Click();
        QVERIFY(p.Play().visible);
        p.around.events.clear();
        p.control.chkHideWhenPaused_Click(true);
        QVERIFY(!p.Misc().VideoShowStillFrameWhenPaused);
        QVERIFY(!p.Play().visible);
        QVERIFY(!p.control.playing);
        p.control.chkHideWhenPaused_Click(false);
        QVERIFY(p.Play().visible);
        QCOMPARE(p.Player().plays, 1);
        QVERIFY(p.around.events.isEmpty());
        QCOMPARE(p.view.label1, QStringLiteral("Paused - clip.avi"));
    }

    // Closing while playing pauses first; the recording holds "CVideo" alone.
    void CloseWhilePlaying() {
        Panel p;
        p.Open();
        p.control.Command1_Click();
        p.around.events.clear();
        p.control.Command4_Click();
        QCOMPARE(p.around.events, QStringList{QStringLiteral("CVideo")});
        QCOMPARE(p.view.unloads, 1);
        QVERIFY(!p.view.play);
        QCOMPARE(p.view.lastPlayer->pauses, 1);
        QVERIFY(!p.control.playing);
        QCOMPARE(p.around.focused,
                 QList<VideoSurroundings::Window>{VideoSurroundings::Window::Console});
    }

    void FocusAfterClosing_data() {
        QTest::addColumn<bool>("slideshow");
        QTest::addColumn<bool>("mouseOnly");
        QTest::addColumn<bool>("console");
        QTest::addColumn<bool>("macro");
        QTest::addColumn<int>("focus"); // -1: none
        using W = VideoSurroundings::Window;
        QTest::newRow("console") << false << false << true << false << int(W::Console);
        QTest::newRow("console hidden") << false << false << false << false << -1;
        QTest::newRow("macro plays") << false << false << true << true << -1;
        QTest::newRow("slideshow, control window")
            << true << true << true << false << int(W::SlideshowControl);
        QTest::newRow("slideshow, no control window")
            << true << false << true << false << int(W::Projector);
    }
    void FocusAfterClosing() {
        QFETCH(bool, slideshow);
        QFETCH(bool, mouseOnly);
        QFETCH(bool, console);
        QFETCH(bool, macro);
        QFETCH(int, focus);
        Panel p;
        p.around.slideshow = slideshow;
        p.around.mouseOnlyVisible = mouseOnly;
        p.around.consoleVisible = console;
        p.around.macroPlaying = macro;
        p.Open();
        p.control.Command4_Click();
        QList<VideoSurroundings::Window> expected;
        if (focus >= 0)
            expected << VideoSurroundings::Window(focus);
        QCOMPARE(p.around.focused, expected);
    }

    // The end of a clip: with loop on it plays again from the start and the
    // bar starts again from the left; without, the panel pauses. Neither is
    // a macro event.
    void EndOfClip_data() {
        QTest::addColumn<bool>("loop");
        QTest::newRow("loop") << true;
        QTest::newRow("no loop") << false;
    }
    void EndOfClip() {
        QFETCH(bool, loop);
        Panel p;
        p.Misc().LoopVideoPlayback = loop;
        p.Misc().VideoShowStillFrameWhenPaused = false;
        p.Open();
        p.control.Command1_Click();
        p.Player().position = 3.0;
        p.control.Timer1_Timer();
        QVERIFY(p.control.BarColumns() > 150);
        p.around.events.clear();
        p.Player().End();
        p.control.MediaPlayer1_PlayStateChange();
        QVERIFY(p.around.events.isEmpty());
        QVERIFY(p.control.AllowMacro);
        QCOMPARE(p.control.playing, loop);
        if (loop) {
            QCOMPARE(p.Player().plays, 2);
            QCOMPARE(p.Player().position, 0.0);
            QCOMPARE(p.control.BarColumns(), 0);
            QCOMPARE(p.view.label1, QStringLiteral("Playing - clip.avi"));
            QVERIFY(p.Play().visible);
        } else {
            QCOMPARE(p.Player().plays, 1);
            QCOMPARE(p.view.label1, QStringLiteral("Paused - clip.avi"));
            QCOMPARE(p.view.command1, QStringLiteral("4"));
            QVERIFY(!p.Play().visible);
        }
    }

    // A stop that is no end of a playing clip (paused, or never played)
    // changes nothing.
    void StopWhileNotPlayingIsNoEnd() {
        Panel p;
        p.Open();
        p.Player().End();
        p.control.MediaPlayer1_PlayStateChange();
        QCOMPARE(p.view.label1, QStringLiteral("Loaded - clip.avi"));
        QCOMPARE(p.Player().plays + p.Player().pauses, 0);
    }

    void SeekingInWholePercent() {
        Panel p(FakeClip{200.0, {320, 240}, true, {}});
        p.Open();
        // 136 of 269 pixels is 50.56 %: whole percent 51 of 200 seconds.
        p.control.Picture3_MouseDown(136);
        QCOMPARE(p.control.currentpos, 51);
        QCOMPARE(p.Player().position, 102.0);
        QCOMPARE(p.view.barShown, 136);
        QVERIFY(p.control.down);
        p.control.Picture3_MouseMove(-30);
        QCOMPARE(p.control.currentpos, 0);
        QCOMPARE(p.Player().position, 0.0);
        QCOMPARE(p.view.barShown, 0);
        p.control.Picture3_MouseMove(5000);
        QCOMPARE(p.control.currentpos, 100);
        QCOMPARE(p.view.barShown, 269);
        p.control.Picture3_MouseUp();
        p.control.Picture3_MouseMove(10);
        QCOMPARE(p.control.currentpos, 100);
    }

    void Volume() {
        Panel p;
        p.Open();
        p.control.voldisp_MouseDown(21);
        QCOMPARE(p.Player().volume, -4080);
        QCOMPARE(p.view.volumeY, 21);
        p.control.voldisp_MouseMove(-5);
        QCOMPARE(p.Player().volume, 0);
        p.control.voldisp_MouseMove(60);
        QCOMPARE(p.Player().volume, -8500);
        QCOMPARE(p.view.volumeY, 43);
        p.control.voldisp_MouseUp();
        p.control.voldisp_MouseMove(0);
        QCOMPARE(p.Player().volume, -8500);
    }

    // A drop ends what plays whatever was dropped; only a file with a video
    // ending, the first of the list, is then opened.
    void Drops_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("holdsFiles");
        QTest::addColumn<bool>("halts");
        QTest::addColumn<QString>("opened");
        QTest::newRow("CLIP.AVI") << QStringList{"/v/CLIP.AVI"} << true << true << "";
        QTest::newRow("clip.avi") << QStringList{"/v/new.avi"} << true << true << "/v/new.avi";
        QTest::newRow("clip.mpeg") << QStringList{"/v/c.mpeg"} << true << true << "/v/c.mpeg";
        QTest::newRow("clip.mp3") << QStringList{"/v/c.mp3"} << true << true << "";
        QTest::newRow("first of several")
            << QStringList{"/v/a.txt", "/v/b.avi"} << true << true << "";
        QTest::newRow("text") << QStringList{} << false << false << "";
    }
    void Drops() {
        QFETCH(QStringList, files);
        QFETCH(bool, holdsFiles);
        QFETCH(bool, halts);
        QFETCH(QString, opened);
        Panel p;
        p.Open();
        p.control.Command1_Click();
        const int loadsBefore = p.view.playLoads;
        p.control.Form_OLEDragDrop(files, holdsFiles);
        QCOMPARE(p.control.playing, !halts);
        if (!halts) {
            QCOMPARE(p.Player().fileName, p.clipPath);
            QVERIFY(p.Play().visible);
            return;
        }
        QCOMPARE(p.view.lastPlayer->stops, 1);
        QCOMPARE(p.view.command1, QStringLiteral("4"));
        QCOMPARE(p.view.playUnloads, 1);
        if (opened.isEmpty()) {
            QVERIFY(!p.view.play);
            return;
        }
        QCOMPARE(p.view.playLoads, loadsBefore + 1);
        QCOMPARE(p.Player().fileName, opened);
        QVERIFY(!p.Play().visible);
        QCOMPARE(p.view.label1, QStringLiteral("Loaded - ") + QFileInfo(opened).fileName());
        QCOMPARE(p.view.caption, QStringLiteral("Playing: clip.avi")); // unchanged
    }

    // The corner window keeps the clip's shape and a least width.
    void CornerWindowResizing_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("size");
        QTest::newRow("wider") << 640 << QSize(640, 480);
        QTest::newRow("narrower") << 200 << QSize(200, 150);
        QTest::newRow("below the least width") << 100 << QSize(150, 112); // 112.5 to even
        QTest::newRow("odd width") << 321 << QSize(321, 241);             // 240.75
    }
    void CornerWindowResizing() {
        QFETCH(int, width);
        QFETCH(QSize, size);
        Panel p;
        p.Misc().VideoPreviewMode = true;
        p.Open();
        p.control.Command1_Click();
        QRect r = p.Play().geometry;
        r.setSize(QSize(width, 77));
        p.Play().SetGeometry(r);
        QCOMPARE(p.Play().geometry.size(), size);
        QCOMPARE(p.Play().playerRect, QRect(QPoint(0, 0), size));
    }

    void DoubleClickToggles_data() {
        QTest::addColumn<bool>("preview");
        QTest::newRow("corner window") << false;
        QTest::newRow("preview ticked") << true;
    }
    void DoubleClickToggles() {
        QFETCH(bool, preview);
        Panel p;
        p.around.monitor = 1;
        p.Misc().VideoPreviewMode = preview;
        p.Open();
        p.control.Command1_Click();
        const QRect corner = p.Play().geometry;
        p.control.MediaPlayer1_DblClick();
        if (preview) {
            // Never enlarged; with nothing saved yet it stays where it is.
            QVERIFY(!p.control.fullscreen);
            QCOMPARE(p.Play().geometry, corner);
            return;
        }
        QVERIFY(p.control.fullscreen);
        QCOMPARE(p.Play().geometry, p.around.primary);
        QCOMPARE(p.control.savedRect, corner);
        p.control.MediaPlayer1_DblClick();
        QVERIFY(!p.control.fullscreen);
        QCOMPARE(p.Play().geometry, corner);
    }

    // A press in the bottom right corner of the player sizes the window,
    // anywhere else moves it.
    void PressesMoveOrSize_data() {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("sizes");
        QTest::newRow("corner") << QPoint(315, 235) << true;
        QTest::newRow("right edge, not the corner") << QPoint(315, 100) << false;
        QTest::newRow("middle") << QPoint(160, 120) << false;
    }
    void PressesMoveOrSize() {
        QFETCH(QPoint, pos);
        QFETCH(bool, sizes);
        Panel p;
        p.Misc().VideoPreviewMode = true;
        p.Open();
        p.control.Command1_Click();
        p.Play().playerRect = QRect(0, 0, 320, 240);
        p.control.MediaPlayer1_MouseDown(pos);
        QCOMPARE(p.Play().resizes, sizes ? 1 : 0);
        QCOMPARE(p.Play().moves, sizes ? 0 : 1);
        p.control.MediaPlayer1_MouseUp();
        QVERIFY(!p.control.cornerFlag);
        QCOMPARE(p.Play().pointer, PlayWindowView::Pointer::Arrow);
    }

    void BackAndForward() {
        Panel p;
        p.Open();
        p.Player().position = 2;
        p.control.Command3_Click();
        QCOMPARE(p.Player().position, 4.0);
        p.control.Command2_Click();
        QCOMPARE(p.Player().position, 0.0);
        QVERIFY(p.around.events.isEmpty());
    }
};

QTEST_MAIN(TestVideoControl)
#include "tst_videocontrol.moc"
