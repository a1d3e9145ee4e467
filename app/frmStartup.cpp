#include "app/frmStartup.h"

#include "app/Main.h"
#include "app/SongFileMaintenance.h"
#include "console/frmDisplayManager.h"
#include "core/Dialogs.h"
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/FormScaling.h"
#include "core/Help.h"
#include "core/PictureHolder.h"
#include "core/SlideShowWindow.h"
#include "core/SongFileHelpers.h"
#include "core/WindowLookup.h"
#include "core/frmAbout.h"
#include "platform/Launcher.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "queue/frmQue.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "usage/frmCCLIOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWhatsThis>

namespace {

QString& ProgramsFolderOverride() {
    static QString folder;
    return folder;
}

template <class T> T* Make(QWidget* parent, const char* name, const QRect& g) {
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(g);
    return w;
}

QFrame* MakeShape(QWidget* parent, const char* name, const QRect& g, qint64 colour) {
    auto* shape = Make<QFrame>(parent, name, g);
    shape->setProperty("Kind", QStringLiteral("Shape"));
    shape->setProperty("BackStyle", 1);
    shape->setAutoFillBackground(true);
    QPalette p = shape->palette();
    p.setColor(QPalette::Window, ColorFromValue(colour));
    shape->setPalette(p);
    return shape;
}

QAction* AddEntry(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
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

frmStartup::frmStartup() {
    setObjectName(QStringLiteral("frmStartup"));
    setWindowTitle(QStringLiteral("Canticorama  Navigation"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("qt_central"));
    setCentralWidget(central);
    // Design size 6015 x 4215 twips.
    resize(401, 281);

    // The five buttons stand on a cross of two rectangles edged by two
    // slightly larger ones.
    shpEdgeHorizontal =
        MakeShape(central, "shpEdgeHorizontal", QRect(16, 56, 370, 50), kHighlightColour);
    shpEdgeVertical =
        MakeShape(central, "shpEdgeVertical", QRect(138, 8, 126, 146), kHighlightColour);
    shpCrossHorizontal =
        MakeShape(central, "shpCrossHorizontal", QRect(19, 59, 364, 44), kScrollBarColour);
    shpCrossVertical =
        MakeShape(central, "shpCrossVertical", QRect(141, 11, 120, 140), kScrollBarColour);
    cmdSongUsage = Make<QPushButton>(central, "cmdSongUsage", QRect(148, 16, 106, 36));
    cmdSongUsage->setText(QStringLiteral("&Song Usage tracking"));
    cmdAddEdit = Make<QPushButton>(central, "cmdAddEdit", QRect(26, 63, 106, 36));
    cmdAddEdit->setText(QStringLiteral("&Add/Edit songs"));
    cmdRozadid = Make<QPushButton>(central, "cmdRozadid", QRect(148, 63, 106, 36));
    cmdRozadid->setText(QStringLiteral("&Rozadid Time"));
    cmdRozadid->setDefault(true);
    cmdRozadid->setAutoDefault(true);
    cmdEditQue = Make<QPushButton>(central, "cmdEditQue", QRect(270, 63, 106, 36));
    cmdEditQue->setText(QStringLiteral("&Queue lists"));
    cmdExit = Make<QPushButton>(central, "cmdExit", QRect(148, 110, 106, 36));
    cmdExit->setText(QStringLiteral("&Exit"));
    // Designed for 640 pixels across: the scaling to the screen enlarges it.
    QFont buttons(QStringLiteral("Arial"));
    buttons.setPointSizeF(7);
    for (QPushButton* b : {cmdSongUsage, cmdAddEdit, cmdRozadid, cmdEditQue, cmdExit})
        b->setFont(buttons);

    fraIntro = Make<QGroupBox>(central, "fraIntro", QRect(8, 160, 385, 113));
    fraIntro->setProperty("Tag", QStringLiteral("Bottom"));
    fraIntro->setTitle(QStringLiteral("Welcome to Canticorama!"));
    QFont welcome(QStringLiteral("Arial"));
    welcome.setPointSizeF(14.25);
    welcome.setBold(true);
    fraIntro->setFont(welcome);
    QPalette intro = fraIntro->palette();
    intro.setColor(QPalette::Window, QColor(0, 80, 90));
    intro.setColor(QPalette::WindowText, Qt::yellow);
    fraIntro->setPalette(intro);
    fraIntro->setAutoFillBackground(true);
    fraIntro->hide();
    Label6 = Make<QLabel>(fraIntro, "Label6", QRect(8, 24, 369, 54));
    Label6->setWordWrap(true);
    QFont plain(QStringLiteral("Arial"));
    plain.setPointSizeF(7);
    QFont welcomeText = plain;
    welcomeText.setPointSizeF(6.5);
    Label6->setFont(welcomeText);
    Label6->setText(QStringLiteral(
        "Thank you for choosing Canticorama! It's highly recommended that you read the 'Getting "
        "started' section in the help file. There you will find many helpful tips, including "
        "display setting recommendations to make sure your display is configured for best "
        "results, and spell checking options for non US-english users. Thanks again, and God "
        "bless!"));
    chkIntro = Make<QCheckBox>(fraIntro, "chkIntro", QRect(8, 84, 16, 16));
    chkIntro->setChecked(true);
    lblKeepShowing = Make<QLabel>(fraIntro, "lblKeepShowing", QRect(26, 82, 170, 20));
    lblKeepShowing->setFont(plain);
    lblKeepShowing->setText(QStringLiteral("Keep showing this message at startup"));
    lblKeepShowing->setBuddy(chkIntro);
    cmdReadIntro = Make<QPushButton>(fraIntro, "cmdReadIntro", QRect(200, 80, 90, 24));
    cmdReadIntro->setText(QStringLiteral("Getting started"));
    cmdReadIntro->setFont(plain);
    cmdSkipit = Make<QPushButton>(fraIntro, "cmdSkipit", QRect(296, 80, 80, 24));
    cmdSkipit->setText(QStringLiteral("Skip it"));
    cmdSkipit->setFont(plain);

    lstFileToOpen = Make<QListWidget>(central, "lstFileToOpen", QRect(300, 8, 20, 20));
    lstFileToOpen->hide();
    Picture1 = new PictureHolder(central);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(8, 8, 10, 10);
    Picture1->setProperty("Tag", QStringLiteral("Left"));
    Data1 = Make<QWidget>(central, "Data1", QRect(383, 8, 10, 10));
    Data1->setProperty("Kind", QStringLiteral("Data"));
    Data1->setProperty("Tag", QStringLiteral("Right"));
    Data1->hide();

    tmrFileToLoad = new QTimer(this);
    tmrFileToLoad->setObjectName(QStringLiteral("tmrFileToLoad"));
    tmrFileToLoad->setInterval(1500);

    // Menus.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    Exit = AddEntry(file, "Exit", QStringLiteral("&Exit"));
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    mnuVisualPrefs = AddEntry(options, "mnuVisualPrefs", QStringLiteral("&Visual preferences..."));
    options->addSeparator();
    mnuCCLINumber = AddEntry(options, "mnuCCLINumber", QStringLiteral("CC&LI license#:"));
    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    mnuToolsAutoBackup = AddEntry(tools, "mnuToolsAutoBackup", QStringLiteral("&Auto backup..."));
    tools->addSeparator();
    mnuCompact = AddEntry(tools, "mnuCompact", QStringLiteral("&Compact song file..."));
    mnuRepair = AddEntry(tools, "mnuRepair", QStringLiteral("&Repair song file..."));
    tools->addSeparator();
    mnuMerge = AddEntry(tools, "mnuMerge", QStringLiteral("&Merge 2 song files..."));
    tools->addSeparator();
    mnuConvert =
        AddEntry(tools, "mnuConvert", QStringLiteral("C&onvert Ver 1.0 song file to 1.5..."));
    mnuExportDivider = tools->addSeparator();
    mnuExportDivider->setObjectName(QStringLiteral("mnuExportDivider"));
    mnuExportDivider->setVisible(false);
    mnuExport = AddEntry(tools, "mnuExport", QStringLiteral("Export song file..."));
    mnuExport->setVisible(false);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    HelpContents = AddEntry(help, "HelpContents", QStringLiteral("Help &contents..."));
    mnuFileAndNavHelp = AddEntry(help, "mnuFileAndNavHelp", QStringLiteral("&Navigation help..."));
    mnuFileAndNavHelp->setShortcut(Qt::Key_F2);
    mnuWhatsThis = AddEntry(help, "mnuWhatsThis", QStringLiteral("&What's this?"));
    mnuWhatsThis->setShortcut(Qt::Key_F1);
    help->addSeparator();
    mnuWebsite = AddEntry(help, "mnuWebsite", QStringLiteral("Canticorama on the &web..."));
    help->addSeparator();
    About = AddEntry(help, "About", QStringLiteral("&About..."));
    // The menus' shortcuts work while the window is in front.
    addActions({mnuFileAndNavHelp, mnuWhatsThis});
    // Esc presses Exit and Enter the focused button, else "Rozadid Time", as
    // in a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (cmdExit->isEnabled())
            cmdExit->click();
    });
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        connect(enter, &QShortcut::activated, this, [this] {
            auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            QPushButton* target = focused && isAncestorOf(focused) ? focused : cmdRozadid;
            if (target->isEnabled() && target->isVisible())
                target->click();
        });
    }

