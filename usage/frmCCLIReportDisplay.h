#pragma once

#include "core/FormScaling.h"
#include "ui_frmCCLIReportDisplay.h"
#include "usage/UsageReportPrintout.h"

#include <QDialog>

// The usage report window: the report's text, read-only, to read, print in a
// number of copies and copy to the clipboard. The options window fills and
// shows it modally; Done (or the close box) keeps its size, position and
// state in the settings for the next report. Start-up loads it hidden to
// record its layout.
class frmCCLIReportDisplay : public QDialog {
    Q_OBJECT
public:
    explicit frmCCLIReportDisplay(QWidget* owner = nullptr);

    // The design layout; start-up records it once the settings have given the
    // controls their fonts.
    void RecordLayout();
    const ControlLayout& Layout() const { return m_layout; }

    // Shows the report with its caption modally over owner, in the state, size
    // and place the settings keep; returns once the window is closed, which
    // unloads it.
    void ShowReport(QWidget* owner, const QString& text, const QString& caption);
    // The report and caption, without showing the window.
    void SetReport(const QString& text, const QString& caption);

    void cmdPrint_Click();
    void cmdCancelPrint_Click();
    void cmdDone_Click();
    void mnuCopy_Click();
    void mnuHelpAbout_Click();

    UsageReportPrintout& Printout() { return m_printout; }
    const Ui::frmCCLIReportDisplay& Form() const { return ui; }
    QString Report() const { return m_report; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void StorePlace();

    Ui::frmCCLIReportDisplay ui;
    ControlLayout m_layout;
    // The report as built, with its CR LF line ends: what is printed and
    // copied (the box is read-only, so it always shows this).
    QString m_report;
    UsageReportPrintout m_printout;
    bool m_closing = false;
};
