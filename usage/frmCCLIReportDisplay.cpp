/*
 * Shows a finished usage report in a modal window, from which it can be printed or copied, and
 * stores the window's place on the way out. The whole text stays in m_report for the printer and
 * the clipboard, while the box gets a shortened form. ShowReport blocks in exec and unloads the
 * form afterwards. The close box, Esc and Done all come through StorePlace, and m_closing makes it
 * run once.
 */
#include "usage/frmCCLIReportDisplay.h"

#include "core/Dialogs.h"
#include "core/FormRegistry.h"
#include "core/Help.h"
#include "core/frmAbout.h"
#include "platform/Clipboard.h"
#include "platform/LongLines.h"
#include "platform/Pacer.h"
#include "platform/PrintSetupDialog.h"
#include "platform/Services.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"

#include <QCloseEvent>
#include <QWhatsThis>

frmCCLIReportDisplay::frmCCLIReportDisplay(QWidget* owner) : QDialog(owner) {
    ui.setupUi(this);
    SetWhatsThisTexts(this);
    setObjectName(QStringLiteral("frmCCLIReportDisplay"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    FollowSettings(this, SettingsGroup::General, [this](bool) {
        OptionSetForm(clsOptions::Instance(), this);
        // The report's columns line up only in a font of fixed width.
        QFont report(QStringLiteral("Courier New"));
        // If Courier New is not installed, the hint asks Qt for another typewriter font in its
        // place, so the columns can still line up.
        report.setStyleHint(QFont::TypeWriter);
        report.setPointSizeF(8.25);
        ui.Text1->setFont(report);
    });
    connect(ui.cmdPrint, &QPushButton::clicked, this, &frmCCLIReportDisplay::cmdPrint_Click);
    connect(ui.cmdCancelPrint, &QPushButton::clicked, this,
            &frmCCLIReportDisplay::cmdCancelPrint_Click);
    connect(ui.cmdDone, &QPushButton::clicked, this, &frmCCLIReportDisplay::cmdDone_Click);
    // The menu item clicks the button instead of calling the handler, so it does nothing while the
    // button is disabled.
    connect(ui.mnuPrint, &QAction::triggered, ui.cmdPrint, &QPushButton::click);
    connect(ui.mnuDone, &QAction::triggered, ui.cmdDone, &QPushButton::click);
    connect(ui.mnuCopy, &QAction::triggered, this, &frmCCLIReportDisplay::mnuCopy_Click);
    connect(ui.mnuHelpContents, &QAction::triggered, this, [this] { ShowHelpContents(this); });
    connect(ui.mnuHelpTracking, &QAction::triggered, this,
            [this] { ShowHelpTopic(this, QStringLiteral("Tracking Reports.html")); });
    connect(ui.mnuHelpWhatsThis, &QAction::triggered, this,
            [] { QWhatsThis::enterWhatsThisMode(); });
    connect(ui.mnuHelpWebsite, &QAction::triggered, this, [] { OpenWebSite(); });
    connect(ui.mnuHelpAbout, &QAction::triggered, this, &frmCCLIReportDisplay::mnuHelpAbout_Click);
    for (QAction* action : {ui.mnuHelpTracking, ui.mnuHelpWhatsThis})
        addAction(action);
}

void frmCCLIReportDisplay::RecordLayout() {
    m_layout = RecordControlLayout(this);
}

void frmCCLIReportDisplay::ShowReport(QWidget* owner, const QString& text, const QString& caption) {
    SetReport(text, caption);
    // The flags are passed on because setParent with a parent alone clears the window flags, which
    // would turn the dialog into a plain child inside its owner. Reparenting also hides the
    // widget, so this has to come before exec.
    if (owner)
        setParent(owner, windowFlags());
    setWindowModality(Qt::ApplicationModal);
    const MiscSettings& misc = clsOptions::Instance().Misc;
    // A place never stored keeps the design size.
    if (misc.RDWindowState != 0 || (misc.RDWidth > 0 && misc.RDHEight > 0))
        ApplySavedGeometry(this, misc.RDWindowState, misc.RDWidth, misc.RDHEight, misc.RDLeft,
                           misc.RDTop);
    // Returns when the window is closed or hidden; only then may the form be unloaded.
    exec();
    UnloadForm(objectName());
}

void frmCCLIReportDisplay::SetReport(const QString& text, const QString& caption) {
    m_report = text;
    // The box shows lines as the widget keeps them, as many and as long as
    // a text box shows, an ellipsis for the lines left out; the report keeps
    // CR LF and every line whole for its printout and its file.
    ui.Text1->setPlainText(
        CutLongLines(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                     BoxLineLength, ShownLineCount));
    setWindowTitle(OneLine(caption));
}

void frmCCLIReportDisplay::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui.cmdDone->setFocus(Qt::OtherFocusReason);
}

void frmCCLIReportDisplay::closeEvent(QCloseEvent* event) {
    // Done may have stored the place already; a second pass would save the settings again.
    if (!m_closing)
        StorePlace();
    event->accept();
}

void frmCCLIReportDisplay::reject() {
    // Esc takes the same way as Done, so the place is stored then too. QDialog's own reject is not
    // called.
    cmdDone_Click();
}

void frmCCLIReportDisplay::StorePlace() {
    m_closing = true;
    // A printout still running stops with the window.
    m_printout.Cancel();
    clsOptions& options = clsOptions::Instance();
    // Read while the window still stands as the user left it: cmdDone_Click calls this before
    // hide, and closeEvent before it accepts the event.
    UsageReportPrintout::StoreWindowPlace(options.Misc, FormWindowState(this),
                                          SavedFormGeometry(this));
    options.SaveMisc();
}

void frmCCLIReportDisplay::cmdPrint_Click() {
    // Events run between the printed lines, so a second click can arrive during a printout.
    // Starting again from there would clear the cancel flag and change the printer font under the
    // first run.
    if (m_printout.Printing())
        return;
    PrintSetupDialog dialog;
    if (!dialog.Show(this))
        return;
    ui.cmdCancelPrint->show();
    // Paints the button at once, since the printout starts before control returns to the event
    // loop.
    repaint();
    // The window answers meanwhile (its "Cancel print"); the others wait.
    m_printout.Print(m_report, dialog.Copies(), [this] { Services::pacer().DoEventsFor(this); });
    // The result needs no handling here: on a failure Print has already shown the message. After a
    // cancel the button is hidden already, and hiding it again does no harm.
    ui.cmdCancelPrint->hide();
}

void frmCCLIReportDisplay::cmdCancelPrint_Click() {
    // Only sets the flag; the printout stops after the line in hand, once control is back in its
    // loop.
    m_printout.Cancel();
    ui.cmdCancelPrint->hide();
}

void frmCCLIReportDisplay::cmdDone_Click() {
    if (!m_closing)
        StorePlace();
    // Hiding the dialog ends its exec, and ShowReport then goes on to unload the form.
    hide();
    // The options window is looked up by name, and nothing is activated when it is not loaded.
    if (QWidget* options = FindForm(QStringLiteral("frmCCLIOptions")))
        options->activateWindow();
}

void frmCCLIReportDisplay::mnuCopy_Click() {
    // Copies the whole report with its CR LF line ends, not the shortened text in the box.
    Services::clipboard().SetText(m_report);
}

void frmCCLIReportDisplay::mnuHelpAbout_Click() {
    frmAbout::ShowAbout(this);
}
