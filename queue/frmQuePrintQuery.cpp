#include "queue/frmQuePrintQuery.h"

#include "queue/QueuePrintAndCopy.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"

#include <QTimer>

frmQuePrintQuery::frmQuePrintQuery() {
    ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    connect(ui.cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(ui.cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
    for (QLineEdit* box : {ui.txtDateTime, ui.txtRozadidLeader})
        box->installEventFilter(this);
    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });
}

void frmQuePrintQuery::SetupForPrint() {
    ui.cmdPrint->setText(QStringLiteral("&Print"));
    setWindowTitle(QStringLiteral("Print queue list"));
}

void frmQuePrintQuery::SetupForEmail() {
    ui.cmdPrint->setText(QStringLiteral("&Send"));
    setWindowTitle(QStringLiteral("Email queue list"));
}

void frmQuePrintQuery::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui.txtDateTime->setFocus();
}

bool frmQuePrintQuery::eventFilter(QObject* watched, QEvent* event) {
    // A box entered holds its whole text selected, so typing replaces it.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && !box->text().isEmpty())
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

void frmQuePrintQuery::cmdDone_Click() {
    reject();
}

void frmQuePrintQuery::cmdPrint_Click() {
    const QString dateTime = ui.txtDateTime->text();
    const QString leader = ui.txtRozadidLeader->text();
    if (m_printAndCopy) {
        switch (FormUse) {
        case Use::Print:
            if (CommonDialog1.Show(this))
                m_printAndCopy->PrintQueueList(CommonDialog1.Copies(), dateTime, leader);
            break;
        case Use::EmailAsAttachment:
            m_printAndCopy->EmailQueueList(true, dateTime, leader);
            break;
        case Use::EmailInMessageBody:
            m_printAndCopy->EmailQueueList(false, dateTime, leader);
            break;
        }
    }
    accept();
}
