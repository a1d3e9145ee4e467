#pragma once

#include "ui_frmAbout.h"

#include <QDialog>

// The about window: title, version and dedication, the credits, and the
// system information tool. Opened modal over the window that asks for it.
// Its controls (Image1, lblTitle, lblVersion, lblDescription, Line1, cmdOK,
// cmdCredits, cmdSysInfo, Text1) come from its form, frmAbout.ui.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);
    // Shows the window modal, owned by the calling window.
    static void ShowAbout(QWidget* owner);
    static QString VersionText();
    static QString CreditsText();

    void StartSysInfo();
    void ShowCredits();

    // The form's controls, by their names, for tests that drive the window
    // as the operator does. No other window touches them.
    const Ui::frmAbout& Form() const { return ui; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::frmAbout ui;
};
