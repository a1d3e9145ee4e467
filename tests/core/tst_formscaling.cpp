/*
 * Checks the two ways a window's controls are scaled, with numbers worked out from one small form.
 * ScaleFormToScreen enlarges a form once, by the ratio of the screen to the 640 x 480 design.
 * ResizeControls follows later changes of the window's size: it needs the layout from
 * RecordControlLayout and the inner size in twips, both taken before the window changes, and it
 * works from these instead of from the current geometry. The expected values depend on the screen
 * that main sets up before the application exists.
 */
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/FormScaling.h"
#include "core/PictureHolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

// A window laid out in pixels for the 640 x 480 design screen.
class DesignForm : public QWidget {
public:
    // The order of creation matters: FormControls lists the controls in it and the recorded layout
    // is indexed by it, so a control added in the middle shifts the numbers used in the tests.
    // Fonts are set explicitly where a test checks their size, so that the desktop's default font
    // has no say.
    DesignForm() {
        setObjectName(QStringLiteral("frmDesign"));
        resize(400, 300);
        label = Make<QLabel>("lblTitle", QRect(10, 20, 100, 20));
        label->setFont(Font(8));
        list = Make<QListWidget>("lstSongs", QRect(10, 50, 200, 100));
        list->setFont(Font(8));
        tree = Make<QTreeWidget>("lvwQueue", QRect(220, 50, 100, 100));
        tree->setFont(Font(8));
        check = Make<QCheckBox>("chkOne", QRect(10, 160, 80, 20));
        fixed = Make<QPushButton>("cmdFixed", QRect(100, 160, 60, 20));
        fixed->setProperty("Tag", QStringLiteral("Don't resize me"));
        frame = Make<QGroupBox>("fraBox", QRect(10, 190, 200, 80));
        frame->setFont(Font(10));
        // A child of the frame, not of the form: its position counts from the frame's corner, and
        // without a font of its own it takes the frame's 10 points.
        inner = new QLabel(frame);
        inner->setObjectName(QStringLiteral("lblInner"));
        inner->setGeometry(10, 20, 50, 20);
        status = Make<QStatusBar>("StatusBar1", QRect(0, 280, 400, 20));
    }
    // The form becomes the parent and so the owner; the pointers kept below are never deleted by
    // hand.
    template <class T> T* Make(const char* name, const QRect& g) {
        auto* w = new T(this);
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(g);
        return w;
    }
    static QFont Font(double points) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSizeF(points);
        return f;
    }
    QLabel* label;
    QListWidget* list;
    QTreeWidget* tree;
    QCheckBox* check;
    QPushButton* fixed;
    QGroupBox* frame;
    QLabel* inner;
    QStatusBar* status;
};

class FormScalingTest : public QObject {
    Q_OBJECT
private slots:
    void controlOrderAndKinds();
    void scaleToScreen();
    void outerSizeFromTaggedControls_data();
    void outerSizeFromTaggedControls();
    void recordSkipsUnresizedControls();
    void resizeBackToDesignRestoresLayout();
    void resizeRules();
    void minimisedWindowIsLeftAlone();
    void backgroundPictureOnlyWhenAsked();
    void framedControlsKeepTheirFonts_data();
    void framedControlsKeepTheirFonts();
};

void FormScalingTest::controlOrderAndKinds() {
    DesignForm f;
    QStringList names, kinds;
    for (QWidget* c : FormControls(&f)) {
        names << c->objectName();
        kinds << ControlKind(c);
    }
    // The label inside the frame is listed too, after its frame and before the status bar.
    QCOMPARE(names, QStringList({"lblTitle", "lstSongs", "lvwQueue", "chkOne", "cmdFixed", "fraBox",
                                 "lblInner", "StatusBar1"}));
    QCOMPARE(kinds, QStringList({"Label", "ListBox", "ListView", "CheckBox", "CommandButton",
                                 "Frame", "Label", "StatusBar"}));
}

