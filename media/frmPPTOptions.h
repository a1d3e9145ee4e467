#pragma once

#include "media/PresentationOptions.h"

#include <QDialog>
#include <memory>

namespace Ui {
class frmPPTOptions;
}

// "PowerPoint presentation:": how a chosen deck is to be run. Its state and
// steps are PresentationOptions; each handler is a line into them. Shown
// modal by its caller, which reads the choice and unloads it.
class frmPPTOptions : public QDialog {
    Q_OBJECT
public:
    frmPPTOptions();
    ~frmPPTOptions() override;

    PresentationOptions& Options() { return m_options; }
    // Prepares the window for Options().FileName (see PresentationOptions).
    void Init(const QString& buttonCaption);
    void Unload();

    void optImport_Click();
    void optProjDisplay_Click();
    void optPriDisplay_Click();
    void chkPPTLaunchMethod_Click();
    void cmdLaunch_Click();
    void cmdCancel_Click();
    void cmdPPTHelp_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override { cmdCancel_Click(); }

private:
    // Shows the options' state.
    void ShowOptions();

    std::unique_ptr<Ui::frmPPTOptions> m_ui;
    PresentationOptions m_options;
    bool m_showing = false;
};