    connect(cmdAddEdit, &QPushButton::clicked, this, &frmStartup::cmdAddEdit_Click);
    connect(cmdEditQue, &QPushButton::clicked, this, &frmStartup::cmdEditQue_Click);
    connect(cmdRozadid, &QPushButton::clicked, this, &frmStartup::cmdRozadid_Click);
    connect(cmdSongUsage, &QPushButton::clicked, this, &frmStartup::cmdSongUsage_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmStartup::cmdExit_Click);
    connect(cmdReadIntro, &QPushButton::clicked, this, &frmStartup::cmdReadIntro_Click);
    connect(cmdSkipit, &QPushButton::clicked, this, &frmStartup::cmdSkipit_Click);
    connect(Exit, &QAction::triggered, this, &frmStartup::Exit_Click);
    connect(mnuVisualPrefs, &QAction::triggered, this, &frmStartup::mnuVisualPrefs_Click);
    connect(mnuCCLINumber, &QAction::triggered, this, &frmStartup::mnuCCLINumber_Click);
    connect(mnuToolsAutoBackup, &QAction::triggered, this, &frmStartup::mnuToolsAutoBackup_Click);
    connect(mnuCompact, &QAction::triggered, this, &frmStartup::mnuCompact_Click);
    connect(mnuRepair, &QAction::triggered, this, &frmStartup::mnuRepair_Click);
    connect(mnuMerge, &QAction::triggered, this, &frmStartup::mnuMerge_Click);
    connect(mnuConvert, &QAction::triggered, this, &frmStartup::mnuConvert_Click);
    connect(mnuExport, &QAction::triggered, this, &frmStartup::mnuExport_Click);
    connect(HelpContents, &QAction::triggered, this, [] { ShowHelpContents(); });
    connect(mnuFileAndNavHelp, &QAction::triggered, this,
            [] { ShowHelpTopic(nullptr, QStringLiteral("Startup.html")); });
    connect(mnuWhatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(mnuWebsite, &QAction::triggered, this, [] { OpenWebSite(); });
    connect(About, &QAction::triggered, this, &frmStartup::About_Click);

    // Load.
    SetOperatorPictureHolder(Picture1);
    SetFormBackdrop(this, FormBackdrop::Picture);
    SetFormBackColor(this, ColorFromValue(kMenuBarColour));
    ResizeEnable = false;
    ScaleFormToScreen(this);
    if (clsOptions::Instance().Misc.Intro) {
        fraIntro->show();
        SetButtonsEnabled(false);
    } else {
        fraIntro->hide();
    }
    InitialWidth = InnerWidthTwips(this);
    InitialHeight = InnerHeightTwips(this);
    // "Rozadid Time" is the first stop of the tab order.
    cmdRozadid->setFocus();
    const bool exportPresent = QFileInfo(ExportProgram()).isExecutable();
    mnuExportDivider->setVisible(exportPresent);
    mnuExport->setVisible(exportPresent);
    RenameSample(QStringLiteral("data/PublicDomainqqq.mdb"),
                 QStringLiteral("data/PublicDomain.mdb"));
    RenameSample(QStringLiteral("data/PublicDomainqqq.cat"),
                 QStringLiteral("data/PublicDomain.cat"));
    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });
}

