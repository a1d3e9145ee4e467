/*
 * Runs clsProjector against fake monitors and a fake console and checks what previewing an edited
 * look does to the projector picture, the mini view and the stored options. A test calls Engine(),
 * which builds the projector from the options filled in by init() and puts two lines of text on
 * show, then hands an edited look to Refresh and reads pixels and counters back. The engine works
 * on the fixture's own options, monitors and console, so init() has to fill these first, and
 * cleanup() drops the engine before they are replaced.
 */
#include "platform/Pacer.h"
#include "platform/Services.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "tests/projector/FakeConsole.h"
#include "tests/projector/FakeMonitors.h"
#include "tests/projector/PixelProbes.h"
#include "tests/projector/TextRequest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The live preview of an edited projector look: what reaches the projector
// and the mini view, and that the saved settings stay as they were.
namespace {
using namespace probes;
// No other setting of the edited look has this colour, so finding it in a picture means the look's
// frame was drawn.
const QRgb Magenta = qRgb(255, 0, 255);

// Notes the length of each pause and returns at once, so a test can compare the exact sequence
// without waiting for it.
class CountingPacer : public Pacer {
public:
    QList<int> sleeps;
    void Sleep(int ms) override { sleeps << ms; }
    void DoEvents() override {}
};
} // namespace

class SetupPreviewTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void settingsStayAsTheyWere_data();
    void settingsStayAsTheyWere();
    void projectorShowsTheEditedLook();
    void miniViewTakesTheEditedFrameColourAndAlignment();
    void flashesInRS232Mode();

private:
    clsProjector& Engine();
    ProjectorLook EditedLook() const;

    std::unique_ptr<clsOptions> options;
    FakeMonitors monitors;
    FakeConsole console;
    // Declared after the options, monitors and console it is built on, so it is destroyed before
    // them.
    std::unique_ptr<clsProjector> engine;
    QTemporaryDir dir;
};

void SetupPreviewTest::init() {
    options = TestOptions();
    // The stored look is deliberately plain: green on black, centred, with no effect and no frame.
    // Yellow, blue or magenta in a picture therefore comes from the edit.
    options->Set(&ProjectorLook::DefaultForeColor, number(Green));
    options->Set(&ProjectorLook::DefaultBackColor, number(Black));
    options->Look.ProjectorGradientType = QStringLiteral("None");
    options->Look.ProjectorHorizCentering = QStringLiteral("True");
    options->Look.VerticalCentered = QStringLiteral("True");
    options->Look.Shade = QStringLiteral("None");
    options->Look.UseFrame = false;
    // One fixture object serves the whole run, so both fakes start afresh; otherwise the monitors
    // of the previous test would still be in the list.
    monitors = FakeMonitors();
    monitors.Add({0, 0, 1024, 768});
    monitors.Add({1024, 0, 640, 480});
    console = FakeConsole();
    console.WithMiniView(320, 240);
}

// The engine goes before init() replaces the options it was built from. The pacer is unset here
// because flashesInRS232Mode installs a local one, and a failed check there returns early.
void SetupPreviewTest::cleanup() {
    engine.reset();
    Services::SetPacer(nullptr);
}

clsProjector& SetupPreviewTest::Engine() {
    engine = ProjectorSettingsLink::Engine(*options, &monitors);
    engine->SetConsole(&console);
    // Entrance type, direction and speed, then the exit colour, then the exit's three words: a
    // wipe in and no exit.
    engine->SetTransition(QStringLiteral("Wipe Left 20 0 None --- 10"));
    engine->InitializeDisplayBox(qint16(engine->ProjectorMonitorNumber()));
    engine->Update(TextRequest(QStringLiteral("Amazing grace\r\nHow sweet the sound"), true));
    return *engine;
}

// Works on a copy, so building the edit cannot itself alter the options whose constancy is being
// tested.
ProjectorLook SetupPreviewTest::EditedLook() const {
    ProjectorLook look = options->Look;
    look.DefaultForeColor = number(Yellow);
    look.DefaultBackColor = number(Blue);
    look.OutlineColor = number(Red);
    // An outline without a shadow, which is what brings OutlineColor into the picture.
    look.Shade = QStringLiteral("OutlineMax");
    look.UseFrame = true;
    look.FrameColor = number(Magenta);
    look.ProjectorHorizCentering = QStringLiteral("Left");
    look.VerticalCentered = QStringLiteral("Bot");
    look.PreferredFontSize = 44;
    look.ProjectorTitleFontSizeOffset = 4;
    look.DefaultFontName = QStringLiteral("Times New Roman");
    return look;
}

void SetupPreviewTest::settingsStayAsTheyWere_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("no picture") << "None" << true;
    QTest::newRow("a readable picture") << "good.png" << true;
    // A missing file does not stop the preview, while a file that exists but cannot be decoded
    // makes Refresh return false.
    QTest::newRow("a picture that is not there") << "absent.png" << true;
    QTest::newRow("a picture that cannot be read") << "broken.png" << false;
}

