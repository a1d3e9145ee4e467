#include "app/frmStartup.h"

#include "app/HandOverDispatch.h"
#include "app/Main.h"
#include "app/ProgramWindows.h"
#include "app/SingleInstance.h"
#include "app/SongFileMaintenanceMessages.h"
#include "console/frmDisplayManager.h"
#include "core/ActivationHook.h"
#include "core/CompanionPrograms.h"
#include "core/Dialogs.h"
#include "core/FlashWindowLink.h"
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/FormScaling.h"
#include "core/Help.h"
#include "core/LookPreview.h"
#include "core/MakeControl.h"
#include "core/PictureHolder.h"
#include "core/PresentationLink.h"
#include "core/SharedMenuEntries.h"
#include "core/UnsavedWork.h"
#include "core/WholeEntries.h"
#include "core/WindowLookup.h"
#include "core/WindowPlace.h"
#include "core/frmAbout.h"
#include "editor/frmAddEdit.h"
#include "platform/HeldInput.h"
#include "platform/Launcher.h"
#include "platform/LongLines.h"
#include "platform/Pacer.h"
#include "platform/ProgramEnd.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "queue/frmQue.h"
#include "settings/ApplyOptions.h"
#include "settings/CCLINumberPrompt.h"
#include "settings/clsOptions.h"
#include "songs/SongFileHelpers.h"
#include "usage/frmCCLIOptions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTimer>
#include <QWhatsThis>

namespace {

// The backdrop's rectangles take a system colour, known at run time only.
void PaintShape(QFrame* shape, qint64 colour) {
    QPalette p = shape->palette();
    p.setColor(QPalette::Window, ColorFromValue(colour));
    shape->setPalette(p);
}

// Renames the sample song file shipped under its spare name, unless the user
// already has one of the proper name.
void RenameSample(const QString& from, const QString& to) {
    const QString source = ProgramFolder::File(from);
    const QString target = ProgramFolder::File(to);
    if (QFileInfo::exists(source) && !QFileInfo::exists(target))
        QFile::rename(source, target);
}

constexpr qint64 kMenuBarColour = 0x80000004;
constexpr qint64 kScrollBarColour = 0x80000000;
constexpr qint64 kHighlightColour = 0x8000000D;

} // namespace

