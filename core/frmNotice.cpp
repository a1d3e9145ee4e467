#include "core/frmNotice.h"

#include "core/FormLook.h"
#include "core/FormRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

frmNotice::frmNotice(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmNotice"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(420, 200);

    lblMessage = new QLabel(QStringLiteral("Message..."), this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(12, 12, 396, 110);
    lblMessage->setWordWrap(true);
    QFont f = lblMessage->font();
    f.setPointSizeF(9.75);
    lblMessage->setFont(f);
    chkKeepShowing = new QCheckBox(this);
    chkKeepShowing->setObjectName(QStringLiteral("chkKeepShowing"));
    chkKeepShowing->setGeometry(12, 130, 20, 20);
    Label1 = new QLabel(QStringLiteral("Keep showing this message"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(34, 130, 250, 20);
    Label1->setBuddy(chkKeepShowing);
    cmdYes = new QPushButton(QStringLiteral("Yes"), this);
    cmdYes->setObjectName(QStringLiteral("cmdYes"));
    cmdYes->setGeometry(220, 160, 88, 28);
    cmdYes->setDefault(true);
    cmdNo = new QPushButton(QStringLiteral("No"), this);
    cmdNo->setObjectName(QStringLiteral("cmdNo"));
    cmdNo->setGeometry(320, 160, 88, 28);

    connect(cmdYes, &QPushButton::clicked, this, [this] {
        Answer = QStringLiteral("Yes");
        done(Accepted);
    });
    connect(cmdNo, &QPushButton::clicked, this, [this] {
        Answer = QStringLiteral("No");
        done(Rejected);
    });

    chkKeepShowing->setChecked(true);
    ApplyFormLook(this, FormBackdrop::ButtonFace);
}

frmNotice* frmNotice::Load(QWidget* owner) {
    if (auto* loaded = dynamic_cast<frmNotice*>(FindForm(QStringLiteral("frmNotice"))))
        return loaded;
    return new frmNotice(owner);
}

void frmNotice::Unload() {
    setProperty("Unloading", true);
    hide();
    deleteLater();
}

void frmNotice::MakeOneButton() {
    cmdNo->setText(QStringLiteral("OK"));
    cmdYes->hide();
    cmdNo->setDefault(true);
}

void frmNotice::reject() {
    Answer = QStringLiteral("No");
    QDialog::reject();
}

void frmNotice::closeEvent(QCloseEvent* event) {
    // Closing from the title bar answers "No" and unloads the window, so a
    // caller that looks at the check box afterwards finds a fresh one.
    Answer = QStringLiteral("No");
    QDialog::closeEvent(event);
    Unload();
}
