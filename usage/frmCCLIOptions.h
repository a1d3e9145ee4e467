#pragma once

#include "ui_frmCCLIOptions.h"
#include "usage/UsageTrackingOptions.h"
#include "usage/UsageTrackingOptionsView.h"

#include <QDialog>

// "Song tracking options": song usage tracking on or off, the report and
// purge period, the report's minimum uses, the usage report and the purges.
// The navigation window opens it modally with FirstActivate set; Done,
// Cancel and the close box unload it. The steps are UsageTrackingOptions';
// the handlers hand each click on.
class frmCCLIOptions : public QDialog, public UsageTrackingOptionsView {
    Q_OBJECT
public:
    explicit frmCCLIOptions(QWidget* owner = nullptr);

    // The next activation fills the controls from the settings.
    void SetFirstActivate(bool first) { m_usage.FirstActivate = first; }
    bool FirstActivate() const { return m_usage.FirstActivate; }
    UsageTrackingOptions& Options() { return m_usage; }

    void ShowOptions(const UsageTrackingOptions& options) override;
    void ShowCaption(const QString& caption) override;
    void Unload() override;
    void ShowReport(const QString& text, const QString& caption) override;
    QWidget* DialogOwner() override { return this; }

    void Form_Activate();
    void chkSongUseTracking_Click();
    void txtAuditBegin_Change();
    void txtAuditEnd_Change();
    void udMinUsed_Change();
    void cmdSaveChanges_Click();
    void cmdDone_Click();
    void cmdCancel_Click();
    void cmdReport_Click();
    void cmdPurge_Click();
    void cmdPurgeByDate_Click();
    void mnuHelpAbout_Click();

    // The form's controls, by their names, for tests that drive the window
    // as the user does. No other window touches them.
    const Ui::frmCCLIOptions& Form() const { return ui; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    Ui::frmCCLIOptions ui;
    UsageTrackingOptions m_usage;
    bool m_unloading = false;
    bool m_filling = false;
};
