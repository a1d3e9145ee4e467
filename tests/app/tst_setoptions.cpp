/*
 * Changes fields of the shared clsOptions instance, calls SetOptions and checks what the standing
 * windows, the projector and the options themselves then hold. Each test runs between init, which
 * writes and loads settings in a fresh home and then registers and loads the forms, and cleanup,
 * which takes them down again. The tests find the windows by form name and read fonts, ticked menu
 * entries and pictures from the live widgets, so nothing is seen until SetOptions has run.
 */
#include "app/Main.h"
#include "console/frmDisplayManager.h"
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/PictureHolder.h"
#include "editor/frmAddEdit.h"
#include "platform/ProgramFolder.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

// The settings applied to the program's standing windows.
class SetOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textFontsGrowWithTheWindow();
    void resolutionMenus_data();
    void resolutionMenus();
    void projectorWindowTextAndPicture();
    void picturesNormalised();

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<ScriptedPrompter> m_prompter;
};

void SetOptionsTest::init() {
    m_home = std::make_unique<TestHome>();
    m_prompter = std::make_unique<ScriptedPrompter>();
    // The files are written before LoadGeneral so that there is something to read, and the forms
    // are registered before the loop below asks for them by name.
    clsOptions::WriteMissingSettingsFiles();
    clsOptions::Instance().LoadGeneral();
    RegisterProgramForms(ProgramLinks(), ProgramWindowLinks());
    // The standing windows, as start-up loads them before applying the
    // settings.
    for (const char* name : {"frmStartup", "frmAddEdit", "frmQue", "frmDisplayManager"})
        LoadForm(QString::fromLatin1(name));
}

void SetOptionsTest::cleanup() {
    ShutDown();
    // Objects given to deleteLater normally wait for an event loop to take them. Sending the
    // events here, with null meaning every receiver, ends them while the prompter and the home
    // still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_prompter.reset();
    m_home.reset();
}

void SetOptionsTest::textFontsGrowWithTheWindow() {
    clsOptions& o = clsOptions::Instance();
    o.Set(&GeneralSettings::TextBoxFontSize, 12);
    o.Set(&GeneralSettings::TextBoxFontName, QStringLiteral("Liberation Mono"));
    o.Set(&GeneralSettings::textBoxFontBold, true);
    auto* editor = LoadFormAs<frmAddEdit>(QStringLiteral("frmAddEdit"));
    auto* console = LoadFormAs<frmDisplayManager>(QStringLiteral("frmDisplayManager"));
    // The editor has grown since its load.
    editor->resize(editor->width() + 40, editor->height());
    SetOptions();
    // The expected size is the set size times the window's present width over its design width. A
    // pixel counts as 15 twips: with a design width of 9000 twips (600 pixels) and a frame of 640
    // pixels, 12 becomes 12 * 9600 / 9000 = 12.8.
    const double f = 12.0 * editor->frameGeometry().width() * 15 / editor->DesignWidthTwips();
    // Without real growth an unscaled 12 point font would pass the checks below, so the test first
    // makes sure that the two sizes differ.
    QVERIFY(f > 12.0);
    for (QPlainTextEdit* box : std::initializer_list<QPlainTextEdit*>{
             editor->Form().txtStanzas, editor->Form().txtRefrains, editor->Form().txtBridges,
             editor->Form().txtViewEntire}) {
        QVERIFY(qAbs(box->font().pointSizeF() - f) < 0.01);
        QCOMPARE(box->font().family(), QStringLiteral("Liberation Mono"));
        QVERIFY(box->font().bold());
    }
    // The console scales by its own frame and design width, so its size may differ from the
    // editor's although both start from 12.
    const double g = 12.0 * console->frameGeometry().width() * 15 / console->DesignWidthTwips();
    QVERIFY(qAbs(console->findChild<QPlainTextEdit*>(QStringLiteral("txtRefrain(2)"))
                     ->font()
                     .pointSizeF() -
                 g) < 0.01);
}

// The two settings are independent: the width in pixels picks an entry in the editor's menu, the
// resolution number one in the console's. An empty entry name means that no resolution is to be
// ticked.
void SetOptionsTest::resolutionMenus_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("widthEntry");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QString>("resolutionEntry");
    QTest::newRow("1024 and 3") << 1024 << "mnuProj1024X768" << 3 << "mnu1024x768";
    QTest::newRow("640 and 1") << 640 << "mnuProj640X480" << 1 << "mnu640X480";
    QTest::newRow("1152 and 0: none") << 1152 << "" << 0 << "";
}

