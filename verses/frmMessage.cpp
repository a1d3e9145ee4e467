/*
 * Shows a dialog for typing or picking a message and displaying it, and leaves the decisions to
 * the steps object m_steps. Edits, clicks and the timer's timeout go from the controls into the
 * steps, which work on the dialog through the view methods here. While those methods fill the
 * duration spin box or the history list, m_filling keeps the resulting signals from going back as
 * if the operator had acted. The message itself has two sources: the box when it is editable,
 * m_whole when the box is read-only.
 */
#include "verses/frmMessage.h"

#include "core/BoxText.h"
#include "core/Dialogs.h"
#include "core/FormLook.h"
#include "core/Help.h"
#include "core/frmAbout.h"
#include "platform/LongLines.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWhatsThis>

// m_steps gets its reference to this window before setupUi has created the controls, so Load stays
// last, once controls, connections and event filters are in place.
frmMessage::frmMessage(VerseConsole& console, QWidget* parent)
    : QDialog(parent), m_steps(*this, console) {
    ui.setupUi(this);
    SetWhatsThisTexts(this);
    setObjectName(QStringLiteral("frmMessage"));
    // Closing deletes the object, so the dialog has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Freezes the size that setupUi gave the window, so it must come after that call.
    setFixedSize(size());
    // Tab leaves the message box; Ctrl+Enter is its line break.
    ui.stxtMessage->setTabChangesFocus(true);
    // The list's edit part shows the prompt and takes no typing.
    ui.cboMessage->lineEdit()->setReadOnly(true);
    ui.cboMessage->setInsertPolicy(QComboBox::NoInsert);

    tmrLineTooLong.setInterval(500);
    tmrLineTooLong.setSingleShot(true);
    connect(&tmrLineTooLong, &QTimer::timeout, this, [this] { m_steps.tmrLineTooLong_Timer(); });
    connect(ui.stxtMessage, &QPlainTextEdit::textChanged, this,
            [this] { m_steps.stxtMessage_Change(MessageText()); });
    connect(ui.txtDuration, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_filling)
            m_steps.txtDuration_Change(text);
    });
    connect(ui.udDuration, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_filling)
            m_steps.udDuration_Change(value);
    });
    // The activated signal comes from a choice by the user, not from a change of index in code.
    connect(ui.cboMessage, &QComboBox::activated, this,
            [this](int index) { cboMessage_Click(index); });
    connect(ui.cmdDisplay, &QPushButton::clicked, this, [this] { cmdDisplay_Click(); });
    connect(ui.cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(ui.mnuHelpContents, &QAction::triggered, this, [this] { ShowHelpContents(this); });
    connect(ui.mnuMessageHelp, &QAction::triggered, this,
            [this] { ShowHelpTopic(this, QStringLiteral("Message.html")); });
    connect(ui.mnuWhatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(ui.mnuWebsite, &QAction::triggered, this, [] { OpenWebSite(); });
    connect(ui.mnuAbout, &QAction::triggered, this, [this] { frmAbout::ShowAbout(this); });
    ui.stxtMessage->installEventFilter(this);
    ui.txtDuration->installEventFilter(this);

    FollowSettings(this, SettingsGroup::General, [this](bool) { ApplySettings(); });
    m_steps.Load();
}

frmMessage::~frmMessage() = default;

void frmMessage::ApplySettings() {
    const clsOptions& o = clsOptions::Instance();
    OptionSetForm(o, this);
    // The yellow prompt, on black so that it reads whatever the look gave
    // the window.
    QPalette label = ui.lblEnterMessage->palette();
    label.setColor(QPalette::WindowText, Qt::yellow);
    label.setColor(QPalette::Window, Qt::black);
    ui.lblEnterMessage->setPalette(label);
    ui.lblEnterMessage->setAutoFillBackground(true);
    ui.stxtMessage->SetAutoSpellCheck(o.Misc.EnableAutoSpellCheck);
    // Works out the text colour anew from the changed settings; this also ends a red warning still
    // showing.
    ShowTooWide(false);
}

QString frmMessage::MessageText() const {
    if (ui.stxtMessage->isReadOnly())
        return m_whole;
    return FromBox(ui.stxtMessage->toPlainText());
}

// A message longer than the box shows is shown cut and kept whole; the box
// cannot be edited then, since it would give back the cut text.
void frmMessage::SetMessageText(const QString& text) {
    // The whole text and the read-only flag are set before the box is filled, because a
    // textChanged raised by the filling calls MessageText, which relies on both.
    const ShownText shown = MessageWindow::Shown(text);
    m_whole = shown.Cut() ? text : QString();
    ui.stxtMessage->setReadOnly(shown.Cut());
    shown.ShowIn(*ui.stxtMessage);
}

void frmMessage::SetDurationText(const QString& text) {
    ui.txtDuration->setText(text);
}

void frmMessage::ShowDurationValue(int value) {
    m_filling = true;
    ui.udDuration->setValue(value);
    m_filling = false;
}

void frmMessage::ShowHistory(const QStringList& entries) {
    m_filling = true;
    ui.cboMessage->clear();
    ui.cboMessage->addItems(OneLines(entries));
    // Filling an empty combo box selects its first entry. Index -1 undoes that and blanks the edit
    // part, so the prompt has to be set afterwards.
    ui.cboMessage->setCurrentIndex(-1);
    ui.cboMessage->setEditText(MessageWindow::HistoryPrompt());
    m_filling = false;
}

// Red takes precedence over both settings; otherwise the window's own text colour or the
// configured one applies.
void frmMessage::ShowTooWide(bool tooWide) {
    const GeneralSettings& g = clsOptions::Instance().General;
    QPalette p = ui.stxtMessage->palette();
    p.setColor(QPalette::Text, tooWide                ? QColor(255, 0, 0)
                               : g.UseWindowsDefaults ? palette().color(QPalette::WindowText)
                                                      : ColorFromValue(g.TextBoxTextColor));
    ui.stxtMessage->setPalette(p);
}

void frmMessage::StartLineTooLongTimer() {
    // A start while the timer runs begins the 500 ms again: calls at 0 and 300 ms give one
    // timeout, at 800 ms.
    tmrLineTooLong.start();
}

void frmMessage::Unload() {
    close();
}

void frmMessage::closeEvent(QCloseEvent* event) {
    // The object outlives the close until the event loop deletes it, and a timeout in between
    // would still reach the steps.
    tmrLineTooLong.stop();
    event->accept();
    // Deleted once the step is over: an opening before then makes a new
    // window, not this one.
    setProperty("Unloading", true);
}

void frmMessage::cmdDisplay_Click() {
    m_steps.cmdDisplay_Click();
}

void frmMessage::cmdCancel_Click() {
    m_steps.cmdCancel_Click();
}

void frmMessage::cboMessage_Click(int index) {
    if (!m_filling)
        m_steps.cboMessage_Click(index);
}

bool frmMessage::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the message box presses Display, as the default button;
    // Ctrl+Enter starts a new line.
    if (watched == ui.stxtMessage && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ControlModifier)
                ui.stxtMessage->insertPlainText(QStringLiteral("\n"));
            else
                cmdDisplay_Click();
            // Swallows the key, so that the box does not add a line break of its own.
            return true;
        }
    }
    // The selection waits for the next turn of the event loop, since the mouse press that brought
    // the focus would otherwise clear it.
    if (watched == ui.txtDuration && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, ui.txtDuration, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

// Each activation gives the message box the focus with its text selected.
bool frmMessage::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        ui.stxtMessage->setFocus();
        ui.stxtMessage->selectAll();
    }
    return QDialog::event(event);
}
