#pragma once

#include "editor/SpellCheckDialog.h"
#include "ui_frmCheckSpelling.h"

#include <QDialog>

class QEventLoop;

// "Check spelling": the song editor's spelling window. It shows one unknown
// word at a time with its line and the dictionary's suggestions, and answers
// Change (to the text of "Change to", which a suggestion fills), Ignore, Add
// to dictionary, or Close (also Esc and the close box), which ends the check
// of the box. Modal over the song editor; it stays up from one word to the
// next and goes when the check is over.
class frmCheckSpelling : public QDialog, public SpellCheckDialog {
    Q_OBJECT
public:
    explicit frmCheckSpelling(QWidget* owner = nullptr);

    // The loaded window, else a new one, over owner.
    static frmCheckSpelling* Load(QWidget* owner);

    Answer Ask(const Question& question) override;
    void Finish() override;
    // Asking: the window waits for the user's answer.
    bool Asking() const { return m_loop != nullptr; }

    // Handlers, named after the controls they serve.
    void lstSuggestions_Click();
    void cmdChange_Click();
    void cmdIgnore_Click();
    void cmdAdd_Click();
    void cmdClose_Click();

    // The form's controls, by their names, for tests that drive the window
    // as the operator does. No other window touches them.
    const Ui::frmCheckSpelling& Form() const { return ui; }

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Answered(Choice choice);
    Ui::frmCheckSpelling ui;
    Answer m_answer;
    QEventLoop* m_loop = nullptr;
};
