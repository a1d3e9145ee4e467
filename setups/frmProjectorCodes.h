#pragma once

#include "setups/ProjectorCodes.h"

#include "ui_frmProjectorCodes.h"

#include <QDialog>
#include <array>
#include <memory>

class ProjectorControl;
class QLineEdit;
class QRadioButton;

// "Projector control settings": the ten code texts and the port, shown
// from the controller and edited through it; modal over the projector
// control window, whose serial line the port settings test-open.
class frmProjectorCodes : public QDialog {
    Q_OBJECT
public:
    frmProjectorCodes(ProjectorControl& control, QWidget* owner = nullptr);
    ~frmProjectorCodes() override;

    ProjectorCodes& Codes() { return m_codes; }
    const Ui::frmProjectorCodes& Form() const { return *ui; }

    void cmdConfigureComPort_Click();
    void cmdSave_Click() { m_codes.cmdSave_Click(); }
    void cmdDone_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override { cmdCancel_Click(); }

private:
    // The controls show the controller's values.
    void ShowCodes();
    std::unique_ptr<Ui::frmProjectorCodes> ui;
    ProjectorControl& m_control;
    ProjectorCodes m_codes;
    std::array<QLineEdit*, ProjectorCodes::CodeCount> m_boxes{};
    std::array<QRadioButton*, ProjectorCodes::PortButtons> m_ports{};
    bool m_closing = false;
};