frmStartup::frmStartup(FlashWindowLink& flash, PresentationLink& slides,
                       const ProgramWindows& windows)
    : m_flash(flash), m_slides(slides), m_windows(windows) {
    ui.setupUi(this);
    CallOnActivation(
        this, [this] { Form_Activate(); }, [this] { return m_firstActivatePending; });
    SetWhatsThisTexts(this);
    LetLabelTickItsBox(ui.lblKeepShowing, ui.chkIntro);
    PaintShape(ui.shpEdgeHorizontal, kHighlightColour);
    PaintShape(ui.shpEdgeVertical, kHighlightColour);
    PaintShape(ui.shpCrossHorizontal, kScrollBarColour);
    PaintShape(ui.shpCrossVertical, kScrollBarColour);
    // The welcome panel: yellow on dark teal.
    SetFractionalPointSize(ui.fraIntro, 14.25);
    QPalette intro = ui.fraIntro->palette();
    intro.setColor(QPalette::Window, QColor(0, 80, 90));
    intro.setColor(QPalette::WindowText, Qt::yellow);
    ui.fraIntro->setPalette(intro);
    SetFractionalPointSize(ui.Label6, 6.5);
    ui.mnuExportDivider->setSeparator(true);

    tmrFileToLoad = new QTimer(this);
    tmrFileToLoad->setObjectName(QStringLiteral("tmrFileToLoad"));
    tmrFileToLoad->setInterval(1500);
    connect(tmrFileToLoad, &QTimer::timeout, this, &frmStartup::tmrFileToLoad_Timer);
    // A hand-over opens a queue: under a box it waits for the box's answer.
    HeldInput::StartsSteps(tmrFileToLoad);

    // The menus' shortcuts work while the window is in front.
    addActions({ui.mnuFileAndNavHelp, ui.mnuWhatsThis});
    // Esc presses Exit and Enter the focused button, else "Rozadid Time", as
    // in a dialog.
    // Held by a wait or a box, these end nothing: the operator has gone on.
    HeldInput::CloseKeys(
        this, {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::AltModifier, Qt::Key_E)});
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (ui.cmdExit->isEnabled())
            ui.cmdExit->click();
    });
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        connect(enter, &QShortcut::activated, this, [this] {
            auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            QPushButton* target = focused && isAncestorOf(focused) ? focused : ui.cmdRozadid;
            if (target->isEnabled() && target->isVisible())
                target->click();
        });
    }
    // A button pressed by its access key takes the focus, as a clicked one
    // does, so the window comes back with the focus on it.
    for (QPushButton* b :
         {ui.cmdAddEdit, ui.cmdEditQue, ui.cmdRozadid, ui.cmdSongUsage, ui.cmdExit})
        connect(b, &QPushButton::pressed, b, [b] { b->setFocus(Qt::ShortcutFocusReason); });

    connect(ui.cmdAddEdit, &QPushButton::clicked, this, &frmStartup::cmdAddEdit_Click);
    connect(ui.cmdEditQue, &QPushButton::clicked, this, &frmStartup::cmdEditQue_Click);
    connect(ui.cmdRozadid, &QPushButton::clicked, this, &frmStartup::cmdRozadid_Click);
    connect(ui.cmdSongUsage, &QPushButton::clicked, this, &frmStartup::cmdSongUsage_Click);
    connect(ui.cmdExit, &QPushButton::clicked, this, &frmStartup::cmdExit_Click);
    connect(ui.cmdReadIntro, &QPushButton::clicked, this, &frmStartup::cmdReadIntro_Click);
    connect(ui.cmdSkipit, &QPushButton::clicked, this, &frmStartup::cmdSkipit_Click);
    connect(ui.Exit, &QAction::triggered, this, &frmStartup::Exit_Click);
    connect(ui.mnuVisualPrefs, &QAction::triggered, this, &frmStartup::mnuVisualPrefs_Click);
    connect(ui.mnuCCLINumber, &QAction::triggered, this, &frmStartup::mnuCCLINumber_Click);
    connect(ui.mnuToolsAutoBackup, &QAction::triggered, this,
            &frmStartup::mnuToolsAutoBackup_Click);
    connect(ui.mnuCompact, &QAction::triggered, this, &frmStartup::mnuCompact_Click);
    connect(ui.mnuRepair, &QAction::triggered, this, &frmStartup::mnuRepair_Click);
    connect(ui.mnuMerge, &QAction::triggered, this, &frmStartup::mnuMerge_Click);
    connect(ui.mnuConvert, &QAction::triggered, this, &frmStartup::mnuConvert_Click);
    connect(ui.mnuExport, &QAction::triggered, this, &frmStartup::mnuExport_Click);
    connect(ui.HelpContents, &QAction::triggered, this, [] { ShowHelpContents(); });
    connect(ui.mnuFileAndNavHelp, &QAction::triggered, this,
            [] { ShowHelpTopic(nullptr, QStringLiteral("Startup.html")); });
    connect(ui.mnuWhatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(ui.mnuWebsite, &QAction::triggered, this, [] { OpenWebSite(); });
    connect(ui.About, &QAction::triggered, this, &frmStartup::About_Click);

    // Load.
    SetOperatorPictureHolder(ui.Picture1);
    SetFormBackdrop(this, FormBackdrop::Picture);
    SetFormBackColor(this, ColorFromValue(kMenuBarColour));
    ResizeEnable = false;
    ScaleFormToScreen(this);
    // The welcome panel leaves the buttons working: a newcomer who goes
    // straight to a window, or to Exit, is not held up by it.
    ui.fraIntro->setVisible(clsOptions::Instance().Misc.Intro);
    InitialWidth = InnerWidthTwips(this);
    InitialHeight = InnerHeightTwips(this);
    // A later start of the program finds this instance through the handle
    // file and hands its command line to the list. Without the file the
    // program works on; only the hand-over is lost, which the error output
    // tells.
    SingleInstance::WriteHandleFile();
    SingleInstance::SetLineReceiver(
        [list = QPointer<QListWidget>(ui.lstFileToOpen)](const QString& line) {
            if (list)
                WholeEntries::Add(*list, line);
        });
    tmrFileToLoad->start();
    PlaceFocus();
    const bool exportPresent = QFileInfo(ExportProgram()).isExecutable();
    ui.mnuExportDivider->setVisible(exportPresent);
    ui.mnuExport->setVisible(exportPresent);
    RenameSample(QStringLiteral("data/PublicDomainqqq.mdb"),
                 QStringLiteral("data/PublicDomain.mdb"));
    RenameSample(QStringLiteral("data/PublicDomainqqq.cat"),
                 QStringLiteral("data/PublicDomain.cat"));
    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });
    // Whichever window changes the licence number, this entry shows it.
    FollowSettings(this, SettingsGroup::Misc,
                   [this](bool) { SetCCLICaption(clsOptions::Instance().Misc.CCLINumber); });
}