// The test runs on a 1024 x 768 screen (see main), so X = Y = 1.6.
void FormScalingTest::scaleToScreen() {
    // Checked first, because the numbers below hold for this screen only: 1024 / 640 and 768 / 480
    // are both 1.6.
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
    DesignForm f;
    f.move(50, 60);
    ScaleFormToScreen(&f);
    QCOMPARE(f.pos(), QPoint(0, 0));
    QCOMPARE(f.label->geometry(), QRect(16, 32, 160, 32));
    QCOMPARE(f.label->font().pointSizeF(), 12.8);
    // A list box gets a slightly smaller font than a label: 8 x 1.6 / 1.1 is about 11.64 points,
    // where the label has 12.8. The quotient is no round number, hence the tolerance.
    QVERIFY(qAbs(f.list->font().pointSizeF() - 8 * 1.6 / 1.1) < 0.01);
    // A list view grows but keeps its font here, whereas ResizeControls scales that font as well
    // (see resizeRules).
    QCOMPARE(f.tree->font().pointSizeF(), 8.0);
    QCOMPARE(f.tree->size(), QSize(160, 160));
    // Check boxes and untouchable controls only move.
    QCOMPARE(f.check->geometry(), QRect(16, 256, 80, 20));
    // The tag protects the size only: the left edge still goes from 100 to 160 and the top from
    // 160 to 256. ResizeControls, in contrast, leaves such a control where it is.
    QCOMPARE(f.fixed->geometry(), QRect(160, 256, 60, 20));
    // A frame's contents are scaled once, not once more with the frame.
    QCOMPARE(f.frame->font().pointSizeF(), 16.0);
    // Scaled twice, the label would stand at 10 x 1.6 x 1.6 = 25.6 points.
    QCOMPARE(f.inner->font().pointSizeF(), 16.0);
    QCOMPARE(f.inner->geometry(), QRect(16, 32, 80, 32));
    // Without a "Bottom" control the outer size stays.
    QCOMPARE(f.size(), QSize(400, 300));
}

void FormScalingTest::outerSizeFromTaggedControls_data() {
    QTest::addColumn<bool>("right");
    QTest::addColumn<QSize>("size");
    // Left margin 16 (10 x 1.6); right edge 16 + 320; bottom 304 + 128.
    QTest::newRow("left, right and bottom") << true << QSize(336 + 16, 432 + 16);
    // Without a control tagged "Right" the right edge counts as 0, so the width is nothing but the
    // margin of 16. The height doesn't depend on that tag.
    QTest::newRow("no right edge") << false << QSize(16, 432 + 16);
}

void FormScalingTest::outerSizeFromTaggedControls() {
    QFETCH(bool, right);
    QFETCH(QSize, size);
    DesignForm f;
    // The tags mark which control sets which edge. The scaled left edge of the "Left" one also
    // serves as the margin added on the right and at the bottom.
    f.label->setProperty("Tag", QStringLiteral("Left"));
    if (right)
        f.list->setProperty("Tag", QStringLiteral("Right"));
    f.frame->setProperty("Tag", QStringLiteral("Bottom"));
    ScaleFormToScreen(&f);
    QCOMPARE(f.size(), size);
}

void FormScalingTest::recordSkipsUnresizedControls() {
    DesignForm f;
    // Of the eight controls one is skipped, so the entries run from 0 to 6: chkOne is 3, fraBox 4,
    // lblInner 5 and StatusBar1 6. Entry 7 is past the last one and reads 0. Positions and sizes
    // are in twips, font sizes in points. Recording and resizing must skip the same controls, or
    // each later control would get its neighbour's place.
    const ControlLayout layout = RecordControlLayout(&f);
    // cmdFixed takes no index: fraBox follows chkOne.
    QCOMPARE(layout.Lefts[3], 10 * TwipsPerPixel);
    QCOMPARE(layout.Tops[4], 190 * TwipsPerPixel);
    QCOMPARE(layout.Widths[4], 200 * TwipsPerPixel);
    QCOMPARE(layout.FontSizes[4], 10);
    QCOMPARE(layout.FontSizes[0], 8);
    QCOMPARE(layout.Heights[7], 0);
}

