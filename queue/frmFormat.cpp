/*
 * Runs the window in which a song's parts are arranged into a format and then copied or printed. A
 * setup call hands the song to the controller, disables the calling window and shows this one;
 * closing undoes that and unloads the window. Clicks and keys go on to the controller, which was
 * given this window at construction and can show its rows, previews and button states through the
 * view methods at the end. A flag set while the rows are refilled keeps the list's own signals
 * from coming back as user actions.
 */
#include "queue/frmFormat.h"

#include "core/Dialogs.h"
#include "core/EnterKey.h"
#include "core/FormRegistry.h"
#include "core/Help.h"
#include "core/MacroPlayState.h"
#include "core/OperatorNotesLink.h"
#include "core/PlayOrderLink.h"
#include "core/SharedMenuEntries.h"
#include "core/WholeEntries.h"
#include "core/frmAbout.h"
#include "platform/LongLines.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/ShownText.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWhatsThis>
#include <QWindow>

namespace {
const QString CRLF = QStringLiteral("\r\n");
} // namespace

// The song file registration and the play order listener both hold this window, so the destructor
// must take back whatever is registered here.
frmFormat::frmFormat(PlayOrderLink& playOrder, OperatorNotesLink& notes,
                     const MacroPlayState& playing)
    : m_ctl(*this, playing), m_playOrder(playOrder), m_notes(notes), m_playing(playing) {
    ui.setupUi(this);
    SetWhatsThisTexts(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    Wire();
    RegisterSongFileConnection(this);
    // The play order window can be closed by itself; the listener then unticks the menu entry, so
    // that the next click on it shows the window again.
    m_playOrder.SetClosedListener(this, [this] { ui.mnuPlayOrder->setChecked(false); });
    FollowSettings(this, SettingsGroup::General, [this](bool) { ApplySettings(); });
}

// The listener is replaced by an empty one because its lambda holds this window. CloseFormatWindow
// clears m_callingForm, so it is still set here only when the window goes without that close; the
// caller would then stay disabled if it were not enabled here.
frmFormat::~frmFormat() {
    m_playOrder.SetClosedListener(this, {});
    UnregisterSongFileConnection(this);
    if (m_callingForm)
        m_callingForm->setEnabled(true);
}

void frmFormat::ApplySettings() {
    OptionSetForm(clsOptions::Instance(), this);
    // The format list in the component list's size.
    QFont font = ui.ListView1->font();
    // Read after OptionSetForm, so that a size it gives List1 reaches the format list as well.
    font.setPointSizeF(ui.List1->font().pointSizeF());
    ui.ListView1->setFont(font);
}

void frmFormat::Wire() {
    const auto click = [this](QPushButton* button, void (frmFormat::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
        // The filter lets eventFilter offer the button's events to EnterClicksButton before the
        // button handles them.
        button->installEventFilter(this);
    };
    click(ui.cmdAdd, &frmFormat::cmdAdd_Click);
    click(ui.cmdInsert, &frmFormat::cmdInsert_Click);
    click(ui.cmdRemove, &frmFormat::cmdRemove_Click);
    click(ui.cmdUp, &frmFormat::cmdUp_Click);
    click(ui.cmdDown, &frmFormat::cmdDown_Click);
    click(ui.cmdLoad, &frmFormat::cmdLoad_Click);
    click(ui.cmdSave, &frmFormat::cmdSave_Click);
    click(ui.cmdCopyPrint, &frmFormat::cmdCopyPrint_Click);
    click(ui.cmdCancel, &frmFormat::cmdCancel_Click);
    connect(ui.List1, &QListWidget::itemSelectionChanged, this,
            [this] { m_ctl.ComponentListClicked(); });
    connect(ui.List1, &QListWidget::itemDoubleClicked, this, [this] { m_ctl.Add(); });
    // The controller counts rows from 1, the list from 0: the third row arrives as 2 and goes on
    // as 3, and no current row (-1) goes on as 0.
    connect(ui.ListView1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_showingRows)
            m_ctl.RowClicked(row + 1);
    });
    // Needed beside currentRowChanged, which says nothing when the row clicked is already the
    // current one. A click that moves the current row reports it twice.
    connect(ui.ListView1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!m_showingRows)
            m_ctl.RowClicked(ui.ListView1->row(item) + 1);
    });
    connect(ui.ListView1, &QListWidget::itemDoubleClicked, this,
            [this] { m_ctl.RowDoubleClicked(); });
    // Setting a check state from code raises this signal too, so without the m_showingRows test
    // filling the list would count as ticking.
    connect(ui.ListView1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!m_showingRows)
            m_ctl.RowTicked(ui.ListView1->row(item) + 1, item->checkState() == Qt::Checked);
    });
    for (int spacing = 1; spacing <= 3; ++spacing) {
        QRadioButton* option = spacing == 1 ? ui.Option1 : spacing == 2 ? ui.Option2 : ui.Option3;
        // Connected to clicked, not toggled: ShowPrintSettings ticks these buttons with
        // setChecked, which must not run SetSpacing. The same holds for Check1 below.
        connect(option, &QRadioButton::clicked, this,
                [this, spacing] { m_ctl.SetSpacing(spacing); });
    }
    connect(ui.Check1, &QCheckBox::clicked, this, [this](bool on) { m_ctl.SetCentred(on); });
    // A click on a label does what its control does.
    for (QLabel* label : {ui.Label7, ui.Label8, ui.lblPrinterFont})
        label->installEventFilter(this);
    connect(ui.mnuPlayOrder, &QAction::triggered, this, [this] { mnuPlayOrder_Click(); });
    connect(ui.mnuOperatorNotes, &QAction::triggered, this, [this] { mnuOperatorNotes_Click(); });
    connect(ui.mnuHelpContents, &QAction::triggered, this, [this] { ShowHelpContents(this); });
    connect(ui.mnuFormathelp, &QAction::triggered, this,
            [this] { ShowHelpTopic(this, QStringLiteral("Format.html")); });
    connect(ui.mnuWhatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(ui.mnuWebsite, &QAction::triggered, this, [] { OpenWebSite(); });
    connect(ui.mnuHelpAbout, &QAction::triggered, this, [this] { frmAbout::ShowAbout(this); });
}