QString frmStartup::ExportProgram() {
    return ProgramFolder::File(QStringLiteral("Export"));
}

void frmStartup::SetAddEditEnabled(bool enabled) {
    ui.cmdAddEdit->setEnabled(enabled);
}

void frmStartup::SetCCLICaption(const QString& number) {
    ui.mnuCCLINumber->setText(QStringLiteral("CC&LI license# = ") + OneLine(number));
}

void frmStartup::Form_Activate() {
    TraceStart("navigation-activated");
    m_firstActivatePending = false;
    clsOptions& options = clsOptions::Instance();
    if (frmQue* que = m_windows.QueueEditor(); que && que->Editor().PlayFlash)
        m_flash.Unload();
    if (options.Misc.ToolTips) {
        ui.cmdRozadid->setToolTip(QStringLiteral("Begin performance."));
        ui.cmdEditQue->setToolTip(QStringLiteral("Create and edit queue lists."));
        ui.cmdAddEdit->setToolTip(
            QStringLiteral("Create song database file(s) and add/edit the songs in it."));
        ui.cmdSongUsage->setToolTip(
            QStringLiteral("Change song usage tracking options, and generate reports."));
    } else {
        for (QPushButton* b : {ui.cmdRozadid, ui.cmdEditQue, ui.cmdAddEdit, ui.cmdSongUsage})
            b->setToolTip(QString());
    }
    if (options.Misc.FirstTimeRunning) {
        options.Misc.FirstTimeRunning = false;
        options.SaveMisc();
    }
    // The start-up command line waits in the hand-over list, and is handed
    // over as soon as this activation is done rather than at the timer's
    // first tick: the operator who started the program with a service
    // wants its console. Later hand-overs wait for the timer.
    if (!CommandLine.isEmpty()) {
        WholeEntries::Add(*ui.lstFileToOpen, CommandLine);
        CommandLine.clear();
        HeldInput::PostStep(this, [this] { tmrFileToLoad_Timer(); });
    }
    if (!ResizeEnable) {
        // A window that came up maximised took its size before it could
        // rescale: the controls follow that size now.
        ResizeEnable = true;
        if (m_layout.IsRecorded())
            ResizeControls(this, InitialHeight, InitialWidth, m_layout);
    }
    PlaceFocus();
    if (options.General.UseWindowsDefaults || !options.General.UseFormBackgroundImage)
        ClearFormDrawing(this);
    else
        PaintFormPicture(this);
    SetCCLICaption(options.Misc.CCLINumber);
    ui.mnuMerge->setEnabled(QFileInfo(MergeProgram()).isExecutable());
}

void frmStartup::RecordLayout() {
    m_layout = RecordControlLayout(this);
}

void frmStartup::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (ResizeEnable)
        ResizeControls(this, InitialHeight, InitialWidth, m_layout);
}

void frmStartup::OpenMainWindow(const QString& name, const WindowPlace& place, bool firstActivate) {
    QWidget* form = LoadForm(name);
    if (!form)
        return;
    place.Restore(form);
    if (auto* window = dynamic_cast<OperatorWindow*>(form))
        window->SetFirstActivate(firstActivate);
    hide();
    form->show();
    form->activateWindow();
}

