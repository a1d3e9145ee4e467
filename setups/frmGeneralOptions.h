#pragma once

#include "core/LookPreview.h"
#include "settings/VisualPreferences.h"
#include "settings/VisualPreferencesView.h"
#include "ui_frmGeneralOptions.h"

#include <QDialog>

// "Visual preferences": the look of the operator windows, chosen with a
// preview on the window that opened it. Every opening makes the window
// afresh; each way of closing it destroys it. The choices and their
// questions are VisualPreferences'; the handlers hand each click on.
class frmGeneralOptions : public QDialog, public LookPreviewHost, public VisualPreferencesView {
    Q_OBJECT
public:
    explicit frmGeneralOptions(QWidget* owner = nullptr);

    void SetCallingForm(LookPreview* calling) override { m_prefs.SetCallingForm(calling); }
    VisualPreferences& Preferences() { return m_prefs; }

    void ShowChoices(const VisualPreferences& prefs) override;
    void Unload() override;
    QWidget* DialogOwner() override { return this; }

    void Form_Activate();
    void chkUseBackground_Click();
    void chkUseWindowsDefault_Click();
    void cmdBackgroundImage_Click();
    void cmdCancel_Click();
    void cmdSave_Click();
    void cmdDone_Click();
    void Label2_Click();
    void Label6_Click();
    void lblFont_Click();
    void lblUseBackground_Click();
    void lblBackgroundImage_Click();
    void lblWindowBackgroundColor_Click();
    void lblTextColor_Click();
    void lblTextBackground_Click();
    void lblLabelColor_Click();
    void lblButtons_Click();
    void mnuAbout_Click();

    // The form's controls, by their names, for tests that drive the window
    // as the operator does. No other window touches them.
    const Ui::frmGeneralOptions& Form() const { return ui; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A label that answers a click, and Space or Enter while it has the
    // focus, by running handler.
    void MakeClickable(QWidget* control, void (frmGeneralOptions::*handler)());
    QHash<QObject*, void (frmGeneralOptions::*)()> m_clickable;
    Ui::frmGeneralOptions ui;
    VisualPreferences m_prefs;
    bool m_activated = false;
    bool m_unloading = false;
};