// ---------------------------------------------------------------- set-up and closing

void frmFormat::SetupForPrint(const QString& songFile, qint32 recordId, QWidget* callingForm) {
    Setup(songFile, recordId, callingForm, true);
}

void frmFormat::SetupForCopy(const QString& songFile, qint32 recordId, QWidget* callingForm) {
    Setup(songFile, recordId, callingForm, false);
}

void frmFormat::Setup(const QString& songFile, qint32 recordId, QWidget* callingForm, bool print) {
    // The notes window shown for the calling window stays the caller's.
    const bool notesShown = m_notes.IsShown();
    // A window the caller had open is ticked but greyed here. CloseFormatWindow later reads the
    // greyed entry as a sign to leave that window open.
    ui.mnuOperatorNotes->setChecked(notesShown);
    ui.mnuOperatorNotes->setEnabled(!notesShown);
    // So is the play order window.
    const bool playOrderShown = m_playOrder.IsShown();
    ui.mnuPlayOrder->setChecked(playOrderShown);
    ui.mnuPlayOrder->setEnabled(!playOrderShown);
    // The button's pop-up help follows what it does now.
    ui.cmdCopyPrint->setProperty("WhatsThisHelpID", print ? 1520 : 1510);
    ui.cmdCopyPrint->setWhatsThis(ShownWhatsThis(print ? 1520 : 1510));
    const bool fromSongEditor =
        callingForm && callingForm->objectName() == QLatin1String("frmAddEdit");
    // This comes before the caller is disabled, so a refusal leaves it usable. A format window
    // already visible is kept, along with its earlier caller; one not visible is unloaded, and
    // nothing of it may be touched after that.
    if (!m_ctl.Setup(songFile, recordId, print, fromSongEditor)) {
        // Nothing to format: the window stays closed, the caller enabled.
        if (!isVisible())
            UnloadForm(objectName());
        return;
    }
    // Only one caller is remembered. When a second window takes over, the first must be enabled
    // now, or nothing here would enable it later.
    if (m_callingForm && m_callingForm != callingForm)
        m_callingForm->setEnabled(true);
    m_callingForm = callingForm;
    if (callingForm)
        callingForm->setEnabled(false);
    show();
    if (callingForm) {
        // The native window handle may not exist until the window has been shown, so the transient
        // parent is set after show().
        if (QWindow* own = windowHandle())
            own->setTransientParent(callingForm->window()->windowHandle());
        // Centres this window on the caller. With the caller's centre at (800, 500) and a window
        // of 600 by 400, rect().center() is (299, 199), so the top left corner goes to (501, 301).
        move(callingForm->window()->geometry().center() - rect().center());
    }
    raise();
    activateWindow();
}

