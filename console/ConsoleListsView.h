#pragma once

#include "console/ConsoleQueueList.h"
#include "console/QueueIcons.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Ui {
class frmDisplayManager;
}

// The live console's lists as its controller sees them: the song list, the
// categories box and the type-ahead box above it, and the queue list with
// its icons. The window shows them through these; it keeps the controls,
// made by its form.
class ConsoleListsView {
public:
    explicit ConsoleListsView(Ui::frmDisplayManager& ui) : m_ui(ui) {}
    ConsoleListsView(const ConsoleListsView&) = delete;
    ConsoleListsView& operator=(const ConsoleListsView&) = delete;

    // The queue list's icons, from the program folder.
    void LoadIcons(const QString& programFolder) { ImageList1.Load(programFolder); }
    // The categories box is being filled or set: its change is not the
    // operator's pick.
    bool LoadingSongList() const { return m_loadingSongList; }

    void ShowSongTitles(const QStringList& titles);
    int SongListCount() const;
    int SelectedSongRow() const;
    void SelectSongRow(int row);
    void ShowCategories(const QStringList& entries);
    int CategoryIndex() const;
    QString Category() const;
    void SetCategoryIndex(int index);
    void ClearTypeAhead();
    void FocusTypeAhead(bool whenShown);
    int QueueCount() const;
    int QueueSelected() const;
    void SelectQueueItem(int n);
    void ScrollQueueToSelected();
    QString QueueItemText(int n) const;
    void ShowQueueRows(const QList<ConsoleQueueList::Row>& rows);
    void SetQueueHeader(const QString& header);
    void FocusQueue();
    void RefreshLists();

private:
    Ui::frmDisplayManager& m_ui;
    QueueIcons ImageList1;
    bool m_loadingSongList = false;
};
