#pragma once

#include "core/FormScaling.h"
#include "core/LookPreview.h"
#include "core/OperatorNotesOpener.h"
#include "core/OperatorWindow.h"
#include "core/QueueVerseItems.h"
#include "core/SearchedSongReceiver.h"
#include "core/SongFileConnectionHolder.h"
#include "platform/PrintSetupDialog.h"
#include "queue/QueueEditor.h"
#include "queue/QueuePrintAndCopy.h"
#include "queue/QueueView.h"
#include "queue/frmQuePrintQuery.h"
#include "ui_frmQue.h"

#include <QIcon>
#include <QMainWindow>
#include <array>

// The queue list editor "Canticorama  Editing queue: ...": the song view on
// the left, the song list of the queue's song file with its category filter
// and type-ahead box in the middle, the queue list on the right, the buttons
// that add, insert, remove and move items between them and the "Other items:"
// frame for items that are not songs. Its controls and menus come from its
// form, frmQue.ui; its rules and state live in QueueEditor (Editor()), which
// its handlers call and whose view it is, its printouts, copies and e-mail in
// QueuePrintAndCopy (PrintAndCopy()). Loaded hidden at start-up; the
// navigation window sets FirstActivate before showing it.
class frmQue : public QMainWindow,
               public OperatorWindow,
               public LookPreview,
               public SongFileConnectionHolder,
               public SearchedSongReceiver,
               public OperatorNotesOpener,
               public QueueVerseItems,
               private QueueView {
    Q_OBJECT
public:
    // console: the console, which plays and launches the previews; playing:
    // whether it plays a macro; links: the other windows the queue list
    // editor opens.
    frmQue(QueConsoleLink& console, const MacroPlayState& playing, const WindowLinksSet& links);
    ~frmQue() override;
    // Shows a choice of the visual preferences window on this window at once.
    void PreviewLook(const WindowLook& look, LookChoice changed) override;

    QueueEditor& Editor() { return m_editor; }
    QueuePrintAndCopy& PrintAndCopy() { return m_printAndCopy; }
    // The notes of the song in the song view go into the song file at once.
    bool WriteOperatorNotes(const QString& text) override {
        return m_editor.WriteOperatorNotes(text);
    }
    void OperatorNotesClosed() override;
    const QueueEditor& Editor() const { return m_editor; }
    // The design layout from which resizes rescale the controls, recorded at
    // start-up once every window has its fonts.
    const ControlLayout& Layout() const { return m_layout; }
    void RecordLayout();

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
    int AddVerseItem(const QString& verseText) override;
    bool EditVerseItem(const QString& verseText) override;
    // Song list and queue list.
    void List1_Click();
    // The song chosen in the search window.
    void TakeSearchedSong(const QString& title, const QString& recordId) override;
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
    bool QueueHasSongs() const { return m_editor.QueueHasSongs(); }
    void DisableItemButtons();
    // Printouts, copies and e-mail.
    void mnuCopyQuick_Click();
    void mnuPrintSong_Click();
    void mnuCopyFormatted_Click();
    void mnuPrintFormatted_Click();
    void mnuPrintSongList_Click();
    void mnuCopyQueueList_Click();
    void mnuPrintQue_Click();
    void mnuEmailAsAttachment_Click();
    void mnuEmailInMessageBody_Click();
    // The print dialog of the editor's printouts; true when confirmed, the
    // copies asked for then in CommonDialog1().
    bool PrintSetup() { return m_printAndCopy.CommonDialog1.Show(this); }
    PrintSetupDialog& CommonDialog1() { return m_printAndCopy.CommonDialog1; }

    void ReleaseSongFileConnection() override {}

signals:
    // Done or Cancel has hidden the window: the navigation window comes back.
    void Closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The view.
    void SetCaption(const QString& caption) override;
    void ShowQueue(const QueueList& queue) override;
    void ShowSongList(const QStringList& titles) override;
    void ShowCategories(const QStringList& entries) override;
    QString Category() const override;
    void SetCategoryIndex(int index) override;
    void SetSongView(const ShownText& shown) override;
    void HidePicture() override;
    void ShowPicture(const QImage& image) override;
    void HideInsertable() override;
    void EnableButton(Button button, bool enabled) override;
    void ShowEditButton(bool shown) override;
    void SetQueueMenus(bool enabled) override;
    void SetPrintQueueMenu(bool enabled) override;
    void SetSongMenus(bool enabled) override;
    void SetSongListMenu(bool enabled) override;
    void SetSearchMenu(bool enabled) override;
    int SongListRow() const override;
    QList<int> SongListSelection() const override;
    void SelectSong(int row) override;
    void ClearSongListSelection() override;
    QString TypeAhead() const override;
    void ClearTypeAhead(bool quietly) override;
    void FocusFirstControl(bool songs) override;
    void FocusQueueList() override;
    void Leave() override;

    void WireControls();
    void WireMenus();
    void ApplyGeneral(ControlLayout* fontSizes);
    // Reads List2's selection back into the editor's rows.
    void TakeQueueSelection();
    // Escape closes the picture preview, the Flash preview or the "Other
    // items:" frame, the first of them that is open; false when none was.
    bool EscapeClosesPreview();
    void SavePlace();
    // frmQuePrintQuery, set up for its use, modal over this window.
    void ShowPrintQuery(frmQuePrintQuery::Use use);

    Ui::frmQue ui;
    QueueEditor m_editor;
    QueuePrintAndCopy m_printAndCopy;
    ControlLayout m_layout;
    std::array<QIcon, 12> m_icons;
    bool m_fillingCategoryBox = false;
    bool m_showingQueue = false;
    // The press of the click on List2 under way moved the selection, which
    // ran the click step already.
    bool m_queuePressSelected = false;
};
