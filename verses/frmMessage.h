#pragma once

#include "verses/MessageView.h"
#include "verses/MessageWindow.h"

#include "ui_frmMessage.h"

#include <QDialog>
#include <QTimer>

// The message window: a short notice flashed across the top of the
// projector picture for a number of seconds. The steps live in
// MessageWindow; each handler is a line into it. Unloaded after Display or
// Cancel, so every opening starts afresh.
class frmMessage : public QDialog, public MessageView {
    Q_OBJECT
public:
    // The console records the message shown.
    explicit frmMessage(VerseConsole& console, QWidget* parent = nullptr);
    ~frmMessage() override;

    MessageWindow& Steps() { return m_steps; }
    const Ui::frmMessage& Form() const { return ui; }

    // MessageView
    QString MessageText() const override;
    void SetMessageText(const QString& text) override;
    void SetDurationText(const QString& text) override;
    void ShowDurationValue(int value) override;
    void ShowHistory(const QStringList& entries) override;
    void ShowTooWide(bool tooWide) override;
    void StartLineTooLongTimer() override;
    void Unload() override;

    void cmdDisplay_Click();
    void cmdCancel_Click();
    void cboMessage_Click(int index);

protected:
    // Esc is Cancel.
    void reject() override { cmdCancel_Click(); }
    // Closed (by Unload or the close box) the window goes without showing
    // anything, as Cancel does.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ApplySettings();
    Ui::frmMessage ui;
    MessageWindow m_steps;
    QTimer tmrLineTooLong;
    bool m_filling = false;
    // The whole message while the box shows it cut (read-only).
    QString m_whole;
};
