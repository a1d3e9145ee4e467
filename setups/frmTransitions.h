#pragma once

#include "core/TransitionEditorWindow.h"
#include "setups/TransitionEditor.h"

#include "ui_frmTransitions.h"

#include <QDialog>
#include <memory>
#include <optional>

// The transition editor window: the seven values of one transition string,
// shown from the controller, each change handed to it. The console's
// transition commands use it through EditTransition.
class frmTransitions : public QDialog, public TransitionEditorWindow {
    Q_OBJECT
public:
    explicit frmTransitions(QWidget* owner = nullptr);
    ~frmTransitions() override;

    TransitionEditor& Editor() { return m_editor; }
    const Ui::frmTransitions& Form() const { return *ui; }

    // The calling protocol's steps, one by one.
    void SetCaption(const QString& caption) override;
    void InitControls(const QString& PassedDualTransition) override;
    void LockExitForClear() override;
    void ShowModal(QWidget* owner) override;
    bool Cancelled() const override { return m_editor.Cancelled; }
    QString TransitionString() const override { return m_editor.Built().Text(); }

    void cboType_Click();
    void cboExitTransType_Click();
    void lblColor_Click();
    void cmdPreview_Click();
    void cmdDone_Click();
    void cmdCancel_Click();
    // "Transitions help..." (F2).
    void cmdHelp_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override { cmdCancel_Click(); }

private:
    // The controls show the controller's values; their own signals are
    // held meanwhile.
    void ShowValues();
    std::unique_ptr<Ui::frmTransitions> ui;
    TransitionEditor m_editor;
    bool m_showing = false;
    bool m_leaving = false;
};

// A window of its own run through the editor's calling protocol
// (TransitionEditorWindow::Edit, which the console's pickers run on the
// registered window); the clear-words and clear-all captions fix the exit to
// "None". The new transition, or nullopt when the operator cancelled.
std::optional<Transition> EditTransition(const QString& caption, const Transition& stored,
                                         QWidget* owner);
