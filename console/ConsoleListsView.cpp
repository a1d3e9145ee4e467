/*
 * Fills and reads the form's song list, categories box, type-ahead box and queue list. Song rows
 * count from 0 with -1 for none, while queue items count from 1 with 0 for none. Changes made here
 * to the categories box run under a loading flag, which the box's change handling can read through
 * LoadingSongList.
 */
#include "console/ConsoleListsView.h"

#include "platform/LongLines.h"
#include "ui_frmDisplayManager.h"

void ConsoleListsView::ShowSongTitles(const QStringList& titles) {
    m_ui.lstSongList->clear();
    m_ui.lstSongList->addItems(OneLines(titles));
}

int ConsoleListsView::SongListCount() const {
    return m_ui.lstSongList->count();
}

int ConsoleListsView::SelectedSongRow() const {
    const QListWidgetItem* item = m_ui.lstSongList->currentItem();
    // A list widget can have a current item that isn't selected; that counts as no selection.
    return item && item->isSelected() ? m_ui.lstSongList->currentRow() : -1;
}

void ConsoleListsView::SelectSongRow(int row) {
    m_ui.lstSongList->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    m_ui.lstSongList->scrollToItem(m_ui.lstSongList->item(row));
}

void ConsoleListsView::SetCategoryIndex(int index) {
    // The box signals its change inside setCurrentIndex, so the flag must be up before the call
    // and down only after it.
    m_loadingSongList = true;
    m_ui.cboCategories->setCurrentIndex(index);
    m_loadingSongList = false;
}

void ConsoleListsView::ShowCategories(const QStringList& entries) {
    m_loadingSongList = true;
    m_ui.cboCategories->clear();
    // The box shows a long name cut; the songs are filtered by the whole one.
    for (const QString& entry : entries)
        m_ui.cboCategories->addItem(OneLine(entry), entry);
    m_ui.cboCategories->setCurrentIndex(0);
    m_loadingSongList = false;
}

int ConsoleListsView::CategoryIndex() const {
    return m_ui.cboCategories->currentIndex();
}
QString ConsoleListsView::Category() const {
    return m_ui.cboCategories->currentData().toString();
}
void ConsoleListsView::ClearTypeAhead() {
    m_ui.txtZoom->clear();
}
void ConsoleListsView::FocusTypeAhead(bool whenShown) {
    // With whenShown set, a hidden box is left alone and the focus stays where it is.
    if (!whenShown || m_ui.txtZoom->isVisible())
        m_ui.txtZoom->setFocus();
}

int ConsoleListsView::QueueCount() const {
    return m_ui.lstQueList->topLevelItemCount();
}
int ConsoleListsView::QueueSelected() const {
    QTreeWidgetItem* current = m_ui.lstQueList->currentItem();
    // The first row gives 0 + 1 = 1, so 0 stays free to mean that no item is current.
    return current ? m_ui.lstQueList->indexOfTopLevelItem(current) + 1 : 0;
}
void ConsoleListsView::SelectQueueItem(int n) {
    // Item 1 is row 0. A number outside the list finds no row, and the null item leaves the tree
    // without a current one.
    m_ui.lstQueList->setCurrentItem(m_ui.lstQueList->topLevelItem(n - 1));
    m_ui.lstQueList->viewport()->update();
}
void ConsoleListsView::ScrollQueueToSelected() {
    m_ui.lstQueList->scrollToItem(m_ui.lstQueList->currentItem());
}
QString ConsoleListsView::QueueItemText(int n) const {
    const QTreeWidgetItem* item = m_ui.lstQueList->topLevelItem(n - 1);
    return item ? item->text(0) : QString();
}
void ConsoleListsView::ShowQueueRows(const QList<ConsoleQueueList::Row>& rows) {
    m_ui.lstQueList->clear();
    for (const ConsoleQueueList::Row& row : rows) {
        // Built with the tree as parent, the item is appended and owned by it; the clear() above
        // deletes the earlier ones.
        auto* item = new QTreeWidgetItem(m_ui.lstQueList, QStringList{OneLine(row.Text)});
        item->setIcon(0, ImageList1.Icon(row.Icon));
    }
}
void ConsoleListsView::SetQueueHeader(const QString& header) {
    m_ui.lstQueList->setHeaderLabel(header);
}
void ConsoleListsView::FocusQueue() {
    m_ui.lstQueList->setFocus();
}
void ConsoleListsView::RefreshLists() {
    m_ui.lstQueList->viewport()->update();
    m_ui.lstSongList->viewport()->update();
}
