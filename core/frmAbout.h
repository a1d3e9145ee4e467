#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QFrame;

// The about window: title, version and dedication, the credits, and the
// system information tool. Opened modal over the window that asks for it.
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

    QLabel* Image1;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QFrame* Line1;
    QPushButton* cmdOK;
    QPushButton* cmdCredits;
    QPushButton* cmdSysInfo;
    QPlainTextEdit* Text1;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
