/*
 * Tests how clsProjector::InitializeDisplayBox sets the projector window up: the monitor it takes,
 * whether it shows, its label sizes, background, font and pointer, and what it reports back to the
 * settings. Most engines come from ProjectorSettingsLink::Engine, which ties them to the shared
 * options and the fake monitors; a console is set before each set-up. init() lays out the same two
 * monitors and new options for each run, so a test changes these first and then builds its engine.
 * The last test grabs the window and reads pixels to check what is painted over what.
 */
#include "core/FileIcon.h"
#include "projector/DisplaySettings.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/clsDeskTop.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/ProjectorPictureHolder.h"
#include "tests/projector/FakeConsole.h"
#include "tests/projector/FakeMonitors.h"

#include "tests/support/TestHome.h"

#include <QTemporaryDir>
#include <QTest>

// Setting the projector window up on its monitor, under the offscreen
// platform with monitors laid out by the test.
class PlacementTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void placement_data();
    void placement();
    void monitorGoneFallsBackToFirst();
    void labelsScaleWithTheMonitor_data();
    void labelsScaleWithTheMonitor();
    void freshWindowEachTime();
    void backgroundPicture_data();
    void backgroundPicture();
    void automaticFontSize_data();
    void automaticFontSize();
    void pointer();
    void linksWithTheSettings();
    void anEngineWithoutTheLinkLeavesTheSettingsAlone();
    void overlayAndMessageOverTheWindow();

private:
    // Members are built in this order, so the home stands before TestOptions() runs and outlasts
    // the options.
    TestHome home{false};
    std::unique_ptr<clsOptions> options = TestOptions();
    // Engines are handed a pointer to this object, so it has to outlive them; they are locals of
    // the test functions and end before init() runs again.
    FakeMonitors monitors;
    FakeConsole console;
    QTemporaryDir dir;
};

// QTest calls this before each test function and again before each data row, so changed options or
// monitors do not leak into the next run. The temporary directory is not renewed: pictures saved
// there stay until the whole class is done.
void PlacementTest::init() {
    options = TestOptions();
    monitors = FakeMonitors();
    monitors.Add({0, 0, 1280, 800}, {0, 0, 1280, 770});
    // A panel along the top of the projector monitor.
    monitors.Add({1280, 0, 1920, 1080}, {1280, 30, 1920, 1050});
    console.toggleCaption = QStringLiteral("On");
}

void PlacementTest::placement_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("toggle");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("shown");
    // The expected area is the monitor's whole bounds, not the 1050 high part the panel leaves
    // free, so the window covers the panel as well.
    QTest::newRow("monitor 2") << 2 << "On" << QRect(1280, 0, 1920, 1080) << true;
    QTest::newRow("monitor 2, toggle off") << 2 << "Off" << QRect(1280, 0, 1920, 1080) << false;
    // The toggle is "On" here too, so it is the monitor and not the toggle that keeps the window
    // hidden.
    QTest::newRow("monitor 1 stays hidden") << 1 << "On" << QRect(0, 0, 1280, 800) << false;
}

void PlacementTest::placement() {
    QFETCH(int, number);
    QFETCH(QString, toggle);
    QFETCH(QRect, area);
    QFETCH(bool, shown);
    console.toggleCaption = toggle;
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    p.SetConsole(&console);
    QCOMPARE(p.InitializeDisplayBox(qint16(number)), clsProjector::Placement::OnChosenMonitor);
    QVERIFY(p.InitializedSuccessfuly());
    frmProjector& w = p.Window();
    QCOMPARE(w.geometry(), area);
    QCOMPARE(w.isVisible(), shown);
    QCOMPARE(p.Scene().Width(), area.width());
    // The buffer has to match the window in size, not just the scene.
    QCOMPARE(p.Scene().Buffer().Width(), area.width());
    QCOMPARE(p.Scene().Buffer().Height(), area.height());
    QCOMPARE(p.ProjectorMonitor()->Width(), area.width());
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
}

