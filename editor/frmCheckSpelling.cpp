/*
 * Puts one unknown word at a time to the user and holds the caller until it is answered. Ask fills
 * the controls and runs a local event loop; the buttons, Esc and the close box all lead to
 * Answered, which records the choice and ends that loop. m_loop is set only while a question
 * waits, and so decides whether an answer counts. The window stays visible between questions until
 * Finish hides it.
 */
#include "editor/frmCheckSpelling.h"

#include "core/FormRegistry.h"
#include "core/MakeControl.h"
#include "core/WholeEntries.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"

#include <QCloseEvent>
#include <QEventLoop>

frmCheckSpelling::frmCheckSpelling(QWidget* owner) : QDialog(owner) {
    ui.setupUi(this);
    setObjectName(QStringLiteral("frmCheckSpelling"));
    SetFixedDialogFrame(this);
    // Ask uses show(), not exec(), so the modality has to be set here to keep input from the other
    // windows.
    setWindowModality(Qt::ApplicationModal);
    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });
    connect(ui.lstSuggestions, &QListWidget::currentRowChanged, this,
            [this] { lstSuggestions_Click(); });
    connect(ui.lstSuggestions, &QListWidget::itemDoubleClicked, this,
            &frmCheckSpelling::cmdChange_Click);
    connect(ui.cmdChange, &QPushButton::clicked, this, &frmCheckSpelling::cmdChange_Click);
    connect(ui.cmdIgnore, &QPushButton::clicked, this, &frmCheckSpelling::cmdIgnore_Click);
    connect(ui.cmdAdd, &QPushButton::clicked, this, &frmCheckSpelling::cmdAdd_Click);
    connect(ui.cmdClose, &QPushButton::clicked, this, &frmCheckSpelling::cmdClose_Click);
}

frmCheckSpelling* frmCheckSpelling::Load(QWidget* owner) {
    auto* window = qobject_cast<frmCheckSpelling*>(LoadForm(QStringLiteral("frmCheckSpelling")));
    if (!window)
        window = new frmCheckSpelling;
    if (window->parentWidget() != owner) {
        // setParent replaces the window flags, so the fixed frame has to be applied again.
        window->setParent(owner, window->windowFlags() | Qt::Window);
        SetFixedDialogFrame(window);
    }
    return window;
}

SpellCheckDialog::Answer frmCheckSpelling::Ask(const Question& question) {
    ui.txtWord->setText(question.word);
    ui.txtLine->setText(question.line);
    ui.txtLine->setSelection(int(question.column), int(question.word.size()));
    ui.lstSuggestions->clear();
    for (const QString& suggestion : question.suggestions)
        WholeEntries::Add(*ui.lstSuggestions, suggestion);
    // The first suggestion is the likely change; without one the word
    // itself stands in "Change to" for the user to mend.
    ui.txtChangeTo->setText(question.suggestions.value(0, question.word));
    // Making the row current fires lstSuggestions_Click, which puts the same suggestion in "Change
    // to" again.
    if (!question.suggestions.isEmpty())
        ui.lstSuggestions->setCurrentRow(0);
    // Placed only when it first appears; for later words it stays where the user has moved it.
    if (!isVisible()) {
        if (QWidget* owner = parentWidget())
            move(owner->geometry().center() - rect().center());
        show();
    }
    raise();
    activateWindow();
    ui.txtChangeTo->setFocus();
    ui.txtChangeTo->selectAll();

    // Cleared so that a loop ended without Answered returns a default answer and not the previous
    // one.
    m_answer = {};
    QEventLoop loop;
    m_loop = &loop;
    loop.exec(QEventLoop::DialogExec);
    m_loop = nullptr;
    return m_answer;
}

void frmCheckSpelling::Finish() {
    hide();
}

void frmCheckSpelling::Answered(Choice choice) {
    // Only the first answer to a question counts.
    if (!m_loop)
        return;
    m_answer = {choice, choice == Choice::Change ? ui.txtChangeTo->text() : QString()};
    m_loop->quit();
    // Cleared at once: a second click before exec returns then finds no question and is dropped.
    m_loop = nullptr;
}

void frmCheckSpelling::lstSuggestions_Click() {
    // There is no current item when Ask clears the list, and "Change to" is then left alone.
    if (QListWidgetItem* item = ui.lstSuggestions->currentItem())
        ui.txtChangeTo->setText(WholeEntries::Of(*item));
}

void frmCheckSpelling::cmdChange_Click() {
    Answered(Choice::Change);
}

void frmCheckSpelling::cmdIgnore_Click() {
    Answered(Choice::Ignore);
}

void frmCheckSpelling::cmdAdd_Click() {
    Answered(Choice::Add);
}

void frmCheckSpelling::cmdClose_Click() {
    Answered(Choice::Close);
}

void frmCheckSpelling::reject() {
    // Esc: the box's check ends; the window stays up for the next box.
    cmdClose_Click();
}

void frmCheckSpelling::closeEvent(QCloseEvent* event) {
    if (!Asking()) {
        QDialog::closeEvent(event);
        return;
    }
    // The close box answers as Close does; the window stays up for the
    // next box.
    event->ignore();
    cmdClose_Click();
}
