/*
 * Presents the choices held by m_prefs, a VisualPreferences object, and hands each click to it.
 * This window is also its view: ShowChoices copies the choices into the controls, Unload takes the
 * window down, and DialogOwner gives an owner for dialogs. Labels and swatches act as buttons
 * through one event filter and a table of handlers. The first show activates the preferences, and
 * a close that does not come from Unload is reported to them before it is accepted.
 */
#include "setups/frmGeneralOptions.h"

#include "core/Dialogs.h"
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/Help.h"
#include "core/MakeControl.h"
#include "core/SideLookPreviews.h"
#include "core/frmAbout.h"
#include "platform/LongLines.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWhatsThis>

namespace {

// Going through quint32 keeps a value with its top bit set from turning negative when widened:
// -2147483643 has the bits 0x80000005 and arrives at ColorFromValue as 2147483653. The frame fills
// its own background, since a child widget otherwise need not paint its Window colour.
void FillSwatch(QFrame* swatch, qint32 value) {
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, ColorFromValue(qint64(quint32(value))));
    swatch->setPalette(p);
    swatch->setAutoFillBackground(true);
}

} // namespace

frmGeneralOptions::frmGeneralOptions(QWidget* owner)
    : QDialog(owner), m_prefs(clsOptions::Instance(), *this) {
    ui.setupUi(this);
    SetWhatsThisTexts(this);
    setObjectName(QStringLiteral("frmGeneralOptions"));
    SetFixedDialogFrame(this);
    m_prefs.SetSideWindows(&SideLookPreviews::Open);
    // The window takes the look when it loads, and again while it is open
    // whenever the look is applied.
    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });

    connect(ui.chkUseBackground, &QCheckBox::clicked, this,
            &frmGeneralOptions::chkUseBackground_Click);
    connect(ui.chkUseWindowsDefault, &QCheckBox::clicked, this,
            &frmGeneralOptions::chkUseWindowsDefault_Click);
    connect(ui.cmdBackgroundImage, &QPushButton::clicked, this,
            &frmGeneralOptions::cmdBackgroundImage_Click);
    connect(ui.cmdCancel, &QPushButton::clicked, this, &frmGeneralOptions::cmdCancel_Click);
    connect(ui.cmdSave, &QPushButton::clicked, this, &frmGeneralOptions::cmdSave_Click);
    connect(ui.cmdDone, &QPushButton::clicked, this, &frmGeneralOptions::cmdDone_Click);
    // These widgets have no clicked signal connected here, so MakeClickable enters them in the
    // table that eventFilter reads.
    MakeClickable(ui.Label2, &frmGeneralOptions::Label2_Click);
    MakeClickable(ui.Label6, &frmGeneralOptions::Label6_Click);
    MakeClickable(ui.lblFont, &frmGeneralOptions::lblFont_Click);
    MakeClickable(ui.lblUseBackground, &frmGeneralOptions::lblUseBackground_Click);
    MakeClickable(ui.lblBackgroundImage, &frmGeneralOptions::lblBackgroundImage_Click);
    MakeClickable(ui.lblWindowBackgroundColor, &frmGeneralOptions::lblWindowBackgroundColor_Click);
    MakeClickable(ui.lblTextColor, &frmGeneralOptions::lblTextColor_Click);
    MakeClickable(ui.lblTextBackground, &frmGeneralOptions::lblTextBackground_Click);
    MakeClickable(ui.lblLabelColor, &frmGeneralOptions::lblLabelColor_Click);
    MakeClickable(ui.lblButtons, &frmGeneralOptions::lblButtons_Click);
    // A swatch stands for its row, as the label before it does.
    MakeClickable(ui.shpWindowBackColor, &frmGeneralOptions::lblWindowBackgroundColor_Click);
    MakeClickable(ui.shpTextForeColor, &frmGeneralOptions::lblTextColor_Click);
    MakeClickable(ui.shpTextBackColor, &frmGeneralOptions::lblTextBackground_Click);
    MakeClickable(ui.shpLabelColor, &frmGeneralOptions::lblLabelColor_Click);
    MakeClickable(ui.shpButtons, &frmGeneralOptions::lblButtons_Click);
    // A focusable label takes its access key itself; Space or Enter then
    // runs it.
    for (QLabel* label : {ui.lblWindowBackgroundColor, ui.lblTextColor, ui.lblTextBackground,
                          ui.lblLabelColor, ui.lblButtons})
        label->setBuddy(label);

    connect(ui.HelpContents, &QAction::triggered, this, [this] { ShowHelpContents(this); });
    connect(ui.mnuPreferencesHelp, &QAction::triggered, this,
            [this] { ShowHelpTopic(this, QStringLiteral("GenOpts.html")); });
    connect(ui.mnuWhatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(ui.mnuWebsite, &QAction::triggered, this, [] { OpenWebSite(); });
    connect(ui.About, &QAction::triggered, this, &frmGeneralOptions::mnuAbout_Click);
    // F1 and F2 work wherever the focus is in the window.
    for (QAction* action : {ui.mnuPreferencesHelp, ui.mnuWhatsThis})
        addAction(action);
}