QString frmStartup::ProgramsFolder() {
    if (!ProgramsFolderOverride().isEmpty())
        return ProgramsFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void frmStartup::SetProgramsFolder(const QString& folder) {
    ProgramsFolderOverride() = folder;
}

QString frmStartup::MergeProgram() {
    return ProgramsFolder() + QStringLiteral("/canticorama-merge");
}

QString frmStartup::ConvertProgram() {
    return ProgramsFolder() + QStringLiteral("/canticorama-convert");
}

QString frmStartup::ExportProgram() {
    return ProgramFolder::File(QStringLiteral("Export"));
}

void frmStartup::SetButtonsEnabled(bool enabled) {
    for (QPushButton* b : {cmdAddEdit, cmdRozadid, cmdEditQue, cmdSongUsage, cmdExit})
        b->setEnabled(enabled);
}

void frmStartup::SetCCLICaption(const QString& number) {
    mnuCCLINumber->setText(QStringLiteral("CC&LI license# = ") + number);
}

void frmStartup::ShowNotBuilt(const QString& what) {
    Services::prompter().MsgBox(
        QStringLiteral("The %1 is not built yet in this version of Canticorama.").arg(what),
        vbInformation, QStringLiteral("Not available yet"));
}

void frmStartup::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmStartup::Form_Activate() {
    clsOptions& options = clsOptions::Instance();
    if (auto* que = dynamic_cast<frmQue*>(FindForm(QStringLiteral("frmQue")));
        que && que->PlayFlash)
        UnloadForm(QStringLiteral("frmFlashWindow"));
    if (options.Misc.ToolTips) {
        cmdRozadid->setToolTip(QStringLiteral("Begin performance."));
        cmdEditQue->setToolTip(QStringLiteral("Create and edit queue lists."));
        cmdAddEdit->setToolTip(
            QStringLiteral("Create song database file(s) and add/edit the songs in it."));
        cmdSongUsage->setToolTip(
            QStringLiteral("Change song usage tracking options, and generate reports."));
    } else {
        for (QPushButton* b : {cmdRozadid, cmdEditQue, cmdAddEdit, cmdSongUsage})
            b->setToolTip(QString());
    }
    if (options.Misc.FirstTimeRunning) {
        options.Misc.FirstTimeRunning = false;
        options.SaveMisc();
    }
    // The start-up command line waits in the hand-over list.
    if (!CommandLine.isEmpty()) {
        lstFileToOpen->addItem(CommandLine);
        CommandLine.clear();
    }
    ResizeEnable = true;
    if (!fraIntro->isHidden())
        cmdReadIntro->setFocus();
    if (options.General.UseWindowsDefaults || !options.General.UseFormBackgroundImage)
        ClearFormDrawing(this);
    else
        PaintFormPicture(this);
    SetCCLICaption(options.Misc.CCLINumber);
    mnuMerge->setEnabled(QFileInfo(MergeProgram()).isExecutable());
}

void frmStartup::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (ResizeEnable)
        ResizeControls(this, InitialHeight, InitialWidth, Layout);
}

