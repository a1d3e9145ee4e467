#include "usage/frmCCLIOptions.h"

#include "core/FormLook.h"
#include "core/FormRegistry.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

frmCCLIOptions::frmCCLIOptions(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmCCLIOptions"));
    setWindowTitle(QStringLiteral("Song tracking options"));
    resize(420, 160);
    lblNotBuilt = new QLabel(this);
    lblNotBuilt->setObjectName(QStringLiteral("lblNotBuilt"));
    lblNotBuilt->setGeometry(16, 16, 388, 80);
    lblNotBuilt->setWordWrap(true);
    lblNotBuilt->setText(
        QStringLiteral("Song usage tracking is not built yet in this version of Canticorama."));
    auto* done = new QPushButton(QStringLiteral("&Done"), this);
    done->setObjectName(QStringLiteral("cmdDone"));
    done->setGeometry(310, 116, 94, 28);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    ApplyFormLook(this);
}

void frmCCLIOptions::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    if (QWidget* startup = FindForm(QStringLiteral("frmStartup")))
        startup->activateWindow();
}
