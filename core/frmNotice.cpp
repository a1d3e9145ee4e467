/*
 * Asks a question and keeps the reply as the text "Yes" or "No" in m_answer. The two buttons store
 * that text and end the dialog through done(), while reject() and closing from the title bar store
 * "No". Load asks FindForm for a window already loaded before it makes a new one, so a caller may
 * get back a window with its earlier message, tick and answer.
 */
#include "core/frmNotice.h"

#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/MakeControl.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

frmNotice::frmNotice(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmNotice"));
    SetFixedDialogFrame(this);
    setFixedSize(420, 200);

    lblMessage = MakeControl<QLabel>(this, "lblMessage", QRect(12, 12, 396, 110));
    // Plain text keeps a message holding characters such as "<" from being taken for rich text.
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setText(QStringLiteral("Message..."));
    lblMessage->setWordWrap(true);
    SetFractionalPointSize(lblMessage, 9.75);
    chkKeepShowing = MakeControl<QCheckBox>(this, "chkKeepShowing", QRect(12, 130, 20, 20));
    Label1 = MakeControl<QLabel>(this, "Label1", QRect(34, 130, 250, 20));
    Label1->setText(QStringLiteral("Keep showing this message"));
    LetLabelTickItsBox(Label1, chkKeepShowing);
    cmdYes = MakeControl<QPushButton>(this, "cmdYes", QRect(220, 160, 88, 28));
    cmdYes->setText(QStringLiteral("Yes"));
    cmdYes->setDefault(true);
    cmdNo = MakeControl<QPushButton>(this, "cmdNo", QRect(320, 160, 88, 28));
    cmdNo->setText(QStringLiteral("No"));

    // The answer is stored before done(), because done() ends the modal wait and the caller may
    // read Answer() at once.
    connect(cmdYes, &QPushButton::clicked, this, [this] {
        m_answer = QStringLiteral("Yes");
        done(Accepted);
    });
    // This handler also serves the "OK" button of a one-button notice, which therefore answers
    // "No" and ends as Rejected.
    connect(cmdNo, &QPushButton::clicked, this, [this] {
        m_answer = QStringLiteral("No");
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

bool frmNotice::KeepShowing() const {
    return chkKeepShowing->isChecked();
}

void frmNotice::SetMessage(const QString& text) {
    lblMessage->setText(text);
}

void frmNotice::MakeOneButton() {
    // No method turns the window back into a question, so it keeps its single button until it is
    // unloaded.
    cmdNo->setText(QStringLiteral("OK"));
    cmdYes->hide();
    cmdNo->setDefault(true);
}

void frmNotice::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button: Escape answers nothing, where a dialog would
    // take it for "No".
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmNotice::reject() {
    m_answer = QStringLiteral("No");
    QDialog::reject();
}

void frmNotice::closeEvent(QCloseEvent* event) {
    // Closing from the title bar answers "No" and unloads the window, so a
    // caller that looks at the check box afterwards finds a fresh one.
    m_answer = QStringLiteral("No");
    // For a visible window QDialog::closeEvent calls reject(), which ends a modal wait before
    // Unload schedules the deletion.
    QDialog::closeEvent(event);
    Unload();
}