void frmFormat::CloseFormatWindow() {
    if (m_closing)
        return;
    // Stops a second close that arrives while the steps below hide and activate windows.
    m_closing = true;
    OperatorNotesLink& notes = m_notes;
    // An enabled, ticked entry means the notes were opened from this window; a greyed one means
    // they were the caller's and stay. The play order window is treated likewise.
    if (notes.IsShown() && ui.mnuOperatorNotes->isEnabled() && ui.mnuOperatorNotes->isChecked())
        notes.Hide();
    PlayOrderLink& playOrder = m_playOrder;
    if (playOrder.IsShown() && ui.mnuPlayOrder->isEnabled() && ui.mnuPlayOrder->isChecked())
        playOrder.Hide();
    for (QAction* entry : {ui.mnuOperatorNotes, ui.mnuPlayOrder}) {
        entry->setChecked(false);
        entry->setEnabled(true);
    }
    m_ctl.Close();
    // The caller is enabled and activated before this window hides, so the focus has a usable
    // window to go to.
    if (m_callingForm) {
        m_callingForm->setEnabled(true);
        m_callingForm->activateWindow();
    }
    m_callingForm = nullptr;
    hide();
    // Reset before UnloadForm, since the window may be destroyed there and no member may be used
    // afterwards.
    m_closing = false;
    // Destroyed: the hand-over sees the window gone.
    UnloadForm(objectName());
}

void frmFormat::cmdCancel_Click() {
    CloseFormatWindow();
}

void frmFormat::closeEvent(QCloseEvent* event) {
    // With "Unloading" set the close is accepted as it is. Any other close is refused and sent
    // through CloseFormatWindow, so the caller is enabled again and the side windows are dealt
    // with.
    if (property("Unloading").toBool()) {
        event->accept();
        return;
    }
    event->ignore();
    cmdCancel_Click();
}