void SetupPreviewTest::settingsStayAsTheyWere() {
    QFETCH(QString, picture);
    QFETCH(bool, drawn);
    QImage good(8, 8, QImage::Format_RGB32);
    good.fill(Red);
    QVERIFY(good.save(dir.filePath(QStringLiteral("good.png"))));
    QFile broken(dir.filePath(QStringLiteral("broken.png")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(300, 'x'));
    broken.close();
    // Gives the scene a known green picture to hold beforehand, so that a replacement by the red
    // one can be told from no change.
    QImage earlier(4, 4, QImage::Format_RGB32);
    earlier.fill(Green);
    QVERIFY(earlier.save(dir.filePath(QStringLiteral("earlier.png"))));

    clsProjector& p = Engine();
    QVERIFY(p.LoadPicture(dir.filePath(QStringLiteral("earlier.png"))));
    // A copy, not a reference: comparing the options with themselves would prove nothing.
    const ProjectorLook stored = options->Look;
    const QString transition = p.CurrentTransition().Text();
    const bool projectorSaved = options->ProjectorSaved;
    const bool projectorChanged = options->ProjectorChanged;

    ProjectorLook look = EditedLook();
    look.UseBackgroundImage = true;
    look.ProjectorBackgroundImageFileName = picture == "None" ? picture : dir.filePath(picture);
    // Read after Engine(), so the screen put up there is not counted.
    const quint64 screens = p.Showing().ScreensPutUp;
    QCOMPARE(p.Refresh(look, true, number(Red)), drawn);

    QVERIFY(options->Look == stored);
    QCOMPARE(p.CurrentTransition().Text(), transition);
    QCOMPARE(options->ProjectorSaved, projectorSaved);
    QCOMPARE(options->ProjectorChanged, projectorChanged);
    // The picture held for the look: the new one only when it was read.
    const QRgb held = p.Scene().Background().Image().pixel(0, 0) | 0xFF000000;
    // Green is expected in three rows, two of which still draw: "None" and a missing file leave
    // the earlier picture held.
    QCOMPARE(held, picture == "good.png" ? Red : Green);
    // The screen was composed again only when the preview went ahead.
    QCOMPARE(p.Showing().ScreensPutUp, screens + (drawn ? 1 : 0));
}

void SetupPreviewTest::projectorShowsTheEditedLook() {
    clsProjector& p = Engine();
    QVERIFY(p.Refresh(EditedLook(), true, number(Red)));
    const QImage& window = p.Scene().Picture();
    // The swatches' colours: frame, background, text and outline.
    QCOMPARE(at(window, 2, 2), Magenta);
    // The edited text sits at the bottom left, so the centre of the window shows plain background.
    QCOMPARE(at(window, 320, 240), Blue);
    QVERIFY(contains(window, Yellow));
    QVERIFY(contains(window, Red));
    QCOMPARE(p.Scene().NewBackColor(), number(Blue));

    // Closing without applying previews the stored look again.
    QVERIFY(p.Refresh(options->Look, false, 0));
    QVERIFY(!contains(p.Scene().Picture(), Yellow));
    QVERIFY(!contains(p.Scene().Picture(), Magenta));
    QVERIFY(contains(p.Scene().Picture(), Green));
}

void SetupPreviewTest::miniViewTakesTheEditedFrameColourAndAlignment() {
    clsProjector& p = Engine();
    const QString frameStyle = p.TitleAuthorFrameStyle();
    // The mini view's frame comes from the arguments, not from the look's
    // frame colour, which is the projector's.
    QVERIFY(p.Refresh(EditedLook(), true, number(Red)));
    const QImage& mini = p.MiniView()->Image();
    QCOMPARE(mini.pixel(1, 1) | 0xFF000000, Red);
    QVERIFY(!contains(mini, Magenta));
    // The edited text colour; the stored look's effect (none) and its
    // background, which the preview does not draw again.
    QVERIFY(contains(mini, Yellow));
    // Top middle of the 320 by 240 view: inside the frame and clear of text aligned to the bottom
    // left.
    QCOMPARE(mini.pixel(160, 5) | 0xFF000000, Black);
    QCOMPARE(p.TitleAuthorFrameStyle(), frameStyle);
    QVERIFY(p.ShowingSongInfo());

    // Without the frame argument the mini view gets no frame.
    p.MiniView()->SetBackColor(QColor(Black));
    QVERIFY(p.Refresh(EditedLook(), false, number(Red)));
    // The edited look still has UseFrame set, yet the corner is black, so the argument alone
    // decides.
    QCOMPARE(p.MiniView()->Image().pixel(1, 1) | 0xFF000000, Black);
}

void SetupPreviewTest::flashesInRS232Mode() {
    CountingPacer pacer;
    // Installed before Engine(), so the empty list below covers putting up the first screen as
    // well as the ordinary preview.
    Services::SetPacer(&pacer);
    clsProjector& p = Engine();
    QVERIFY(p.Refresh(EditedLook(), false, 0));
    QVERIFY(pacer.sleeps.isEmpty());
    console.rs232 = true;
    QVERIFY(p.Refresh(EditedLook(), false, 0));
    // The list was empty before the mode was switched on, so both pauses, 100 and then 75, belong
    // to this one Refresh.
    QCOMPARE(pacer.sleeps, (QList<int>{100, 75}));
    QVERIFY(!p.Window().isVisible());
}

QTEST_MAIN(SetupPreviewTest)
#include "tst_setuppreview.moc"
