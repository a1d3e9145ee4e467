/*
 * Edits the projector's code texts and its port through m_codes, a ProjectorCodes object that
 * holds the values while the controls only show them. Typing goes to m_codes at once, and a port
 * click goes there and is then shown back by ShowCodes. Done and Cancel close the window only if
 * m_codes agrees, and the close box goes through Done.
 */
#include "setups/frmProjectorCodes.h"

#include "core/FormRegistry.h"
#include "core/Help.h"
#include "core/MakeControl.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "setups/frmCommSettings.h"

#include <QButtonGroup>
#include <QCloseEvent>

frmProjectorCodes::frmProjectorCodes(ProjectorControl& control, QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::frmProjectorCodes>()), m_control(control),
      m_codes(clsOptions::Instance()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmProjectorCodes"));
    SetFixedDialogFrame(this);
    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });
    m_boxes = {ui->txtCode_0, ui->txtCode_1, ui->txtCode_2, ui->txtCode_3, ui->txtCode_4,
               ui->txtCode_5, ui->txtCode_6, ui->txtCode_7, ui->txtCode_8, ui->txtCode_9};
    m_ports = {ui->optComPort_0, ui->optComPort_1, ui->optComPort_2, ui->optComPort_3};
    // None marked must be possible: the group is not exclusive by itself.
    for (QRadioButton* port : m_ports)
        port->setAutoExclusive(false);
    // Loaded and shown before any signal is connected, so the controls start from the stored
    // values.
    m_codes.Load();
    ShowCodes();
    // textEdited reports typing only, not setText, so ShowCodes cannot feed its own text back as
    // an edit.
    for (int i = 0; i < ProjectorCodes::CodeCount; ++i)
        connect(m_boxes[i], &QLineEdit::textEdited, this,
                [this, i](const QString& text) { m_codes.txtCode_Change(i, text); });
    for (int n = 0; n < ProjectorCodes::PortButtons; ++n)
        connect(m_ports[n], &QRadioButton::clicked, this, [this, n] {
            // Ports count from 1 and buttons from 0: the first button, n = 0, is port 1. As the
            // buttons are not exclusive, ShowCodes must run afterwards to clear the one marked
            // before.
            m_codes.optComPort_Click(n + 1);
            ShowCodes();
        });
    connect(ui->cmdConfigureComPort, &QPushButton::clicked, this,
            &frmProjectorCodes::cmdConfigureComPort_Click);
    connect(ui->cmdSave, &QPushButton::clicked, this, &frmProjectorCodes::cmdSave_Click);
    connect(ui->cmdDone, &QPushButton::clicked, this, &frmProjectorCodes::cmdDone_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmProjectorCodes::cmdCancel_Click);
    connect(ui->cmdHelp, &QPushButton::clicked, this, &frmProjectorCodes::cmdHelp_Click);
}

frmProjectorCodes::~frmProjectorCodes() = default;

void frmProjectorCodes::ShowCodes() {
    // Equal texts are skipped because setText would move the cursor to the end of the box.
    for (int i = 0; i < ProjectorCodes::CodeCount; ++i)
        if (m_boxes[i]->text() != m_codes.txtCode[i])
            m_boxes[i]->setText(m_codes.txtCode[i]);
    // With MarkedPort 3 only m_ports[2] is checked; with 0 no button matches and all are cleared.
    for (int n = 0; n < ProjectorCodes::PortButtons; ++n)
        m_ports[n]->setChecked(m_codes.MarkedPort == n + 1);
}

void frmProjectorCodes::cmdConfigureComPort_Click() {
    if (!m_codes.cmdConfigureComPort_Click())
        return;
    // Made afresh for each use, so it shows the line settings as stored now.
    const std::unique_ptr<QWidget> made(LoadForm(QStringLiteral("frmCommSettings")));
    // The cast gives null if no such form was made, and nothing opens. The window is deleted when
    // made goes out of scope, after exec() returns.
    if (auto* settings = qobject_cast<frmCommSettings*>(made.get()))
        settings->exec();
}

void frmProjectorCodes::cmdDone_Click() {
    if (!m_codes.cmdDone_Click())
        return;
    // Marks the close as decided, so closeEvent accepts it instead of asking through Done again.
    m_closing = true;
    accept();
}

void frmProjectorCodes::cmdCancel_Click() {
    if (!m_codes.cmdCancel_Click())
        return;
    m_closing = true;
    QDialog::reject();
}

void frmProjectorCodes::cmdHelp_Click() {
    ShowHelpTopic(this, QStringLiteral("Codes.html"));
}

void frmProjectorCodes::closeEvent(QCloseEvent* event) {
    // The close box does what Done does; its Cancel keeps the window.
    if (m_closing) {
        event->accept();
        return;
    }
    event->ignore();
    cmdDone_Click();
}