// The table holds one handler per control, so registering a control again replaces its handler.
// The filter must be installed as well, or the entry is never looked up.
void frmGeneralOptions::MakeClickable(QWidget* control, void (frmGeneralOptions::*handler)()) {
    m_clickable.insert(control, handler);
    control->installEventFilter(this);
}

// Controls missing from the table go straight to the base class. For the others a click or key
// runs the handler and ends the event, while everything else is still passed on after the switch.
bool frmGeneralOptions::eventFilter(QObject* watched, QEvent* event) {
    const auto it = m_clickable.constFind(watched);
    if (it == m_clickable.constEnd())
        return QDialog::eventFilter(watched, event);
    auto* control = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // As with a push button, the left button must be let go over the control. On a label 100
        // wide, a release at x = 120 is outside rect() and does nothing, which lets the operator
        // slide off to change their mind. A disabled control does not answer either.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && control->isEnabled() &&
            control->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            (this->*it.value())();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true below also stops Return and Enter from travelling on to the dialog, where
        // they would press its default button.
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            (this->*it.value())();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The label with the focus shows it by a frame.
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setFrameShape(event->type() == QEvent::FocusIn ? QFrame::Box : QFrame::NoFrame);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Safe to call from inside a click handler: the boxes are connected through clicked, which
// setChecked does not emit, so showing the choices never reports them back as new clicks.
void frmGeneralOptions::ShowChoices(const VisualPreferences& p) {
    ui.chkUseBackground->setChecked(p.UseBackground);
    ui.chkUseWindowsDefault->setChecked(p.UseWindowsDefault);
    ui.chkUseBackground->setEnabled(p.UseBackgroundEnabled);
    ui.cmdBackgroundImage->setEnabled(p.PictureButtonEnabled);
    // A row's label and swatch are enabled together because both run the same handler. eventFilter
    // reads this state before it answers the mouse.
    for (QWidget* row : std::initializer_list<QWidget*>{
             ui.lblWindowBackgroundColor, ui.lblTextColor, ui.lblTextBackground, ui.lblLabelColor,
             ui.lblButtons, ui.shpWindowBackColor, ui.shpTextForeColor, ui.shpTextBackColor,
             ui.shpLabelColor, ui.shpButtons})
        row->setEnabled(p.ColorLabelsEnabled);
    FillSwatch(ui.shpButtons, p.ButtonColor);
    FillSwatch(ui.shpLabelColor, p.LabelColor);
    FillSwatch(ui.shpTextBackColor, p.TextBackColor);
    FillSwatch(ui.shpTextForeColor, p.TextForeColor);
    FillSwatch(ui.shpWindowBackColor, p.WindowBackColor);
    QFont sample = ui.lblFont->font();
    // An empty name leaves the sample in the family it already has.
    if (!p.SampleFontName.isEmpty())
        sample.setFamily(p.SampleFontName);
    sample.setBold(p.SampleFontBold);
    sample.setItalic(p.SampleFontItalic);
    ui.lblFont->setFont(sample);
    ui.lblBackgroundImage->setText(OneLine(p.BackgroundImageCaption));
    // The label is resized to its new text, which also sets the area where a click counts, since
    // eventFilter tests against rect().
    ui.lblBackgroundImage->adjustSize();
}

void frmGeneralOptions::Unload() {
    // Must be set before UnloadForm, so that a close event raised by the unloading does not reach
    // CloseRequested as though the operator had closed the window.
    m_unloading = true;
    UnloadForm(objectName());
}

void frmGeneralOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Qt sends a show event each time the window is shown, so the flag limits this activation to
    // the first one.
    if (!m_activated) {
        m_activated = true;
        Form_Activate();
    }
}

