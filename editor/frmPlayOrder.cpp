/*
 * Edits a song's play order in two lists: parts from the left are added or inserted into the order
 * on the right, where entries can be removed or moved. Showing the window fills both lists from
 * the editor's current record, and so does returning to it from another window of the program.
 * Between those points the right-hand list itself holds the edit; the record is untouched until
 * Done or the close box joins the labels and hands them to the editor. Which buttons are enabled
 * depends on which lists have been clicked, and keyboard use comes in through the event filter.
 */
#include "editor/frmPlayOrder.h"

#include "core/BoxText.h"
#include "core/Dialogs.h"
#include "core/EnterKey.h"
#include "core/FormScaling.h"
#include "core/Help.h"
#include "core/MakeControl.h"
#include "core/WholeEntries.h"
#include "core/frmAbout.h"
#include "editor/PlayOrderText.h"
#include "editor/SongEditor.h"
#include "platform/LongLines.h"
#include "platform/ShownText.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QWhatsThis>

// The lists are not filled here: showEvent does that, so the record is read as it stands when the
// window appears.
frmPlayOrder::frmPlayOrder(SongEditor& editor, QWidget* owner) : QDialog(owner), m_editor(editor) {
    ui.setupUi(this);
    SetWhatsThisTexts(this);
    SetFixedDialogFrame(this);
    ScaleFormToScreen(this);
    OptionSetForm(clsOptions::Instance(), this);

    connect(ui.cmdAdd, &QPushButton::clicked, this, &frmPlayOrder::cmdAdd_Click);
    connect(ui.cmdInsert, &QPushButton::clicked, this, &frmPlayOrder::cmdInsert_Click);
    connect(ui.cmdRemove, &QPushButton::clicked, this, &frmPlayOrder::cmdRemove_Click);
    connect(ui.cmdUp, &QPushButton::clicked, this, &frmPlayOrder::cmdUp_Click);
    connect(ui.cmdDown, &QPushButton::clicked, this, &frmPlayOrder::cmdDown_Click);
    connect(ui.cmdDone, &QPushButton::clicked, this, &frmPlayOrder::cmdDone_Click);
    // Cancel does not pass through cmdDone_Click, so nothing is stored.
    connect(ui.cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A click; moving through a list by keyboard acts as a click too (the
    // event filter).
    connect(ui.lstSongPieces, &QListWidget::itemPressed, this, &frmPlayOrder::SongPiecesClicked);
    connect(ui.lstPlayOrder, &QListWidget::itemPressed, this, &frmPlayOrder::PlayOrderClicked);
    // Double-clicks and Enter reach these handlers whatever the state of the buttons, so the
    // handlers check for a current row themselves.
    connect(ui.lstSongPieces, &QListWidget::itemDoubleClicked, this, &frmPlayOrder::cmdAdd_Click);
    connect(ui.lstPlayOrder, &QListWidget::itemDoubleClicked, this, &frmPlayOrder::cmdRemove_Click);
    for (QWidget* watched :
         {static_cast<QWidget*>(ui.lstSongPieces), static_cast<QWidget*>(ui.lstPlayOrder)})
        watched->installEventFilter(this);
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);

    connect(ui.HelpContents, &QAction::triggered, this, [this] { ShowHelpContents(this); });
    connect(ui.mnuPlayOrderHelp, &QAction::triggered, this,
            [this] { ShowHelpTopic(this, QStringLiteral("PlayOrder.html")); });
    connect(ui.mnuWhatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(ui.mnuWebsite, &QAction::triggered, this, [] { OpenWebSite(); });
    connect(ui.About, &QAction::triggered, this, [this] { frmAbout::ShowAbout(this); });
    // The shortcuts work wherever the focus is in the window.
    for (QAction* action : {ui.mnuPlayOrderHelp, ui.mnuWhatsThis})
        addAction(action);
}

void frmPlayOrder::BuildLists() {
    ui.txtPreview->clear();
    // Insert needs a row picked in both lists, the other buttons a row in one, so all of them wait
    // for the click handlers.
    for (QPushButton* button : {ui.cmdAdd, ui.cmdInsert, ui.cmdUp, ui.cmdDown, ui.cmdRemove})
        button->setEnabled(false);
    const QSignalBlocker piecesQuiet(ui.lstSongPieces);
    const QSignalBlocker orderQuiet(ui.lstPlayOrder);
    ui.lstSongPieces->clear();
    ui.lstPlayOrder->clear();
    // Emptied before the early return below; otherwise PlayOrder would append the tail of a record
    // listed earlier.
    m_unlisted.clear();
    DbTable* songs = m_editor.Songs();
    if (!songs || !songs->HasCurrent())
        return;
    const SongRecord song = SongRecord::Read(*songs);
    // As many entries as a box shows lines; those after them are kept as
    // they are, after the listed ones, when the play order is stored.
    PlayOrderText::Listed listed =
        PlayOrderText::Labels(song.Text(SongFileLayout::PlayOrder), MaxListed);
    m_unlisted = std::move(listed.rest);
    AddRows(*ui.lstPlayOrder, -1, listed.labels);
    AddRows(*ui.lstSongPieces, -1, PlayOrderText::SongParts(song));
    // Without a current row the click handlers return early, so the buttons stay disabled until a
    // row is picked.
    ui.lstSongPieces->setCurrentRow(-1);
    ui.lstPlayOrder->setCurrentRow(-1);
    // Said where the parts are previewed, until one is.
    if (!m_unlisted.isEmpty())
        ShownText::Of(QStringLiteral("The play order has more than %1 entries; this window lists "
                                     "the first %1.\r\nThe entries after them stay as they are, "
                                     "after those listed.")
                          .arg(QLocale(QLocale::English).toString(MaxListed)),
                      QStringLiteral("The message"), QStringLiteral("The window"))
            .ShowIn(*ui.txtPreview);
    setWindowTitle(OneLine(QStringLiteral("Play order for:  ") + song.Text(SongFileLayout::Title)));
}

// Inserting advances the row with each label, so the labels keep their order: two labels inserted
// at row 2 land in rows 2 and 3. The list owns the rows from then on.
void frmPlayOrder::AddRows(QListWidget& list, int at, const QStringList& labels) {
    for (const QString& label : labels) {
        QListWidgetItem* row = WholeEntries::Row(label);
        if (at < 0)
            list.addItem(row);
        else
            list.insertItem(at++, row);
    }
}

// Reads the whole labels back from the rows, not the one-line text on show. The unlisted tail
// follows with nothing put between, and is empty when the whole order fitted.
QString frmPlayOrder::PlayOrder() const {
    QStringList labels;
    for (int i = 0; i < ui.lstPlayOrder->count(); ++i)
        labels << WholeEntries::Of(*ui.lstPlayOrder->item(i));
    return PlayOrderText::Join(labels) + m_unlisted;
}

// Serves both lists, since a label leads to its song field in the same way in each. Rows exist
// only after BuildLists found a current record, and the text is read from the editor's table at
// this moment, not from a copy.
void frmPlayOrder::Preview(const QListWidget* list) {
    const QListWidgetItem* current = list->currentItem();
    if (!current)
        return;
    const QString label = WholeEntries::Of(*current);
    const int field = PlayOrderText::PartField(label);
    // A label that names no part of its kind leaves the preview as it was.
    if (field < 0)
        return;
    ShownText::Of(label + QStringLiteral("\r\n") + m_editor.Songs()->Text(field),
                  QStringLiteral("The part"), QStringLiteral("The song"))
        .ShowIn(*ui.txtPreview);
}

void frmPlayOrder::SongPiecesClicked() {
    if (!ui.lstSongPieces->currentItem())
        return;
    Preview(ui.lstSongPieces);
    ui.cmdAdd->setEnabled(true);
    // An enabled Up button stands for "an entry of the play order has been picked".
    // PlayOrderClicked tests Add in the same way, so whichever list is clicked second turns Insert
    // on.
    if (ui.cmdUp->isEnabled())
        ui.cmdInsert->setEnabled(true);
}

void frmPlayOrder::PlayOrderClicked() {
    if (!ui.lstPlayOrder->currentItem())
        return;
    Preview(ui.lstPlayOrder);
    for (QPushButton* button : {ui.cmdRemove, ui.cmdUp, ui.cmdDown})
        button->setEnabled(true);
    if (ui.cmdAdd->isEnabled())
        ui.cmdInsert->setEnabled(true);
}

// Collects the selected parts from top to bottom, not in the order they were clicked: picking row
// 4 and then row 1 gives row 1 first.
QStringList frmPlayOrder::SelectedPieces() const {
    QStringList pieces;
    for (int i = 0; i < ui.lstSongPieces->count(); ++i)
        if (ui.lstSongPieces->item(i)->isSelected())
            pieces << WholeEntries::Of(*ui.lstSongPieces->item(i));
    // Reaching a part by keyboard marks it current without selecting it:
    // the current part stands in for an empty selection.
    if (pieces.isEmpty() && ui.lstSongPieces->currentItem())
        pieces << WholeEntries::Of(*ui.lstSongPieces->currentItem());
    return pieces;
}

// Nothing looks for duplicates, so a part can be added as often as the song repeats it.
void frmPlayOrder::cmdAdd_Click() {
    if (!ui.lstSongPieces->currentItem())
        return;
    const QSignalBlocker quiet(ui.lstPlayOrder);
    AddRows(*ui.lstPlayOrder, -1, SelectedPieces());
}

void frmPlayOrder::cmdInsert_Click() {
    if (ui.lstSongPieces->count() == 0)
        return;
    const QStringList pieces = SelectedPieces();
    const int current = ui.lstPlayOrder->currentRow();
    const QSignalBlocker quiet(ui.lstPlayOrder);
    // Without a current entry the parts go to the end, as Add puts them.
    if (current < 0) {
        AddRows(*ui.lstPlayOrder, -1, pieces);
        return;
    }
    // The parts go in before the current entry. With row 2 current and two parts, they take rows 2
    // and 3 and the old entry moves to row 4, which is current + 2.
    AddRows(*ui.lstPlayOrder, current, pieces);
    // The current entry stays on the same label.
    ui.lstPlayOrder->setCurrentRow(current + int(pieces.size()), QItemSelectionModel::NoUpdate);
}

// Deletes the selected entries, which need not include the current one. With nothing selected no
// entry goes, and the steps at the end select the current one.
void frmPlayOrder::cmdRemove_Click() {
    const int current = ui.lstPlayOrder->currentRow();
    if (current < 0)
        return;
    {
        const QSignalBlocker quiet(ui.lstPlayOrder);
        // Runs from the end because taking a row out shifts those after it. takeItem hands the row
        // over to the caller, hence the delete.
        for (int i = ui.lstPlayOrder->count() - 1; i >= 0; --i)
            if (ui.lstPlayOrder->item(i)->isSelected())
                delete ui.lstPlayOrder->takeItem(i);
    }
    // With no entry left, the buttons that need one go off. Add keeps its state, and if a part had
    // been picked its text replaces the removed entry's in the preview.
    if (ui.lstPlayOrder->count() == 0) {
        for (QPushButton* button : {ui.cmdRemove, ui.cmdInsert, ui.cmdUp, ui.cmdDown})
            button->setEnabled(false);
        ui.txtPreview->clear();
        if (ui.cmdAdd->isEnabled())
            Preview(ui.lstSongPieces);
        return;
    }
    const QSignalBlocker quiet(ui.lstPlayOrder);
    // The row number from before the removal, held within the shorter list: removing row 4 of five
    // entries leaves four, so row 3 becomes current.
    const int at = std::min(current, ui.lstPlayOrder->count() - 1);
    ui.lstPlayOrder->setCurrentRow(at, QItemSelectionModel::NoUpdate);
    if (current > 0)
        ui.lstPlayOrder->item(at)->setSelected(true);
    // Reached with no selection when row 0 was current; the first entry is then selected, so
    // another Remove has something to delete.
    if (ui.lstPlayOrder->selectedItems().isEmpty())
        ui.lstPlayOrder->item(0)->setSelected(true);
}

// The row must exist, as its item is used unchecked; both callers pass the row they have just
// inserted. NoUpdate keeps the change of current row from clearing the other selections.
void frmPlayOrder::SetCurrentKeepingSelection(int row) {
    const QSignalBlocker quiet(ui.lstPlayOrder);
    ui.lstPlayOrder->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    ui.lstPlayOrder->item(row)->setSelected(true);
}

// Moves the current entry alone, even when several are selected. From row 3 it is taken out and
// put back at row 2, and the entry that was there slides to row 3.
void frmPlayOrder::cmdUp_Click() {
    const int current = ui.lstPlayOrder->currentRow();
    if (current <= 0)
        return;
    const bool selected = ui.lstPlayOrder->item(current)->isSelected();
    const QSignalBlocker quiet(ui.lstPlayOrder);
    QListWidgetItem* item = ui.lstPlayOrder->takeItem(current);
    ui.lstPlayOrder->insertItem(current - 1, item);
    item->setSelected(selected);
    SetCurrentKeepingSelection(current - 1);
}

// Once the entry is taken out, its lower neighbour has moved up into its row, so inserting at
// current + 1 lands just below that neighbour. The last row has none and stays.
void frmPlayOrder::cmdDown_Click() {
    const int current = ui.lstPlayOrder->currentRow();
    if (current < 0 || current >= ui.lstPlayOrder->count() - 1)
        return;
    const bool selected = ui.lstPlayOrder->item(current)->isSelected();
    const QSignalBlocker quiet(ui.lstPlayOrder);
    QListWidgetItem* item = ui.lstPlayOrder->takeItem(current);
    ui.lstPlayOrder->insertItem(current + 1, item);
    item->setSelected(selected);
    SetCurrentKeepingSelection(current + 1);
}

void frmPlayOrder::cmdDone_Click() {
    if (m_closing)
        return;
    if (!m_editor.StorePlayOrder(PlayOrder()))
        return; // the editor has said why; the window stays for another try
    // Set only after the order is stored, so a refused one can be tried again, and before accept,
    // so that a close event from here on is let through and does not store twice.
    m_closing = true;
    accept();
}

// The lists are fresh now, so the activation that comes with showing need not build them again.
void frmPlayOrder::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    BuildLists();
    m_rebuildOnActivate = false;
}

// Notes on losing activation whether the lists must be rebuilt on regaining it. Switching to
// another application and back therefore keeps an unconfirmed edit.
void frmPlayOrder::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        if (m_rebuildOnActivate)
            BuildLists();
        m_rebuildOnActivate = false;
    } else if (QApplication::activeWindow()) {
        // Another window of this program is in front now; another
        // application's window leaves no active window here.
        m_rebuildOnActivate = true;
    }
}

void frmPlayOrder::closeEvent(QCloseEvent* event) {
    // The close box stores, as Done does.
    if (m_closing || result() == QDialog::Accepted) {
        event->accept();
        return;
    }
    // Ignored first, so that the window stays open if the editor refuses the order; when it is
    // stored, accept closes the window.
    event->ignore();
    cmdDone_Click();
}

bool frmPlayOrder::eventFilter(QObject* watched, QEvent* event) {
    if (IsEnterPress(event)) {
        // Enter adds from the parts list, removes from the play order.
        if (watched == ui.lstSongPieces)
            cmdAdd_Click();
        else if (watched == ui.lstPlayOrder)
            cmdRemove_Click();
        else
            EnterClicksButton(watched, event);
        return true;
    }
    // The release is used, not the press, because by then the list has moved its current row and
    // the handlers see the new one.
    if (event->type() == QEvent::KeyRelease) {
        if (watched == ui.lstSongPieces)
            SongPiecesClicked();
        else if (watched == ui.lstPlayOrder)
            PlayOrderClicked();
    }
    return QDialog::eventFilter(watched, event);
}