void frmStartup::cmdAddEdit_Click() {
    MiscSettings& misc = clsOptions::Instance().Misc;
    OpenMainWindow(
        QStringLiteral("frmAddEdit"),
        WindowPlace(misc.AEWindowState, misc.AEWidth, misc.AEHEight, misc.AELeft, misc.AETop));
}

void frmStartup::cmdEditQue_Click() {
    MiscSettings& misc = clsOptions::Instance().Misc;
    OpenMainWindow(QStringLiteral("frmQue"), WindowPlace(misc.QUWindowState, misc.QUWidth,
                                                         misc.QUHEight, misc.QULeft, misc.QUTop));
}

void frmStartup::cmdRozadid_Click() {
    OpenConsole(true);
}

void frmStartup::OpenConsole(bool firstActivate) {
    MiscSettings& misc = clsOptions::Instance().Misc;
    OpenMainWindow(
        QStringLiteral("frmDisplayManager"),
        WindowPlace(misc.DMWindowState, misc.DMWidth, misc.DMHEight, misc.DMLeft, misc.DMTop),
        firstActivate);
    Services::pacer().DoEvents();
}

void frmStartup::tmrFileToLoad_Timer() {
    if (ui.lstFileToOpen->count() == 0 || m_handingOver)
        return;
    m_handingOver = true;
    TraceStart("hand-over");
    const auto done = qScopeGuard([this] { m_handingOver = false; });
    const QString entry = WholeEntries::Of(*ui.lstFileToOpen->item(0));
    frmDisplayManager* console = m_windows.Console();
    HandOverDispatch::Windows windows;
    windows.loaded = [](const QString& name) { return IsFormLoaded(name); };
    windows.visible = [](const QString& name) {
        const QWidget* form = FindForm(name);
        return form && form->isVisible();
    };
    windows.consoleActivating = console && console->Activating();
    windows.boxOpen = HeldInput::BoxWaits();
    switch (HandOverDispatch::Decide(entry, windows)) {
    case HandOverDispatch::Action::Wait:
        return;
    case HandOverDispatch::Action::Drop:
        ui.lstFileToOpen->clear();
        return;
    case HandOverDispatch::Action::OpenInConsole:
        ui.lstFileToOpen->clear();
        if (console)
            console->OpenQueueFile(entry);
        return;
    case HandOverDispatch::Action::OpenConsole:
        ui.lstFileToOpen->clear();
        console = LoadFormAs<frmDisplayManager>(QStringLiteral("frmDisplayManager"));
        if (!console)
            return;
        // The console opens the file once it is idle, shown, with its
        // first-activation preparation before it; showing the console must
        // not run that preparation by itself.
        OpenConsole(false);
        TraceStart("console-shown");
        console->OpenQueueWhenIdle(entry);
        return;
    }
}

void frmStartup::cmdSongUsage_Click() {
    clsOptions::Instance().CCLIChanged = true;
    auto* usage = LoadFormAs<frmCCLIOptions>(QStringLiteral("frmCCLIOptions"));
    if (!usage)
        return;
    usage->SetFirstActivate(true);
    usage->setParent(this, usage->windowFlags());
    usage->setWindowModality(Qt::ApplicationModal);
    usage->exec();
    UnloadForm(QStringLiteral("frmCCLIOptions"));
}

void frmStartup::PlaceFocus() {
    // The focus stays on a button that can take it (the one that opened the
    // window now closed, say); hidden or disabled controls never keep it.
    auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
    if (!focused || !focused->isVisibleTo(this) || !focused->isEnabled()) {
        (ui.fraIntro->isHidden() ? ui.cmdRozadid : ui.cmdReadIntro)->setFocus(Qt::OtherFocusReason);
    }
    // The keyboard user sees where Enter and Space go.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* w = focusWidget())
        w->update();
}