// Follows a monitor that vanishes between two set-ups, then a number that is no monitor, then an
// engine that has had a single monitor from the start. In each case the window lands on the first
// monitor, and the returned Placement tells the caller so.
void PlacementTest::monitorGoneFallsBackToFirst() {
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    p.SetConsole(&console);
    QCOMPARE(p.InitializeDisplayBox(2), clsProjector::Placement::OnChosenMonitor);
    QCOMPARE(p.Window().geometry(), QRect(1280, 0, 1920, 1080));

    // Leaves only the 1280 x 800 monitor, so number 2 no longer exists.
    monitors.screens.removeLast();
    QCOMPARE(p.InitializeDisplayBox(2), clsProjector::Placement::OnFirstMonitor);
    QCOMPARE(p.Window().geometry(), QRect(0, 0, 1280, 800));
    QVERIFY(!p.Window().isVisible()); // never over the operator's own screen
    QCOMPARE(p.ProjectorMonitorNumber(), qint16(1));
    // The engine now works with monitor 1, but the stored choice stays 2, so the fallback does not
    // overwrite what was chosen.
    QCOMPARE(options->Look.ProjectorDisplay, qint16(2));
    // The count of monitors is the one read at the first set-up.
    QVERIFY(p.InitializedSuccessfuly());

    // Monitors are numbered from 1, so 0 matches none and falls back as well.
    QCOMPARE(p.InitializeDisplayBox(0), clsProjector::Placement::OnFirstMonitor);

    // Declared before its engine, so it is destroyed after it; the engine holds a pointer to it.
    FakeMonitors single;
    single.Add({0, 0, 1024, 768});
    const std::unique_ptr<clsProjector> aloneOwned =
        ProjectorSettingsLink::Engine(*options, &single);
    clsProjector& alone = *aloneOwned;
    alone.SetConsole(&console);
    QCOMPARE(alone.InitializeDisplayBox(2), clsProjector::Placement::OnFirstMonitor);
    // The window is placed all the same, so a placed window does not mean a successful set-up:
    // with one monitor there is none to project on.
    QVERIFY(!alone.InitializedSuccessfuly());
    QCOMPARE(alone.Window().geometry(), QRect(0, 0, 1024, 768));
}

// Sizes grow with width / 640, and the height plays no part. At 1024 the factor is 1.6: the title
// goes from 18 to 28.8, kept as 29 in whole points, the author from 12 to 19.2, kept as 19, and
// the frame from 5 to 8. At 1920 it is 3, although 1080 / 480 is only 2.25.
void PlacementTest::labelsScaleWithTheMonitor_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("title");
    QTest::addColumn<int>("initialTitle");
    QTest::addColumn<int>("initialAuthor");
    QTest::addColumn<int>("frame");
    QTest::newRow("640") << 640 << 480 << 18.0 << 18 << 12 << 5;
    QTest::newRow("1024") << 1024 << 768 << 28.8 << 29 << 19 << 8;
    QTest::newRow("1920") << 1920 << 1080 << 54.0 << 54 << 36 << 15;
}

void PlacementTest::labelsScaleWithTheMonitor() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, title);
    QFETCH(int, initialTitle);
    QFETCH(int, initialAuthor);
    QFETCH(int, frame);
    // Index 1 is monitor 2, the one these options choose as ProjectorDisplay.
    monitors.screens[1].bounds = QRect(1280, 0, width, height);
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    p.SetConsole(&console);
    for (int round = 0; round < 2; ++round) { // a second set-up does not compound
        p.InitializeDisplayBox(qint16(p.ProjectorMonitorNumber()));
        // Taken anew in each round, after the set-up, so the checks look at the window that this
        // set-up left.
        frmProjector& w = p.Window();
        const double scale = width / 640.0;
        ProjectorScene& s = p.Scene();
        QCOMPARE(s.Title().FontSize(), title);
        QCOMPARE(s.Message().FontSize(), 20.25 * scale);
        QCOMPARE(s.MessageWidth().FontSize(), 20.25 * scale);
        QCOMPARE(s.Message().Width(), 640 * scale);
        QCOMPARE(p.InitialTitleFontSize(), qint16(initialTitle));
        QCOMPARE(p.InitialAuthorFontSize(), qint16(initialAuthor));
        QCOMPARE(p.InitialCopyrightFontSize(), qint16(initialAuthor));
        QCOMPARE(p.FrameWidth(), qint16(frame));
        QCOMPARE(s.Message().Top(), double(frame));
        QCOMPARE(s.Title().Top(), double(frame));
        QCOMPARE(s.Author().Top(), frame + s.Title().Height());
        QCOMPARE(s.Copyright().Top(), height - s.Copyright().Height() - frame);
        // The heights are measured in the scaled fonts.
        QVERIFY(s.Title().Height() > title);
        QCOMPARE(w.font().family(), QStringLiteral("Arial"));
        // The window's own font stays at 30 points on each width; only the labels scale.
        QCOMPARE(w.font().pointSize(), 30);
        QVERIFY(w.font().bold());
    }
}

