#pragma once

#include "setups/CommSettings.h"

#include "ui_frmCommSettings.h"

#include <QDialog>
#include <array>
#include <memory>

class QComboBox;

// "Comm port settings": the four line settings as lists, modal over the
// codes window; Done stores them and test-opens the port.
class frmCommSettings : public QDialog {
    Q_OBJECT
public:
    frmCommSettings(ProjectorCodes& codes, ProjectorControl& control, QWidget* owner = nullptr);
    ~frmCommSettings() override;

    CommSettings& Settings() { return m_settings; }
    const Ui::frmCommSettings& Form() const { return *ui; }

    void cmdDone_Click();
    void cmdCancel_Click();

protected:
    void reject() override { cmdCancel_Click(); }
    // The close box does what Done does.
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::frmCommSettings> ui;
    CommSettings m_settings;
    std::array<QComboBox*, CommSettings::ListCount> m_lists{};
    bool m_closing = false;
};
