#include "app/Main.h"
#include "app/SingleInstance.h"
#include "app/frmSplash.h"
#include "app/frmStartup.h"
#include "console/frmDisplayManager.h"
#include "core/Dialogs.h"
#include "core/Form1.h"
#include "core/FormRegistry.h"
#include "core/FormScaling.h"
#include "core/PictureHolder.h"
#include "editor/frmAddEdit.h"
#include "platform/ProgramFolder.h"
#include "projector/clsProjector.h"
#include "queue/frmQue.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "usage/frmCCLIReportDisplay.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTest>
#include <memory>

namespace {

// The monitor a projector setup file names.
int MonitorIn(const QString& file) {
    clsOptions reader;
    reader.LoadProjector(ProgramFolder::File(file), false);
    return reader.Look.ProjectorDisplay;
}

// What a window shows of the settings: the colours and fonts of the window
// and of each of its controls, and the size of each picture they draw on.
QStringList LookOf(QWidget* form) {
    QStringList look;
    QList<QWidget*> widgets{form};
    widgets += form->findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        QString line = w->objectName() + QLatin1Char(' ') + w->font().toString();
        const QPalette& p = w->palette();
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                         QPalette::Text, QPalette::Button})
            line += QLatin1Char(' ') + p.color(role).name(QColor::HexArgb);
        const QBrush& window = p.brush(QPalette::Window);
        line += QStringLiteral(" %1 %2 %3x%4")
                    .arg(w->autoFillBackground())
                    .arg(int(window.style()))
                    .arg(window.textureImage().width())
                    .arg(window.textureImage().height());
        look << line;
    }
    return look;
}

void EndProgram() {
    ShutDown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Start-up on the offscreen platform: one 800 x 800 monitor.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void oneMonitorFallsBackToTheFirst();
    void startUpLoadsAndPreparesTheWindows();
    void windowsTakeTheSettingsLookAsMade();
    void spellCheckOffBeforeTheEditorIsShown();
    void oneInstancePerProgramFolder();
};

void StartupTest::oneMonitorFallsBackToTheFirst() {
    TestHome home(false);
    ScriptedPrompter prompter;
    for (int run = 1; run <= 2; ++run) {
        QVERIFY(Main());
        QCOMPARE(clsOptions::Instance().Look.ProjectorDisplay, qint16(1));
        clsProjector& projector = clsProjector::Instance();
        QVERIFY(!projector.InitializedSuccessfuly());
        QCOMPARE(int(projector.ProjectorMonitorNumber()), 1);
        EndProgram();
        // The current setup holds monitor 1, the default profile keeps 2,
        // so the next start tries monitor 2 again.
        QCOMPARE(MonitorIn(QStringLiteral("Curproj.dat")), 1);
        QCOMPARE(MonitorIn(QStringLiteral("Proopts.dat")), 2);
    }
    QVERIFY(prompter.Questions().empty());
}

