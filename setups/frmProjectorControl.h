#pragma once

#include "core/LookPreview.h"
#include "setups/ProjectorControl.h"

#include "ui_frmProjectorControl.h"

#include <QDialog>
#include <memory>

class ProjectorControlSwitch;

// "Projector control": the projector's ten serial commands as buttons. Each
// click runs its command in the controller; closing goes through the
// console's switch, which may keep the window open. While it is loaded the
// visual preferences show their window colours and button colour on it at
// once.
class frmProjectorControl : public QDialog, public LookPreview {
    Q_OBJECT
public:
    // controlSwitch: the console's switch, which every way of closing asks.
    explicit frmProjectorControl(ProjectorControlSwitch& controlSwitch, QWidget* owner = nullptr);
    ~frmProjectorControl() override;

    ProjectorControl& Control() { return m_control; }
    const Ui::frmProjectorControl& Form() const { return *ui; }

    void cmdPowerOn_Click() { m_control.Run(ProjectorControl::Command::PowerOn); }
    void cmdPowerOff_Click() { m_control.Run(ProjectorControl::Command::PowerOff); }
    void cmdBlank_Click() { m_control.Run(ProjectorControl::Command::Blank); }
    void cmdUnBlank_Click() { m_control.Run(ProjectorControl::Command::UnBlank); }
    void cmdFreeze_Click() { m_control.Run(ProjectorControl::Command::Freeze); }
    void cmdUnFreeze_Click() { m_control.Run(ProjectorControl::Command::UnFreeze); }
    void optVGA1_Click() { m_control.Run(ProjectorControl::Command::VGA1); }
    void optVGA2_Click() { m_control.Run(ProjectorControl::Command::VGA2); }
    void optVideo1_Click() { m_control.Run(ProjectorControl::Command::Video1); }
    void optVideo2_Click() { m_control.Run(ProjectorControl::Command::Video2); }
    // "Setup...": the codes window, modal over this one.
    void cmdCodes_Click();
    void cmdHelp_Click();
    // Close, Esc, Ctrl+R and the close box: the console's switch decides,
    // and hides the window (or unloads it) when it lets it go.
    void cmdDone_Click();
    // The program ends: the window goes without asking the switch.
    void Unload();

    // Its background and that of its frame and input options, and its
    // command buttons' colour.
    void PreviewLook(const WindowLook& look, LookChoice changed) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override { cmdDone_Click(); }

private:
    std::unique_ptr<Ui::frmProjectorControl> ui;
    ProjectorControl m_control;
    ProjectorControlSwitch& m_switch;
    bool m_unloading = false;
};