// Changes state in the engine, the scene and the message line, then sets up again and expects the
// starting values back. Whatever has to survive a set-up must therefore be put in again after it.
void PlacementTest::freshWindowEachTime() {
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    p.SetConsole(&console);
    p.InitializeDisplayBox(qint16(p.ProjectorMonitorNumber()));
    p.SetPreviewingBverse(true);
    p.Scene().SetNewBackColor(255);
    p.Scene().Title().SetCaption(QStringLiteral("Amazing Grace"));
    p.Message().Start(QStringLiteral("Cars in the lot"), 10);
    p.InitializeDisplayBox(qint16(p.ProjectorMonitorNumber()));
    frmProjector& w = p.Window();
    QVERIFY(!p.PreviewingBverse());
    QCOMPARE(p.Scene().NewBackColor(), 0);
    QCOMPARE(p.Scene().Title().Caption(), QStringLiteral("Song name"));
    QVERIFY(!p.Message().Line().Active());
    QVERIFY(!p.Scene().Message().Visible());
    // The message colour is back to yellow and the caption below to its starting text, like those
    // of a window never used.
    QCOMPARE(p.Scene().Message().ForeColor(), QColor(255, 255, 0));
    QCOMPARE(w.windowTitle(), QStringLiteral("Form1"));
}

void PlacementTest::backgroundPicture_data() {
    QTest::addColumn<bool>("use");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("loaded");
    // "None" is a file name that stands for no picture, so it loads nothing even with the switch
    // on.
    QTest::newRow("used") << true << "back.png" << true;
    QTest::newRow("named None") << true << "None" << false;
    QTest::newRow("not used") << false << "back.png" << false;
    QTest::newRow("unreadable") << true << "missing.png" << false;
}

void PlacementTest::backgroundPicture() {
    QFETCH(bool, use);
    QFETCH(QString, file);
    QFETCH(bool, loaded);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Saved for each row, so in "not used" the file is there and only the switch keeps it out.
    QVERIFY(picture.save(dir.filePath("back.png")));
    options->Set(&ProjectorLook::UseBackgroundImage, use);
    // "None" goes in bare, because with a directory in front it would be an ordinary path; the
    // other names become full paths.
    options->Set(&ProjectorLook::ProjectorBackgroundImageFileName,
                 file == "None" ? file : dir.filePath(file));
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    p.SetConsole(&console);
    p.InitializeDisplayBox(qint16(p.ProjectorMonitorNumber()));
    QCOMPARE(!p.Scene().Background().IsEmpty(), loaded);
}

// The projector's width and the primary's differ in each row, so a size taken from the wrong one
// shows up. With 1280 against 640, monitor 2 gives 36 from its own width, while monitor 1 gives 24
// from the primary's.
void PlacementTest::automaticFontSize_data() {
    QTest::addColumn<int>("projectorWidth");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("primaryWidth");
    QTest::addColumn<int>("size");
    QTest::newRow("800 wide projector") << 800 << 2 << 1280 << 28;
    QTest::newRow("1280 wide projector") << 1280 << 2 << 640 << 36;
    QTest::newRow("monitor 1: the primary decides") << 800 << 1 << 1280 << 36;
    QTest::newRow("monitor 1, small primary") << 1280 << 1 << 640 << 24;
}