void StartupTest::startUpLoadsAndPreparesTheWindows() {
    TestHome home(false);
    ScriptedPrompter prompter;
    DialogAutoPreview = true;
    QVERIFY(Main());
    // The file dialogs' hidden window is made, not the projector window of
    // the same caption, and its load turns the automatic preview off.
    QVERIFY(qobject_cast<Form1*>(FindForm(QStringLiteral("Form1"))));
    QVERIFY(!DialogAutoPreview);
    // Every settings file exists after the first start.
    for (const char* file :
         {"Genopts.dat", "TrakOpts.dat", "PC.dat", "Misc.dat", "Proopts.dat", "Curproj.dat"})
        QVERIFY2(QFileInfo::exists(ProgramFolder::File(QString::fromLatin1(file))), file);
    auto* splash = dynamic_cast<frmSplash*>(FindForm(QStringLiteral("frmSplash")));
    QVERIFY(splash);
    QVERIFY(splash->StartUpFinished());
    // The standing windows are loaded, hidden.
    for (const char* name : {"Form1", "frmStartup", "frmAddEdit", "frmQue", "frmDisplayManager",
                             "frmCCLIReportDisplay", "frmProjector"}) {
        QWidget* form = FindForm(QString::fromLatin1(name));
        QVERIFY2(form, name);
        QVERIFY2(!form->isVisible(), name);
    }
    // The template's categories caption the song editor's category menus.
    QWidget* editor = FindForm(QStringLiteral("frmAddEdit"));
    QVERIFY(editor->findChild<QAction*>(QStringLiteral("mnuDefine1Main"))->text().endsWith(" :"));
    QVERIFY(editor->findChild<QAction*>(QStringLiteral("mnuDefine1(5)"))->isEnabled());
    // A free slot's sub-categories cannot be defined until it has a name.
    QVERIFY(!editor->findChild<QAction*>(QStringLiteral("mnuDefine12(5)"))->isEnabled());
    // The operator windows' picture is held and the layouts are recorded.
    auto* holder = FindForm(QStringLiteral("frmStartup"))
                       ->findChild<PictureHolder*>(QStringLiteral("Picture1"));
    QVERIFY(!holder->Picture().isNull());
    QCOMPARE(clsOptions::Instance().General.BackgroundImageFileName,
             ProgramFolder::File(QStringLiteral("background.jpg")));
    for (const ControlLayout* layout : std::initializer_list<const ControlLayout*>{
             &LoadFormAs<frmDisplayManager>("frmDisplayManager")->Layout(),
             &LoadFormAs<frmAddEdit>("frmAddEdit")->Layout(),
             &LoadFormAs<frmQue>("frmQue")->Layout(),
             &LoadFormAs<frmCCLIReportDisplay>("frmCCLIReportDisplay")->Layout(),
             &LoadFormAs<frmStartup>("frmStartup")->Layout()})
        QVERIFY(layout->Widths[0] > 0);
    EndProgram();
    QVERIFY(!FindForm(QStringLiteral("frmStartup")));
    QVERIFY(prompter.Questions().empty());
}

void StartupTest::windowsTakeTheSettingsLookAsMade() {
    // The settings go onto the windows before most of them are made; each
    // then shows what applying the settings once more would give.
    TestHome home(false);
    ScriptedPrompter prompter;
    QVERIFY(Main());
    const QStringList names{"frmStartup",        "frmAddEdit",          "frmQue",
                            "frmDisplayManager", "frmMouseOnly",        "frmOperatorNotes",
                            "frmShowPlayOrder",  "frmCCLIReportDisplay"};
    QList<QStringList> asMade;
    for (const QString& name : names) {
        QWidget* form = FindForm(name);
        QVERIFY2(form, qPrintable(name));
        asMade << LookOf(form);
    }
    SetOptions();
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(LookOf(FindForm(names[i])), asMade[i]);
    EndProgram();
    QVERIFY(prompter.Questions().empty());
}

void StartupTest::spellCheckOffBeforeTheEditorIsShown() {
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions::WriteMissingSettingsFiles();
    {
        clsOptions settings;
        settings.LoadMisc();
        settings.Misc.EnableAutoSpellCheck = false;
        QVERIFY(settings.SaveMisc());
    }
    QVERIFY(Main());
    QWidget* editor = FindForm(QStringLiteral("frmAddEdit"));
    QVERIFY(!editor->isVisible());
    QVERIFY(!editor->findChild<QAction*>(QStringLiteral("mnuSpellCheck"))->isChecked());
    for (const char* box : {"txtStanzas", "txtRefrains", "txtBridges"})
        QVERIFY(!editor->findChild<QWidget*>(QString::fromLatin1(box))
                     ->property("AutoSpellCheck")
                     .toBool());
    EndProgram();
}

void StartupTest::oneInstancePerProgramFolder() {
    TestHome home(false);
    QVERIFY(!SingleInstance::OtherInstanceRunning());
    QVERIFY(SingleInstance::Claim());
    QVERIFY(SingleInstance::OtherInstanceRunning());
    {
        // Another program folder is another instance, even a copy of this one
        // taken with its lock file.
        const QString lock = SingleInstance::LockPath();
        TestHome other(false);
        QVERIFY(QFile::copy(lock, SingleInstance::LockPath()));
        QVERIFY(!SingleInstance::OtherInstanceRunning());
    }
    SingleInstance::Release();
    QVERIFY(!SingleInstance::OtherInstanceRunning());
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