void frmFormat::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    // Enter presses "Copy or Print", the window's default button.
    if (IsEnterPress(event)) {
        cmdCopyPrint_Click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Labels have no clicked signal, so the release of the mouse button stands in for it. Returning
// true ends the event here; the rest falls through to the button handling and then to the base
// class.
bool frmFormat::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui.Label7 && ui.Check1->isVisible() && ui.Label7->isEnabled()) {
            // click() raises the box's clicked signal and so runs SetCentred, which setChecked()
            // would not do. Check1 is visible only for printing, so the label does nothing for a
            // copy.
            ui.Check1->click();
            return true;
        }
        // SetupAction enables Label8 and the font sample together, so asking Label8 answers for
        // both.
        if ((watched == ui.Label8 || watched == ui.lblPrinterFont) && ui.Label8->isEnabled()) {
            m_ctl.ChoosePrinterFont(this);
            return true;
        }
    }
    // The font sample takes the focus by Tab or its label's access key; Space
    // or Enter then chooses the font, as a click does.
    if (watched == ui.lblPrinterFont) {
        if (event->type() == QEvent::KeyPress && ui.lblPrinterFont->isEnabled()) {
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space || IsEnterPress(event)) {
                m_ctl.ChoosePrinterFont(this);
                return true;
            }
        }
        // The frame shows that the sample has the focus. The event is not consumed, so the label
        // still gets it.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            ui.lblPrinterFont->setFrameShape(event->type() == QEvent::FocusIn ? QFrame::Box
                                                                              : QFrame::NoFrame);
    }
    if (EnterClicksButton(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- handlers

void frmFormat::cmdAdd_Click() {
    // This is the flag that ShowButtons enables the button by, asked again so that a click
    // reaching here while it is off adds nothing. Insert does the same.
    if (m_ctl.Rows.AddEnabled)
        m_ctl.Add();
}
void frmFormat::cmdInsert_Click() {
    if (m_ctl.Rows.InsertEnabled)
        m_ctl.Insert();
}
void frmFormat::cmdRemove_Click() {
    m_ctl.Remove();
}
void frmFormat::cmdUp_Click() {
    m_ctl.Up();
}
void frmFormat::cmdDown_Click() {
    m_ctl.Down();
}
void frmFormat::cmdLoad_Click() {
    m_ctl.LoadDefault();
}
void frmFormat::cmdSave_Click() {
    m_ctl.SaveDefault();
}
void frmFormat::cmdCopyPrint_Click() {
    // Set before the call because CopyOrPrint takes no parent of its own.
    m_ctl.DialogParent = this;
    m_ctl.CopyOrPrint();
}

void frmFormat::mnuOperatorNotes_Click() {
    if (m_playing.IsMacroPlaying()) {
        // The click has already flipped the tick, so flipping it again restores the state before
        // the refused click.
        ui.mnuOperatorNotes->setChecked(!ui.mnuOperatorNotes->isChecked());
        Services::prompter().MsgBox(
            QStringLiteral("Can't view operator notes window while a macro is playing."),
            vbInformation, QStringLiteral("Macro is playing"));
        return;
    }
    const SongRecord& song = m_ctl.Song.Song();
    OperatorNotesLink& notes = m_notes;
    // Notes already on show keep their caption and text; they are filled only before being opened,
    // and ToggleOperatorNotes then does the showing or hiding.
    if (!notes.IsShown()) {
        // The notes of the format window's song, shown only: nothing typed
        // there is written.
        notes.SetCaption(QStringLiteral("Notes for: ") + song.Text(SongFileLayout::Title));
        notes.SetText(song.Text(SongFileLayout::OperatorNotes));
    }
    ToggleOperatorNotes(m_notes, m_playing, this, ui.mnuOperatorNotes);
}

void frmFormat::OperatorNotesClosed() {
    ui.mnuOperatorNotes->setChecked(false);
}

void frmFormat::mnuPlayOrder_Click() {
    // The entry is ticked or unticked by the click already; a refusal takes
    // the click back.
    if (m_playing.IsMacroPlaying()) {
        ui.mnuPlayOrder->setChecked(!ui.mnuPlayOrder->isChecked());
        Services::prompter().MsgBox(
            QStringLiteral("Can't view play order window while a macro is playing."), vbInformation,
            QStringLiteral("Macro is playing"));
        return;
    }
    // The tick already has its new state here, so an unticked entry means the window is to be
    // hidden.
    if (!ui.mnuPlayOrder->isChecked()) {
        m_playOrder.Hide();
        return;
    }
    // The play order window belongs to the live console and comes with it.
    if (!m_playOrder.Loaded() && !LoadForm(QStringLiteral("frmShowPlayOrder"))) {
        ui.mnuPlayOrder->setChecked(false);
        Services::prompter().MsgBox(
            QStringLiteral("The play order window comes with the live console: open the live "
                           "console to see the play order here."),
            vbInformation, QStringLiteral("Play order"));
        return;
    }
    PlayOrderLink& window = m_playOrder;
    // The text is put in before the window is shown, and activateWindow then brings the focus back
    // to the format window.
    window.PrintPlayOrder(m_ctl.PlayOrderText(), 0);
    window.Show();
    activateWindow();
}

// ---------------------------------------------------------------- the view

void frmFormat::SetCaption(const QString& caption) {
    setWindowTitle(OneLine(caption));
}

void frmFormat::SetupAction(bool print) {
    // Alt+P either way.
    ui.cmdCopyPrint->setText(print ? QStringLiteral("&Print") : QStringLiteral("Co&py"));
    // The font and centring controls apply to printing. For a copy the labels are greyed and
    // Check1 is hidden, and eventFilter goes by these same states when a label is clicked.
    ui.Label8->setEnabled(print);
    ui.lblPrinterFont->setEnabled(print);
    ui.Label7->setEnabled(print);
    ui.Check1->setVisible(print);
}

void frmFormat::ShowComponentList(const QStringList& labels) {
    ui.List1->clear();
    for (const QString& label : labels)
        WholeEntries::Add(*ui.List1, label);
}

// Walks the list from top to bottom instead of asking for the selected items, so the parts come in
// list order whatever order they were selected in. WholeEntries::Of reads back what
// ShowComponentList put in with WholeEntries::Add.
QStringList frmFormat::ChosenComponents() const {
    QStringList chosen;
    for (int i = 0; i < ui.List1->count(); ++i)
        if (ui.List1->item(i)->isSelected())
            chosen << WholeEntries::Of(*ui.List1->item(i));
    return chosen;
}

void frmFormat::ShowRows(const FormatRows& rows) {
    // Clearing the list, setting check states and moving the current row all raise signals wired
    // to the controller. The flag must span the whole refill, or these would be taken for clicks
    // and ticks.
    m_showingRows = true;
    ui.ListView1->clear();
    // As many rows as a box shows lines; the format keeps every component.
    const int shown = int(std::min(qsizetype(rows.RowCount()), ShownLineCount));
    // Rows count from 1 as in FormatRows, so row 1 becomes list index 0. The kind follows from the
    // row number alone, and only the two flag kinds get a check box.
    for (int row = 1; row <= shown; ++row) {
        auto* item = new QListWidgetItem(OneLine(rows.RowText(row)), ui.ListView1);
        const FormatRows::Kind kind = FormatRows::KindOf(row);
        if (kind == FormatRows::Kind::LabelFlag || kind == FormatRows::Kind::FullTextFlag) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(rows.Ticked(row) ? Qt::Checked : Qt::Unchecked);
        }
    }
    // Selected is 1 for the first row, and 0 stands for no selection. In that case both the
    // current row and the selection are cleared, since the list keeps them separately.
    if (rows.Selected > 0) {
        ui.ListView1->setCurrentRow(rows.Selected - 1);
        ui.ListView1->scrollToItem(ui.ListView1->item(rows.Selected - 1));
    } else {
        ui.ListView1->setCurrentRow(-1);
        ui.ListView1->clearSelection();
    }
    m_showingRows = false;
}

void frmFormat::ShowButtons(const FormatRows& rows) {
    ui.cmdAdd->setEnabled(rows.AddEnabled);
    ui.cmdInsert->setEnabled(rows.InsertEnabled);
    ui.cmdRemove->setEnabled(rows.RemoveEnabled);
    ui.cmdUp->setEnabled(rows.UpEnabled);
    ui.cmdDown->setEnabled(rows.DownEnabled);
}

void frmFormat::SetComponentPreview(const QString& text) {
    ShownText::Of(text, QStringLiteral("The part"), QStringLiteral("The song file"))
        .ShowIn(*ui.txtComponentPreview);
}

void frmFormat::SetPreview(const QString& text) {
    ShownText::Of(text, QStringLiteral("The song"), QStringLiteral("The song file"))
        .ShowIn(*ui.txtPreview);
}

QString frmFormat::Preview() const {
    // The text box gives line ends as a bare LF, which become CR LF: "Verse", LF, "Chorus" is 12
    // characters in the box and 13 here. The result is what the box holds now, not the text
    // SetPreview was given.
    return ui.txtPreview->toPlainText().replace(QLatin1Char('\n'), CRLF);
}

void frmFormat::ShowPrintSettings() {
    const MiscSettings& misc = clsOptions::Instance().Misc;
    // Starts from the label's present font and changes only family and style, so the sample keeps
    // its own size whatever size is printed.
    QFont sample = ui.lblPrinterFont->font();
    sample.setFamily(misc.PrinterFontName);
    sample.setBold(misc.PrinterFontBold);
    sample.setItalic(misc.PrinterFontItalic);
    sample.setUnderline(misc.PrinterFontUnderline);
    ui.lblPrinterFont->setFont(sample);
    QRadioButton* const options[] = {ui.Option1, ui.Option2, ui.Option3};
    // Qt will not untick the checked button of an exclusive group, so exclusivity is off while the
    // three are set. A spacing of 2 ticks Option2 at i = 1; a value outside 1 to 3 leaves all
    // three unticked.
    for (QRadioButton* option : options)
        option->setAutoExclusive(false);
    for (int i = 0; i < 3; ++i)
        options[i]->setChecked(misc.FormattedSpacing == i + 1);
    for (QRadioButton* option : options)
        option->setAutoExclusive(true);
    // setChecked does not raise clicked, so showing the stored setting does not run SetCentred.
    ui.Check1->setChecked(misc.PrinterCentering);
}
