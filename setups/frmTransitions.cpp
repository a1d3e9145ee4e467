/*
 * Lets the operator edit one transition through a TransitionEditor, which holds the values and
 * decides what is enabled. A changed control calls the editor, and ShowValues then redraws both
 * sides, since one choice can alter what the others offer. ShowValues raises the same signals as
 * the operator does, so m_showing marks its run and the handlers stand still. EditTransition at
 * the end wraps a whole session: it makes a window, runs it and returns the result, or nothing on
 * cancel.
 */
#include "setups/frmTransitions.h"

#include "core/Dialogs.h"
#include "core/Help.h"
#include "core/MakeControl.h"
#include "core/frmAbout.h"
#include "platform/LongLines.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/ColorNumber.h"
#include "projector/clsProjector.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"

#include <QAction>
#include <QCloseEvent>
#include <QWhatsThis>

frmTransitions::frmTransitions(QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::frmTransitions>()), m_editor(clsOptions::Instance()) {
    ui->setupUi(this);
    SetWhatsThisTexts(this);
    setObjectName(QStringLiteral("frmTransitions"));
    SetFixedDialogFrame(this);
    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });
    // The type lists are filled before ShowValues, which picks a type by index and would find
    // nothing to pick in an empty list. The signals are connected only afterwards, so this first
    // filling reaches no handler.
    ui->cboType->addItems(m_editor.Entrance.Types);
    ui->cboExitTransType->addItems(m_editor.Exit.Types);
    m_editor.Load();
    ShowValues();
    // The currentIndexChanged signal also fires when code sets the index, so without the m_showing
    // test ShowValues would call the handler that called it.
    connect(ui->cboType, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_showing)
            cboType_Click();
    });
    connect(ui->cboExitTransType, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_showing)
            cboExitTransType_Click();
    });
    connect(ui->cboDirection, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_showing)
            m_editor.ChooseDirection(m_editor.Entrance, index);
    });
    connect(ui->cboExitDirection, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_showing)
            m_editor.ChooseDirection(m_editor.Exit, index);
    });
    connect(ui->scrSpeed, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_showing)
            return;
        m_editor.ChangeSpeed(m_editor.Entrance, value);
        ShowValues();
    });
    connect(ui->scrExitSpeed, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_showing)
            return;
        m_editor.ChangeSpeed(m_editor.Exit, value);
        ShowValues();
    });
    connect(ui->shpColor, &QPushButton::clicked, this, &frmTransitions::lblColor_Click);
    connect(ui->cmdPreview, &QPushButton::clicked, this, &frmTransitions::cmdPreview_Click);
    connect(ui->cmdDone, &QPushButton::clicked, this, &frmTransitions::cmdDone_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmTransitions::cmdCancel_Click);
    connect(ui->HelpContents, &QAction::triggered, this, [this] { ShowHelpContents(this); });
    connect(ui->mnuTransitionsHelp, &QAction::triggered, this, &frmTransitions::cmdHelp_Click);
    connect(ui->mnuWhatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(ui->mnuWebsite, &QAction::triggered, this, [] { OpenWebSite(); });
    connect(ui->mnuAbout, &QAction::triggered, this, [this] { frmAbout::ShowAbout(this); });
    // F2 and F1 reach the window wherever its focus is.
    for (QAction* action : {ui->mnuTransitionsHelp, ui->mnuWhatsThis})
        addAction(action);
}

frmTransitions::~frmTransitions() = default;