void FormScalingTest::resizeBackToDesignRestoresLayout() {
    DesignForm f;
    // Taken before the window is resized, since they are the size the recorded layout belongs to.
    // Note that ResizeControls takes the height before the width.
    const int w0 = InnerWidthTwips(&f), h0 = InnerHeightTwips(&f);
    const ControlLayout layout = RecordControlLayout(&f);
    f.resize(800, 450);
    ResizeControls(&f, h0, w0, layout);
    // The factors differ: 800 / 400 = 2 across and 450 / 300 = 1.5 down, so the left edge goes
    // from 10 to 20 and the top from 20 to 30. The font follows the width: 8 x 2 = 16, not 12.
    QCOMPARE(f.label->geometry(), QRect(20, 30, 200, 30));
    QCOMPARE(f.label->font().pointSizeF(), 16.0);
    f.resize(400, 300);
    // The same recorded layout is used again, now with both factors at 1. As nothing is derived
    // from the enlarged state, no rounding is carried over and the design comes back exactly.
    ResizeControls(&f, h0, w0, layout);
    QCOMPARE(f.label->geometry(), QRect(10, 20, 100, 20));
    QCOMPARE(f.label->font().pointSizeF(), 8.0);
    QCOMPARE(f.inner->geometry(), QRect(10, 20, 50, 20));
}

void FormScalingTest::resizeRules() {
    DesignForm f;
    const int w0 = InnerWidthTwips(&f), h0 = InnerHeightTwips(&f);
    const ControlLayout layout = RecordControlLayout(&f);
    f.resize(800, 600);
    ResizeControls(&f, h0, w0, layout);
    QCOMPARE(f.check->geometry(), QRect(20, 320, 80, 20));  // moved, never resized
    QCOMPARE(f.fixed->geometry(), QRect(100, 160, 60, 20)); // untouched
    QCOMPARE(f.status->geometry(), QRect(0, 280, 400, 40)); // height only
    // A factor of 2 both ways, for the position, the size and, unlike in ScaleFormToScreen, the
    // font.
    QCOMPARE(f.tree->geometry(), QRect(440, 100, 200, 200));
    QCOMPARE(f.tree->font().pointSizeF(), 16.0);
    QCOMPARE(f.tree->columnWidth(0), 200);
}

void FormScalingTest::minimisedWindowIsLeftAlone() {
    DesignForm f;
    const ControlLayout layout = RecordControlLayout(&f);
    f.setWindowState(Qt::WindowMinimized);
    f.resize(800, 600);
    // Half the present size is passed as the original one, which makes a factor of 2. Without the
    // rule for minimised windows the label would move to 20, 40.
    ResizeControls(&f, InnerHeightTwips(&f) / 2, InnerWidthTwips(&f) / 2, layout);
    QCOMPARE(f.label->geometry(), QRect(10, 20, 100, 20));
}

