/*
 * Connects the projector control window's buttons and inputs to their handlers and opens the codes
 * window from it. Done, Ctrl+R and the close box do not hide the window themselves: all three call
 * the ProjectorControlSwitch, which decides what becomes of it. Only Unload, or a close while
 * hidden, lets a close event through. From construction to destruction the window is also joined
 * to SideLookPreviews, and PreviewLook recolours it for a look being tried out.
 */
#include "setups/frmProjectorControl.h"

#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/Help.h"
#include "core/MakeControl.h"
#include "core/ProjectorControlSwitch.h"
#include "core/SideLookPreviews.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "setups/frmProjectorCodes.h"

#include <QAction>
#include <QCloseEvent>

frmProjectorControl::frmProjectorControl(ProjectorControlSwitch& controlSwitch, QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::frmProjectorControl>()),
      m_control(clsOptions::Instance()), m_switch(controlSwitch) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmProjectorControl"));
    SetFixedDialogFrame(this);
    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });
    connect(ui->cmdPowerOn, &QPushButton::clicked, this, &frmProjectorControl::cmdPowerOn_Click);
    connect(ui->cmdPowerOff, &QPushButton::clicked, this, &frmProjectorControl::cmdPowerOff_Click);
    connect(ui->cmdBlank, &QPushButton::clicked, this, &frmProjectorControl::cmdBlank_Click);
    connect(ui->cmdUnBlank, &QPushButton::clicked, this, &frmProjectorControl::cmdUnBlank_Click);
    connect(ui->cmdFreeze, &QPushButton::clicked, this, &frmProjectorControl::cmdFreeze_Click);
    connect(ui->cmdUnFreeze, &QPushButton::clicked, this, &frmProjectorControl::cmdUnFreeze_Click);
    // Clicked, not toggled: choosing the marked input again sends its code
    // again.
    connect(ui->optVGA1, &QRadioButton::clicked, this, &frmProjectorControl::optVGA1_Click);
    connect(ui->optVGA2, &QRadioButton::clicked, this, &frmProjectorControl::optVGA2_Click);
    connect(ui->optVideo1, &QRadioButton::clicked, this, &frmProjectorControl::optVideo1_Click);
    connect(ui->optVideo2, &QRadioButton::clicked, this, &frmProjectorControl::optVideo2_Click);
    connect(ui->cmdCodes, &QPushButton::clicked, this, &frmProjectorControl::cmdCodes_Click);
    connect(ui->cmdHelp, &QPushButton::clicked, this, &frmProjectorControl::cmdHelp_Click);
    connect(ui->cmdDone, &QPushButton::clicked, this, &frmProjectorControl::cmdDone_Click);
    auto* toggle = new QAction(this);
    toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(toggle, &QAction::triggered, this, &frmProjectorControl::cmdDone_Click);
    addAction(toggle);
    // Joined last, when the controls that PreviewLook colours have been made.
    SideLookPreviews::Join(this);
}

// Pairs with the Join in the constructor, so that SideLookPreviews is not left holding a window
// that has gone.
frmProjectorControl::~frmProjectorControl() {
    SideLookPreviews::Leave(this);
}

// Only the part named by changed is repainted. The colours are put on the controls directly and
// nothing is stored here.
void frmProjectorControl::PreviewLook(const WindowLook& look, LookChoice changed) {
    const bool windows = look.UseWindowsDefaults;
    const auto background = [this](qint64 color) {
        SetFormBackColor(this, ColorFromValue(color));
        // The input frame and its four buttons are coloured one by one along with the form, so
        // that they match it.
        for (QWidget* w : std::initializer_list<QWidget*>{ui->fraInput, ui->optVGA1, ui->optVGA2,
                                                          ui->optVideo1, ui->optVideo2})
            SetControlBackColor(w, color);
    };
    const auto buttons = [this](qint64 color) {
        // findChildren searches the whole tree below the window, so push buttons nested in other
        // widgets are coloured too.
        for (QPushButton* b : findChildren<QPushButton*>())
            SetControlBackColor(b, color);
    };
    switch (changed) {
    case LookChoice::WindowBackground:
        background(look.WindowBackColor);
        break;
    case LookChoice::Buttons:
        buttons(look.ButtonColor);
        break;
    // This choice governs both colours, so both are set again. Turned on, it gives the system's
    // workspace and button colours; turned off, it brings back the look's own WindowBackColor and
    // ButtonColor.
    case LookChoice::WindowsDefaults:
        background(windows ? SystemWorkspace : look.WindowBackColor);
        buttons(windows ? SystemButtonFace : look.ButtonColor);
        break;
    // Other choices change nothing that this window previews.
    default:
        break;
    }
}

void frmProjectorControl::cmdCodes_Click() {
    // Made afresh for each use, so it shows the codes as stored now.
    const std::unique_ptr<QWidget> made(LoadForm(QStringLiteral("frmProjectorCodes")));
    // A null cast means no codes window was made, and the click does nothing. Otherwise exec()
    // blocks until the window closes, and made then deletes it.
    if (auto* codes = qobject_cast<frmProjectorCodes*>(made.get()))
        codes->exec();
}

void frmProjectorControl::cmdHelp_Click() {
    ShowHelpTopic(this, QStringLiteral("ProjControl.html"));
}

void frmProjectorControl::cmdDone_Click() {
    m_switch.mnuProjectorControl_Click();
}

void frmProjectorControl::Unload() {
    // Without the flag, close() on a visible window would be ignored by closeEvent and passed to
    // the switch instead of closing.
    m_unloading = true;
    close();
}

void frmProjectorControl::closeEvent(QCloseEvent* event) {
    // A hidden window accepts the close as well: calling the switch here would act on a window the
    // operator has already put away.
    if (m_unloading || !isVisible()) {
        event->accept();
        return;
    }
    // The close box: the switch hides the window (or unloads it), or keeps
    // it open.
    event->ignore();
    // Runs after ignore(), so this close request itself never closes the window; whatever follows
    // is the switch's doing.
    cmdDone_Click();
}