// Redraws everything from the editor, never the other way round. Call it after any change to the
// editor's values.
void frmTransitions::ShowValues() {
    m_showing = true;
    const auto showSide = [](const TransitionEditor::Side& side, QComboBox* type,
                             QComboBox* direction, QScrollBar* speed, QLabel* label) {
        type->setCurrentIndex(side.Type);
        type->setEnabled(side.TypeEnabled);
        // The directions are replaced each time, then the index is set. Clearing moves the index
        // to -1, which would reach ChooseDirection as a choice if m_showing were not set.
        direction->clear();
        direction->addItems(side.Directions);
        direction->setCurrentIndex(side.Direction);
        direction->setEnabled(side.DirectionEnabled);
        speed->setValue(side.Speed);
        speed->setEnabled(side.SpeedEnabled);
        label->setText(QString::number(TransitionEditor::SpeedLabel(side.Speed)));
    };
    showSide(m_editor.Entrance, ui->cboType, ui->cboDirection, ui->scrSpeed, ui->lblSpeed);
    showSide(m_editor.Exit, ui->cboExitTransType, ui->cboExitDirection, ui->scrExitSpeed,
             ui->lblExitSpeed);
    QPalette palette = ui->shpColor->palette();
    // A negative number means that no colour is set, and the button then takes the window's own
    // background.
    palette.setColor(QPalette::Button, m_editor.Color < 0 ? this->palette().color(QPalette::Window)
                                                          : ColorFromNumber(m_editor.Color));
    ui->shpColor->setPalette(palette);
    ui->lblColor->setVisible(m_editor.ColorShown);
    ui->shpColor->setVisible(m_editor.ColorShown);
    setWindowTitle(OneLine(m_editor.Caption));
    m_showing = false;
}

void frmTransitions::SetCaption(const QString& caption) {
    m_editor.Caption = caption;
    ShowValues();
}

void frmTransitions::InitControls(const QString& PassedDualTransition) {
    m_editor.InitControls(Transition(PassedDualTransition));
    ShowValues();
}

void frmTransitions::LockExitForClear() {
    m_editor.LockExitForClearing();
    ShowValues();
}

// The flags are passed along because setParent without them would turn the dialog into a child
// widget inside its owner. exec() returns when the dialog closes; its result is not used, as the
// caller asks Cancelled() instead.
void frmTransitions::ShowModal(QWidget* owner) {
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    exec();
}

void frmTransitions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_editor.Form_Activate();
}

void frmTransitions::cboType_Click() {
    m_editor.cboType_Click(ui->cboType->currentIndex());
    ShowValues();
}

void frmTransitions::cboExitTransType_Click() {
    m_editor.SelectExitType(ui->cboExitTransType->currentIndex());
    ShowValues();
}

void frmTransitions::lblColor_Click() {
    // The dialog starts from the colour the button shows, by the same rule for negative numbers as
    // in ShowValues.
    const QColor start =
        m_editor.Color < 0 ? palette().color(QPalette::Window) : ColorFromNumber(m_editor.Color);
    const std::optional<QColor> picked = Services::prompter().GetColor(
        this, start, QStringLiteral("Select transition/blank to color"));
    // Leaving the colour dialog without a choice keeps the old colour.
    if (!picked)
        return;
    m_editor.ColorPicked(NumberFromColor(*picked));
    ShowValues();
}

void frmTransitions::cmdPreview_Click() {
    m_editor.cmdPreview_Click(clsProjector::Instance());
}

void frmTransitions::cmdDone_Click() {
    m_editor.cmdDone_Click();
    // Set before accept(), so that a close event on the way out passes instead of running Done
    // again.
    m_leaving = true;
    accept();
}

void frmTransitions::cmdCancel_Click() {
    // The editor can refuse the cancel by returning false, and the window then stays open with its
    // edits.
    if (!m_editor.cmdCancel_Click())
        return;
    m_leaving = true;
    // The class name is needed: this window's own reject() calls cmdCancel_Click, so a plain
    // reject() would call itself without end.
    QDialog::reject();
}

void frmTransitions::cmdHelp_Click() {
    ShowHelpTopic(this, QStringLiteral("Transitions.html"));
}

void frmTransitions::closeEvent(QCloseEvent* event) {
    // The close box keeps the edits: Done runs instead.
    if (m_leaving || !isVisible()) {
        event->accept();
        return;
    }
    // The event is refused first, because Done closes the window itself through accept().
    event->ignore();
    cmdDone_Click();
}

std::optional<Transition> EditTransition(const QString& caption, const Transition& stored,
                                         QWidget* owner) {
    // The window lives only for this call, so the result is taken out as text and built into a new
    // Transition before it goes.
    frmTransitions window(owner);
    // The captions are compared letter for letter, so a caller that rewords one of them no longer
    // gets the fixed exit.
    const bool clear = caption == QLatin1String("Select 'Clear words' transition") ||
                       caption == QLatin1String("Select 'Clear all' transition");
    const std::optional<QString> built = window.Edit(caption, stored.Text(), clear, owner);
    if (!built)
        return std::nullopt;
    return Transition(*built);
}
