#include "editor/frmPlayOrder.h"

#include "core/Dialogs.h"
#include "core/EnterKey.h"
#include "core/FormScaling.h"
#include "core/Help.h"
#include "core/MakeControl.h"
#include "core/frmAbout.h"
#include "editor/BoxText.h"
#include "editor/PlayOrderText.h"
#include "editor/SongEditor.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWhatsThis>

frmPlayOrder::frmPlayOrder(SongEditor& editor, QWidget* owner) : QDialog(owner), m_editor(editor) {
    setupUi(this);
    SetFixedDialogFrame(this);
    ScaleFormToScreen(this);
    OptionSetForm(clsOptions::Instance(), this);

    connect(cmdAdd, &QPushButton::clicked, this, &frmPlayOrder::cmdAdd_Click);
    connect(cmdInsert, &QPushButton::clicked, this, &frmPlayOrder::cmdInsert_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmPlayOrder::cmdRemove_Click);
    connect(cmdUp, &QPushButton::clicked, this, &frmPlayOrder::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &frmPlayOrder::cmdDown_Click);
    connect(cmdDone, &QPushButton::clicked, this, &frmPlayOrder::cmdDone_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A click; moving through a list by keyboard acts as a click too (the
    // event filter).
    connect(lstSongPieces, &QListWidget::itemPressed, this, &frmPlayOrder::SongPiecesClicked);
    connect(lstPlayOrder, &QListWidget::itemPressed, this, &frmPlayOrder::PlayOrderClicked);
    connect(lstSongPieces, &QListWidget::itemDoubleClicked, this, &frmPlayOrder::cmdAdd_Click);
    connect(lstPlayOrder, &QListWidget::itemDoubleClicked, this, &frmPlayOrder::cmdRemove_Click);
    for (QWidget* watched :
         {static_cast<QWidget*>(lstSongPieces), static_cast<QWidget*>(lstPlayOrder)})
        watched->installEventFilter(this);
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);

    connect(HelpContents, &QAction::triggered, this, [this] { ShowHelpContents(this); });
    connect(mnuPlayOrderHelp, &QAction::triggered, this,
            [this] { ShowHelpTopic(this, QStringLiteral("PlayOrder.html")); });
    connect(mnuWhatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(mnuWebsite, &QAction::triggered, this, [] { OpenWebSite(); });
    connect(About, &QAction::triggered, this, [this] { frmAbout::ShowAbout(this); });
    // The shortcuts work wherever the focus is in the window.
    for (QAction* action : {mnuPlayOrderHelp, mnuWhatsThis})
        addAction(action);
}

void frmPlayOrder::BuildLists() {
    txtPreview->clear();
    for (QPushButton* button : {cmdAdd, cmdInsert, cmdUp, cmdDown, cmdRemove})
        button->setEnabled(false);
    const QSignalBlocker piecesQuiet(lstSongPieces);
    const QSignalBlocker orderQuiet(lstPlayOrder);
    lstSongPieces->clear();
    lstPlayOrder->clear();
    DbTable* songs = m_editor.Songs();
    if (!songs || !songs->HasCurrent())
        return;
    const SongRecord song = SongRecord::Read(*songs);
    lstPlayOrder->addItems(PlayOrderText::Labels(song.Text(SongFileLayout::PlayOrder)));
    lstSongPieces->addItems(PlayOrderText::SongParts(song));
    lstSongPieces->setCurrentRow(-1);
    lstPlayOrder->setCurrentRow(-1);
    setWindowTitle(QStringLiteral("Play order for:  ") + song.Text(SongFileLayout::Title));
}

QString frmPlayOrder::PlayOrder() const {
    QStringList labels;
    for (int i = 0; i < lstPlayOrder->count(); ++i)
        labels << lstPlayOrder->item(i)->text();
    return PlayOrderText::Join(labels);
}

void frmPlayOrder::Preview(const QListWidget* list) {
    const QListWidgetItem* current = list->currentItem();
    if (!current)
        return;
    const QString label = current->text();
    const int field = PlayOrderText::PartField(label);
    // A label that names no part of its kind leaves the preview as it was.
    if (field < 0)
        return;
    const SongRecord song = SongRecord::Read(*m_editor.Songs());
    txtPreview->setPlainText(ForBox(label + QStringLiteral("\r\n") + song.Text(field)));
}

void frmPlayOrder::SongPiecesClicked() {
    if (!lstSongPieces->currentItem())
        return;
    Preview(lstSongPieces);
    cmdAdd->setEnabled(true);
    if (cmdUp->isEnabled())
        cmdInsert->setEnabled(true);
}

void frmPlayOrder::PlayOrderClicked() {
    if (!lstPlayOrder->currentItem())
        return;
    Preview(lstPlayOrder);
    for (QPushButton* button : {cmdRemove, cmdUp, cmdDown})
        button->setEnabled(true);
    if (cmdAdd->isEnabled())
        cmdInsert->setEnabled(true);
}

QStringList frmPlayOrder::SelectedPieces() const {
    QStringList pieces;
    for (int i = 0; i < lstSongPieces->count(); ++i)
        if (lstSongPieces->item(i)->isSelected())
            pieces << lstSongPieces->item(i)->text();
    // Reaching a part by keyboard marks it current without selecting it:
    // the current part stands in for an empty selection.
    if (pieces.isEmpty() && lstSongPieces->currentItem())
        pieces << lstSongPieces->currentItem()->text();
    return pieces;
}

void frmPlayOrder::cmdAdd_Click() {
    if (!lstSongPieces->currentItem())
        return;
    const QSignalBlocker quiet(lstPlayOrder);
    lstPlayOrder->addItems(SelectedPieces());
}

void frmPlayOrder::cmdInsert_Click() {
    if (lstSongPieces->count() == 0)
        return;
    const QStringList pieces = SelectedPieces();
    const int current = lstPlayOrder->currentRow();
    const QSignalBlocker quiet(lstPlayOrder);
    // Without a current entry the parts go to the end, as Add puts them.
    if (current < 0) {
        lstPlayOrder->addItems(pieces);
        return;
    }
    lstPlayOrder->insertItems(current, pieces);
    // The current entry stays on the same label.
    lstPlayOrder->setCurrentRow(current + int(pieces.size()), QItemSelectionModel::NoUpdate);
}

void frmPlayOrder::cmdRemove_Click() {
    const int current = lstPlayOrder->currentRow();
    if (current < 0)
        return;
    {
        const QSignalBlocker quiet(lstPlayOrder);
        for (int i = lstPlayOrder->count() - 1; i >= 0; --i)
            if (lstPlayOrder->item(i)->isSelected())
                delete lstPlayOrder->takeItem(i);
    }
    if (lstPlayOrder->count() == 0) {
        for (QPushButton* button : {cmdRemove, cmdInsert, cmdUp, cmdDown})
            button->setEnabled(false);
        txtPreview->clear();
        if (cmdAdd->isEnabled())
            Preview(lstSongPieces);
        return;
    }
    const QSignalBlocker quiet(lstPlayOrder);
    const int at = std::min(current, lstPlayOrder->count() - 1);
    lstPlayOrder->setCurrentRow(at, QItemSelectionModel::NoUpdate);
    if (current > 0)
        lstPlayOrder->item(at)->setSelected(true);
    if (lstPlayOrder->selectedItems().isEmpty())
        lstPlayOrder->item(0)->setSelected(true);
}

void frmPlayOrder::SetCurrentKeepingSelection(int row) {
    const QSignalBlocker quiet(lstPlayOrder);
    lstPlayOrder->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    lstPlayOrder->item(row)->setSelected(true);
}

void frmPlayOrder::cmdUp_Click() {
    const int current = lstPlayOrder->currentRow();
    if (current <= 0)
        return;
    const bool selected = lstPlayOrder->item(current)->isSelected();
    const QSignalBlocker quiet(lstPlayOrder);
    QListWidgetItem* item = lstPlayOrder->takeItem(current);
    lstPlayOrder->insertItem(current - 1, item);
    item->setSelected(selected);
    SetCurrentKeepingSelection(current - 1);
}

void frmPlayOrder::cmdDown_Click() {
    const int current = lstPlayOrder->currentRow();
    if (current < 0 || current >= lstPlayOrder->count() - 1)
        return;
    const bool selected = lstPlayOrder->item(current)->isSelected();
    const QSignalBlocker quiet(lstPlayOrder);
    QListWidgetItem* item = lstPlayOrder->takeItem(current);
    lstPlayOrder->insertItem(current + 1, item);
    item->setSelected(selected);
    SetCurrentKeepingSelection(current + 1);
}

void frmPlayOrder::cmdDone_Click() {
    if (m_closing)
        return;
    if (!m_editor.StorePlayOrder(PlayOrder()))
        return; // the editor has said why; the window stays for another try
    m_closing = true;
    accept();
}

void frmPlayOrder::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    BuildLists();
    m_rebuildOnActivate = false;
}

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
    event->ignore();
    cmdDone_Click();
}

bool frmPlayOrder::eventFilter(QObject* watched, QEvent* event) {
    if (IsEnterPress(event)) {
        // Enter adds from the parts list, removes from the play order.
        if (watched == lstSongPieces)
            cmdAdd_Click();
        else if (watched == lstPlayOrder)
            cmdRemove_Click();
        else
            EnterClicksButton(watched, event);
        return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        if (watched == lstSongPieces)
            SongPiecesClicked();
        else if (watched == lstPlayOrder)
            PlayOrderClicked();
    }
    return QDialog::eventFilter(watched, event);
}
