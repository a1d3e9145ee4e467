#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// A Yes/No question or a one-button notice with "Keep showing this message",
// so that the caller can stop asking. Answering hides the window (ending the
// caller's modal wait) and keeps it loaded so the check box can be read.
class frmNotice : public QDialog {
    Q_OBJECT
public:
    explicit frmNotice(QWidget* owner = nullptr);
    static frmNotice* Load(QWidget* owner = nullptr);
    void Unload();

    // "Yes" or "No" once answered, empty before.
    QString Answer() const { return m_answer; }
    // Whether "Keep showing this message" is ticked.
    bool KeepShowing() const;
    void SetMessage(const QString& text);

    // Makes a one-button notice: "No" becomes "OK" and "Yes" goes.
    void MakeOneButton();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_answer;

    QLabel* lblMessage;
    QCheckBox* chkKeepShowing;
    QLabel* Label1;
    QPushButton* cmdYes;
    QPushButton* cmdNo;
};
