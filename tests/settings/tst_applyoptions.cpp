/*
 * Checks how the colours, background picture and font size held in the options reach a window.
 * ChooseColours fills a clsOptions, LookForm supplies a window of named controls, and
 * OptionSetForm applies the one to the other. The tests then read a palette, a grabbed pixel or
 * the ControlLayout. The data functions carry the expected values for the Windows defaults and for
 * the chosen colours. The last test needs no window: it checks picture names against files in the
 * program folder.
 */
#include "core/FormLook.h"
#include "core/FormScaling.h"
#include "core/PictureHolder.h"
#include "platform/ProgramFolder.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "tests/support/TestHome.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Chosen colours, each told apart by one channel.
constexpr qint64 kForm = 0x000011;
constexpr qint64 kLabel = 0x002200;
constexpr qint64 kButton = 0x330000;
constexpr qint64 kText = 0x000044;
constexpr qint64 kTextBack = 0x005500;
constexpr qint64 kDesign = 0xFF00FF; // a control's own colour, to be kept
// System colours: workspace, button face, button text, highlight, window
// text, window background.
constexpr qint64 kWorkspace = 0x8000000C;
// With the top bit set this is 2147483663, above the signed 32-bit maximum of 2147483647, so the
// colours are kept as qint64. The data columns use the same type.
constexpr qint64 kButtonFace = 0x8000000F;
constexpr qint64 kButtonText = 0x80000012;
constexpr qint64 kHighlight = 0x8000000D;
constexpr qint64 kWindowText = 0x80000008;
constexpr qint64 kWindowBack = 0x80000005;

// The form becomes the parent and owner, so nothing here is deleted by hand. The order of the
// calls is the order of the form's children, and the layout font test counts on it.
template <class T> T* Add(QWidget* form, const char* name) {
    auto* w = new T(form);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Works on a copy of the palette and hands it back, which gives the control its own colour before
// the look is applied.
void Paint(QWidget* w, QPalette::ColorRole role, qint64 value) {
    QPalette p = w->palette();
    p.setColor(role, ColorFromValue(value));
    w->setPalette(p);
}

// A window with one control of every kind the look knows.
class LookForm : public QWidget {
public:
    explicit LookForm(const QString& name) {
        setObjectName(name);
        Add<QGroupBox>(this, "fraBox");
        auto* line = Add<QFrame>(this, "Line1");
        line->setFrameShape(QFrame::HLine);
        Add<QLineEdit>(this, "txtLine");
        Add<QPlainTextEdit>(this, "txtParts");
        Add<QListWidget>(this, "lstSongs");
        Add<QCheckBox>(this, "chkBox");
        Add<QRadioButton>(this, "optOne");
        Add<QLabel>(this, "lblLabel");
        Add<QPushButton>(this, "cmdButton");
        auto* fixed = Add<QPushButton>(this, "cmdFixed");
        // This exact text marks a button whose colour must survive; the "button kept" row expects
        // kDesign in both modes.
        fixed->setProperty("Tag", QStringLiteral("Don't change color"));
        Paint(fixed, QPalette::Button, kDesign);
        auto* changeMe = Add<QFrame>(this, "shpChangeMe");
        changeMe->setProperty("Kind", QStringLiteral("Shape"));
        changeMe->setProperty("Tag", QStringLiteral("ChangeMe"));
        // The style is 0, yet the rows still expect the look to write this shape's Window colour.
        // Only the palette is compared, not what is drawn.
        changeMe->setProperty("BackStyle", 0);
        auto* plain = Add<QFrame>(this, "shpPlain");
        plain->setProperty("Kind", QStringLiteral("Shape"));
        Paint(plain, QPalette::Window, kDesign);
    }
};

// The chosen colours are set even when windows is true, so a look that used them in that mode
// would show up as a wrong colour. The size 14 is what the layout font test expects back.
void ChooseColours(clsOptions& o, bool windows) {
    o.General.UseWindowsDefaults = windows;
    o.Set(&GeneralSettings::FormBackgroundColor, kForm);
    o.Set(&GeneralSettings::LabelColor, kLabel);
    o.Set(&GeneralSettings::ButtonBackgroundColor, kButton);
    o.Set(&GeneralSettings::TextBoxTextColor, kText);
    o.Set(&GeneralSettings::TextBackgroundColor, kTextBack);
    o.Set(&GeneralSettings::TextBoxFontSize, 14);
}

} // namespace

class ApplyOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void controlColours_data();
    void controlColours();
    void windowBackground_data();
    void windowBackground();
    void layoutFontSizesOnlyWhenAppliedAgain_data();
    void layoutFontSizesOnlyWhenAppliedAgain();
    void pictureNames_data();
    void pictureNames();
};

// Each row names a control, the palette role to read, and the colour expected in either mode.
// Roles are passed as int because a value must have exactly the type of its column. Rows ending in
// "kept" expect kDesign twice, the colour LookForm painted on beforehand.
void ApplyOptionsTest::controlColours_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<qint64>("windowsColour");
    QTest::addColumn<qint64>("chosenColour");
    const int window = QPalette::Window, text = QPalette::Text, base = QPalette::Base;
    const int fore = QPalette::WindowText, button = QPalette::Button;
    QTest::newRow("frame back") << "fraBox" << window << kWorkspace << kForm;
    QTest::newRow("frame text") << "fraBox" << fore << kButtonText << kLabel;
    QTest::newRow("line") << "Line1" << fore << kHighlight << kButton;
    QTest::newRow("text box text") << "txtLine" << text << kWindowText << kText;
    QTest::newRow("text box back") << "txtLine" << base << kWindowBack << kTextBack;
    QTest::newRow("multi-line box back") << "txtParts" << base << kWindowBack << kTextBack;
    QTest::newRow("list box text") << "lstSongs" << text << kWindowText << kText;
    QTest::newRow("check box back") << "chkBox" << window << kWorkspace << kForm;
    QTest::newRow("option button back") << "optOne" << window << kWorkspace << kForm;
    QTest::newRow("label text") << "lblLabel" << fore << kButtonText << kLabel;
    QTest::newRow("button") << "cmdButton" << button << kButtonFace << kButton;
    QTest::newRow("button kept") << "cmdFixed" << button << kDesign << kDesign;
    QTest::newRow("shape ChangeMe back") << "shpChangeMe" << window << kButtonFace << kButton;
    QTest::newRow("shape ChangeMe border") << "shpChangeMe" << fore << kHighlight << kButton;
    QTest::newRow("shape kept") << "shpPlain" << window << kDesign << kDesign;
}

void ApplyOptionsTest::controlColours() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(qint64, windowsColour);
    QFETCH(qint64, chosenColour);
    // Both modes are checked for each row with a fresh window, since applying the look changes the
    // palettes and the first mode must not colour the second.
    for (const bool windows : {true, false}) {
        TestHome home;
        clsOptions o;
        ChooseColours(o, windows);
        LookForm form(QStringLiteral("frmQue"));
        OptionSetForm(o, &form);
        const QWidget* c = form.findChild<QWidget*>(control);
        const QColor expected = ColorFromValue(windows ? windowsColour : chosenColour);
        QCOMPARE(c->palette().color(QPalette::ColorRole(role)), expected);
    }
}

// The test turns the background image on for every row, yet only the operator window with chosen
// colours shows it. Windows colours suppress the picture, and the other two backdrops never take
// it.
void ApplyOptionsTest::windowBackground_data() {
    QTest::addColumn<int>("backdrop");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<qint64>("colour");
    QTest::addColumn<bool>("picture");
    const int workspace = int(FormBackdrop::Workspace);
    const int buttonFace = int(FormBackdrop::ButtonFace);
    const int pictured = int(FormBackdrop::Picture);
    QTest::newRow("operator window, windows colours") << pictured << true << kWorkspace << false;
    QTest::newRow("other window, windows colours") << workspace << true << kWorkspace << false;
    QTest::newRow("dialog, windows colours") << buttonFace << true << kButtonFace << false;
    QTest::newRow("operator window, chosen") << pictured << false << kForm << true;
    QTest::newRow("other window, chosen") << workspace << false << kForm << false;
    QTest::newRow("dialog, chosen") << buttonFace << false << kForm << false;
}

