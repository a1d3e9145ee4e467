#include "app/Main.h"

#include "app/SingleInstance.h"
#include "app/frmSplash.h"
#include "app/frmStartup.h"
#include "console/frmDisplayManager.h"
#include "core/FileIcon.h"
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/FormScaling.h"
#include "core/ScreenSaver.h"
#include "core/SlideShows.h"
#include "core/clsCategories.h"
#include "editor/frmAddEdit.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "queue/frmQue.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "usage/frmCCLIOptions.h"
#include "usage/frmCCLIReportDisplay.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <cstdio>

QString CommandLine;

namespace {

bool& ShutDownFlag() {
    static bool requested = false;
    return requested;
}

// Whether the program's event loop runs; only then is there a loop to end
// (ending a loop that does not run would end the next one at once).
bool& EventLoopRunning() {
    static bool running = false;
    return running;
}

QPointer<frmSplash>& Splash() {
    static QPointer<frmSplash> splash;
    return splash;
}

// The projector look as it stands becomes the current setup, without the
// overwrite question.
void SaveCurrentSetup(clsOptions& options) {
    options.SetProOpsFilename(ProgramFolder::File(QStringLiteral("Curproj.dat")));
    options.SetPromptFirst(false);
    options.SaveProjector();
    options.SetPromptFirst(true);
}

// Records the layout of a window, loading it when needed.
void Record(ControlLayout& layout, const char* name) {
    if (QWidget* form = LoadForm(QString::fromLatin1(name)))
        layout = RecordControlLayout(form);
}

} // namespace

void RegisterProgramForms() {
    RegisterForm(QStringLiteral("frmStartup"), [] { return new frmStartup; });
    RegisterForm(QStringLiteral("frmAddEdit"), [] { return new frmAddEdit; });
    RegisterForm(QStringLiteral("frmQue"), [] { return new frmQue; });
    RegisterForm(QStringLiteral("frmDisplayManager"), [] { return new frmDisplayManager; });
    RegisterForm(QStringLiteral("frmCCLIOptions"), [] { return new frmCCLIOptions; });
    RegisterForm(QStringLiteral("frmCCLIReportDisplay"), [] { return new frmCCLIReportDisplay; });
    SetFormLookApplier([](QWidget* form, bool firstTime) { OptionSetForm(form, firstTime); });
    SetFormPictureRule([] {
        const clsOptions& o = clsOptions::Instance();
        return !o.UseWindowsDefaults() && o.UseFormBackgroundImage();
    });
    SetProjectorPointerSetter([](const QString& iconFile, int iconIndex) {
        clsProjector& projector = clsProjector::Instance();
        PictureBox& icon = projector.Scene().Icon();
        if (!DrawFileIcon(iconFile, iconIndex, icon.Image()))
            icon.Clear();
        projector.SetPointer();
    });
}

bool Main() {
    ShutDownFlag() = false;
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    CommandLine = arguments.join(QLatin1Char(' '));

    // Only one instance works on a program folder. Until the hand-over to the
    // running instance is built, a second start just ends.
    if (SingleInstance::OtherInstanceRunning() || !SingleInstance::Claim()) {
        ShutDown();
        return false;
    }

    DetectPowerPoint();
    Prompter::SetDefaultTitle(QStringLiteral("Canticorama!"));
    QApplication::setOverrideCursor(Qt::WaitCursor);

    QString error;
    if (!ProgramFolder::Seed(&error))
        Services::prompter().MsgBox(error, vbExclamation, QStringLiteral("Program folder error!"));

    RegisterProgramForms();
    // The template's categories fill the song editor's category menus.
    LoadForm(QStringLiteral("frmAddEdit"));
    clsCategories& categories = clsCategories::Instance();
    categories.SetFileName(ProgramFolder::File(QStringLiteral("template/category.cat")));
    categories.LoadCategories();

    Splash() = new frmSplash;
    Splash()->show();
    Services::pacer().DoEvents();

    clsOptions::WriteMissingSettingsFiles();
    clsOptions& options = clsOptions::Instance();
    options.LoadGeneral();
    options.LoadCCLI();
    options.LoadProjector();
    options.LoadMisc();
    options.LoadPC();

    if (options.ScreenSaverDisable())
        ScreenSaver::Inhibit();

    clsProjector& projector = clsProjector::Instance();
    projector.Scene().SetNewBackColor(0);

    for (const char* name : {"Form1", "frmStartup", "frmAddEdit", "frmQue", "frmDisplayManager",
                             "frmMouseOnly", "frmFonts", "frmOperatorNotes", "frmShowPlayOrder"})
        LoadForm(QString::fromLatin1(name));

    if (!options.EnableAutoSpellCheck()) {
        if (QWidget* editor = FindForm(QStringLiteral("frmAddEdit"))) {
            if (auto* entry = editor->findChild<QAction*>(QStringLiteral("mnuSpellCheck")))
                entry->setChecked(false);
            for (const char* box : {"txtStanzas", "txtRefrains", "txtBridges"})
                if (QWidget* w = editor->findChild<QWidget*>(QString::fromLatin1(box)))
                    w->setProperty("AutoSpellCheck", false);
        }
    }

    if (Splash())
        Splash()->setFocus();

    SetOptions(true);

    Record(DisplayManagerLayout, "frmDisplayManager");
    Record(AddEditLayout, "frmAddEdit");
    Record(QueLayout, "frmQue");
    Record(CCLIReportDisplayLayout, "frmCCLIReportDisplay");
    Record(StartupLayout, "frmStartup");

    // The projector window goes on its monitor; the automatic font size can
    // then be worked out for that monitor, and the look is kept as the
    // current setup.
    const qint16 monitor = options.ProjectorDisplay();
    projector.SetProjectorMonitorNumber(monitor);
    projector.InitializeDisplayBox();
    options.LoadProjector();
    SaveCurrentSetup(options);
    // No second monitor: the projector goes to the first one for this run;
    // the default setup keeps monitor 2 for the next start.
    if (!projector.InitializedSuccessfuly() && monitor == 2) {
        options.SetProjectorDisplay(1);
        SaveCurrentSetup(options);
        projector.SetProjectorMonitorNumber(options.ProjectorDisplay());
        projector.InitializeDisplayBox();
    }
    projector.Scene().SetNewBackColor(0);
    projector.SetPreviewing(false);
    Services::pacer().DoEvents();
    projector.Clear(true);
    projector.SetPointer();

    QApplication::restoreOverrideCursor();
    if (Splash())
        Splash()->DoneInit = true;
    // The start-up benchmark times the program up to here.
    if (qEnvironmentVariableIsSet("CANTICORAMA_REPORT_STARTUP")) {
        std::fputs("DoneInit\n", stdout);
        std::fflush(stdout);
    }
    return true;
}

void ShutDown() {
    ShutDownFlag() = true;
    clsProjector::ReleaseInstance();
    EraseControlLayouts();
    UnloadAllForms();
    clsOptions::ReleaseInstance();
    ScreenSaver::Release();
    SingleInstance::Release();
    if (EventLoopRunning())
        QCoreApplication::exit(0);
}

bool ShutDownRequested() {
    return ShutDownFlag();
}

int RunCanticorama() {
    if (!Main() || ShutDownRequested())
        return 0;
    EventLoopRunning() = true;
    const int result = QApplication::exec();
    EventLoopRunning() = false;
    // Windows unloaded at shut-down go once the event loop has ended.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
