/*
 * Checks which controls of a calling window a look preview changes and which it leaves alone. A
 * form is built with its controls at a known design colour and font, one choice of a differing
 * look is previewed on it, and a control's palette or font is read back: design values mean the
 * preview passed it by. Colours and font run from data rows, each on a fresh form; the background
 * picture has a test of its own, on a main window with a menu bar.
 */
#include "core/FormLook.h"
#include "core/LookPreview.h"
#include "core/PictureHolder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

constexpr qint64 kDesign = 0xFF00FF; // a control's own colour, to be kept
// Differs from kDesign, so the colour read back tells whether the preview got to the control.
constexpr qint64 kChosen = 0x123456;

// The form is the parent and so owns the control; the object name is what Colour() and Font() find
// it by.
template <class T> T* Add(QWidget* form, const char* name) {
    auto* w = new T(form);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A calling window with one control of each kind the previews tell apart,
// every colour at the design colour.
class CallingForm : public QWidget {
public:
    // Controls of the same widget class are told apart by their properties: txtSpell from txtParts
    // and filFiles from lstSongs by Kind, cmdFixed from cmdButton by Tag. All must exist before
    // the loops below, which reach only the children present at that moment.
    CallingForm() {
        Add<QLineEdit>(this, "txtLine");
        Add<QPlainTextEdit>(this, "txtParts");
        auto* spell = Add<QPlainTextEdit>(this, "txtSpell");
        spell->setProperty("Kind", QStringLiteral("SpellText"));
        Add<QComboBox>(this, "cboCategories");
        Add<QListWidget>(this, "lstSongs");
        Add<QTreeWidget>(this, "lvwQueue");
        auto* files = Add<QListWidget>(this, "filFiles");
        files->setProperty("Kind", QStringLiteral("FileListBox"));
        Add<QLabel>(this, "lblLabel");
        Add<QPushButton>(this, "cmdButton");
        auto* fixed = Add<QPushButton>(this, "cmdFixed");
        fixed->setProperty("Tag", QStringLiteral("Don't change color"));
        auto* shape = Add<QFrame>(this, "shpChangeMe");
        shape->setProperty("Kind", QStringLiteral("Shape"));
        shape->setProperty("Tag", QStringLiteral("ChangeMe"));
        for (QWidget* w : findChildren<QWidget*>())
            for (auto role : {QPalette::Text, QPalette::Base, QPalette::WindowText,
                              QPalette::Button, QPalette::Window})
                SetControlColor(w, role, kDesign);
        // Set on each control itself, in a face and size other than Chosen()'s, so a control the
        // font preview skips still reads Liberation Mono, 8 points.
        QFont f(QStringLiteral("Liberation Mono"));
        f.setPointSize(8);
        for (QWidget* w : findChildren<QWidget*>())
            w->setFont(f);
    }
    QColor Colour(const char* name, QPalette::ColorRole role) const {
        return findChild<QWidget*>(QString::fromLatin1(name))->palette().color(role);
    }
    QFont Font(const char* name) const {
        return findChild<QWidget*>(QString::fromLatin1(name))->font();
    }
};

// One value serves all five colours, so a row need not say which field its choice reads. The size
// 10.5 doubles to exactly 21.0, which the font rows with a growth of 2 compare against.
WindowLook Chosen() {
    WindowLook look;
    look.WindowBackColor = look.TextColor = look.TextBackColor = look.LabelColor =
        look.ButtonColor = kChosen;
    look.FontName = QStringLiteral("Liberation Serif");
    look.FontBold = true;
    look.FontSize = 10.5;
    return look;
}

} // namespace

class LookPreviewTest : public QObject {
    Q_OBJECT
private slots:
    void rowsReachTheirKinds_data();
    void rowsReachTheirKinds();
    void fontReachesMultiLineBoxesWhereTheWindowSizesThem_data();
    void fontReachesMultiLineBoxesWhereTheWindowSizesThem();
    void paintedPictureLeavesTheMenuBarReadable();
};

