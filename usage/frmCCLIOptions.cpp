/*
 * Connects the controls of the tracking options window to the controller m_usage and carries out
 * what the controller asks of the view. A user's action goes from the control's signal through a
 * handler to m_usage, which may call back to fill the controls, change the caption, show the
 * report or unload the window. Two flags keep these calls back from being taken for the user's
 * doing: m_filling while controls are filled, m_unloading once the window is on its way out.
 */
#include "usage/frmCCLIOptions.h"

#include "core/Dialogs.h"
#include "core/FormRegistry.h"
#include "core/FormScaling.h"
#include "core/Help.h"
#include "core/MakeControl.h"
#include "core/frmAbout.h"
#include "platform/LongLines.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "usage/UsageFileConnection.h"
#include "usage/frmCCLIReportDisplay.h"

#include <QCloseEvent>
#include <QSignalBlocker>
#include <QWhatsThis>

frmCCLIOptions::frmCCLIOptions(QWidget* owner)
    : QDialog(owner), m_usage(clsOptions::Instance(), *this, UsageFileConnection::Shared()) {
    ui.setupUi(this);
    setObjectName(QStringLiteral("frmCCLIOptions"));
    SetFixedDialogFrame(this);
    ScaleFormToScreen(this);
    // A fixed dialog: its size is the scaled design's.
    setFixedSize(size());
    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });
    LetLabelTickItsBox(ui.Label2, ui.chkSongUseTracking);
    SetWhatsThisTexts(this);

    // clicked comes from a click and not from setChecked, so this handler needs no m_filling test;
    // textChanged and valueChanged below also fire when the program sets a value.
    connect(ui.chkSongUseTracking, &QCheckBox::clicked, this,
            &frmCCLIOptions::chkSongUseTracking_Click);
    connect(ui.txtAuditBegin, &QLineEdit::textChanged, this, &frmCCLIOptions::txtAuditBegin_Change);
    connect(ui.txtAuditEnd, &QLineEdit::textChanged, this, &frmCCLIOptions::txtAuditEnd_Change);
    connect(ui.udMinUsed, &QSpinBox::valueChanged, this, &frmCCLIOptions::udMinUsed_Change);
    connect(ui.cmdSaveChanges, &QPushButton::clicked, this, &frmCCLIOptions::cmdSaveChanges_Click);
    connect(ui.cmdDone, &QPushButton::clicked, this, &frmCCLIOptions::cmdDone_Click);
    connect(ui.cmdCancel, &QPushButton::clicked, this, &frmCCLIOptions::cmdCancel_Click);
    connect(ui.cmdReport, &QPushButton::clicked, this, &frmCCLIOptions::cmdReport_Click);
    connect(ui.cmdPurge, &QPushButton::clicked, this, &frmCCLIOptions::cmdPurge_Click);
    connect(ui.cmdPurgeByDate, &QPushButton::clicked, this, &frmCCLIOptions::cmdPurgeByDate_Click);

    connect(ui.mnuHelpContents, &QAction::triggered, this, [this] { ShowHelpContents(this); });
    connect(ui.mnuUseageTrackingHelp, &QAction::triggered, this,
            [this] { ShowHelpTopic(this, QStringLiteral("TrackingOptions.html")); });
    connect(ui.mnuWhatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(ui.mnuWebsite, &QAction::triggered, this, [] { OpenWebSite(); });
    connect(ui.mnuHelpAbout, &QAction::triggered, this, &frmCCLIOptions::mnuHelpAbout_Click);
    // F1 and F2 work wherever the focus is in the window.
    for (QAction* action : {ui.mnuUseageTrackingHelp, ui.mnuWhatsThis})
        addAction(action);
}

void frmCCLIOptions::ShowOptions(const UsageTrackingOptions& options) {
    // Filling the controls is no edit of the user's.
    m_filling = true;
    ui.chkSongUseTracking->setChecked(options.TrackSongUsage);
    ui.txtAuditBegin->setText(options.AuditBegin);
    ui.txtAuditEnd->setText(options.AuditEnd);
    ui.udMinUsed->setValue(options.MinUsed);
    m_filling = false;
}

void frmCCLIOptions::ShowCaption(const QString& caption) {
    setWindowTitle(OneLine(caption));
}

void frmCCLIOptions::Unload() {
    // Set before UnloadForm, so that a close event caused by the unloading does not run the
    // closing steps and their question a second time.
    m_unloading = true;
    if (QWidget* startup = FindForm(QStringLiteral("frmStartup")))
        startup->activateWindow();
    UnloadForm(objectName());
}

void frmCCLIOptions::ShowReport(const QString& text, const QString& caption) {
    auto* report = LoadFormAs<frmCCLIReportDisplay>(QStringLiteral("frmCCLIReportDisplay"));
    // No owner is given here; the report window's ShowReport makes this window its parent.
    if (!report)
        report = new frmCCLIReportDisplay;
    report->ShowReport(this, text, caption);
}

void frmCCLIOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs at every show, but Activate does something only while FirstActivate is set, so hiding
    // and showing the window keeps the edits.
    Form_Activate();
}

void frmCCLIOptions::closeEvent(QCloseEvent* event) {
    // CloseRequested calls Unload, which sets m_unloading. The event is accepted whatever the user
    // answered, as the close box always closes.
    if (!m_unloading)
        m_usage.CloseRequested();
    event->accept();
}

// QDialog's own reject is not called, so the window stays open when the user declines to discard
// the changes.
void frmCCLIOptions::reject() {
    // Esc answers as Cancel does.
    cmdCancel_Click();
}

void frmCCLIOptions::Form_Activate() {
    m_usage.Activate();
}

void frmCCLIOptions::chkSongUseTracking_Click() {
    // The box has already changed over when clicked is sent, so this reads the new state.
    m_usage.TrackingClicked(ui.chkSongUseTracking->isChecked());
}

void frmCCLIOptions::txtAuditBegin_Change() {
    // setText in ShowOptions sends the same signal as typing. Without this test the filling would
    // go back to the controller as an edit and mark the settings changed.
    if (!m_filling)
        m_usage.AuditBeginChanged(ui.txtAuditBegin->text());
}

void frmCCLIOptions::txtAuditEnd_Change() {
    if (!m_filling)
        m_usage.AuditEndChanged(ui.txtAuditEnd->text());
}

void frmCCLIOptions::udMinUsed_Change() {
    // The same guard as for the texts: setValue sends valueChanged whenever it alters the number.
    if (!m_filling)
        m_usage.MinUsedChanged(ui.udMinUsed->value());
}

void frmCCLIOptions::cmdSaveChanges_Click() {
    m_usage.Save();
}

void frmCCLIOptions::cmdDone_Click() {
    m_usage.Done();
}

void frmCCLIOptions::cmdCancel_Click() {
    m_usage.Cancel();
}

void frmCCLIOptions::cmdReport_Click() {
    // When a report is shown, this returns only after its window is closed, since ShowReport is
    // modal.
    m_usage.Report();
}

void frmCCLIOptions::cmdPurge_Click() {
    m_usage.Purge();
}

void frmCCLIOptions::cmdPurgeByDate_Click() {
    m_usage.PurgeByDate();
}

void frmCCLIOptions::mnuHelpAbout_Click() {
    frmAbout::ShowAbout(this);
}
