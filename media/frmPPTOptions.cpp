/*
 * Puts the state of a PresentationOptions object on a dialog and passes the operator's clicks back
 * to it. Each choice of a radio button changes m_options first and then redraws everything through
 * ShowOptions, so the widgets are never the source of the state. The caller sets the file name in
 * Options(), calls Init, runs the dialog and reads Options() before calling Unload. Launch and
 * Cancel end the modal run with done(), but the object lives on until Unload.
 */
#include "media/frmPPTOptions.h"

#include "core/Help.h"
#include "core/SlideShows.h"
#include "platform/LongLines.h"
#include "projector/clsProjector.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "ui_frmPPTOptions.h"

#include <QCloseEvent>
#include <QKeyEvent>

frmPPTOptions::frmPPTOptions() : m_ui(std::make_unique<Ui::frmPPTOptions>()) {
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmPPTOptions"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Freezes the size the form came with.
    setFixedSize(size());
    QFont title = m_ui->lblTitle->font();
    title.setPointSizeF(title.pointSizeF() * 1.4);
    title.setBold(true);
    m_ui->lblTitle->setFont(title);

    // The radio buttons and the check box use clicked, which Qt does not emit for setChecked, so
    // ShowOptions can set them without starting these handlers.
    connect(m_ui->optImport, &QRadioButton::clicked, this, [this] { optImport_Click(); });
    connect(m_ui->optProjDisplay, &QRadioButton::clicked, this, [this] { optProjDisplay_Click(); });
    connect(m_ui->optPriDisplay, &QRadioButton::clicked, this, [this] { optPriDisplay_Click(); });
    connect(m_ui->chkPPTLaunchMethod, &QCheckBox::clicked, this,
            [this] { chkPPTLaunchMethod_Click(); });
    connect(m_ui->cmdLaunch, &QPushButton::clicked, this, [this] { cmdLaunch_Click(); });
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(m_ui->cmdPPTHelp, &QPushButton::clicked, this, [this] { cmdPPTHelp_Click(); });

    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });
    // Form_Load sets up m_options before ShowOptions reads it for the first time.
    m_options.Form_Load();
    ShowOptions();
}

frmPPTOptions::~frmPPTOptions() = default;

// Hands m_options what it needs to know about PowerPoint and the projector, then redraws, as the
// caption, the choice and the enabled buttons may have changed.
void frmPPTOptions::Init(const QString& buttonCaption) {
    const clsProjector& projector = clsProjector::Instance();
    m_options.Init(buttonCaption, PowerPointAvailable, projector.InitializedSuccessfuly(),
                   projector.ProjectorMonitorNumber());
    ShowOptions();
}

// Copies one way, from m_options to the widgets. m_showing is set for the whole copy so that
// chkPPTLaunchMethod_Click ignores a call made during it.
void frmPPTOptions::ShowOptions() {
    m_showing = true;
    setWindowTitle(m_options.Caption.isEmpty() ? QStringLiteral("PowerPoint presentation:")
                                               : OneLine(m_options.Caption));
    // The caller's caption ("Launch", "Done") with its first letter as the
    // access key: the window's other letters leave both free.
    const QString launch = m_options.LaunchCaption;
    // "Launch" becomes "&Launch", while a caption that already has an ampersand, or is empty,
    // stays as it is.
    m_ui->cmdLaunch->setText(
        launch.isEmpty() || launch.contains(QLatin1Char('&')) ? launch : QLatin1Char('&') + launch);
    m_ui->optImport->setEnabled(m_options.ImportEnabled);
    m_ui->optProjDisplay->setEnabled(m_options.ProjDisplayEnabled);
    using Option = PresentationOptions::Option;
    // Selected holds a single value, so at most one of the three comparisons is true.
    m_ui->optImport->setChecked(m_options.Selected == Option::Import);
    m_ui->optProjDisplay->setChecked(m_options.Selected == Option::ProjDisplay);
    m_ui->optPriDisplay->setChecked(m_options.Selected == Option::PriDisplay);
    m_ui->lblTitle->setText(m_options.Title);
    // replace() changes the string it is called on, so it works on a copy and leaves
    // m_options.Instructions untouched.
    m_ui->lblInstructions->setText(
        QString(m_options.Instructions).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_ui->chkPPTLaunchMethod->setChecked(m_options.LaunchMethodTicked);
    m_showing = false;
}

void frmPPTOptions::optImport_Click() {
    m_options.Select(PresentationOptions::Option::Import);
    ShowOptions();
}

void frmPPTOptions::optProjDisplay_Click() {
    m_options.Select(PresentationOptions::Option::ProjDisplay);
    ShowOptions();
}

void frmPPTOptions::optPriDisplay_Click() {
    m_options.Select(PresentationOptions::Option::PriDisplay);
    ShowOptions();
}

void frmPPTOptions::chkPPTLaunchMethod_Click() {
    if (!m_showing)
        m_options.chkPPTLaunchMethod_Click(m_ui->chkPPTLaunchMethod->isChecked());
}

void frmPPTOptions::cmdLaunch_Click() {
    // The choice has to be in m_options before done() ends the caller's modal loop, because the
    // caller reads it from there.
    m_options.cmdLaunch_Click();
    hide();
    done(QDialog::Accepted);
}

// Escape, the close box and QDialog's own reject() all end here, so m_options hears of every one
// of these ways out.
void frmPPTOptions::cmdCancel_Click() {
    m_options.cmdCancel_Click();
    hide();
    done(QDialog::Rejected);
}

void frmPPTOptions::cmdPPTHelp_Click() {
    ShowHelpTopic(this, QStringLiteral("QX PPT.html"));
}

void frmPPTOptions::Unload() {
    // closeEvent reads this property and accepts a close from now on. The object itself goes when
    // the event loop next gets to it.
    setProperty("Unloading", true);
    hide();
    deleteLater();
}

// Sees the keys that the focused control did not take. QDialog's handler is not called, so its own
// treatment of Enter and Escape does not run beside this one.
void frmPPTOptions::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_F2:
        cmdPPTHelp_Click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cmdLaunch_Click();
        return;
    case Qt::Key_Escape:
        cmdCancel_Click();
        return;
    default:
        // Every other key is swallowed here.
        event->accept();
        return;
    }
}

void frmPPTOptions::closeEvent(QCloseEvent* event) {
    // The close box acts as Cancel; the caller unloads the window.
    if (property("Unloading").toBool()) {
        event->accept();
        return;
    }
    // Refuses the close itself and lets done() hide the dialog, so the caller gets Rejected as its
    // result.
    event->ignore();
    cmdCancel_Click();
}