void frmStartup::OpenMainWindow(const QString& name, int state, int width, int height, int left,
                                int top) {
    QWidget* form = LoadForm(name);
    if (!form)
        return;
    auto* window = dynamic_cast<OperatorWindow*>(form);
    if (window && state == 0)
        window->ResizeEnable = true;
    ApplySavedGeometry(form, state, width, height, left, top);
    if (window)
        window->FirstActivate = true;
    hide();
    form->show();
    form->activateWindow();
}

void frmStartup::cmdAddEdit_Click() {
    const clsOptions& o = clsOptions::Instance();
    OpenMainWindow(QStringLiteral("frmAddEdit"), o.Misc.AEWindowState, o.Misc.AEWidth,
                   o.Misc.AEHEight, o.Misc.AELeft, o.Misc.AETop);
}

void frmStartup::cmdEditQue_Click() {
    const clsOptions& o = clsOptions::Instance();
    OpenMainWindow(QStringLiteral("frmQue"), o.Misc.QUWindowState, o.Misc.QUWidth, o.Misc.QUHEight,
                   o.Misc.QULeft, o.Misc.QUTop);
}

void frmStartup::cmdRozadid_Click() {
    const clsOptions& o = clsOptions::Instance();
    OpenMainWindow(QStringLiteral("frmDisplayManager"), o.Misc.DMWindowState, o.Misc.DMWidth,
                   o.Misc.DMHEight, o.Misc.DMLeft, o.Misc.DMTop);
    Services::pacer().DoEvents();
}

