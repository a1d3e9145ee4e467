/*
 * Edits the four serial line settings in a modal dialog whose values live in m_settings, a
 * CommSettings object. The constructor loads the stored values before it fills the lists, and each
 * operator choice goes straight back to m_settings. Done and Cancel first run the handler of the
 * same name there, then end the dialog; the close box goes through Done.
 */
#include "setups/frmCommSettings.h"

#include "core/MakeControl.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"

#include <QCloseEvent>
#include <QComboBox>

frmCommSettings::frmCommSettings(ProjectorCodes& codes, ProjectorControl& control, QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::frmCommSettings>()),
      m_settings(clsOptions::Instance(), codes, control) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCommSettings"));
    SetFixedDialogFrame(this);
    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });
    // Order matters: a list's position here is cast to CommSettings::List and also indexes
    // Selected.
    m_lists = {ui->cboBaudRate, ui->cboParity, ui->cboDatabits, ui->cboStopBits};
    m_settings.Load();
    for (int list = 0; list < CommSettings::ListCount; ++list) {
        m_lists[list]->addItems(CommSettings::Entries(CommSettings::List(list)));
        m_lists[list]->setCurrentIndex(m_settings.Selected[list]);
        // Only the operator's choices count as changes.
        connect(m_lists[list], &QComboBox::activated, this,
                [this, list](int index) { m_settings.Choose(CommSettings::List(list), index); });
    }
    connect(ui->cmdDone, &QPushButton::clicked, this, &frmCommSettings::cmdDone_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmCommSettings::cmdCancel_Click);
}

frmCommSettings::~frmCommSettings() = default;

void frmCommSettings::cmdDone_Click() {
    m_settings.cmdDone_Click();
    // Set before accept(), so that a close event arriving from now on is accepted instead of
    // running Done again.
    m_closing = true;
    accept();
}

void frmCommSettings::cmdCancel_Click() {
    // A false answer leaves the dialog open with its choices untouched.
    if (!m_settings.cmdCancel_Click())
        return;
    m_closing = true;
    QDialog::reject();
}

void frmCommSettings::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        event->accept();
        return;
    }
    event->ignore();
    cmdDone_Click();
}