void FormScalingTest::backgroundPictureOnlyWhenAsked() {
    PictureHolder holder;
    SetOperatorPictureHolder(&holder);
    QPixmap red(4, 4);
    red.fill(Qt::red);
    holder.SetPicture(red);

    bool paint = true;
    // The rule holds a reference to the local flag, so changing the flag later changes its answer
    // without setting a new rule.
    SetFormPictureRule([&paint] { return paint; });
    for (const QString& name :
         {QStringLiteral("frmDesign"), QStringLiteral("frmCCLIReportDisplay")}) {
        DesignForm f;
        f.setObjectName(name);
        // Only the main operator windows paint the picture; the usage report
        // does not.
        SetFormBackdrop(&f, name == "frmDesign" ? FormBackdrop::Picture : FormBackdrop::Workspace);
        SetFormBackColor(&f, Qt::blue);
        const ControlLayout layout = RecordControlLayout(&f);
        // The original size equals the present one, so the controls stay where they are and only
        // the background is of interest.
        ResizeControls(&f, InnerHeightTwips(&f), InnerWidthTwips(&f), layout);
        const QImage shot = f.grab().toImage();
        const QColor expected = name == "frmDesign" ? QColor(Qt::red) : QColor(Qt::blue);
        // The point 395, 5 lies to the right of the controls and above them, so the pixel shows
        // the form's own background.
        QCOMPARE(shot.pixelColor(395, 5), expected);
    }
    paint = false;
    DesignForm f;
    SetFormBackColor(&f, Qt::blue);
    ResizeControls(&f, InnerHeightTwips(&f), InnerWidthTwips(&f), RecordControlLayout(&f));
    QCOMPARE(f.grab().toImage().pixelColor(395, 5), QColor(Qt::blue));
    // The rule and the holder are set for the whole program, and both refer to locals of this
    // test. They are withdrawn here so that no later form reaches for them.
    SetFormPictureRule({});
    SetOperatorPictureHolder(nullptr);
}

void FormScalingTest::framedControlsKeepTheirFonts_data() {
    QTest::addColumn<bool>("toScreen");
    QTest::newRow("scaled to the screen") << true;
    QTest::newRow("resized") << false;
}

// Controls whose fonts the scaling leaves alone keep them inside a frame whose
// font it changes, though they take their font from the frame until then.
void FormScalingTest::framedControlsKeepTheirFonts() {
    QFETCH(bool, toScreen);
    DesignForm f;
    // The null pointer passed first is never used; its type alone tells the lambda which class to
    // create.
    const auto make = [&f]<class T>(T*, const char* name, int top) {
        auto* w = new T(f.frame);
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(10, top, 60, 12);
        return w;
    };
    auto* check = make(static_cast<QCheckBox*>(nullptr), "chkInner", 40);
    auto* option = make(static_cast<QRadioButton*>(nullptr), "optInner", 52);
    auto* fixed = make(static_cast<QLabel*>(nullptr), "lblFixed", 64);
    fixed->setProperty("Tag", QStringLiteral("Don't resize me"));
    auto* view = make(static_cast<QTreeWidget*>(nullptr), "lvwInner", 20);
    // No font was set on the box, so it shows the frame's 10 points. It must still have them after
    // the frame's font has changed, which takes a font of its own by then.
    QCOMPARE(check->font().pointSizeF(), 10.0);
    if (toScreen) {
        ScaleFormToScreen(&f);
        QCOMPARE(f.frame->font().pointSizeF(), 16.0);
        QCOMPARE(view->font().pointSizeF(), 10.0);
    } else {
        const int w0 = InnerWidthTwips(&f), h0 = InnerHeightTwips(&f);
        const ControlLayout layout = RecordControlLayout(&f);
        f.resize(800, 600);
        ResizeControls(&f, h0, w0, layout);
        // 800 / 400 gives a factor of 2, so the frame goes from 10 to 20 points.
        QCOMPARE(f.frame->font().pointSizeF(), 20.0);
        QCOMPARE(view->font().pointSizeF(), 20.0); // a list view's font is scaled here
    }
    // The list type is spelled out because the three pointers are of different classes and have
    // only QWidget in common.
    for (QWidget* kept : std::initializer_list<QWidget*>{check, option, fixed})
        QCOMPARE(kept->font().pointSizeF(), 10.0);
}

// Written out instead of using QTEST_MAIN, because the platform is chosen when the QApplication is
// constructed and the variable has to be set before that. The folder is a local of main and so
// outlives the application that is told to read from it.
int main(int argc, char** argv) {
    // A 1024 x 768 screen at 96 dots per inch.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens":[{"name":"A","x":0,"y":0,"width":1024,"height":768,)"
               R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    // Closed so that the whole description is on disk when the platform plugin reads it.
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    FormScalingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_formscaling.moc"