void frmStartup::CloseIntro(bool openHelp) {
    // The focus moves to the cross before the panel goes, so that it has a
    // place to go.
    ui.cmdRozadid->setFocus(Qt::OtherFocusReason);
    ui.fraIntro->hide();
    PlaceFocus();
    if (openHelp)
        Services::pacer().DoEvents();
    if (!ui.chkIntro->isChecked()) {
        clsOptions& options = clsOptions::Instance();
        options.Misc.Intro = false;
        options.SaveMisc();
    }
    if (openHelp)
        ShowHelpTopic(nullptr, QStringLiteral("GettingStarted.html"));
}

void frmStartup::cmdReadIntro_Click() {
    CloseIntro(true);
}

void frmStartup::cmdSkipit_Click() {
    CloseIntro(false);
}

void frmStartup::mnuCCLINumber_Click() {
    // This window's caption and the console's follow the settings' change
    // signal.
    AskForCCLINumber(clsOptions::Instance());
}

QString frmStartup::AskForSongFile(const QString& title) {
    Services::pacer().DoEvents();
    return Services::prompter().GetOpenFileName(this, title, ProgramFolder::File("data/"),
                                                QStringLiteral("Canticorama song files (*.mdb)"));
}

void frmStartup::mnuCompact_Click() {
    const QString path = AskForSongFile(QStringLiteral("Select song file to compact"));
    if (path.isEmpty())
        return;
    CloseSongFileConnections();
    SongFileMaintenanceMessages::Compact(path);
}

void frmStartup::mnuRepair_Click() {
    const QString path = AskForSongFile(QStringLiteral("Select song file to repair"));
    if (path.isEmpty())
        return;
    CloseSongFileConnections();
    SongFileMaintenanceMessages::Repair(path);
}

void frmStartup::mnuMerge_Click() {
    if (!Services::launcher().StartProgram(MergeProgram(), {})) {
        Services::prompter().MsgBox(
            QStringLiteral("An error occurred trying to launch canticorama-merge"), vbExclamation,
            QStringLiteral("Merge error!"));
        ui.mnuMerge->setEnabled(false);
    }
}

void frmStartup::mnuConvert_Click() {
    StartConvertProgram();
}

void frmStartup::mnuExport_Click() {
    CloseSongFileConnections();
    if (!Services::launcher().StartProgram(ExportProgram(), {}))
        Services::prompter().MsgBox(QStringLiteral("An error occurred trying to launch Export"),
                                    vbExclamation, QStringLiteral("Export error!"));
}

void frmStartup::mnuVisualPrefs_Click() {
    OpenVisualPrefs(this, this);
}

void frmStartup::mnuToolsAutoBackup_Click() {
    QWidget* backup = LoadForm(QStringLiteral("frmAutoBackup"));
    if (!backup)
        return;
    backup->setParent(this, backup->windowFlags() | Qt::Window);
    backup->show();
}

void frmStartup::About_Click() {
    frmAbout::ShowAbout(this);
}

bool frmStartup::UnsavedWorkLetsGo() {
    // An end already under way asks nothing more.
    // (What is still unsaved then goes into recovery copies.)
    if (ProgramEnd::Requested())
        return true;
    return UnsavedWork::AskBeforeEnd();
}

void frmStartup::cmdExit_Click() {
    if (!UnsavedWorkLetsGo())
        return;
    m_slides.FinishSlideShow();
    clsOptions& options = clsOptions::Instance();
    MiscSettings& misc = options.Misc;
    WindowPlace(misc.STWindowState, misc.STWidth, misc.STHEight, misc.STLeft, misc.STTop)
        .Save(this);
    options.SaveMisc();
    ShutDown();
}

void frmStartup::Exit_Click() {
    if (!UnsavedWorkLetsGo())
        return;
    ShutDown();
}

void frmStartup::closeEvent(QCloseEvent* event) {
    // The close box goes the Exit button's way; an unload by the program
    // itself goes ahead.
    if (property("Unloading").toBool()) {
        event->accept();
        return;
    }
    event->ignore();
    cmdExit_Click();
}

void frmStartup::PreviewLook(const WindowLook& look, LookChoice changed) {
    PreviewOnCallingForm(this, look, changed);
}