// Choices and roles travel as int and are cast back in the test. A row with reached false expects
// the design colour: text colour takes filFiles but not lstSongs, text background the other way
// round, though both are QListWidget.
void LookPreviewTest::rowsReachTheirKinds_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("reached");
    const int text = QPalette::Text, base = QPalette::Base, fore = QPalette::WindowText,
              button = QPalette::Button;
    const int textColour = int(LookChoice::TextColor), textBack = int(LookChoice::TextBackground);
    QTest::newRow("text colour, text box") << textColour << "txtLine" << text << true;
    QTest::newRow("text colour, spell box") << textColour << "txtSpell" << text << true;
    QTest::newRow("text colour, combo box") << textColour << "cboCategories" << text << true;
    QTest::newRow("text colour, file list") << textColour << "filFiles" << text << true;
    QTest::newRow("text colour skips list boxes") << textColour << "lstSongs" << text << false;
    QTest::newRow("text colour skips list views") << textColour << "lvwQueue" << text << false;
    QTest::newRow("text background, list box") << textBack << "lstSongs" << base << true;
    QTest::newRow("text background, list view") << textBack << "lvwQueue" << base << true;
    QTest::newRow("text background, text box") << textBack << "txtParts" << base << true;
    QTest::newRow("text background skips file lists") << textBack << "filFiles" << base << false;
    QTest::newRow("labels") << int(LookChoice::LabelColor) << "lblLabel" << fore << true;
    QTest::newRow("labels leave buttons")
        << int(LookChoice::LabelColor) << "cmdButton" << button << false;
    QTest::newRow("buttons") << int(LookChoice::Buttons) << "cmdButton" << button << true;
    QTest::newRow("buttons, shape")
        << int(LookChoice::Buttons) << "shpChangeMe" << int(QPalette::Window) << true;
    QTest::newRow("buttons keep a fixed one")
        << int(LookChoice::Buttons) << "cmdFixed" << button << false;
}

void LookPreviewTest::rowsReachTheirKinds() {
    QFETCH(int, choice);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(bool, reached);
    CallingForm form;
    PreviewOnCallingForm(&form, Chosen(), LookChoice(choice));
    QCOMPARE(form.Colour(qPrintable(control), QPalette::ColorRole(role)),
             ColorFromValue(reached ? kChosen : kDesign));
}

// In spellSize, 8.0 is the design size left alone and 21.0 the chosen 10.5 times a growth of 2.
// With growth 0 txtParts keeps even its old face.
void LookPreviewTest::fontReachesMultiLineBoxesWhereTheWindowSizesThem_data() {
    QTest::addColumn<double>("growth");
    QTest::addColumn<bool>("sizeSpellText");
    QTest::addColumn<bool>("textBoxReached");
    QTest::addColumn<double>("spellSize");
    // The navigation window and the queue list editor.
    QTest::newRow("fixed window") << 0.0 << false << false << 8.0;
    // The console: its part boxes grow with it.
    QTest::newRow("console") << 2.0 << false << true << 8.0;
    // The song editor sizes its spell-checking boxes too.
    QTest::newRow("song editor") << 2.0 << true << true << 21.0;
}

void LookPreviewTest::fontReachesMultiLineBoxesWhereTheWindowSizesThem() {
    QFETCH(double, growth);
    QFETCH(bool, sizeSpellText);
    QFETCH(bool, textBoxReached);
    QFETCH(double, spellSize);
    CallingForm form;
    PreviewOnCallingForm(&form, Chosen(), LookChoice::Font, FontReach{growth, sizeSpellText});
    const QFont parts = form.Font("txtParts");
    QCOMPARE(parts.family() == QLatin1String("Liberation Serif"), textBoxReached);
    if (textBoxReached)
        QCOMPARE(parts.pointSizeF(), 21.0);
    // A single-line box never takes it.
    QCOMPARE(form.Font("txtLine").family(), QStringLiteral("Liberation Mono"));
    // The spell-checking box takes the face on every window.
    const QFont spell = form.Font("txtSpell");
    QCOMPARE(spell.family(), QStringLiteral("Liberation Serif"));
    QVERIFY(spell.bold());
    // Face and weight are expected in each row; only the size depends on sizeSpellText, so the
    // console row stays at 8.0 despite its growth of 2.
    QCOMPARE(spell.pointSizeF(), spellSize);
}

// Qt hands a window's palette down to its children, so a picture in the window's brush could also
// end up behind the menu titles; the bar's own brush must stay free of a texture.
void LookPreviewTest::paintedPictureLeavesTheMenuBarReadable() {
    PictureHolder holder;
    QPixmap picture(16, 16);
    picture.fill(Qt::black);
    holder.SetPicture(picture);
    SetOperatorPictureHolder(&holder);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.resize(200, 100);
    WindowLook look;
    look.UseBackgroundImage = true;
    PreviewOnCallingForm(&window, look, LookChoice::Picture);
    // Cleared before the checks, since a failing QVERIFY returns at once and the holder is a local
    // that would be gone while still registered.
    SetOperatorPictureHolder(nullptr);
    QVERIFY(window.property("PicturePainted").toBool());
    QVERIFY(!window.palette().brush(QPalette::Window).texture().isNull());
    QVERIFY(window.menuBar()->palette().brush(QPalette::Window).texture().isNull());
}

QTEST_MAIN(LookPreviewTest)
#include "tst_lookpreview.moc"
