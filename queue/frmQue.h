#pragma once

#include "core/FormScaling.h"
#include "core/OperatorWindow.h"
#include "core/SongFileConnectionHolder.h"
#include "queue/QueSongList.h"
#include "queue/QueueList.h"
#include "ui_frmQue.h"

#include <QIcon>
#include <QMainWindow>
#include <array>
#include <functional>

// The queue list editor "Canticorama  Editing queue: ...": the song view on
// the left, the song list of the queue's song file with its category filter
// and type-ahead box in the middle, the queue list on the right, the buttons
// that add, insert, remove and move items between them and the "Other items:"
// frame for items that are not songs. Its controls and menus come from its
// form, frmQue.ui. It edits a copy of the queue model clsQue: the queue list's
// rows live in Queue, the song list's in Songs; Done and the save commands
// copy the rows back into clsQue, Cancel leaves it alone. Loaded hidden at
// start-up; the navigation window sets FirstActivate before showing it.
class frmQue : public QMainWindow,
               public OperatorWindow,
               public SongFileConnectionHolder,
               public Ui::frmQue {
    Q_OBJECT
public:
    frmQue();
    ~frmQue() override;

    // List2 with its codes (lstQueListRecordIDs), Changed and BverseIndex.
    QueueList Queue;
    // List1 with its record IDs and song numbers.
    QueSongList Songs;
    // A Flash preview opened by this window is open.
    bool PlayFlash = false;
    // The record ID of the song shown in the song view.
    qint64 CurrentSongRecordID = 0;
    // A song file the next Open song file opens without dialog or question.
    QString PendingSongFile;
    // The design layout, recorded at start-up, from which resizes rescale the
    // controls.
    ControlLayout Layout;

    static QString IconFile(int kind);

    // File commands. The save commands say whether the queue was written.
    void mnuNew_Click();
    void mnuLoad_Click();
    void mnuMerge_Click();
    void mnuOpenSongFile_Click();
    bool mnuSave_Click();
    bool mnuSaveAs_Click();
    // Done and Cancel; the close box runs Done.
    void cmdOK_Click();
    void cmdCancel_Click();
    // Editing.
    void cmdAddItem_Click();
    void cmdInsert_Click();
    void cmdRemoveItem_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdPreview_Click();
    void cmdEdit_Click();
    void cmdInsertPPT_Click();
    void cmdInsertBible_Click();
    void cmdInsertOther_Click();
    void cmdInsertImage_Click();
    // Video, Audio and Shk/Flash.
    void InsertThroughDialog(int kind);
    // The verse window's procedures: a new verse item, and a new text for the
    // current verse item. AddVerseItem returns the slot, -1 when all are taken.
    int AddVerseItem(const QString& verseText);
    void EditVerseItem(const QString& verseText);
    // Song list and queue list.
    void List1_Click();
    void List2_Click();
    void cboCategories_Click();
    void txtZoom_Change();
    void mnuOperatorNotes_Click();
    void mnuVisualPrefs_Click();
    void Form_Activate();
    // The editor's procedures.
    void FillQueueList();
    void ClearQueue();
    void LoadSongList();
    bool QueueHasSongs() const { return Queue.HasSongs(); }
    void DisableItemButtons();

    void ReleaseSongFileConnection() override {}

signals:
    // Done or Cancel has hidden the window: the navigation window comes back.
    void Closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WireControls();
    void WireMenus();
    void ShowNotBuilt(const QString& what);
    void ApplyGeneral(ControlLayout* fontSizes);
    // The rows of Queue into List2, with its selection and current row.
    void ShowQueue();
    void ShowSongList();
    // Reads List2's selection back into Queue.
    void TakeQueueSelection();
    void SetCaption(const QString& caption);
    void SetQueueMenus(bool enabled);
    void SetSongMenus(bool enabled);
    void SetPreview(const QString& text);
    // Shows the song of that record ID from the queue's song file in the
    // song view; notFound is the message when it is not there.
    void ShowSong(const QString& recordId, const QString& notFound);
    // "Save changes first?" before a command replaces the queue: false when
    // the command must end (Cancel, or a Yes whose save did not happen).
    bool SaveFirst();
    // The song file check before a song file is used.
    bool SongFileAccepted(const QString& path);
    void ShowLoadedQueue();
    // clsQue from the rows; says so when rows beyond the 99th are dropped.
    void RebuildModel();
    void SavePlace();
    void Leave();
    QString QueueFileDialog(bool save);
    QList<QueueList::Song> SelectedSongs() const;
    // A file item at the end of the queue, as the only selected one.
    void AppendFileItem(const QString& path, int kind);

    std::array<QIcon, 12> m_icons;
    bool m_fillingCategoryBox = false;
    bool m_showingQueue = false;
    bool RebuildingQueue = false;
    bool TypeAheadSelecting = false;
    QString m_previewText;
};