void SetOptionsTest::resolutionMenus() {
    QFETCH(int, width);
    QFETCH(QString, widthEntry);
    QFETCH(int, resolution);
    QFETCH(QString, resolutionEntry);
    clsOptions& o = clsOptions::Instance();
    o.Set(&MiscSettings::ProjectorWidth, width);
    o.Misc.SlideResolution = qint16(resolution);
    SetOptions();
    // Gathers every ticked resolution entry of a form, recognised by the X in its name. Case is
    // ignored because the editor has mnuProj1024X768 but the console mnu1024x768. Returning the
    // whole list makes a second tick fail the comparison too.
    const auto ticked = [](const char* form) {
        QStringList names;
        for (QAction* a : FindForm(QString::fromLatin1(form))->findChildren<QAction*>())
            if (a->isChecked() && a->objectName().contains(QLatin1Char('X'), Qt::CaseInsensitive))
                names << a->objectName();
        return names;
    };
    // An empty name has to become an empty list: a list holding one empty string would not equal
    // what ticked returns when nothing is checked.
    QCOMPARE(ticked("frmAddEdit"),
             widthEntry.isEmpty() ? QStringList() : QStringList({widthEntry}));
    QCOMPARE(ticked("frmDisplayManager"),
             resolutionEntry.isEmpty() ? QStringList() : QStringList({resolutionEntry}));
}

void SetOptionsTest::projectorWindowTextAndPicture() {
    clsOptions& o = clsOptions::Instance();
    // The colour keeps red in its lowest byte, so 0x0000FF is the pure red expected below, not the
    // blue that Qt's RRGGBB order would give.
    o.Set(&ProjectorLook::DefaultForeColor, 0x0000FF);
    o.Set(&ProjectorLook::DefaultFontName, QStringLiteral("Liberation Serif"));
    o.Set(&ProjectorLook::PreferredFontSize, 40);
    o.Set(&ProjectorLook::DefaultFontBold, true);
    o.Set(&ProjectorLook::UseBackgroundImage, true);
    // This is no file name but a word for no choice; SetOptions is expected to write the path of
    // Projector.jpg back into the option.
    o.Set(&ProjectorLook::ProjectorBackgroundImageFileName, QStringLiteral("NotSet"));
    frmProjector& window = clsProjector::Instance().Window();
    const ProjectorScene& scene = clsProjector::Instance().Scene();
    SetOptions();
    QCOMPARE(window.palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(window.font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(window.font().pointSize(), 40);
    QVERIFY(window.font().bold());
    QCOMPARE(o.Look.ProjectorBackgroundImageFileName,
             ProgramFolder::File(QStringLiteral("Projector.jpg")));
    QVERIFY(!scene.Background().IsEmpty());
    // Without the picture setting the holder is emptied, the name still
    // normalised.
    o.Set(&ProjectorLook::UseBackgroundImage, false);
    // A second word for no choice, which must lead to the same default path even though the
    // picture is switched off.
    o.Set(&ProjectorLook::ProjectorBackgroundImageFileName, QStringLiteral("none"));
    SetOptions();
    QVERIFY(scene.Background().IsEmpty());
    QCOMPARE(o.Look.ProjectorBackgroundImageFileName,
             ProgramFolder::File(QStringLiteral("Projector.jpg")));
}

void SetOptionsTest::picturesNormalised() {
    clsOptions& o = clsOptions::Instance();
    o.General.BackgroundImageFileName = QStringLiteral("NONE");
    // The operator picture is tested with the Windows defaults off and the form picture on; both
    // are set here so that the result does not hang on what the settings files hold.
    o.General.UseWindowsDefaults = false;
    o.General.UseFormBackgroundImage = true;
    SetOptions();
    QCOMPARE(o.General.BackgroundImageFileName,
             ProgramFolder::File(QStringLiteral("background.jpg")));
    QVERIFY(!OperatorPictureHolder()->Picture().isNull());
    // The four operator windows paint it; the others show their colour.
    for (const char* name : {"frmStartup", "frmAddEdit", "frmQue", "frmDisplayManager"})
        QVERIFY2(FindForm(QString::fromLatin1(name))->property("PicturePainted").toBool(), name);
}

QTEST_MAIN(SetOptionsTest)
#include "tst_setoptions.moc"
