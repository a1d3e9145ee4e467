#pragma once

#include "console/ConsoleData.h"
#include "console/ConsoleQueueList.h"
#include "console/ConsoleSong.h"
#include "console/ConsoleSongList.h"
#include "console/PartNavigation.h"
#include "console/QueueIcons.h"
#include "core/FormScaling.h"
#include "core/OperatorWindow.h"
#include "core/SongFileConnectionHolder.h"
#include "settings/MiscSettings.h"
#include "ui_frmDisplayManager.h"

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

class CStopWatch;
class ConsoleEngineLink;
class ConsoleKeyboard;
class ProjectorCommands;
class clsProjector;
class clsQue;
class QTimer;

// The live console "Canticorama -": the operator's window during a service.
// Its controls and menus come from its form, frmDisplayManager.ui; the song
// and its play order live in ConsoleSong, the song list in ConsoleSongList,
// the song file connection in ConsoleData; what the projector engine and the
// song editor need of it, ConsoleEngineLink answers. Loaded hidden at
// start-up; the navigation window sets FirstActivate before showing it, and
// that activation opens it afresh.
class frmDisplayManager : public QMainWindow,
                          public OperatorWindow,
                          public SongFileConnectionHolder,
                          public Ui::frmDisplayManager {
    Q_OBJECT
public:
    frmDisplayManager();
    ~frmDisplayManager() override;

    // The part boxes and their labels, found by name as "txtStanza(0)" ..
    // "lblRefrain(2)".
    QPlainTextEdit* txtStanza[3];
    QPlainTextEdit* txtRefrain[3];
    QLabel* lblStanza[3];
    QLabel* lblRefrain[3];
    QLabel* lblMessage;
    QMenu* mnuMiniProjPopup;
    // The sound clip entries of the Show menu and of the mini view's menu.
    QList<QAction*> mnuWavs;
    QList<QAction*> mnuMiniWavs;
    QTimer* tmrFlashNextSong;
    QTimer* tmrNextSub;
    QTimer* tmrFlashSlow;
    QTimer* tmrCCLITimer;
    QueueIcons ImageList1;
    // The design layout, recorded at start-up, from which resizes rescale.
    ControlLayout Layout;

    // State the other windows read and set.
    ConsoleSong Song;
    ConsoleSongList SongList;
    ConsoleQueueList QueueList;
    ConsoleData Data1;
    QString QueListToLoad;
    bool DoingActivate = false;
    bool MacroPause = false;
    bool MacroPaused = false;
    bool DoingPlayOrder = false;
    bool PlayFlash = false;
    bool PictureBoxDirty = false;
    QString SelectedSong;
    QString ShowingImageFileName;
    bool TrackingOn = false;
    // +1 or -1: which neighbour of the projected play-order entry blinks.
    int StepDirection = 1;
    // The macro event buffer: events are added only while a recording runs.
    QStringList MacroEvents;
    // Appends a song's use to its song file; RecordSongUsage unless a test
    // puts another in. A failure throws.
    std::function<void(const QString&, qint32, const QString&, qint16)> RecordUsage;

    // Window events, callable directly.
    void Form_Activate();
    void cmdDone_Click();

    // Song list and song file connection.
    void RestoreMyDataConnections();
    void ReleaseMyDataConnections();
    bool ReturnToCurrentSong();
    void LoadSongList();
    void cboCategories_Click();
    void lstSongList_DBLClick();
    void ResetFromSingleEdit(qint64 RestoreRecordID);
    void ReleaseSongFileConnection() override { ReleaseMyDataConnections(); }

    // The current song.
    void ClearCurrentSong();
    // Shows the song's parts in the boxes from the scroll positions.
    void scrStanza_Change();
    void scrRefrain_Change();
    void txtStanza_Click(int Index);
    void txtRefrain_Click(int Index);

    // Timers.
    void tmrFlashNextSong_Timer();
    void tmrNextSub_Timer();
    void tmrFlashSlow_Timer();
    void tmrCCLITimer_Timer();

    // Part and page navigation: ">>", "<<", ">" and "<", and the queue
    // list's own "<" and ">". Callable directly: ">>" and "<<" run
    // themselves again when they cross into a song, and a disabled button's
    // click() does nothing.
    void cmdNextFull_Click();
    void cmdPrevFull_Click();
    void cmdNextSub_Click();
    void cmdPrevSub_Click();
    void cmdNextQue_Click();
    void cmdPrevQue_Click();
    // Whether the song information goes with the part of that label.
    bool ShowInfoForPart(const QString& PartLabel, const QString& ShowInfoOn) const;
    // Scrolls the part boxes until a label shows PartLabel; that box's
    // index, or -1 when the song has no such part.
    int ScrollPartIntoView(const QString& PartLabel);
    bool PartLabelVisible(const QString& PartLabel) const;
    // The queue list's items and selection as the steps read them.
    QueuePlace Queue() const;
    // What the play order window shows and marks after each part step; the
    // window itself comes later and reads it when it opens.
    PartNavigation::Mark PlayOrderShown;

    // Resets of the navigation.
    void ResetNavigationButtons();
    void ResetPageButtons();
    void ResetTextBoxColors();
    void ResetLabelColors();
    void RefreshMiniProjector();

    // Small commands.
    // Opens the song editor on the current song alone.
    void mnuEditCurrentSong_Click();
    void mnuAutoPrevSetup_Click();
    void mnuCCLINumber_Click();
    void mnuViewTooltips_Click();
    void mnuTrackingOn_Click();
    void mnuTrackingOff_Click();

    // "Open queue file..." and "Open song file...", refused while a macro
    // is being recorded.
    void mnuLoadQueList_Click();
    void mnuLoadSongList_Click();
    // Makes another song file the console's: the current song goes and the
    // song list is filled from it. No version check, as the menu entry has
    // none.
    void LoadSongFile(const QString& path);
    // Opens a queue file in the console; "" asks for one.
    void OpenQueueFile(const QString& path);
    // The queue list: shows the queue model, opens its selected item (a
    // song; other kinds say they are not built yet), closes it.
    void FillQueueList();
    bool QueueHasSongs() const;
    void lstQueList_DBLClick();
    void mnuCloseQue_Click();
    // Captions the licence number command with a newly entered number.
    void ShowCCLINumber(const QString& number);
    // Adds an event to the macro being recorded; nothing while none is.
    void MacroRecord(const QString& event, const QString& fileName);

    // The projector engine the console drives: the program's one, or the
    // one a benchmark sets up on monitors of its own.
    clsProjector& Engine() const;
    void UseEngine(clsProjector* engine);

    // ---------------------------------------------- projector commands
    // "I I", "Clear all", "Clear words" and "On"/"Off" (ProjectorCommands).
    void cmdFreeze_Click();
    void cmdClear_Click();
    void cmdClearWords_Click();
    void cmdProjWindowToggle_Click();
    // The message label in the mini view: the message leaves the projector
    // and the console at once.
    void lblMessage_Click();

    // ---------------------------------------------- hot keys
    // The console's hot keys (ConsoleKeyboard): KeyCode is a Windows
    // virtual-key code, Shift the mask 1 Shift, 2 Ctrl, 4 Alt
    // (ConsoleHotKeys); KeyCode comes back 0 when the key is used up. Every
    // key typed into the console's controls comes here first; the projector
    // window hands on its macro keys.
    void Form_KeyDown(int& KeyCode, int Shift);
    // The Flash window's closing, and the macro menus' handlers.
    void mnuCloseFlash_Click();
    void mnuRecordMacro_Click();
    void mnuPlayMacro_Click();
    // The stopwatch of macro recording and playback, made on first use.
    std::unique_ptr<CStopWatch> MacroTimer;

    // The colours the part boxes, their labels and the buttons take.
    QColor TextColor() const;
    QColor LabelColor() const;
    QColor ButtonColor() const;
    // The mini view's sketch of the projector screen.
    const QImage* MiniViewSketch() const;

signals:
    // Done has hidden the window: the navigation window comes back.
    void Closed();

protected:
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load();
    void BuildPartBoxes();
    void BuildSoundMenus(const QStringList& clips);
    void BuildMiniViewMenu();
    void WireMenus();
    void OpenConsole();
    void SetMenuTicksFromSettings();
    void LoadCurrentSong(const SongRecord& record);
    void ShowPartBoxes();
    void SetSongMenus(bool enabled);
    void ApplySongSetup();
    void LoadSongSetupFile(const QString& path);
    void ShowSetupPreview();
    void ShowMoreThanThreeNotices();
    void CheckShowInfoMenu(const QString& value);
    void SetSongCaption(const QString& text);
    void ClearPartBoxes();
    void ProjectBox(QPlainTextEdit* box, QLabel* label);
    // The part's text as the song file holds it (CR LF); the box's own text
    // when the song's parts no longer hold it.
    QString BoxPartText(QPlainTextEdit* box, QLabel* label) const;
    // Hands the part of that label to the engine; false when the engine
    // refused its text (the operator has been told).
    bool ProjectPart(const QString& label);
    void MarkPlayOrder();
    void FlashFreezeUnlessFrozen();
    void RestartPageBlink();
    // With no song and no spontaneous text, the text on the projector came
    // from the Bible verse window: its pages take the verse look.
    void TakeVerseLookWithoutSong();
    void EndPageStep();
    void RestoreNextPageLook();
    void ReportSongFileError(const QString& path);
    void RecordProjection();
    void ToggleSetting(QAction* action, bool MiscSettings::*setting, bool inverted = false);
    void ShowNotBuilt(const QString& what);
    bool RefusedWhileRecording();
    void ChooseQueueFile(const QString& path);
    void LoadQueueFile(const QString& path);
    // A queue file of more Bible verse items than the list has slots for:
    // said, and true.
    bool TooManyVerses(const QString& path);
    // False, with the model cleared, for a queue the list cannot show.
    bool ShowQueueList(clsQue& que);
    void OpenFirstQueueSong();
    void CloseQueueList();
    // The visual preferences and the text box font; with fontSizes, the
    // recorded layout takes the text box font size too.
    void ApplyGeneral(ControlLayout* fontSizes);
    void ApplyMisc();

    std::unique_ptr<ConsoleEngineLink> m_link;
    std::unique_ptr<ProjectorCommands> m_commands;
    std::unique_ptr<ConsoleKeyboard> m_keyboard;
    clsProjector* m_engine = nullptr;
    QList<QAction*> m_showInfoEntries;
    bool m_moreThanThreeShown = false;
    bool m_reactivateAfterMacro = false;
    bool m_loadingSongList = false;
    bool m_partClickBusy = false;
    bool m_trackingCaption = false;
    bool m_queueLoadBusy = false;
    int m_savedTextIndex = 0;
    // The song file whose failed usage record was reported; one report per file.
    QString m_usageFailureReported;
    // The mini view's picture kept while a song's setup preview covers it.
    QImage m_savedForPreview;
};