void frmStartup::cmdSongUsage_Click() {
    auto* usage = LoadFormAs<frmCCLIOptions>(QStringLiteral("frmCCLIOptions"));
    if (!usage) {
        ShowNotBuilt(QStringLiteral("song usage tracking window"));
        return;
    }
    usage->FirstActivate = true;
    usage->setParent(this, usage->windowFlags());
    usage->setWindowModality(Qt::ApplicationModal);
    usage->exec();
    UnloadForm(QStringLiteral("frmCCLIOptions"));
}

void frmStartup::CloseIntro(bool openHelp) {
    fraIntro->hide();
    SetButtonsEnabled(true);
    if (openHelp)
        Services::pacer().DoEvents();
    if (!chkIntro->isChecked()) {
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
    clsOptions& options = clsOptions::Instance();
    const std::optional<QString> answer = Services::prompter().InputBox(
        QStringLiteral("Enter CCLI license number, and click OK,\r\nor click cancel to abort."),
        QStringLiteral("CCLI license number"), options.Misc.CCLINumber);
    if (!answer || answer->isEmpty())
        return;
    options.Set(&MiscSettings::CCLINumber, *answer);
    options.SaveMisc();
    SetCCLICaption(*answer);
    if (auto* console =
            dynamic_cast<frmDisplayManager*>(FindForm(QStringLiteral("frmDisplayManager"))))
        console->ShowCCLINumber(*answer);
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
    SongFileMaintenance::CompactWithMessages(path);
}

void frmStartup::mnuRepair_Click() {
    const QString path = AskForSongFile(QStringLiteral("Select song file to repair"));
    if (path.isEmpty())
        return;
    CloseSongFileConnections();
    SongFileMaintenance::RepairWithMessages(path);
}

void frmStartup::mnuMerge_Click() {
    if (!Services::launcher().StartProgram(MergeProgram(), {})) {
        Services::prompter().MsgBox(
            QStringLiteral("An error occurred trying to launch canticorama-merge"), vbExclamation,
            QStringLiteral("Merge error!"));
        mnuMerge->setEnabled(false);
    }
}

void frmStartup::mnuConvert_Click() {
    if (!Services::launcher().StartProgram(ConvertProgram(), {}))
        Services::prompter().MsgBox(
            QStringLiteral("An error occurred trying to launch canticorama-convert"), vbExclamation,
            QStringLiteral("Convert error!"));
}

void frmStartup::mnuExport_Click() {
    CloseSongFileConnections();
    if (!Services::launcher().StartProgram(ExportProgram(), {}))
        Services::prompter().MsgBox(QStringLiteral("An error occurred trying to launch Export"),
                                    vbExclamation, QStringLiteral("Export error!"));
}

void frmStartup::mnuVisualPrefs_Click() {
    auto* prefs = qobject_cast<QDialog*>(LoadForm(QStringLiteral("frmGeneralOptions")));
    if (!prefs) {
        ShowNotBuilt(QStringLiteral("visual preferences window"));
        return;
    }
    prefs->setProperty("CallingForm", QStringLiteral("frmStartup"));
    prefs->setParent(this, prefs->windowFlags());
    prefs->exec();
}

void frmStartup::mnuToolsAutoBackup_Click() {
    QWidget* backup = LoadForm(QStringLiteral("frmAutoBackup"));
    if (!backup) {
        ShowNotBuilt(QStringLiteral("automatic backup options window"));
        return;
    }
    backup->setParent(this, backup->windowFlags() | Qt::Window);
    backup->show();
}

void frmStartup::About_Click() {
    frmAbout::ShowAbout(this);
}

void frmStartup::cmdExit_Click() {
    if (auto* slides = dynamic_cast<SlideShowWindow*>(FindForm(QStringLiteral("frmPPT"))))
        slides->FinishSlideShow();
    clsOptions& options = clsOptions::Instance();
    const int state = FormWindowState(this);
    if (state == 0) {
        const FormGeometry g = SavedFormGeometry(this);
        options.Misc.STHEight = g.height;
        options.Misc.STWidth = g.width;
        options.Misc.STTop = g.top;
        options.Misc.STLeft = g.left;
    }
    if (state != 1)
        options.Misc.STWindowState = qint16(state);
    options.SaveMisc();
    ShutDown();
}

void frmStartup::Exit_Click() {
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