void PlacementTest::automaticFontSize() {
    QFETCH(int, projectorWidth);
    QFETCH(int, number);
    QFETCH(int, primaryWidth);
    QFETCH(int, size);
    monitors.screens[1].bounds.setWidth(projectorWidth);
    // Set apart from screens[0], which stays 1280 wide: the 640 row gets its 24 from primarySize
    // and not from the first monitor's bounds.
    monitors.primarySize.setWidth(primaryWidth);
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    p.SetConsole(&console);
    p.InitializeDisplayBox(qint16(number));
    QCOMPARE(options->Look.PreferredFontSize, 30); // a fixed size stays
    // Switched on only after a first set-up, so the check above proves that the size is left alone
    // without it.
    options->AdjustedFontSizeToScreenRes = true;
    p.InitializeDisplayBox(qint16(p.ProjectorMonitorNumber()));
    // The size is written into the shared options by the engine's link, not just used by the
    // engine.
    QCOMPARE(options->Look.PreferredFontSize, size);
    // The window's font is the size the look had before.
    QCOMPARE(p.Window().font().pointSize(), 30);
}

// The pointer follows the scene's icon box: empty gives a blank cursor, a drawn icon a bitmap one.
// SetPointer has to be called again after the box changes, as the test does each time.
void PlacementTest::pointer() {
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    p.SetConsole(&console);
    p.InitializeDisplayBox(qint16(p.ProjectorMonitorNumber()));
    p.SetPointer();
    QCOMPARE(p.Window().cursor().shape(), Qt::BlankCursor);

    QImage arrow(32, 32, QImage::Format_ARGB32);
    arrow.fill(Qt::transparent);
    // A diagonal of 16 opaque pixels on a transparent ground, enough for the icon not to count as
    // empty.
    for (int i = 0; i < 16; ++i)
        arrow.setPixel(i, i, qRgb(255, 255, 255));
    QVERIFY(arrow.save(dir.filePath("arrow.png")));
    // Draws straight into the box's image, so the next SetPointer finds it there.
    QVERIFY(DrawFileIcon(dir.filePath("arrow.png"), 0, p.Scene().Icon().Image()));
    p.SetPointer();
    QCOMPARE(p.Window().cursor().shape(), Qt::BitmapCursor);

    // A new set-up empties the box again.
    p.InitializeDisplayBox(qint16(p.ProjectorMonitorNumber()));
    p.SetPointer();
    QCOMPARE(p.Window().cursor().shape(), Qt::BlankCursor);
}

void PlacementTest::linksWithTheSettings() {
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(dir.filePath("green.png")));
    // Kept outside the block only to compare addresses after the engine is gone; it must not be
    // dereferenced there.
    const ProjectorPictureHolder* engine = nullptr;
    {
        const std::unique_ptr<clsProjector> pOwned =
            ProjectorSettingsLink::Engine(*options, &monitors);
        clsProjector& p = *pOwned;
        // Converted to the base type, so it is the same address that PictureHolder() returns.
        engine = &p;
        p.SetConsole(&console);
        // The setup files load their background picture into the window.
        QCOMPARE(&options->PictureHolder(), static_cast<ProjectorPictureHolder*>(&p));
        QVERIFY(options->PictureHolder().LoadPicture(dir.filePath("green.png")));
        QCOMPARE(p.Scene().Background().Image().pixelColor(3, 3), QColor(Qt::green));
        // A failed load returns false and leaves the green picture in place; only ClearPicture
        // empties the background.
        QVERIFY(!options->PictureHolder().LoadPicture(dir.filePath("nothing.png")));
        QVERIFY(!p.Scene().Background().IsEmpty());
        options->PictureHolder().ClearPicture();
        QVERIFY(p.Scene().Background().IsEmpty());
        QVERIFY(options->PictureHolder().TestFontValidity(QStringLiteral("Arial")));
        QVERIFY(!options->PictureHolder().TestFontValidity(QStringLiteral("No Such Font 4711")));

        // The width is 0 until the first set-up has taken a monitor.
        QCOMPARE(p.ProjectorMonitorWidth(), 0);
        p.InitializeDisplayBox(qint16(p.ProjectorMonitorNumber()));
        QCOMPARE(p.ProjectorMonitorWidth(), 1920);
    }
    // A released engine is no longer the holder.
    QVERIFY(&options->PictureHolder() != engine);
}

