#pragma once

#include "platform/PrintSetupDialog.h"
#include "ui_frmQuePrintQuery.h"

#include <QDialog>

class QueuePrintAndCopy;

// "Print queue list" and "Email queue list": asks for the date and time of
// the service and its leader, then prints the queue list or opens the mail
// program's compose window with it. Loaded anew for each command, shown
// modal over the queue list editor and unloaded afterwards; the boxes start
// empty each time.
class frmQuePrintQuery : public QDialog {
    Q_OBJECT
public:
    // What the action button does.
    enum class Use { Print, EmailAsAttachment, EmailInMessageBody };

    frmQuePrintQuery();

    // What puts out the queue list of the queue list editor.
    void SetPrintAndCopy(QueuePrintAndCopy* output) { m_printAndCopy = output; }
    Use FormUse = Use::Print;
    // The captions: "Print" and "Print queue list", or "Send" and "Email
    // queue list".
    void SetupForPrint();
    void SetupForEmail();

    void cmdPrint_Click();
    void cmdDone_Click();

    // The form's controls, for tests that drive the window as a user does.
    const Ui::frmQuePrintQuery& Form() const { return ui; }
    PrintSetupDialog CommonDialog1;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::frmQuePrintQuery ui;
    QueuePrintAndCopy* m_printAndCopy = nullptr;
};
