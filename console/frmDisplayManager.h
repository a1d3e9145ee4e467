#pragma once

#include "console/ConsoleColors.h"
#include "console/ConsoleListsView.h"
#include "console/ConsoleView.h"
#include "console/LiveConsole.h"
#include "core/FormScaling.h"
#include "core/LookPreview.h"
#include "core/OperatorNotesOpener.h"
#include "core/OperatorWindow.h"
#include "core/SongFileConnectionHolder.h"
#include "settings/MiscSettings.h"

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <memory>

class ConsoleMenuTable;
class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class clsProjector;
namespace Ui {
class frmDisplayManager;
}

// The live console "Canticorama -": the operator's window during a service.
// Its controls and menus come from its form, frmDisplayManager.ui; what it
// keeps and the steps it runs are its controller's, LiveConsole, which this
// window shows (it is the controller's ConsoleView) and whose steps its
// handlers call. Loaded hidden at start-up; the navigation window sets
// FirstActivate before showing it, and that activation opens it afresh.
class frmDisplayManager : public QMainWindow,
                          public OperatorWindow,
                          public LookPreview,
                          public SongFileConnectionHolder,
                          public ConsoleView,
                          public OperatorNotesOpener {
    Q_OBJECT
public:
    // links: the other windows the console opens and tells.
    explicit frmDisplayManager(const WindowLinksSet& links);
    ~frmDisplayManager() override;
    // Shows a choice of the visual preferences window on this window at once.
    void PreviewLook(const WindowLook& look, LookChoice changed) override;

    // The controller: what the console keeps and its steps.
    LiveConsole& Console() const { return *m_console; }
    // The design layout, recorded at start-up, from which resizes rescale.
    const ControlLayout& Layout() const { return m_layout; }
    void RecordLayout();

    // Window events, callable directly.
    void Form_Activate();
    void cmdDone_Click();
    void mnuViewPlayOrder_Click();
    // The console is in its opening: a queue file handed over now waits.
    bool Activating() const { return m_console->Activity().DoingActivate(); }
    // A queue file handed over while the console is not yet open: it is
    // opened once the console is idle, after its first activation's
    // preparation: as soon as the events waiting now are handled, else at a
    // tick of the 600 ms timer.
    void OpenQueueWhenIdle(const QString& path);
    // Opens a queue file in the console; "" asks for one.
    void OpenQueueFile(const QString& path) { m_console->OpenQueueFile(path); }
    // Captions the licence number command with a newly entered number.
    void ShowCCLINumber(const QString& number) override;
    void ReleaseSongFileConnection() override { m_console->ReleaseMyDataConnections(); }

    // The handlers of the controls, each into the controller.
    void cboCategories_Click();
    void lstSongList_DBLClick() { m_console->lstSongList_DBLClick(); }
    void lstQueList_DBLClick() { m_console->lstQueList_DBLClick(); }
    void scrStanza_Change();
    void scrRefrain_Change();
    void txtStanza_Click(int Index) { m_console->txtStanza_Click(Index); }
    void txtRefrain_Click(int Index) { m_console->txtRefrain_Click(Index); }
    void cmdNextFull_Click() { m_console->cmdNextFull_Click(); }
    void cmdPrevFull_Click() { m_console->cmdPrevFull_Click(); }
    void cmdNextSub_Click() { m_console->cmdNextSub_Click(); }
    void cmdPrevSub_Click() { m_console->cmdPrevSub_Click(); }
    void cmdNextQue_Click() { m_console->cmdNextQue_Click(); }
    void cmdPrevQue_Click() { m_console->cmdPrevQue_Click(); }
    void cmdFreeze_Click() { m_console->cmdFreeze_Click(); }
    void cmdClear_Click() { m_console->cmdClear_Click(); }
    void cmdClearWords_Click() { m_console->cmdClearWords_Click(); }
    void cmdProjWindowToggle_Click() { m_console->cmdProjWindowToggle_Click(); }
    void lblMessage_Click() { m_console->lblMessage_Click(); }
    void mnuLoadQueList_Click() { m_console->mnuLoadQueList_Click(); }
    void mnuLoadSongList_Click() { m_console->mnuLoadSongList_Click(); }
    void mnuCloseQue_Click() { m_console->mnuCloseQue_Click(); }
    void mnuEditCurrentSong_Click() { m_console->mnuEditCurrentSong_Click(); }
    // Printing, search and statistics (SongFileCommands).
    void mnuPrintSong_Click();
    void mnuPrintFormatted_Click();
    void mnuCopyFormatted_Click();
    void mnuSearch_Click();
    void mnuStats_Click();
    // The RS-232 flash-freeze mode and the projector control window's switch
    // (FlashFreezeMode).
    void mnuRS232Freeze_Click();
    void mnuProjectorControl_Click();
    // The ways into the projector setups window (SetupsCommands).
    void mnuProjectorSetups_Click();
    void mnuEditProjSetups_Click();
    void mnuAutoPrevSetup_Click();
    void mnuCCLINumber_Click() { m_console->mnuCCLINumber_Click(); }
    void mnuViewTooltips_Click();
    void mnuTrackingOn_Click() { m_console->mnuTrackingOn_Click(); }
    void mnuTrackingOff_Click() { m_console->mnuTrackingOff_Click(); }
    void mnuCloseFlash_Click() { m_console->mnuCloseFlash_Click(); }
    void mnuRecordMacro_Click() { m_console->mnuRecordMacro_Click(); }
    void mnuPlayMacro_Click() { m_console->mnuPlayMacro_Click(); }
    // Logo and pictures (ConsolePictures); the engine's unfreeze puts the
    // logo back through the first, macro playback shows pictures through
    // ShowPicture and the verse window picks its colours through DoColor.
    void mnuShowCross_Click();
    void mnuSelectLogo_Click();
    // The current song's choices (SongChoices). The show-info entries,
    // "1st shown, once only", "Verse 1" to "Bridge 5", "All" and "None",
    // share one handler by their place in the menu.
    void mnuSongsSetupFile_Click();
    void mnuUseDefaultSetup_Click();
    void ShowInfoEntry_Click(int entry);
    // The transition commands (TransitionPickers); the verse window runs
    // the Bible verse one.
    void mnuDefaultSongTransition_Click();
    void mnuBibleTransition_Click();
    void mnuLogoTransition_Click();
    void mnuShowPictureTransition_Click();
    void mnuClearWordsTransition_Click();
    void mnuClearAllTransition_Click();
    void mnuCurrentSongTransition_Click();
    void mnuCurrentSongTransitionUseDefault_Click();
    // Slideshow mode and the slide resolution (SlideshowModeSteps); the queue
    // list editor detects the resolution through SlideResAutoDetect.
    void mnuControlMouseButtonsOnly_Click();
    void SlideResAutoDetect();
    void mnuSlideResAutoDetect_Click();
    void mnuShowImage_Click();
    bool ShowPicture(const QString& path) { return m_console->ShowPicture(path); }
    void mnuShowImageBackgroundColor_Click();
    qint32 DoColor(const QString& Title, qint32 InitColor) {
        return m_console->DoColor(Title, InitColor);
    }
    // The operator notes (ConsoleNotes), the small menu commands
    // (ConsoleMenus), the mini view's pop-up, drops and the wallpaper
    // (MiniViewCommands).
    void mnuOperatorNotes_Click();
    bool WriteOperatorNotes(const QString& text) override;
    void OperatorNotesClosed() override;
    void mnuBVerse_Click();
    void mnuMessage_Click();
    void mnuSpontaneous_Click();
    void mnuDisableScreenSaver_Click();
    void mnuMiniProjPop_Click(int Index);
    void Picture1_OLEDragDrop(const QString& text, const QStringList& files);
    void mnuTempWallpaper_Click();
    void mnuPermanentWallpaper_Click();
    // The console's hot keys (ConsoleKeyboard): KeyCode is a Windows
    // virtual-key code, Shift the mask 1 Shift, 2 Ctrl, 4 Alt
    // (ConsoleHotKeys); KeyCode comes back 0 when the key is used up.
    void Form_KeyDown(int& KeyCode, int Shift) { m_console->Form_KeyDown(KeyCode, Shift); }

    // Timers.
    void tmrFlashNextSong_Timer() { m_console->tmrFlashNextSong_Timer(); }
    void tmrNextSub_Timer();
    void tmrFlashSlow_Timer();
    void tmrCCLITimer_Timer() { m_console->tmrCCLITimer_Timer(); }

    // The colours the part boxes, their labels and the buttons take.
    QColor TextColor() const { return ConsoleColors::Text(); }
    QColor LabelColor() const { return ConsoleColors::Label(); }
    QColor ButtonColor() const { return ConsoleColors::Button(); }
    // The mini view's sketch of the projector screen.
    const QImage* MiniViewSketch() const;

signals:
    // Done has hidden the window: the navigation window comes back.
    void Closed();

protected:
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Draws the current song's play order, its position marked, and shows the
    // window.
    void ShowPlayOrder();
    // What the controller shows, over the form.
    void SetEnabled(Button button, bool enabled) override;
    bool Enabled(Button button) const override;
    void SetCaption(Button button, const QString& caption) override;
    QString Caption(Button button) const override;
    void RestoreNextPageLook() override;
    void SetNextPageColor(const QColor& color) override;
    void ShowNextSongCue(bool shown) override;
    bool NextSongCueShown() const override;
    void ShowPartBox(SongParts::Row row, int i, const SongParts::Box& box) override;
    void SetScroll(SongParts::Row row, int value, int maximum) override;
    void ResetTextBoxColors() override;
    void ResetLabelColors() override;
    void ResetRowColors(SongParts::Row row) override;
    void DeselectPartBox(SongParts::Row row, int i) override;
    void FocusPartBox(SongParts::Row row, int i) override;
    // The lists (ConsoleListsView).
    void ShowSongTitles(const QStringList& titles) override { m_lists->ShowSongTitles(titles); }
    int SongListCount() const override { return m_lists->SongListCount(); }
    int SelectedSongRow() const override { return m_lists->SelectedSongRow(); }
    void SelectSongRow(int row) override { m_lists->SelectSongRow(row); }
    void ShowCategories(const QStringList& entries) override { m_lists->ShowCategories(entries); }
    int CategoryIndex() const override { return m_lists->CategoryIndex(); }
    QString Category() const override { return m_lists->Category(); }
    void SetCategoryIndex(int index) override { m_lists->SetCategoryIndex(index); }
    void ClearTypeAhead() override { m_lists->ClearTypeAhead(); }
    void FocusTypeAhead(bool whenShown) override { m_lists->FocusTypeAhead(whenShown); }
    int QueueCount() const override { return m_lists->QueueCount(); }
    int QueueSelected() const override { return m_lists->QueueSelected(); }
    void SelectQueueItem(int n) override { m_lists->SelectQueueItem(n); }
    void ScrollQueueToSelected() override { m_lists->ScrollQueueToSelected(); }
    QString QueueItemText(int n) const override { return m_lists->QueueItemText(n); }
    void ShowQueueRows(const QList<ConsoleQueueList::Row>& rows) override {
        m_lists->ShowQueueRows(rows);
    }
    void SetQueueHeader(const QString& header) override { m_lists->SetQueueHeader(header); }
    void FocusQueue() override { m_lists->FocusQueue(); }
    void RefreshLists() override { m_lists->RefreshLists(); }
    void SetTitle(const QString& title) override;
    QString Title() const override;
    void SetMenuEnabled(Menu menu, bool enabled) override;
    void SetLiveControlsEnabled(bool enabled) override;
    void SetSongMenus(bool enabled) override;
    void ShowSongMenus(const ConsoleSong& song, bool withSong) override;
    void ShowTracking(bool on) override;
    void TickMode(Mode mode, bool ticked) override;
    void TickShowInfoEntry(int entry) override;
    void ShowOpening() override;
    void RefreshMiniView() override;
    QSize MiniViewSize() const override;
    void SetMessageVisible(bool visible) override;
    void SetMessageColors(const QColor& fore, const QColor& back) override;
    void StartTimer(Timer timer) override;
    void StopTimer(Timer timer) override;
    void Hourglass() override;
    void EndHourglass() override;
    void NormalPointers() override;
    void PaintNow() override;
    void ShowConsole() override;
    QWidget* DialogOwner() override;
    void ActivateConsole() override;
    void HideConsole() override;
    void ReopenOnNextActivation() override;
    void ShowSlideResolution(int code, bool automatic) override;
    void ShowLogo() override;
    bool NoticeMoreThanThree(const QString& caption, const QString& text) override;

    void Load();
    void BuildPartBoxes();
    QTimer* TimerOf(Timer timer) const;
    // A queue file waits and the console is idle: the console opens afresh
    // and opens the file.
    void OpenQueueIfWaiting();
    // Hands what the console's opening freed back to the system, after this
    // turn of the event loop.
    void ReturnFreedMemoryOnceIdle();
    QPushButton* ButtonOf(Button button) const;
    QPlainTextEdit* Box(SongParts::Row row, int i) const;
    QLabel* BoxLabel(SongParts::Row row, int i) const;
    // The visual preferences and the text box font; with fontSizes, the
    // recorded layout takes the text box font size too.
    void ApplyGeneral(ControlLayout* fontSizes);
    void ApplyMisc();

    std::unique_ptr<Ui::frmDisplayManager> m_ui;
    std::unique_ptr<LiveConsole> m_console;
    std::unique_ptr<ConsoleMenuTable> m_menus;
    std::unique_ptr<ConsoleListsView> m_lists;
    // The part boxes and their labels, found by name as "txtStanza(0)" ..
    // "lblRefrain(2)". Null until the constructor has found them: the
    // window's event filter runs while they are being set up.
    QPlainTextEdit* txtStanza[3] = {};
    QPlainTextEdit* txtRefrain[3] = {};
    QLabel* lblStanza[3] = {};
    QLabel* lblRefrain[3] = {};
    QLabel* lblMessage = nullptr;
    QTimer* tmrFlashNextSong = nullptr;
    QTimer* tmrNextSub = nullptr;
    QTimer* tmrFlashSlow = nullptr;
    QTimer* tmrCCLITimer = nullptr;
    ControlLayout m_layout;
};