// Runs two engines side by side: one linked with the settings, the other built from a fixed
// DisplaySettings. Setting up the second must change neither the options nor the engine they name
// as picture holder.
void PlacementTest::anEngineWithoutTheLinkLeavesTheSettingsAlone() {
    const std::unique_ptr<clsProjector> linked = ProjectorSettingsLink::Engine(*options, &monitors);
    // Switched on so that a set-up that reached the settings would be free to replace the 30 set
    // next.
    options->AdjustedFontSizeToScreenRes = true;
    options->Set(&ProjectorLook::PreferredFontSize, 30);
    // An engine of its own source alone: monitor 2 and top-down, whatever
    // the settings say.
    DisplaySettings own = DisplaySettings::Of(*options, console);
    own.Look.ProjectorDisplay = 2;
    own.Look.TopDown = true;
    options->Set(&ProjectorLook::ProjectorDisplay, 1);
    options->Set(&ProjectorLook::TopDown, false);
    // The lambda holds its own copy and ignores the console it is given, so the two settings
    // changed just above cannot reach this engine.
    clsProjector alone([own](const ProjectorConsole&) { return own; }, &monitors);
    QCOMPARE(alone.ProjectorMonitorNumber(), 2);
    QVERIFY(alone.TopDown());
    alone.SetConsole(&console);
    alone.InitializeDisplayBox(2);
    QCOMPARE(alone.ProjectorMonitorWidth(), 1920);
    // The settings neither hear of its monitor nor take it for their engine.
    QCOMPARE(options->Look.PreferredFontSize, 30);
    QCOMPARE(&options->PictureHolder(), static_cast<ProjectorPictureHolder*>(linked.get()));
    // Its own look keeps its font size as well, as the source hands out the same values after the
    // set-up.
    QCOMPARE(alone.Display().Look.PreferredFontSize, own.Look.PreferredFontSize);
}

void PlacementTest::overlayAndMessageOverTheWindow() {
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    p.SetConsole(&console);
    p.InitializeDisplayBox(qint16(p.ProjectorMonitorNumber()));
    frmProjector& w = p.Window();
    ProjectorScene& scene = p.Scene();
    // Red is the picture underneath and blue the buffer above it, so each pixel read below tells
    // which of the two is on top.
    scene.Picture().fill(Qt::red);
    // The buffer stands over the window where it is put, as a fly-out needs.
    scene.Buffer().Image().fill(Qt::blue);
    scene.Buffer().Move(300, 200);
    scene.Buffer().SetVisible(true);
    QImage shown = w.grab().toImage();
    QCOMPARE(shown.size(), QSize(1920, 1080));
    // Columns 299 and 300 lie on either side of the buffer's left edge, so a shift by a single
    // pixel would fail.
    QCOMPARE(shown.pixelColor(299, 500), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(300, 500), QColor(Qt::blue));
    scene.MoveOverlay(400, 200);
    shown = w.grab().toImage();
    // Column 399 was blue before the move, so red here proves that the strip the overlay left is
    // painted again.
    QCOMPARE(shown.pixelColor(399, 500), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(400, 500), QColor(Qt::blue));
    // With the buffer hidden, column 300 shows the picture again in the next grab.
    scene.Buffer().SetVisible(false);
    p.Message().Start(QStringLiteral("Message"), 10);
    shown = w.grab().toImage();
    QCOMPARE(shown.pixelColor(300, 500), QColor(Qt::red));
    // The message line: an opaque black band across the top, below the frame width.
    QCOMPARE(shown.pixelColor(2, 16), QColor(Qt::black));
    // The frame is 15 wide at 1920 (5 x 3), so row 16 is already in the band and row 5 still above
    // it.
    QCOMPARE(shown.pixelColor(2, 5), QColor(Qt::red));
    // Takes the band off the window at once: row 16 shows the picture again in the very next grab.
    p.Message().HideForTransition();
    shown = w.grab().toImage();
    QCOMPARE(shown.pixelColor(2, 16), QColor(Qt::red));
}

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