void ApplyOptionsTest::windowBackground() {
    QFETCH(int, backdrop);
    QFETCH(bool, windows);
    QFETCH(qint64, colour);
    QFETCH(bool, picture);
    TestHome home;
    clsOptions o;
    ChooseColours(o, windows);
    o.General.UseFormBackgroundImage = true;
    // The holder of the operator windows' picture.
    PictureHolder holder;
    SetOperatorPictureHolder(&holder);
    QPixmap red(8, 8);
    red.fill(Qt::red);
    holder.SetPicture(red);

    LookForm form(QStringLiteral("frmLook"));
    // The backdrop is set before the look is applied, because the expected background depends on
    // it: with Windows colours a dialog gets kButtonFace and the others kWorkspace.
    SetFormBackdrop(&form, FormBackdrop(backdrop));
    form.resize(300, 200);
    OptionSetForm(o, &form);
    QCOMPARE(FormBackColor(&form), ColorFromValue(colour));
    // Pixel (299, 199) is the last one of the 300 by 200 window, clear of the controls, which were
    // never moved from the top left corner. The picture is only 8 by 8, so red here means it was
    // spread over the window.
    const QColor corner = form.grab().toImage().pixelColor(299, 199);
    QCOMPARE(corner.rgb(), (picture ? QColor(Qt::red) : ColorFromValue(colour)).rgb());
    SetOperatorPictureHolder(nullptr);
}

void ApplyOptionsTest::layoutFontSizesOnlyWhenAppliedAgain_data() {
    QTest::addColumn<bool>("again");
    QTest::newRow("at load") << false;
    QTest::newRow("again, with the window's layout") << true;
}

void ApplyOptionsTest::layoutFontSizesOnlyWhenAppliedAgain() {
    QFETCH(bool, again);
    TestHome home;
    clsOptions o;
    ChooseColours(o, false);
    LookForm form(QStringLiteral("frmAddEdit"));
    ControlLayout layout;
    // A null layout stands for the look applied at load. The sizes in the layout must then stay 0.
    OptionSetForm(o, &form, again ? &layout : nullptr);
    // txtParts is the fourth control; the single-line txtLine (third) never
    // changes.
    QCOMPARE(layout.FontSizes[3], again ? 14 : 0);
    QCOMPARE(layout.FontSizes[2], 0);
}

// The @ stands for the program folder, which the test fills in once its TestHome exists. A
// background of "none" in any case falls back to the shipped picture, while a projector keeps
// "None" in exactly that spelling and treats "none" as unset.
void ApplyOptionsTest::pictureNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("projector");
    QTest::addColumn<QString>("expected");
    const QString background = QStringLiteral("@/background.jpg");
    const QString projector = QStringLiteral("@/Projector.jpg");
    QTest::newRow("empty") << "" << false << background;
    QTest::newRow("none") << "none" << false << background;
    QTest::newRow("NONE") << "NONE" << false << background;
    QTest::newRow("NotSet") << "NotSet" << false << background;
    QTest::newRow("missing file") << "/no/such.jpg" << false << background;
    QTest::newRow("existing file") << "@/Cross.jpg" << false << "@/Cross.jpg";
    QTest::newRow("projector None stays") << "None" << true << "None";
    QTest::newRow("projector none") << "none" << true << projector;
    QTest::newRow("projector empty") << "" << true << projector;
    QTest::newRow("projector NotSet") << "NotSet" << true << projector;
    QTest::newRow("projector existing") << "@/Cross.jpg" << true << "@/Cross.jpg";
}

void ApplyOptionsTest::pictureNames() {
    QFETCH(QString, name);
    QFETCH(bool, projector);
    QFETCH(QString, expected);
    TestHome home;
    name.replace(QLatin1Char('@'), ProgramFolder::Path());
    expected.replace(QLatin1Char('@'), ProgramFolder::Path());
    QCOMPARE(projector ? NormalisedProjectorImage(name) : NormalisedBackgroundImage(name),
             expected);
    // Without the shipped picture a missing projector picture is none.
    if (projector && name != QLatin1String("None")) {
        // Removing the fallback comes after the first comparison, which still needs it. Cross.jpg
        // is left out of the second check because that file still exists and would be returned as
        // it is.
        QFile::remove(ProgramFolder::File(QStringLiteral("Projector.jpg")));
        if (!name.endsWith(QLatin1String("Cross.jpg")))
            QCOMPARE(NormalisedProjectorImage(name), QStringLiteral("None"));
    }
}

// The macro creates the application object that the widgets need. The moc file is included because
// the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(ApplyOptionsTest)
#include "tst_applyoptions.moc"