void frmGeneralOptions::closeEvent(QCloseEvent* event) {
    // CloseRequested is only told of the close; it has no return value used here, and the event is
    // accepted in either case.
    if (!m_unloading)
        m_prefs.CloseRequested();
    event->accept();
}

void frmGeneralOptions::reject() {
    // Esc answers as Cancel does.
    cmdCancel_Click();
}

// Runs on the first show and again after the About window, so Activate has to bear being called
// more than once for the same window.
void frmGeneralOptions::Form_Activate() {
    m_prefs.Activate();
}

void frmGeneralOptions::chkUseBackground_Click() {
    // By the time clicked arrives the box has already changed, so this passes the new state, not
    // the one before the click.
    m_prefs.UseBackgroundClicked(ui.chkUseBackground->isChecked());
}

void frmGeneralOptions::chkUseWindowsDefault_Click() {
    m_prefs.UseWindowsDefaultClicked(ui.chkUseWindowsDefault->isChecked());
}

void frmGeneralOptions::cmdBackgroundImage_Click() {
    m_prefs.PictureButtonClicked();
}

void frmGeneralOptions::cmdCancel_Click() {
    m_prefs.Cancel();
}

void frmGeneralOptions::cmdSave_Click() {
    m_prefs.Save();
}

void frmGeneralOptions::cmdDone_Click() {
    m_prefs.Done();
}

// A click on the label does not move the check box. No state is passed, and the change is left to
// m_prefs, which can show it through ShowChoices.
void frmGeneralOptions::Label2_Click() {
    m_prefs.UseWindowsDefaultLabelClicked();
}

void frmGeneralOptions::Label6_Click() {
    lblFont_Click();
}

void frmGeneralOptions::lblFont_Click() {
    m_prefs.FontClicked();
}

void frmGeneralOptions::lblUseBackground_Click() {
    m_prefs.UseBackgroundLabelClicked();
}

void frmGeneralOptions::lblBackgroundImage_Click() {
    m_prefs.PictureLabelClicked();
}

// The label and its swatch both end here, as in the four colour handlers below; the ColorRow value
// is all that tells the rows apart.
void frmGeneralOptions::lblWindowBackgroundColor_Click() {
    m_prefs.ColorRowClicked(VisualPreferences::ColorRow::WindowBackground);
}

void frmGeneralOptions::lblTextColor_Click() {
    m_prefs.ColorRowClicked(VisualPreferences::ColorRow::Text);
}

void frmGeneralOptions::lblTextBackground_Click() {
    m_prefs.ColorRowClicked(VisualPreferences::ColorRow::TextBackground);
}

void frmGeneralOptions::lblLabelColor_Click() {
    m_prefs.ColorRowClicked(VisualPreferences::ColorRow::Labels);
}

void frmGeneralOptions::lblButtons_Click() {
    m_prefs.ColorRowClicked(VisualPreferences::ColorRow::Buttons);
}

void frmGeneralOptions::mnuAbout_Click() {
    frmAbout::ShowAbout(this);
    // The window opened over this one has closed: this one becomes active
    // again and shows the stored choices.
    Form_Activate();
}
