#include "console/frmDisplayManager.h"

#include "console/ConsoleEngineLink.h"
#include "console/ConsoleKeyboard.h"
#include "console/ProjectorCommands.h"
#include "console/SoundClips.h"
#include "core/ActivationHook.h"
#include "core/BibleVerseTexts.h"
#include "core/CStopWatch.h"
#include "core/Dialogs.h"
#include "core/EnterKey.h"
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/Help.h"
#include "core/PathsAndLines.h"
#include "core/QueuedFileLaunch.h"
#include "core/SongEditorWindow.h"
#include "core/frmAbout.h"
#include "core/frmNotice.h"
#include "platform/DbError.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/ColorNumber.h"
#include "projector/FittedPicture.h"
#include "projector/Pagination.h"
#include "projector/PreviewBox.h"
#include "projector/clsProjector.h"
#include "settings/ApplyOptions.h"
#include "settings/CCLINumberPrompt.h"
#include "settings/clsOptions.h"
#include "songs/QueItemCode.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileVersionCheck.h"
#include "songs/SongRecord.h"
#include "songs/UsageRecords.h"
#include "songs/clsCategories.h"
#include "songs/clsQue.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWhatsThis>

namespace {
const QString NoSongCaption = QStringLiteral("Canticorama -");
const QString TrackingMark = QStringLiteral("     Tracking on");
// Texts are held with CR LF; the boxes show plain line ends.
QString ForBox(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
void SetTextColor(QWidget* w, QPalette::ColorRole role, const QColor& color) {
    QPalette p = w->palette();
    if (p.color(role) == color)
        return;
    p.setColor(role, color);
    w->setPalette(p);
}
QColor TextColorOf(const QWidget* w, QPalette::ColorRole role) {
    return w->palette().color(role);
}
} // namespace

frmDisplayManager::frmDisplayManager()
    : m_commands(std::make_unique<ProjectorCommands>(*this)),
      m_keyboard(std::make_unique<ConsoleKeyboard>(*this)) {
    setupUi(this);
    SetFormBackdrop(this, FormBackdrop::Picture);
    CallOnActivation(
        this, [this] { Form_Activate(); }, [this] { return FirstActivate; });
    BuildPartBoxes();
    lblMessage = new QLabel(QStringLiteral("-Message-"), Picture1);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setToolTip(
        QStringLiteral("Click here to remove message without waiting for duration to time out."));
    lblMessage->setGeometry(0, 0, Picture1->width(), 14);
    lblMessage->hide();
    Picture1->Sketch = [this] { return MiniViewSketch(); };
    BuildMiniViewMenu();
    connect(Picture1, &MiniViewBox::RightPressed, this,
            [this](const QPoint& at) { mnuMiniProjPopup->popup(Picture1->mapToGlobal(at)); });

    const auto timer = [this](const char* name, int ms, void (frmDisplayManager::*handler)()) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, handler);
        return t;
    };
    tmrFlashNextSong = timer("tmrFlashNextSong", 200, &frmDisplayManager::tmrFlashNextSong_Timer);
    tmrNextSub = timer("tmrNextSub", 500, &frmDisplayManager::tmrNextSub_Timer);
    tmrFlashSlow = timer("tmrFlashSlow", 600, &frmDisplayManager::tmrFlashSlow_Timer);
    tmrCCLITimer = timer("tmrCCLITimer", 800, &frmDisplayManager::tmrCCLITimer_Timer);

    RecordUsage = [](const QString& file, qint32 id, const QString& kind, qint16 count) {
        RecordSongUsage(file, id, kind, count);
    };
    // Every title has one line: the list need not measure 10,000 of them.
    lstSongList->setUniformItemSizes(true);
    connect(cmdDone, &QPushButton::clicked, this, &frmDisplayManager::cmdDone_Click);
    connect(cboCategories, &QComboBox::currentIndexChanged, this,
            &frmDisplayManager::cboCategories_Click);
    connect(lstSongList, &QListWidget::itemActivated, this,
            &frmDisplayManager::lstSongList_DBLClick);
    connect(lstQueList, &QTreeWidget::itemActivated, this, &frmDisplayManager::lstQueList_DBLClick);
    lstQueList->installEventFilter(this);
    connect(txtZoom, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int row =
            SelectListEntry(SongList.Titles, SongList.Numbers, text, lstSongList->currentRow());
        if (row >= 0 && row < lstSongList->count())
            lstSongList->setCurrentRow(row);
    });
    connect(scrStanza, &QScrollBar::valueChanged, this, &frmDisplayManager::scrStanza_Change);
    connect(scrRefrain, &QScrollBar::valueChanged, this, &frmDisplayManager::scrRefrain_Change);
    // Key preview: every control's keys reach the hot keys first.
    for (QWidget* w : centralWidget()->findChildren<QWidget*>())
        w->installEventFilter(this);
    WireMenus();

    m_link = std::make_unique<ConsoleEngineLink>(*this);
    RegisterSongFileConnection(this);
    Load();
    FollowSettings(this, SettingsGroup::General,
                   [this](bool again) { ApplyGeneral(again ? &Layout : nullptr); });
    FollowSettings(this, SettingsGroup::Misc, [this](bool) { ApplyMisc(); });
    for (QTimer* t : {tmrFlashNextSong, tmrNextSub, tmrFlashSlow, tmrCCLITimer})
        t->start();
}

frmDisplayManager::~frmDisplayManager() {
    // Unload: every sound stops (none plays until sound is built) and the
    // macro event buffer goes.
    MacroEvents.clear();
    UnregisterSongFileConnection(this);
    m_link.reset();
}

void frmDisplayManager::BuildPartBoxes() {
    QPlainTextEdit* stanzas[3] = {txtStanza_0, txtStanza_1, txtStanza_2};
    QPlainTextEdit* refrains[3] = {txtRefrain_0, txtRefrain_1, txtRefrain_2};
    QLabel* stanzaLabels[3] = {lblStanza_0, lblStanza_1, lblStanza_2};
    QLabel* refrainLabels[3] = {lblRefrain_0, lblRefrain_1, lblRefrain_2};
    for (int i = 0; i < 3; ++i) {
        txtStanza[i] = stanzas[i];
        txtRefrain[i] = refrains[i];
        lblStanza[i] = stanzaLabels[i];
        lblRefrain[i] = refrainLabels[i];
        txtStanza[i]->setObjectName(QStringLiteral("txtStanza(%1)").arg(i));
        txtRefrain[i]->setObjectName(QStringLiteral("txtRefrain(%1)").arg(i));
        lblStanza[i]->setObjectName(QStringLiteral("lblStanza(%1)").arg(i));
        lblRefrain[i]->setObjectName(QStringLiteral("lblRefrain(%1)").arg(i));
    }
    // The filter looks at all six boxes, so it goes on once they are known.
    for (int i = 0; i < 3; ++i) {
        for (QPlainTextEdit* box : {txtStanza[i], txtRefrain[i]}) {
            box->setTabChangesFocus(true);
            box->setMaximumBlockCount(0);
            box->installEventFilter(this);
            box->viewport()->installEventFilter(this);
            box->viewport()->setCursor(Qt::ArrowCursor);
        }
    }
}

void frmDisplayManager::BuildSoundMenus(const QStringList& clips) {
    mnuWavs = {mnuWavs_0};
    mnuMiniWavs = {mnuMiniWavs.value(0)};
    for (int i = 0; i < clips.size(); ++i) {
        if (i > 0) {
            mnuWavs << mnuPlaySound->addAction(QString());
            mnuWavs.last()->setObjectName(QStringLiteral("mnuWavs_%1").arg(i));
            QMenu* mini = qobject_cast<QMenu*>(mnuMiniWavs[0]->parent());
            mnuMiniWavs << mini->addAction(QString());
            mnuMiniWavs.last()->setObjectName(QStringLiteral("mnuMiniWavs_%1").arg(i));
        }
        // A file name is shown as it is, ampersands too.
        QString caption = clips[i];
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        mnuWavs[i]->setText(caption);
        mnuMiniWavs[i]->setText(caption);
    }
    for (QAction* entry : mnuWavs + mnuMiniWavs)
        connect(entry, &QAction::triggered, this,
                [this] { ShowNotBuilt(QStringLiteral("sound clip player")); });
}

void frmDisplayManager::BuildMiniViewMenu() {
    mnuMiniProjPopup = new QMenu(QStringLiteral("Mini Proj Popup"), this);
    mnuMiniProjPopup->setObjectName(QStringLiteral("mnuMiniProjPopup"));
    const char* entries[] = {"Show logo",       "Show Bible verse...",
                             "Show video...",   "Show picture...",
                             "Show message...", "Show Spontaneous song text..."};
    for (int i = 0; i < 6; ++i) {
        QAction* a = mnuMiniProjPopup->addAction(QString::fromLatin1(entries[i]));
        a->setObjectName(QStringLiteral("mnuMiniProjPop_%1").arg(i));
        connect(a, &QAction::triggered, this,
                [this, a] { ShowNotBuilt(a->text().remove(QStringLiteral("...")).toLower()); });
    }
    mnuMiniProjPopup->addSeparator();
    for (const char* entry : {"Play Shockwave/Flash...", "Close Shockwave/Flash"})
        connect(mnuMiniProjPopup->addAction(QString::fromLatin1(entry)), &QAction::triggered, this,
                [this] { ShowNotBuilt(QStringLiteral("Shockwave/Flash window")); });
    mnuMiniProjPopup->addSeparator();
    QMenu* sounds = mnuMiniProjPopup->addMenu(QStringLiteral("Play sound file"));
    sounds->setObjectName(QStringLiteral("mnuMiniPlaySound"));
    mnuMiniWavs = {sounds->addAction(QStringLiteral("None found"))};
    mnuMiniWavs[0]->setObjectName(QStringLiteral("mnuMiniWavs_0"));
    mnuMiniProjPopup->addSeparator();
    for (const char* entry : {"Other...", "Stop playback"})
        connect(mnuMiniProjPopup->addAction(QString::fromLatin1(entry)), &QAction::triggered, this,
                [this] { ShowNotBuilt(QStringLiteral("sound clip player")); });
}

void frmDisplayManager::Load() {
    m_moreThanThreeShown = m_reactivateAfterMacro = MacroPause = MacroPaused = false;
    m_loadingSongList = false;
    // A wide screen has room for a larger queue list.
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen && screen->geometry().width() > 1023) {
        QFont f = lstQueList->font();
        f.setPointSizeF(f.pointSizeF() + 2);
        lstQueList->setFont(f);
    }
    ResizeEnable = false;
    ScaleFormToScreen(this);
    InitialWidth = InnerWidthTwips(this);
    InitialHeight = InnerHeightTwips(this);
    BuildSoundMenus(SoundClips::Prepare(ProgramFolder::Path()));
    ImageList1.Load(ProgramFolder::Path());
    lstQueList->setHeaderLabel(QStringLiteral("Queue list"));
    lstQueList->setColumnWidth(0, lstQueList->viewport()->width());
}

// ---------------------------------------------------------------- menus

void frmDisplayManager::ShowNotBuilt(const QString& what) {
    Services::prompter().MsgBox(
        QStringLiteral("The %1 is not built yet in this version of Canticorama.").arg(what),
        vbInformation, QStringLiteral("Not available yet"));
}

void frmDisplayManager::ToggleSetting(QAction* action, bool MiscSettings::*setting, bool inverted) {
    connect(action, &QAction::triggered, this, [setting, inverted](bool ticked) {
        clsOptions& options = clsOptions::Instance();
        options.Misc.*setting = ticked != inverted;
        options.SaveMisc();
    });
}

void frmDisplayManager::WireMenus() {
    const auto on = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
    };
    // Ticks of windows and modes still to come stay off while they say so.
    const auto notBuilt = [this](QAction* action, const char* what) {
        connect(action, &QAction::triggered, this, [this, action, what] {
            if (action->isCheckable())
                action->setChecked(false);
            ShowNotBuilt(QString::fromLatin1(what));
        });
    };
    on(mnuLoadQueList, [this] { mnuLoadQueList_Click(); });
    on(mnuLoadSongList, [this] { mnuLoadSongList_Click(); });
    on(mnuCloseQue, [this] { mnuCloseQue_Click(); });
    notBuilt(mnuPrintSong, "song printout");
    notBuilt(mnuPrintFormatted, "format window");
    on(mnuDone, [this] { cmdDone_Click(); });
    on(mnuEditCurrentSong, [this] { mnuEditCurrentSong_Click(); });
    notBuilt(mnuCopyFormatted, "format window");
    notBuilt(mnuSearch, "song search");
    notBuilt(mnuOperatorNotes, "operator notes window");
    notBuilt(mnuViewPlayOrder, "play order window");
    notBuilt(mnuStats, "song file statistics of the live console");
    on(mnuViewTooltips, [this] { mnuViewTooltips_Click(); });
    notBuilt(mnuProjectorControl, "projector control window");
    notBuilt(mnuShowLogo, "logo display");
    notBuilt(mnuSelectLogo, "logo display");
    notBuilt(mnuBVerse, "Bible verse window");
    notBuilt(mnuMessage, "message window");
    notBuilt(mnuSpontaneous, "spontaneous song text window");
    notBuilt(mnuShowPicture, "picture display");
    notBuilt(mnuPictureBackColor, "picture display");
    notBuilt(mnuShowFlash, "Shockwave/Flash window");
    notBuilt(mnuCloseFlash, "Shockwave/Flash window");
    notBuilt(mnuVideo, "video window");
    notBuilt(mnuPlayOther, "sound clip player");
    notBuilt(mnuStopPlayback, "sound clip player");
    on(mnuVisualPrefs, [this] {
        QWidget* prefs = LoadForm(QStringLiteral("frmGeneralOptions"));
        if (!prefs)
            ShowNotBuilt(QStringLiteral("visual preferences window"));
        else
            prefs->show();
    });
    notBuilt(mnuEditProjSetups, "projector setups window");
    notBuilt(mnuProjectorSetups, "projector setups window");
    for (QAction* a : {mnuDefaultSongTransition, mnuBVerseTransition, mnuLogoTransition,
                       mnuShowPictureTransition, mnuClearWordsTransition, mnuClearAllTransition,
                       mnuCurrentSongTransition, mnuCurrentSongTransitionUseDefault})
        notBuilt(a, "transition window");
    notBuilt(mnuSongsSetupFile, "projector setups window");
    notBuilt(mnuUseDefaultSetup, "per-song setup choice");
    for (QAction* a : mnuShowInfoOn->actions())
        if (!a->isSeparator()) {
            m_showInfoEntries << a;
            connect(a, &QAction::triggered, this, [this] {
                CheckShowInfoMenu(Song.Fields.ShowInfoOn);
                ShowNotBuilt(QStringLiteral("song information choice"));
            });
        }
    ToggleSetting(mnuDisableTransitions, &MiscSettings::TransitionsEnabled, true);
    ToggleSetting(mnuUseDefaultSetupOnly, &MiscSettings::ProjectorDefaultOveridesSongs);
    ToggleSetting(mnuShowNumber, &MiscSettings::ShowNumber);
    ToggleSetting(mnuShowkey, &MiscSettings::ShowKey);
    ToggleSetting(mnuFlashLoop, &MiscSettings::FlashLoop);
    ToggleSetting(mnuShowSongInfoInMini, &MiscSettings::ShowSongInfoInMini);
    ToggleSetting(mnuDisableScreenSaver, &MiscSettings::ScreenSaverDisable);
    ToggleSetting(mnuPlayInPrimary, &MiscSettings::PlayMacrosInPrimaryMonitor);
    ToggleSetting(mnuMacrosLoopCont, &MiscSettings::MacrosLoopContinuously);
    on(mnuAutoPrevSetup, [this] { mnuAutoPrevSetup_Click(); });
    notBuilt(mnuTempWallpaper, "desktop wallpaper setting");
    notBuilt(mnuPermanentWallpaper, "desktop wallpaper setting");
    on(mnuWallpaperHelp, [this] { ShowHelpTopic(this, QStringLiteral("Wallpaper.html")); });
    on(mnuCCLINumber, [this] { mnuCCLINumber_Click(); });
    on(mnuTrackingOn, [this] { mnuTrackingOn_Click(); });
    on(mnuTrackingOff, [this] { mnuTrackingOff_Click(); });
    notBuilt(mnuControlMouseButtonsOnly, "slideshow mode");
    notBuilt(mnuRS232Freeze, "RS232 flash-freeze mode");
    on(mnuSingleMonitorHelp, [this] { ShowHelpTopic(this, QStringLiteral("SingleMon.html")); });
    on(mnuRecordMacro, [this] { mnuRecordMacro_Click(); });
    on(mnuPlayMacro, [this] { mnuPlayMacro_Click(); });
    on(mnuMacroHelp, [this] { ShowHelpTopic(this, QStringLiteral("Macros.html")); });
    notBuilt(mnuLaunchPPT, "PowerPoint launcher");
    notBuilt(mnuLaunchOther, "program launcher");
    const QList<QAction*> resolutions = {mnu640X480, mnu800x600, mnu1024x768, mnu1280x960,
                                         mnu1600x1200};
    for (int i = 0; i < resolutions.size(); ++i)
        connect(resolutions[i], &QAction::triggered, this, [i] {
            clsOptions& options = clsOptions::Instance();
            options.Misc.SlideResolution = qint16(i + 1);
            options.SaveMisc();
            options.NotifyChanged(SettingsGroup::Misc);
        });
    notBuilt(mnuSlideResAutoDetect, "slide resolution detection");
    on(mnuHelpContents, [this] { ShowHelpContents(this); });
    on(mnuConsoleHelp, [this] { ShowHelpTopic(this, QStringLiteral("Rozadid time!.html")); });
    on(mnuWhatsThis, [] { QWhatsThis::enterWhatsThisMode(); });
    on(mnuWebsite, [] { OpenWebSite(); });
    on(mnuAbout, [this] { frmAbout::ShowAbout(this); });
    connect(cmdPrevQue, &QPushButton::clicked, this, [this] { cmdPrevQue_Click(); });
    connect(cmdNextQue, &QPushButton::clicked, this, [this] { cmdNextQue_Click(); });
    connect(cmdPrevFull, &QPushButton::clicked, this, [this] { cmdPrevFull_Click(); });
    connect(cmdPrevSub, &QPushButton::clicked, this, [this] { cmdPrevSub_Click(); });
    connect(cmdNextSub, &QPushButton::clicked, this, [this] { cmdNextSub_Click(); });
    connect(cmdNextFull, &QPushButton::clicked, this, [this] { cmdNextFull_Click(); });
    connect(cmdFreeze, &QPushButton::clicked, this, [this] { cmdFreeze_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdClearWords, &QPushButton::clicked, this, [this] { cmdClearWords_Click(); });
    connect(cmdProjWindowToggle, &QPushButton::clicked, this,
            [this] { cmdProjWindowToggle_Click(); });
}

// ---------------------------------------------------------------- projector commands

void frmDisplayManager::cmdFreeze_Click() {
    m_commands->Freeze();
}
void frmDisplayManager::cmdClear_Click() {
    m_commands->Clear();
}
void frmDisplayManager::cmdClearWords_Click() {
    m_commands->ClearWords();
}
void frmDisplayManager::cmdProjWindowToggle_Click() {
    m_commands->ToggleWindow();
}

void frmDisplayManager::lblMessage_Click() {
    MacroRecord(QStringLiteral("NoMessage"), QString());
    // The engine's message line stops its flash and duration timing and
    // hides both labels, the projector's and this one.
    Engine().Message().End();
    lblMessage->hide();
}

// ---------------------------------------------------------------- hot keys

void frmDisplayManager::Form_KeyDown(int& KeyCode, int Shift) {
    m_keyboard->KeyDown(KeyCode, Shift);
}

// The Flash window comes with the media windows: with none open there is
// nothing to close but the console's mark of it.
void frmDisplayManager::mnuCloseFlash_Click() {
    PlayFlash = false;
}

// Recording and playing macros come later; their ticks stay off meanwhile.
void frmDisplayManager::mnuRecordMacro_Click() {
    mnuRecordMacro->setChecked(false);
    ShowNotBuilt(QStringLiteral("macro recorder"));
}
void frmDisplayManager::mnuPlayMacro_Click() {
    mnuPlayMacro->setChecked(false);
    ShowNotBuilt(QStringLiteral("macro player"));
}

void frmDisplayManager::mnuEditCurrentSong_Click() {
    SongEditorWindow* editor = SongEditorWindow::Load();
    if (!editor || !Song.SongSelected) {
        ShowNotBuilt(QStringLiteral("song editor"));
        return;
    }
    // The editor hands the song back through ResetFromSingleEdit, which
    // puts the play-order position back.
    m_savedTextIndex = Song.NextTextIndex;
    editor->EditSingleSong(Song.CurrentRecordID);
}

void frmDisplayManager::mnuAutoPrevSetup_Click() {
    clsOptions& options = clsOptions::Instance();
    options.Misc.AutoPrevSetup = mnuAutoPrevSetup->isChecked();
    options.SaveMisc();
}

void frmDisplayManager::mnuViewTooltips_Click() {
    clsOptions& options = clsOptions::Instance();
    const bool on = mnuViewTooltips->isChecked();
    options.Misc.ToolTips = on;
    options.SaveMisc();
    const auto tip = [on](QWidget* w, const char* text) {
        w->setToolTip(on ? QString::fromLatin1(text) : QString());
    };
    tip(txtZoom, "Type here to quickly make song list selection.");
    tip(Picture1, "Right-click for 'Show' menu.");
    tip(lstSongList, "Double click a song to select it.");
    tip(lstQueList, "Double click an item to select it or use the arrow buttons.");
    for (int i = 0; i < 3; ++i) {
        tip(txtStanza[i], "Click right on the verse to project it.");
        tip(txtRefrain[i], "Click right on the chorus or bridge to show it.");
    }
    tip(cmdProjWindowToggle, "Show or hide the projector window.");
}

void frmDisplayManager::mnuCCLINumber_Click() {
    const std::optional<QString> answer = AskForCCLINumber(clsOptions::Instance());
    if (!answer)
        return;
    ShowCCLINumber(*answer);
    // The navigation window's twin entry shows the same number.
    if (QWidget* startup = FindForm(QStringLiteral("frmStartup")))
        if (auto* entry = startup->findChild<QAction*>(QStringLiteral("mnuCCLINumber")))
            entry->setText(QStringLiteral("CC&LI license# = ") + *answer);
}

void frmDisplayManager::ShowCCLINumber(const QString& number) {
    mnuCCLINumber->setText(QStringLiteral("CC&LI license# = ") + number);
}

void frmDisplayManager::mnuTrackingOn_Click() {
    mnuTrackingOn->setChecked(true);
    mnuTrackingOff->setChecked(false);
    clsOptions::Instance().Tracking.CCLITrackingEnable = true;
    TrackingOn = true;
    m_trackingCaption = true;
    SetSongCaption(SelectedSong);
}

void frmDisplayManager::mnuTrackingOff_Click() {
    mnuTrackingOn->setChecked(false);
    mnuTrackingOff->setChecked(true);
    clsOptions::Instance().Tracking.CCLITrackingEnable = false;
    TrackingOn = false;
    SetSongCaption(SelectedSong);
}

void frmDisplayManager::MacroRecord(const QString& event, const QString& fileName) {
    if (!mnuRecordMacro->isChecked())
        return;
    MacroEvents << (fileName.isEmpty() ? event : event + QLatin1Char('|') + fileName);
}

bool frmDisplayManager::RefusedWhileRecording() {
    if (!mnuRecordMacro->isChecked())
        return false;
    Services::prompter().MsgBox(
        QStringLiteral("Macros do not support opening queue lists or song files. Open the necesary "
                       "queue list or song file first, then start recording your macro."),
        vbInformation, QStringLiteral("Macro recording on"));
    return true;
}

void frmDisplayManager::mnuLoadQueList_Click() {
    if (!RefusedWhileRecording())
        OpenQueueFile(QString());
}

void frmDisplayManager::mnuLoadSongList_Click() {
    if (RefusedWhileRecording())
        return;
    Services::pacer().DoEvents();
    const QString path = Services::prompter().GetOpenFileName(
        this, QStringLiteral("Load song file"), ProgramFolder::File(QStringLiteral("data/")),
        QStringLiteral("Canticorama song files (*.mdb)"));
    if (!path.isEmpty())
        LoadSongFile(path);
}

void frmDisplayManager::LoadSongFile(const QString& path) {
    ClearSongFileAttributes(path);
    ClearCurrentSong();
    const bool hourglass = !mnuPlayMacro->isChecked();
    if (hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    SetCurrentSongFileName(path);
    if (QWidget* search = FindForm(QStringLiteral("frmSearch")))
        UnloadForm(search->objectName());
    LoadSongList();
    // A queue of songs belongs to the song file it came with.
    if (QueueHasSongs()) {
        clsQue::Instance().Clear();
        CloseQueueList();
    }
    if (hourglass)
        QApplication::restoreOverrideCursor();
}

void frmDisplayManager::OpenQueueFile(const QString& path) {
    ChooseQueueFile(path);
}

void frmDisplayManager::ChooseQueueFile(const QString& path) {
    QString chosen = path;
    if (chosen.isEmpty()) {
        Services::pacer().DoEvents();
        chosen = Services::prompter().GetOpenFileName(
            this, QStringLiteral("Load queue file"), ProgramFolder::File(QStringLiteral("data/")),
            QStringLiteral("Canticorama Queue files (*.que)"));
        if (chosen.isEmpty())
            return;
    }
    LoadQueueFile(chosen);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void frmDisplayManager::LoadQueueFile(const QString& path) {
    clsQue& que = clsQue::Instance();
    if (TooManyVerses(path)) {
        que.Clear();
        return;
    }
    que.SetFileName(path);
    if (!que.Load(false)) {
        que.Clear();
        lstQueList->clear();
        QueueList.Clear();
        return;
    }
    mnuCloseQue->setEnabled(true);
    if (!que.SongFilename().isEmpty() && !AcceptSongFileVersion(que.SongFilename())) {
        que.Clear();
        return;
    }
    if (!mnuPlayMacro->isChecked())
        QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!ShowQueueList(que))
        return;
    if (!QueueList.HasSongs())
        return;
    if (QWidget* search = FindForm(QStringLiteral("frmSearch")))
        UnloadForm(search->objectName());
    ClearCurrentSong();
    lstSongList->clear();
    SongList.Clear();
    SetCurrentSongFileName(que.SongFilename());
    LoadSongList();
    OpenFirstQueueSong();
}

bool frmDisplayManager::TooManyVerses(const QString& path) {
    // The queue model refuses such a file as a bad one and the list would be
    // emptied; read first, it is refused before anything changes.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    clsQue scratch;
    scratch.SetFileName(path);
    QList<clsQue::Message> unused;
    scratch.LoadBytes(file.readAll(), false, &unused);
    const int verses = ConsoleQueueList::VerseItemCount(scratch);
    if (verses <= BibleVerseTexts::Slots)
        return false;
    Services::prompter().MsgBox(ConsoleQueueList::TooManyVersesText(verses), vbExclamation,
                                QStringLiteral("Too many Bible verses!"));
    return true;
}

bool frmDisplayManager::ShowQueueList(clsQue& que) {
    const int verses = ConsoleQueueList::VerseItemCount(que);
    if (!QueueList.Fill(que)) {
        // Refused before the lists change; the model goes, as for a song
        // file that cannot be used.
        que.Clear();
        Services::prompter().MsgBox(ConsoleQueueList::TooManyVersesText(verses), vbExclamation,
                                    QStringLiteral("Too many Bible verses!"));
        return false;
    }
    lstQueList->clear();
    mnuCloseQue->setEnabled(true);
    for (const ConsoleQueueList::Row& row : QueueList.Rows) {
        auto* item = new QTreeWidgetItem(lstQueList, QStringList{row.Text});
        item->setIcon(0, ImageList1.Icon(row.Icon));
    }
    lstQueList->setHeaderLabel(FileNameOfPath(StripExtension(que.FileName())));
    return true;
}

void frmDisplayManager::OpenFirstQueueSong() {
    if (QueueList.Codes.isEmpty() || QueueList.Codes[0].startsWith(QLatin1Char('-')) ||
        TrackingOn) {
        cmdNextFull->setEnabled(false);
        return;
    }
    lstQueList->setCurrentItem(lstQueList->topLevelItem(0));
    lstQueList_DBLClick();
}

void frmDisplayManager::FillQueueList() {
    clsQue& que = clsQue::Instance();
    if (!que.SongFilename().isEmpty()) {
        SetCurrentSongFileName(que.SongFilename());
        LoadSongList();
    }
    if (!ShowQueueList(que))
        return;
    if (!QueueList.Codes.isEmpty() && !QueueList.Codes[0].startsWith(QLatin1Char('-')) &&
        !TrackingOn) {
        lstQueList->setCurrentItem(lstQueList->topLevelItem(0));
        lstQueList->setFocus();
        lstQueList_DBLClick();
    }
    mnuCloseQue->setEnabled(lstQueList->topLevelItemCount() > 0);
}

bool frmDisplayManager::QueueHasSongs() const {
    return QueueList.HasSongs();
}

void frmDisplayManager::mnuCloseQue_Click() {
    clsQue& que = clsQue::Instance();
    que.SetFileName(QString());
    que.Clear();
    CloseQueueList();
}

void frmDisplayManager::CloseQueueList() {
    lstQueList->clear();
    QueueList.Clear();
    mnuCloseQue->setEnabled(false);
    lstQueList->setHeaderLabel(QStringLiteral("Queue list"));
}

void frmDisplayManager::lstQueList_DBLClick() {
    const int n = lstQueList->indexOfTopLevelItem(lstQueList->currentItem()) + 1;
    if (n < 1 || n > QueueList.Codes.size())
        return;
    MacroRecord(QStringLiteral("Queue list ") + QString::number(n), QString());
    if (PlayFlash)
        mnuCloseFlash_Click();
    lstQueList->scrollToItem(lstQueList->currentItem());
    const QString code = QueueList.Codes[n - 1];
    if (code.startsWith(QLatin1Char('-'))) {
        OpenOtherQueueItem(n, code);
        return;
    }
    const QString title = lstQueList->currentItem()->text(0);
    const bool hourglass = !mnuPlayMacro->isChecked() && !mnuControlMouseButtonsOnly->isChecked();
    if (hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    Services::pacer().DoEvents();
    const auto done = [&] {
        ReleaseMyDataConnections();
        if (hourglass)
            QApplication::restoreOverrideCursor();
    };
    SongRecord record;
    bool found = false;
    try {
        Data1.Restore(CurrentSongFileName(), DbTable::StoredOrder);
        found = Data1.ReturnToSong(qint64(QueItemCode::NumericValue(code)));
        if (found)
            record = SongRecord::Read(Data1.Songs());
    } catch (const DbError&) {
        done();
        Services::prompter().MsgBox(QStringLiteral("Error opening Song ") + title +
                                        QStringLiteral("!\r\nThe song file may be corrupt, or it "
                                                       "may have been deleted."),
                                    vbExclamation, QStringLiteral("Error opening song!"));
        return;
    }
    done();
    if (!found) {
        Services::prompter().MsgBox(QStringLiteral("Error: Song ") + title +
                                        QStringLiteral(" not found in current song file!\r\nIt "
                                                       "may have been deleted."),
                                    vbExclamation, QStringLiteral("Song not found!"));
        return;
    }
    tmrNextSub->stop();
    ResetTextBoxColors();
    Song.DisplayedText.clear();
    tmrNextSub->start();
    LoadCurrentSong(record);
    RecordProjection();
    scrRefrain->setValue(1);
    scrStanza->setValue(1);
    ResetNavigationButtons();
    SelectedSong = CurrentSong::SelectedSongText(Song.Fields.SongNumber, Song.Fields.SongName);
    SetSongCaption(SelectedSong);
    Engine().SetLastPiece(true);
    Engine().SetShowingBibleVerse(false);
}

// ---------------------------------------------------------------- queue items

QueueItemOpening::Modes frmDisplayManager::QueueItemModes() const {
    QueueItemOpening::Modes modes;
    modes.Slideshow = mnuControlMouseButtonsOnly->isChecked();
    modes.Frozen = Engine().Frozen();
    modes.SlideshowWindowWasFrozen = SlideshowWindowWasFrozen();
    modes.RS232Freeze = mnuRS232Freeze->isChecked();
    modes.RecordingMacro = mnuRecordMacro->isChecked();
    return modes;
}

bool frmDisplayManager::SlideshowWindowVisible() const {
    const QWidget* window = FindForm(QStringLiteral("frmMouseOnly"));
    return window && window->isVisible();
}

bool frmDisplayManager::SlideshowWindowWasFrozen() const {
    // The slideshow control window publishes its mark as its property
    // "WasFrozen"; without the window nothing was frozen by it.
    const QWidget* window = FindForm(QStringLiteral("frmMouseOnly"));
    return window && window->property("WasFrozen").toBool();
}

void frmDisplayManager::NormalPointers() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void frmDisplayManager::OpenOtherQueueItem(int n, const QString& code) {
    using Action = QueueItemOpening::Action;
    const QueueItemOpening::Modes modes = QueueItemModes();
    if (QueueItemOpening::HeldBySlideshow(modes)) {
        NormalPointers();
        return;
    }
    const QueueItemOpening item(code);
    const auto notOpened = [this](const QueueItemOpening::Message& message) {
        Services::prompter().MsgBox(message.Text, vbCritical, message.Title);
        ReleaseMyDataConnections();
        NormalPointers();
    };
    if (item.NeedsFile() && !QFileInfo(item.Path()).isFile()) {
        notOpened(item.MissingFile());
        return;
    }
    // A picture that cannot be drawn is turned away like a missing file,
    // before the current song goes; its sketch is what the mini view shows.
    QImage sketch;
    if (item.WhatToDo() == Action::Picture && !SketchQueuedPicture(item.Path(), sketch)) {
        notOpened(item.UnreadablePicture());
        return;
    }

    // The item replaces the current song even when a mode then refuses it.
    ClearCurrentSong();
    SelectedSong = item.Caption(lstQueList->topLevelItem(n - 1)->text(0));
    SetSongCaption(SelectedSong);
    Song.NextTextIndex = 0;
    Song.Order.Clear();
    cmdPrevSub->setEnabled(false);
    cmdNextSub->setEnabled(false);
    const QueueItemOpening::QueueButtons buttons =
        QueueItemOpening::ButtonsAt(n, lstQueList->topLevelItemCount());
    cmdPrevFull->setEnabled(buttons.PrevFull);
    cmdNextFull->setEnabled(buttons.NextFull);
    if (!buttons.NextFull) {
        lblNextSong->setProperty("Tag", QString());
        lblNextSong->hide();
    }

    if (const std::optional<QueueItemOpening::Message> refusal = item.Refusal(modes)) {
        Services::prompter().MsgBox(refusal->Text, vbInformation, refusal->Title);
        return;
    }
    if (item.RefreshesMiniView() && PictureBoxDirty)
        RefreshMiniProjector();
    switch (item.WhatToDo()) {
    case Action::Nothing:
        break;
    case Action::PowerPoint:
        OpenPowerPointItem(item.Kind(), item.Path());
        break;
    case Action::LaunchOnPrimary:
        // A queue file comes from outside: a program, script or desktop
        // entry runs only after the operator agreed; a failed start is
        // reported there.
        QueuedFileLaunch::Open(item.Path());
        break;
    case Action::Picture:
        ShowQueuedPicture(item, sketch);
        break;
    case Action::LaunchOnProjector: {
        QWidget* owner = QueueItemOpening::OwnerFor(SlideshowWindowVisible()) ==
                                 QueueItemOpening::Owner::SlideshowWindow
                             ? FindForm(QStringLiteral("frmMouseOnly"))
                             : this;
        LaunchOtherProjDisplay(item.Path(), owner);
        break;
    }
    case Action::BibleVerse:
        ProjectQueuedVerse(item.Path(), QueueItemOpening::VerseText(clsQue::Instance(), n, code));
        break;
    case Action::Video:
        OpenQueuedVideo(item.Path());
        break;
    case Action::Sound:
        PlaySound(item.Path());
        break;
    case Action::Flash:
        ShowFlash(item.Path(), QString());
        break;
    }
    NormalPointers();
}

bool frmDisplayManager::SketchQueuedPicture(const QString& path, QImage& sketch) {
    // Drawn at the mini view's size, this decoding is the one the mini view
    // shows; a console without a mini view yet still tries the file.
    QSize size = Picture1->size();
    if (size.isEmpty())
        size = QSize(160, 120);
    PreviewBox box(PreviewBox::Role::MiniView, size.width(), size.height());
    if (!DrawPictureFitted(path, box,
                           ColorFromNumber(clsOptions::Instance().Misc.ShowImageBackgroundColor)))
        return false;
    sketch = box.Image();
    return true;
}

bool frmDisplayManager::ShowQueuedPicture(const QueueItemOpening& item, const QImage& sketch) {
    const QString path = item.Path();
    clsProjector& projector = Engine();
    const QColor back = ColorFromNumber(clsOptions::Instance().Misc.ShowImageBackgroundColor);
    if (QueueItemOpening::ShowsHourglass(mnuPlayMacro->isChecked(),
                                         mnuControlMouseButtonsOnly->isChecked(),
                                         SlideshowWindowVisible())) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        repaint();
    }
    // No transition: the picture goes straight onto the projector. A frozen
    // projector keeps its picture; the file name lets the unfreeze paint
    // this one (the decoded picture stays in the picture cache).
    if (!projector.Frozen()) {
        ProjectorScene& scene = projector.Scene();
        const QImage before = scene.Picture().copy();
        const QColor ground = scene.GroundColor();
        const bool cleared = projector.Cleared();
        projector.SetCleared(true);
        if (!PaintPictureOnObject(path, scene, true, back)) {
            scene.Picture() = before;
            scene.SetGroundColor(ground);
            scene.Changed();
            projector.SetCleared(cleared);
            NormalPointers();
            const QueueItemOpening::Message failed = item.PictureNotShown();
            Services::prompter().MsgBox(failed.Text, vbExclamation, failed.Title);
            return false;
        }
    }
    ShowingImageFileName = path;
    projector.SetCleared(true);
    projector.SetShowingImage(true);
    projector.SetShowingCross(false);
    projector.SetShowingSlide(false);
    if (PreviewBox* mini = projector.MiniView()) {
        mini->SetBackColor(back);
        QPainter painter(&mini->Image());
        painter.drawImage(mini->Image().rect(), sketch);
        painter.end();
        // The mini view shows what the projector shows again: no setup
        // preview is left to put back.
        PictureBoxDirty = false;
        projector.Scene().MiniViewChanged();
    }
    Picture1->update();
    NormalPointers();
    if (QueueItemOpening::FlashFreezeAfterPicture(QueueItemModes()))
        projector.FlashFreeze();
    return true;
}

// The subsystems still to come: each of these opens its window or player
// once it exists.

void frmDisplayManager::OpenPowerPointItem(int kind, const QString& path) {
    Q_UNUSED(kind);
    Q_UNUSED(path);
    ShowNotBuilt(QStringLiteral("PowerPoint support"));
}

void frmDisplayManager::LaunchOtherProjDisplay(const QString& path, QWidget* owner) {
    Q_UNUSED(path);
    Q_UNUSED(owner);
    ShowNotBuilt(QStringLiteral("launch onto the projector monitor"));
}

void frmDisplayManager::ProjectQueuedVerse(const QString& slot, const QString& verseText) {
    Q_UNUSED(slot);
    Q_UNUSED(verseText);
    ShowNotBuilt(QStringLiteral("Bible verse window"));
}

void frmDisplayManager::OpenQueuedVideo(const QString& path) {
    Q_UNUSED(path);
    ShowNotBuilt(QStringLiteral("video window"));
}

void frmDisplayManager::PlaySound(const QString& path) {
    Q_UNUSED(path);
    ShowNotBuilt(QStringLiteral("sound clip player"));
}

void frmDisplayManager::ShowFlash(const QString& path, const QString& loop) {
    Q_UNUSED(path);
    Q_UNUSED(loop);
    ShowNotBuilt(QStringLiteral("Shockwave/Flash window"));
}

// ---------------------------------------------------------------- window

void frmDisplayManager::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    // An unload at shut-down stops the timers: the engine and the settings
    // they read are going first.
    if (property("Unloading").toBool())
        for (QTimer* t : {tmrFlashNextSong, tmrNextSub, tmrFlashSlow, tmrCCLITimer})
            t->stop();
}

void frmDisplayManager::Form_Activate() {
    ResizeEnable = true;
    m_partClickBusy = m_trackingCaption = false;
    setWindowTitle(SelectedSong.isEmpty() ? NoSongCaption
                                          : QStringLiteral("Canticorama -  ") + SelectedSong);
    if (FormPicturePainted())
        PaintFormPicture(this);
    else
        ClearFormDrawing(this);
    // The slide resolution and the projector width detections come with
    // slide import and with the editor's detection; their settings stay.
    if (!FirstActivate || DoingActivate)
        return;
    if (mnuPlayMacro->isChecked()) {
        m_reactivateAfterMacro = true;
        FirstActivate = false;
        activateWindow();
        return;
    }
    OpenConsole();
}

void frmDisplayManager::OpenConsole() {
    clsOptions& options = clsOptions::Instance();
    PlayFlash = false;
    if (PictureBoxDirty)
        RefreshMiniProjector();
    DoingActivate = true;
    FirstActivate = false;
    tmrFlashSlow->stop();
    cmdDone->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    repaint();

    mnuViewTooltips->setChecked(options.Misc.ToolTips);
    mnuViewTooltips_Click();
    SetMenuTicksFromSettings();

    tmrNextSub->stop();
    for (QAction* a : {mnuEditCurrentSong, mnuSearch, mnuStats})
        a->setEnabled(false);
    ShowCCLINumber(options.Misc.CCLINumber);
    cmdClearWords->setEnabled(false);
    for (QAction* a :
         {mnuCopyFormatted, mnuPrintSong, mnuPrintFormatted, mnuUseDefaultSetup, mnuSongsSetupFile})
        a->setEnabled(false);

    Song.Clear(options.Misc.TransitionDefaultSong);
    mnuCurrentSongTransition->setText(Song.TransitionCaption);
    mnuCurrentSongTransition->setEnabled(false);
    mnuCurrentSongTransitionUseDefault->setChecked(true);
    mnuCurrentSongTransitionUseDefault->setEnabled(false);
    mnuShowInfoOn->setEnabled(false);
    mnuOperatorNotes->setChecked(false);

    Song.SongSelected = Song.SongChanged = false;
    SelectedSong.clear();
    tmrCCLITimer->stop();
    setWindowTitle(NoSongCaption);
    lstQueList->setHeaderLabel(QStringLiteral("Queue list"));
    m_trackingCaption = false;
    tmrCCLITimer->start();

    for (QScrollBar* bar : {scrStanza, scrRefrain})
        bar->setRange(1, 1);
    mnuControlMouseButtonsOnly->setChecked(false);
    ResetNavigationButtons();
    for (QPushButton* b : {cmdPrevSub, cmdNextFull, cmdPrevFull})
        b->setEnabled(false);
    StepDirection = 1;

    TrackingOn = options.Tracking.CCLITrackingEnable;
    mnuTrackingOn->setChecked(TrackingOn);
    mnuTrackingOff->setChecked(!TrackingOn);
    if (options.Misc.ShowSongInfoInMini)
        mnuShowSongInfoInMini->setChecked(true);
    if (QWidget* projector = FindForm(QStringLiteral("frmProjector")))
        SetTextColor(projector, QPalette::WindowText,
                     ColorFromValue(options.Look.DefaultForeColor));
    ClearPartBoxes();
    // The play order window comes with its own work; its tick waits for it.
    mnuViewPlayOrder->setChecked(false);

    lstSongList->clear();
    SongList.Clear();
    lstQueList->clear();
    QueueList.Clear();
    mnuCloseQue->setEnabled(false);

    const QString songFile = ConsoleSongList::SongFileOnOpening(
        CurrentSongFileName(), options.Misc.DefaultSongFile, !QueListToLoad.isEmpty());
    SetCurrentSongFileName(songFile);
    if (!songFile.isEmpty())
        ClearSongFileAttributes(songFile);
    const clsQue& que = clsQue::Instance();
    if (!que.FileName().isEmpty() && QueListToLoad.isEmpty() && que.QueCount() > 0)
        FillQueueList();
    else if (!songFile.isEmpty() && QueListToLoad.isEmpty())
        LoadSongList();

    txtZoom->clear();
    txtZoom->setFocus();
    mnuProjectorControl->setChecked(false);
    QApplication::restoreOverrideCursor();
    cmdDone->setEnabled(true);
    DoingActivate = false;
    tmrFlashSlow->start();
}

void frmDisplayManager::SetMenuTicksFromSettings() {
    const MiscSettings& misc = clsOptions::Instance().Misc;
    mnuDisableTransitions->setChecked(!misc.TransitionsEnabled);
    mnuMacrosLoopCont->setChecked(misc.MacrosLoopContinuously);
    mnuPlayInPrimary->setChecked(misc.PlayMacrosInPrimaryMonitor);
    mnuFlashLoop->setChecked(misc.FlashLoop);
    mnuDisableScreenSaver->setChecked(misc.ScreenSaverDisable);
    mnuAutoPrevSetup->setChecked(misc.AutoPrevSetup);
    mnuShowkey->setChecked(misc.ShowKey);
    mnuShowNumber->setChecked(misc.ShowNumber);
    mnuUseDefaultSetupOnly->setChecked(misc.ProjectorDefaultOveridesSongs);
}

void frmDisplayManager::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!ResizeEnable)
        return;
    const bool dirty = PictureBoxDirty;
    ResizeControls(this, InitialHeight, InitialWidth, Layout);
    lblMessage->setGeometry(0, 0, Picture1->width(), lblMessage->height());
    RefreshMiniProjector();
    PictureBoxDirty = dirty;
}

void frmDisplayManager::closeEvent(QCloseEvent* event) {
    if (property("Unloading").toBool()) {
        event->accept();
        return;
    }
    // The close box runs Done; the window lives for the whole run.
    event->ignore();
    cmdDone_Click();
}

void frmDisplayManager::cmdDone_Click() {
    MiscSettings& misc = clsOptions::Instance().Misc;
    const int state = FormWindowState(this);
    if (state == 0) {
        const FormGeometry g = SavedFormGeometry(this);
        misc.DMHEight = g.height;
        misc.DMWidth = g.width;
        misc.DMTop = g.top;
        misc.DMLeft = g.left;
    }
    if (state != 1)
        misc.DMWindowState = qint16(state);
    clsOptions::Instance().SaveMisc();
    if (mnuPlayMacro->isChecked()) {
        m_reactivateAfterMacro = true;
    } else {
        CloseSongFileConnections();
        tmrNextSub->stop();
        ResetTextBoxColors();
        tmrNextSub->start();
    }
    ReleaseMyDataConnections();
    hide();
    emit Closed();
}

bool frmDisplayManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        m_keyboard->Preview(watched, static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == lblMessage && event->type() == QEvent::MouseButtonRelease) {
        lblMessage_Click();
        return true;
    }
    for (int i = 0; i < 3; ++i) {
        for (auto [box, row] : {std::pair{txtStanza[i], 0}, std::pair{txtRefrain[i], 1}}) {
            const auto click = [this, i, row = row] {
                row == 0 ? txtStanza_Click(i) : txtRefrain_Click(i);
            };
            if (watched == box->viewport() && event->type() == QEvent::MouseButtonRelease) {
                click();
                return false;
            }
            if (watched != box)
                continue;
            if (event->type() == QEvent::FocusIn)
                box->setProperty("Tag", QStringLiteral("GotFocus"));
            else if (event->type() == QEvent::FocusOut)
                box->setProperty("Tag", QString());
        }
    }
    for (QWidget* list : {static_cast<QWidget*>(lstSongList), static_cast<QWidget*>(lstQueList),
                          static_cast<QWidget*>(txtZoom)})
        if (watched == list) {
            if (event->type() == QEvent::FocusIn)
                list->setProperty("Tag", QStringLiteral("GotFocus"));
            else if (event->type() == QEvent::FocusOut)
                list->setProperty("Tag", QString());
        }
    if (EnterClicksButton(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- song list

void frmDisplayManager::RestoreMyDataConnections() {
    Data1.Restore(CurrentSongFileName());
}

void frmDisplayManager::ReleaseMyDataConnections() {
    Data1.Release();
}

bool frmDisplayManager::ReturnToCurrentSong() {
    return Data1.ReturnToSong(qint64(RecordIdValue(Song.Fields.UniqueRecordId)));
}

void frmDisplayManager::ReportSongFileError(const QString& path) {
    Services::pacer().DoEvents();
    Services::prompter().MsgBox(
        QStringLiteral("An error occured while trying to open song file: ") + FileNameOfPath(path) +
            QStringLiteral(".\r\nTry opening it again. If the problem persists, the song file may "
                           "be corrupt."),
        vbExclamation, QStringLiteral("Song file error!"));
}

void frmDisplayManager::LoadSongList() {
    const QString path = CurrentSongFileName();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    lstSongList->clear();
    SongList.Clear();
    try {
        RestoreMyDataConnections();
        SongList.Fill(Data1.Songs());
        ReleaseMyDataConnections();
    } catch (const DbError&) {
        ReleaseMyDataConnections();
        lstSongList->addItems(SongList.Titles);
        ReportSongFileError(path);
        SetCurrentSongFileName(QString());
        return;
    }
    lstSongList->addItems(SongList.Titles);
    clsCategories& categories = clsCategories::Instance();
    categories.SetFileName(clsCategories::CategoryFileOf(path));
    if (!categories.LoadCategories()) {
        categories.SetFileName(ProgramFolder::File(QStringLiteral("template/category.cat")));
        if (!categories.LoadCategories())
            Services::prompter().MsgBox(QStringLiteral("Error loading default categories."),
                                        vbExclamation, QStringLiteral("Default categories error!"));
    }
    m_loadingSongList = true;
    cboCategories->clear();
    cboCategories->addItems(ConsoleSongList::CategoryEntries(categories));
    mnuSearch->setEnabled(true);
    mnuStats->setEnabled(true);
    cboCategories->setCurrentIndex(0);
    m_loadingSongList = false;
}

void frmDisplayManager::cboCategories_Click() {
    if (m_loadingSongList || cboCategories->currentIndex() < 0)
        return;
    const QString path = CurrentSongFileName();
    lstSongList->clear();
    SongList.Clear();
    try {
        RestoreMyDataConnections();
        SongList.Fill(Data1.Songs(), cboCategories->currentText());
        ReleaseMyDataConnections();
    } catch (const DbError&) {
        ReleaseMyDataConnections();
        ReportSongFileError(path);
        return;
    }
    lstSongList->addItems(SongList.Titles);
}

void frmDisplayManager::lstSongList_DBLClick() {
    const int row = lstSongList->currentRow();
    // An empty list or no selection: nothing to open.
    if (row < 0 || row >= SongList.RecordIds.size() || !lstSongList->currentItem()->isSelected())
        return;
    const QString recordId = SongList.RecordIds[row];
    MacroRecord(QStringLiteral("Song list ") + recordId, QString());
    const bool hourglass = !mnuPlayMacro->isChecked() && !mnuControlMouseButtonsOnly->isChecked();
    if (hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    txtZoom->clear();
    tmrNextSub->stop();
    ResetTextBoxColors();
    Song.DisplayedText.clear();
    tmrNextSub->start();

    const QString path = CurrentSongFileName();
    bool found = false;
    SongRecord record;
    try {
        Data1.Restore(CurrentSongFileName(), DbTable::StoredOrder);
        found = Data1.ReturnToSong(qint64(RecordIdValue(recordId)));
        if (found)
            record = SongRecord::Read(Data1.Songs());
        ReleaseMyDataConnections();
    } catch (const DbError&) {
        ReleaseMyDataConnections();
        if (hourglass)
            QApplication::restoreOverrideCursor();
        ReportSongFileError(path);
        return;
    }
    if (!found) {
        if (hourglass)
            QApplication::restoreOverrideCursor();
        Services::prompter().MsgBox(QStringLiteral("Song not found!"), vbExclamation,
                                    QStringLiteral("Song not found!"));
        return;
    }
    LoadCurrentSong(record);
    scrRefrain->setValue(1);
    scrStanza->setValue(1);
    ResetNavigationButtons();
    SelectedSong = CurrentSong::SelectedSongText(Song.Fields.SongNumber, Song.Fields.SongName);
    SetSongCaption(SelectedSong);
    RecordProjection();
    Engine().SetLastPiece(true);
    txtZoom->clear();
    if (hourglass)
        QApplication::restoreOverrideCursor();
}

void frmDisplayManager::RecordProjection() {
    if (!clsOptions::Instance().Tracking.CCLITrackingEnable)
        return;
    const QString path = CurrentSongFileName();
    try {
        RecordUsage(path, qint32(RecordIdValue(Song.Fields.UniqueRecordId)),
                    QStringLiteral("Projection"), 1);
    } catch (const DbError& error) {
        // The song stays on the console; a file that refuses the records is
        // reported once, not at every song of the service.
        if (m_usageFailureReported == path)
            return;
        m_usageFailureReported = path;
        Services::prompter().MsgBox(
            QStringLiteral("The use of this song could not be recorded in song file ") +
                FileNameOfPath(path) + QStringLiteral(":\r\n") + error.Message() +
                QStringLiteral("\r\nThe song is loaded; further failures with this song file "
                               "will not be reported again."),
            vbExclamation, QStringLiteral("Song usage tracking error!"));
    }
}

void frmDisplayManager::ResetFromSingleEdit(qint64 RestoreRecordID) {
    clsOptions& options = clsOptions::Instance();
    const bool infoShown = Song.SongInfoShown;
    const bool tracking = options.Tracking.CCLITrackingEnable;
    // The reload is no new use of the song, and whatever happens the
    // tracking setting comes back.
    options.Tracking.CCLITrackingEnable = false;
    const auto restore = [&] {
        options.Tracking.CCLITrackingEnable = tracking;
        Song.SongInfoShown = infoShown;
    };
    const QString path = CurrentSongFileName();
    SongRecord record;
    bool found = false;
    try {
        Data1.Restore(CurrentSongFileName(), DbTable::StoredOrder);
        found = Data1.ReturnToSong(RestoreRecordID);
        if (found)
            record = SongRecord::Read(Data1.Songs());
        ReleaseMyDataConnections();
    } catch (const DbError&) {
        ReleaseMyDataConnections();
        restore();
        ReportSongFileError(path);
        return;
    }
    if (!found) {
        restore();
        Services::prompter().MsgBox(QStringLiteral("Song not found!"), vbExclamation,
                                    QStringLiteral("Song not found!"));
        return;
    }
    LoadCurrentSong(record);
    restore();
    const clsProjector& projector = Engine();
    if (!projector.LastPiece())
        cmdNextSub->setEnabled(true);
    if (!projector.FirstPiece())
        cmdPrevSub->setEnabled(true);
    Song.NextTextIndex = m_savedTextIndex;
}

// ---------------------------------------------------------------- current song

void frmDisplayManager::SetSongMenus(bool enabled) {
    for (QAction* a : {mnuCopyFormatted, mnuEditCurrentSong, mnuPrintSong, mnuPrintFormatted,
                       mnuSongsSetupFile, mnuCurrentSongTransition, mnuUseDefaultSetup})
        a->setEnabled(enabled);
    mnuShowInfoOn->setEnabled(enabled);
    cmdClearWords->setEnabled(enabled);
}

void frmDisplayManager::ClearCurrentSong() {
    Song.Clear(clsOptions::Instance().Misc.TransitionDefaultSong);
    SetSongMenus(false);
    mnuCurrentSongTransition->setText(Song.TransitionCaption);
    mnuCurrentSongTransitionUseDefault->setChecked(true);
    mnuCurrentSongTransitionUseDefault->setEnabled(false);
    for (QScrollBar* bar : {scrStanza, scrRefrain}) {
        const QSignalBlocker quiet(bar);
        bar->setRange(1, 1);
        bar->setValue(1);
    }
    ClearPartBoxes();
    ResetNavigationButtons();
    Engine().SetShowingSongInfo(false);
}

void frmDisplayManager::ClearPartBoxes() {
    for (int i = 0; i < 3; ++i) {
        lblRefrain[i]->setText(SongParts::NoPartLabel());
        txtRefrain[i]->clear();
        lblStanza[i]->setText(SongParts::NoPartLabel());
        txtStanza[i]->clear();
    }
}

void frmDisplayManager::LoadCurrentSong(const SongRecord& record) {
    clsOptions& options = clsOptions::Instance();
    ClearCurrentSong();
    ResetLabelColors();
    Song.Load(record, options.Misc.TransitionDefaultSong);
    options.TransitionCurrent = Song.CurrentSongTransition;
    mnuCurrentSongTransition->setText(Song.TransitionCaption);
    mnuCurrentSongTransitionUseDefault->setChecked(Song.UseDefaultTransition);
    mnuCurrentSongTransition->setEnabled(true);
    mnuCurrentSongTransitionUseDefault->setEnabled(true);
    mnuSongsSetupFile->setText(Song.SetupCaption);
    mnuUseDefaultSetup->setChecked(
        Song.Fields.UseDefaultSetup.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0);
    ApplySongSetup();

    const SongParts& parts = Song.Parts;
    for (auto [bar, row] : {std::pair{scrStanza, SongParts::Row::Verses},
                            std::pair{scrRefrain, SongParts::Row::Refrains}}) {
        const QSignalBlocker quiet(bar);
        bar->setRange(1, parts.ScrollMax(row));
        bar->setValue(1);
    }
    ShowPartBoxes();
    SetSongMenus(true);
    mnuEditCurrentSong->setEnabled(!mnuPlayMacro->isChecked());
    CheckShowInfoMenu(Song.Fields.ShowInfoOn);
    if (options.Misc.AutoPrevSetup)
        ShowSetupPreview();
    ShowMoreThanThreeNotices();
}

void frmDisplayManager::ApplySongSetup() {
    clsOptions& options = clsOptions::Instance();
    const QString own = Song.Fields.OwnSetupFile(options.Misc.ProjectorDefaultOveridesSongs);
    if (!own.isEmpty()) {
        LoadSongSetupFile(own);
        return;
    }
    // The current setup: start-up keeps it, so a missing one leaves the look
    // as it stands.
    const QString current = ProgramFolder::File(QStringLiteral("Curproj.dat"));
    if (QFileInfo::exists(current))
        options.LoadProjector(current, false);
    Engine().Scene().SetNewBackColor(options.Look.DefaultBackColor);
}

void frmDisplayManager::LoadSongSetupFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        Services::prompter().MsgBox(
            QStringLiteral("Projector setup file: ") + path + QStringLiteral(" not found!"),
            vbExclamation, QStringLiteral("Projector setup file not found!"));
        return;
    }
    clsOptions& options = clsOptions::Instance();
    options.LoadProjector(path, true);
    Engine().Scene().SetNewBackColor(options.Look.DefaultBackColor);
}

void frmDisplayManager::ShowSetupPreview() {
    clsProjector& projector = Engine();
    PreviewBox* mini = projector.MiniView();
    if (!mini)
        return;
    if (!PictureBoxDirty)
        m_savedForPreview = mini->Image().copy();
    const bool verse = projector.ShowingBibleVerse();
    const bool info = projector.ShowingSongInfo();
    const bool none = mnuSHowInfoNone->isChecked();
    projector.SetShowingBibleVerse(false);
    projector.SetShowingSongInfo(clsOptions::Instance().Misc.ShowSongInfoInMini && !none);
    projector.SetPictureBoxProperties(*mini, false);
    projector.UpdatePictureBox(*mini, QStringLiteral("Auto preview of\r\nCurrent song's\r\n"
                                                     "Projector setup\r\nNot shown on projector"));
    projector.SetShowingBibleVerse(verse);
    projector.SetShowingSongInfo(info);
    PictureBoxDirty = true;
    Picture1->update();
}

void frmDisplayManager::ShowMoreThanThreeNotices() {
    clsOptions& options = clsOptions::Instance();
    const struct {
        QScrollBar* bar;
        const char* caption;
        const char* rows;
        const char* where;
    } notices[] = {{scrStanza, "More than three verses...", "verses", "verse boxes"},
                   {scrRefrain, "More than three choruses and bridges...", "choruses and bridges",
                    "chorus/bridge boxes"}};
    for (const auto& n : notices) {
        if (n.bar->maximum() <= 1 || !options.Misc.ShowMoreThanThreeMessage || m_moreThanThreeShown)
            continue;
        m_moreThanThreeShown = true;
        frmNotice* notice = frmNotice::Load(this);
        notice->MakeOneButton();
        notice->setWindowTitle(QString::fromLatin1(n.caption));
        notice->lblMessage->setText(
            QStringLiteral("This song has more than three %1. Since only three can be shown at "
                           "once, you will need to use the scrollbar underneath the three %2 to "
                           "scroll the remaining %1 into view. This message will show only once "
                           "per session.")
                .arg(QString::fromLatin1(n.rows), QString::fromLatin1(n.where)));
        notice->exec();
        const bool keep = notice->chkKeepShowing->isChecked();
        notice->Unload();
        if (!keep) {
            options.Misc.ShowMoreThanThreeMessage = false;
            options.SaveMisc();
        }
    }
}

void frmDisplayManager::CheckShowInfoMenu(const QString& value) {
    for (QAction* a : m_showInfoEntries)
        a->setChecked(false);
    const int entry = CurrentSong::ShowInfoEntry(value);
    if (entry >= 0 && entry < m_showInfoEntries.size())
        m_showInfoEntries[entry]->setChecked(true);
}

void frmDisplayManager::SetSongCaption(const QString& text) {
    tmrCCLITimer->stop();
    QString caption = QStringLiteral("Canticorama -  ") + text;
    if (m_trackingCaption && mnuTrackingOn->isChecked())
        caption += TrackingMark;
    setWindowTitle(caption);
    tmrCCLITimer->start();
}

// ---------------------------------------------------------------- part boxes

void frmDisplayManager::ShowPartBoxes() {
    scrStanza_Change();
    scrRefrain_Change();
}

void frmDisplayManager::scrStanza_Change() {
    for (QTimer* t : {tmrFlashNextSong, tmrFlashSlow, tmrNextSub})
        t->stop();
    for (int i = 0; i < 3; ++i) {
        SetTextColor(txtStanza[i], QPalette::Text, TextColor());
        SetTextColor(lblStanza[i], QPalette::WindowText, LabelColor());
        const SongParts::Box box = Song.Parts.BoxAt(SongParts::Row::Verses, scrStanza->value(), i);
        txtStanza[i]->setPlainText(ForBox(box.Text));
        lblStanza[i]->setText(box.Label);
    }
    for (QTimer* t : {tmrFlashNextSong, tmrFlashSlow, tmrNextSub})
        t->start();
    if (!mnuPlayMacro->isChecked() && txtZoom->isVisible())
        txtZoom->setFocus();
}

void frmDisplayManager::scrRefrain_Change() {
    for (QTimer* t : {tmrFlashNextSong, tmrFlashSlow, tmrNextSub})
        t->stop();
    ResetTextBoxColors();
    ResetLabelColors();
    for (int i = 0; i < 3; ++i) {
        const SongParts::Box box =
            Song.Parts.BoxAt(SongParts::Row::Refrains, scrRefrain->value(), i);
        txtRefrain[i]->setPlainText(ForBox(box.Text));
        lblRefrain[i]->setText(box.Label);
    }
    for (QTimer* t : {tmrFlashNextSong, tmrFlashSlow, tmrNextSub})
        t->start();
    if (!mnuPlayMacro->isChecked() && txtZoom->isVisible())
        txtZoom->setFocus();
}

void frmDisplayManager::txtStanza_Click(int Index) {
    if (Index < 0 || Index > 2)
        throw std::out_of_range("part box index");
    ProjectBox(txtStanza[Index], lblStanza[Index]);
}

void frmDisplayManager::txtRefrain_Click(int Index) {
    if (Index < 0 || Index > 2)
        throw std::out_of_range("part box index");
    ProjectBox(txtRefrain[Index], lblRefrain[Index]);
}

void frmDisplayManager::ProjectBox(QPlainTextEdit* box, QLabel* label) {
    if (box->toPlainText().isEmpty() || m_partClickBusy)
        return;
    m_partClickBusy = true;
    const QString partLabel = label->text();
    MacroRecord(partLabel, QString());
    QTextCursor cursor = box->textCursor();
    cursor.clearSelection();
    box->setTextCursor(cursor);
    tmrNextSub->stop();
    ResetTextBoxColors();
    Song.DisplayedText = partLabel;
    tmrNextSub->start();

    clsProjector& projector = Engine();
    projector.SetShowingBibleVerse(false);
    projector.SetShowingSpontaneousText(false);
    projector.SetShowingSongInfo(Song.ShowInfoFor(partLabel));
    projector.SetNewText(BoxPartText(box, label));
    clsOptions::Instance().TransitionCurrent = Song.CurrentSongTransition;
    projector.Update(projector.ShowingSongInfo());
    if (mnuRS232Freeze->isChecked() && !projector.Frozen())
        projector.FlashFreeze();
    if (projector.LastPiece())
        ResetPageButtons();
    else
        cmdNextSub->setEnabled(true);
    cmdPrevSub->setEnabled(false);
    if (!mnuPlayMacro->isChecked() && txtZoom->isVisible())
        txtZoom->setFocus();
    Picture1->update();
    Services::pacer().DoEvents();
    m_partClickBusy = false;
}

QString frmDisplayManager::BoxPartText(QPlainTextEdit* box, QLabel* label) const {
    const bool verse = box == txtStanza[0] || box == txtStanza[1] || box == txtStanza[2];
    const SongParts::Row row = verse ? SongParts::Row::Verses : SongParts::Row::Refrains;
    const int index = Song.Parts.Labels(row).indexOf(label->text());
    const QStringList texts = Song.Parts.Texts(row);
    return index >= 0 && index < texts.size() ? texts[index] : box->toPlainText();
}

// ---------------------------------------------------------------- navigation

namespace {
bool SameLabel(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

QueuePlace frmDisplayManager::Queue() const {
    QTreeWidgetItem* current = lstQueList->currentItem();
    const int selected = current ? lstQueList->indexOfTopLevelItem(current) + 1 : 0;
    // The list and the codes are filled together; a row without a code is
    // no item the steps may open.
    return QueuePlace(QueueList.Codes.mid(0, lstQueList->topLevelItemCount()), selected);
}

bool frmDisplayManager::ShowInfoForPart(const QString& PartLabel, const QString& ShowInfoOn) const {
    return CurrentSong::ShowInfoFor(ShowInfoOn, PartLabel, Song.SongInfoShown);
}

bool frmDisplayManager::PartLabelVisible(const QString& PartLabel) const {
    for (int i = 0; i < 3; ++i)
        if (SameLabel(lblStanza[i]->text(), PartLabel) ||
            SameLabel(lblRefrain[i]->text(), PartLabel))
            return true;
    return false;
}

int frmDisplayManager::ScrollPartIntoView(const QString& PartLabel) {
    const auto scroll = [this, &PartLabel](QScrollBar* bar) {
        if (PartLabelVisible(PartLabel))
            return;
        bar->setValue(1);
        while (bar->value() < bar->maximum() && !PartLabelVisible(PartLabel))
            bar->setValue(bar->value() + 1);
    };
    if (PartLabel.startsWith(QLatin1String("Verse"), Qt::CaseInsensitive))
        scroll(scrStanza);
    if (PartLabel.startsWith(QLatin1String("Chorus"), Qt::CaseInsensitive) ||
        PartLabel.startsWith(QLatin1String("Bridge"), Qt::CaseInsensitive))
        scroll(scrRefrain);
    for (int i = 0; i < 3; ++i)
        if (SameLabel(lblStanza[i]->text(), PartLabel) ||
            SameLabel(lblRefrain[i]->text(), PartLabel))
            return i;
    return -1;
}

bool frmDisplayManager::ProjectPart(const QString& label) {
    clsProjector& projector = Engine();
    bool refused = false;
    const auto project = [&](QPlainTextEdit* box, QLabel* boxLabel) {
        if (!SameLabel(boxLabel->text(), label))
            return;
        Song.DisplayedText = boxLabel->text();
        projector.SetNewText(BoxPartText(box, boxLabel));
        clsOptions::Instance().TransitionCurrent = Song.CurrentSongTransition;
        refused = !projector.Update(projector.ShowingSongInfo()) || refused;
    };
    for (int i = 0; i < 3; ++i) {
        project(txtStanza[i], lblStanza[i]);
        ResetTextBoxColors();
        project(txtRefrain[i], lblRefrain[i]);
    }
    if (refused)
        Services::prompter().MsgBox(
            QStringLiteral("%1 has more than %2 lines and cannot be projected.")
                .arg(label)
                .arg(MaxPagedLines),
            vbExclamation, QStringLiteral("Part too long"));
    Picture1->update();
    return !refused;
}

void frmDisplayManager::MarkPlayOrder() {
    PlayOrderShown = PartNavigation::PlayOrderMark(Song.SongSelected, Song.Fields.PlayOrderField,
                                                   Song.NextTextIndex);
}

void frmDisplayManager::FlashFreezeUnlessFrozen() {
    clsProjector& projector = Engine();
    if (mnuRS232Freeze->isChecked() && !projector.Frozen())
        projector.FlashFreeze();
}

void frmDisplayManager::TakeVerseLookWithoutSong() {
    clsProjector& projector = Engine();
    if (!projector.ShowingSpontaneousText() && !Song.SongSelected) {
        projector.SetShowingBibleVerse(true);
        clsOptions::Instance().TransitionCurrent = clsOptions::Instance().Misc.TransitionBibleVerse;
    }
}

// "<" follows the engine, the blink starts afresh on the new page.
void frmDisplayManager::EndPageStep() {
    cmdPrevSub->setEnabled(!Engine().FirstPiece());
    RestartPageBlink();
    Picture1->update();
    FlashFreezeUnlessFrozen();
}

void frmDisplayManager::RestartPageBlink() {
    tmrNextSub->stop();
    ResetTextBoxColors();
    tmrNextSub->start();
}

void frmDisplayManager::cmdNextFull_Click() {
    clsProjector& projector = Engine();
    if (Song.NextTextIndex < Song.Order.Count()) {
        if (!DoingPlayOrder)
            MacroRecord(QStringLiteral("Next full"), QString());
        const int before = Song.NextTextIndex;
        const QString beforeText = Song.DisplayedText;
        const int beforeDirection = StepDirection;
        projector.SetShowingSongInfo(
            ShowInfoForPart(Song.Order.Label(Song.NextTextIndex + 1), Song.Fields.ShowInfoOn));
        projector.SetShowingBibleVerse(false);
        projector.SetShowingSpontaneousText(false);
        ++Song.NextTextIndex;
        Song.DisplayedText = Song.Order.Label(Song.NextTextIndex);
        StepDirection = 1;
        cmdNextFull->setEnabled(false);
        const QString label = Song.DisplayedText;
        ScrollPartIntoView(label);
        tmrNextSub->stop();
        const bool projected = ProjectPart(label);
        tmrNextSub->start();
        cmdNextFull->setEnabled(true);
        if (!projected) {
            // The part stays unshown, so the console stays where it was.
            Song.NextTextIndex = before;
            Song.DisplayedText = beforeText;
            StepDirection = beforeDirection;
            return;
        }
        if (Song.NextTextIndex > 1)
            cmdPrevFull->setEnabled(true);
        if (Song.NextTextIndex == Song.Order.Count() && Queue().SelectedIsLast())
            cmdNextFull->setEnabled(false);
        ResetLabelColors();
        MarkPlayOrder();
    } else if (Queue().HasNext()) {
        lstQueList->setCurrentItem(lstQueList->topLevelItem(Queue().Selected()));
        lstQueList_DBLClick();
        const QueuePlace queue = Queue();
        if (QueuePlace::IsSong(queue.SelectedCode())) {
            // The song stands before its first part: this projects it.
            cmdNextFull_Click();
        } else if (queue.SelectedIsLast()) {
            ResetPageButtons();
            cmdNextFull->setEnabled(false);
            lblNextSong->setProperty("Tag", QString());
            lblNextSong->hide();
            cmdNextFull->setText(QStringLiteral(">>"));
        }
    }
    const QueuePlace queue = Queue();
    if (Song.NextTextIndex == Song.Order.Count() && queue.HasNext())
        lblNextSong->setProperty("Tag", QStringLiteral("Flash"));
    switch (PartNavigation::NextPageAfterNextPart(
        projector.LastPiece(), queue, lstQueList->property("Tag").toString() == u"GotFocus",
        mnuControlMouseButtonsOnly->isChecked())) {
    case PartNavigation::ButtonState::Disabled:
        cmdNextSub->setEnabled(false);
        RestoreNextPageLook();
        break;
    case PartNavigation::ButtonState::Enabled:
        cmdNextSub->setEnabled(true);
        break;
    case PartNavigation::ButtonState::Kept:
        break;
    }
    FlashFreezeUnlessFrozen();
    cmdPrevSub->setEnabled(false);
}

void frmDisplayManager::cmdPrevFull_Click() {
    clsProjector& projector = Engine();
    if (Song.NextTextIndex > 1) {
        MacroRecord(QStringLiteral("Previous full"), QString());
        const int before = Song.NextTextIndex;
        const QString beforeText = Song.DisplayedText;
        const int beforeDirection = StepDirection;
        projector.SetShowingBibleVerse(false);
        projector.SetShowingSpontaneousText(false);
        StepDirection = -1;
        --Song.NextTextIndex;
        Song.DisplayedText = Song.Order.Label(Song.NextTextIndex);
        projector.SetShowingSongInfo(ShowInfoForPart(Song.DisplayedText, Song.Fields.ShowInfoOn));
        cmdPrevFull->setEnabled(false);
        lblNextSong->setProperty("Tag", QString());
        lblNextSong->hide();
        cmdNextFull->setText(QStringLiteral(">>"));
        const QString label = Song.DisplayedText;
        ScrollPartIntoView(label);
        ResetLabelColors();
        const bool projected = ProjectPart(label);
        cmdPrevFull->setEnabled(true);
        cmdNextFull->setEnabled(true);
        if (!projected) {
            Song.NextTextIndex = before;
            Song.DisplayedText = beforeText;
            StepDirection = beforeDirection;
            return;
        }
        MarkPlayOrder();
    } else if (Queue().HasPrevious()) {
        lstQueList->setCurrentItem(lstQueList->topLevelItem(Queue().Selected() - 2));
        const bool wasFrozen = projector.Frozen();
        const bool slideshow = mnuControlMouseButtonsOnly->isChecked();
        const QString code = Queue().SelectedCode();
        if (QueuePlace::IsVerse(code) && !wasFrozen && slideshow)
            projector.Freeze();
        lstQueList_DBLClick();
        if (QueuePlace::IsSong(code)) {
            Song.GoToPlayOrderEnd();
            if (Queue().SelectedIsLast())
                cmdNextFull->setEnabled(false);
            // Back from after the end: this projects the song's last part.
            cmdPrevFull_Click();
            if (!wasFrozen)
                projector.Unfreeze();
        } else if (QueuePlace::IsVerse(code) && slideshow) {
            while (cmdNextSub->isEnabled())
                cmdNextSub_Click();
            if (!wasFrozen)
                projector.Unfreeze();
        } else {
            ResetPageButtons();
        }
    }
    const QueuePlace queue = Queue();
    if (!PartNavigation::NextPageEnabledAfterPreviousPart(projector.LastPiece(), queue)) {
        RestoreNextPageLook();
        cmdNextSub->setEnabled(false);
    } else {
        cmdNextSub->setEnabled(true);
    }
    if (projector.FirstPiece())
        cmdPrevSub->setEnabled(false);
    if (Song.NextTextIndex <= 1 && queue.Active() && queue.Selected() <= 1)
        cmdPrevFull->setEnabled(false);
    FlashFreezeUnlessFrozen();
}

void frmDisplayManager::cmdNextSub_Click() {
    clsProjector& projector = Engine();
    cmdNextSub->setEnabled(false);
    MacroRecord(QStringLiteral("Next sub"), QString());
    TakeVerseLookWithoutSong();
    projector.SetShowingSongInfo(SameLabel(Song.Fields.ShowInfoOn, QStringLiteral("All")));
    projector.NextPiece(projector.ShowingSongInfo());
    if (projector.LastPiece()) {
        RestoreNextPageLook();
        ResetTextBoxColors();
    } else {
        cmdNextSub->setEnabled(true);
    }
    EndPageStep();
}

void frmDisplayManager::cmdPrevSub_Click() {
    clsProjector& projector = Engine();
    cmdPrevSub->setEnabled(false);
    MacroRecord(QStringLiteral("Previous sub"), QString());
    TakeVerseLookWithoutSong();
    projector.SetShowingSongInfo(PartNavigation::ShowInfoOnPreviousPage(
        !projector.ShowingSpontaneousText() && !projector.ShowingBibleVerse(),
        ShowInfoForPart(Song.DisplayedText, Song.Fields.ShowInfoOn), projector.CurrentPiece(),
        Song.Fields.ShowInfoOn));
    projector.PreviousPiece(projector.ShowingSongInfo());
    cmdNextSub->setEnabled(true);
    EndPageStep();
}

void frmDisplayManager::cmdNextQue_Click() {
    const QueuePlace queue = Queue();
    if (!queue.HasNext())
        return;
    lstQueList->setCurrentItem(lstQueList->topLevelItem(queue.Selected()));
    lstQueList->viewport()->update();
    lstQueList_DBLClick();
}

void frmDisplayManager::cmdPrevQue_Click() {
    const QueuePlace queue = Queue();
    if (!queue.HasPrevious())
        return;
    QTreeWidgetItem* item = lstQueList->topLevelItem(queue.Selected() - 2);
    lstQueList->setCurrentItem(item);
    lstQueList->scrollToItem(item);
    lstQueList->viewport()->update();
    lstQueList_DBLClick();
}

// ---------------------------------------------------------------- timers

void frmDisplayManager::tmrFlashNextSong_Timer() {
    if (lblNextSong->property("Tag").toString().compare(QLatin1String("Flash"),
                                                        Qt::CaseInsensitive) == 0) {
        lblNextSong->setVisible(!lblNextSong->isVisible());
        cmdNextFull->setText(lblNextSong->isVisible() ? QString() : QStringLiteral(">>"));
    }
    if (ProjectorCommands::FrozenMark(*this))
        cmdFreeze->setText(cmdFreeze->text().isEmpty() ? QStringLiteral("I I") : QString());
}

void frmDisplayManager::tmrNextSub_Timer() {
    const clsProjector& projector = Engine();
    const QColor red(255, 0, 0);
    const QColor button = ButtonColor();
    const QColor now = cmdNextSub->palette().color(QPalette::Button);
    if (!projector.LastPiece() && cmdNextSub->isEnabled())
        SetTextColor(cmdNextSub, QPalette::Button, now == button ? red : button);
    if (!cmdNextSub->isEnabled() && now != button)
        SetTextColor(cmdNextSub, QPalette::Button, button);
    if (Song.DisplayedText.isEmpty())
        return;
    for (int i = 0; i < 3; ++i)
        for (auto [box, label] :
             {std::pair{txtStanza[i], lblStanza[i]}, std::pair{txtRefrain[i], lblRefrain[i]}}) {
            if (label->text().compare(Song.DisplayedText, Qt::CaseInsensitive) != 0)
                continue;
            if (TextColorOf(box, QPalette::Text) != TextColor())
                SetTextColor(box, QPalette::Text, TextColor());
            else if (projector.LastPiece())
                SetTextColor(box, QPalette::Text, box->palette().color(QPalette::Base));
            else
                SetTextColor(box, QPalette::Text, red);
        }
}

void frmDisplayManager::tmrFlashSlow_Timer() {
    if (!QueListToLoad.isEmpty() && !m_queueLoadBusy && !DoingActivate) {
        FirstActivate = true;
        Form_Activate();
        m_queueLoadBusy = true;
        const QString path = QueListToLoad;
        QueListToLoad.clear();
        OpenQueueFile(path);
        m_queueLoadBusy = false;
    }
    if (Song.NextTextIndex <= 0)
        return;
    // Past either end of the play order nothing blinks.
    const QString next = Song.Order.Label(Song.NextTextIndex + StepDirection);
    if (next.isEmpty())
        return;
    const QColor back = palette().color(QPalette::Window);
    for (int i = 0; i < 3; ++i)
        for (QLabel* label : {lblStanza[i], lblRefrain[i]})
            if (label->text().compare(next, Qt::CaseInsensitive) == 0)
                SetTextColor(label, QPalette::WindowText,
                             TextColorOf(label, QPalette::WindowText) == back ? LabelColor()
                                                                              : back);
}

void frmDisplayManager::tmrCCLITimer_Timer() {
    if (TrackingOn && !windowTitle().endsWith(TrackingMark))
        setWindowTitle(windowTitle() + TrackingMark);
}

// ---------------------------------------------------------------- engine

clsProjector& frmDisplayManager::Engine() const {
    return m_engine ? *m_engine : clsProjector::Instance();
}

void frmDisplayManager::UseEngine(clsProjector* engine) {
    if (m_engine && &m_engine->Console() == m_link.get())
        m_engine->SetConsole(nullptr);
    m_engine = engine;
    Engine().SetConsole(m_link.get());
}

// ---------------------------------------------------------------- resets

QColor frmDisplayManager::TextColor() const {
    const GeneralSettings& g = clsOptions::Instance().General;
    return g.UseWindowsDefaults ? QApplication::palette().color(QPalette::Text)
                                : ColorFromValue(g.TextBoxTextColor);
}

QColor frmDisplayManager::LabelColor() const {
    const GeneralSettings& g = clsOptions::Instance().General;
    return g.UseWindowsDefaults ? QApplication::palette().color(QPalette::ButtonText)
                                : ColorFromValue(g.LabelColor);
}

QColor frmDisplayManager::ButtonColor() const {
    const GeneralSettings& g = clsOptions::Instance().General;
    return g.UseWindowsDefaults ? QApplication::palette().color(QPalette::Button)
                                : ColorFromValue(g.ButtonBackgroundColor);
}

void frmDisplayManager::ResetNavigationButtons() {
    cmdNextFull->setEnabled(true);
    lblNextSong->setProperty("Tag", QString());
    lblNextSong->hide();
    cmdNextFull->setText(QStringLiteral(">>"));
    const QTreeWidgetItem* selected = lstQueList->currentItem();
    cmdPrevFull->setEnabled(lstQueList->topLevelItemCount() > 0 && selected);
    ResetPageButtons();
}

void frmDisplayManager::ResetPageButtons() {
    cmdNextSub->setEnabled(false);
    cmdPrevSub->setEnabled(false);
    RestoreNextPageLook();
}

// ">" leaves its blink and its empty caption of the "Next queue" cue.
void frmDisplayManager::RestoreNextPageLook() {
    cmdNextSub->setText(QStringLiteral(">"));
    SetTextColor(cmdNextSub, QPalette::Button, ButtonColor());
}

void frmDisplayManager::ResetTextBoxColors() {
    for (int i = 0; i < 3; ++i) {
        SetTextColor(txtStanza[i], QPalette::Text, TextColor());
        SetTextColor(txtRefrain[i], QPalette::Text, TextColor());
    }
}

void frmDisplayManager::ResetLabelColors() {
    for (int i = 0; i < 3; ++i) {
        SetTextColor(lblStanza[i], QPalette::WindowText, LabelColor());
        SetTextColor(lblRefrain[i], QPalette::WindowText, LabelColor());
    }
}

const QImage* frmDisplayManager::MiniViewSketch() const {
    PreviewBox* mini = Engine().MiniView();
    return mini ? &mini->Image() : nullptr;
}

void frmDisplayManager::RefreshMiniProjector() {
    clsProjector& projector = Engine();
    PreviewBox* mini = projector.MiniView();
    if (mini && PictureBoxDirty) {
        // The picture the setup preview covered comes back.
        if (!m_savedForPreview.isNull()) {
            QPainter painter(&mini->Image());
            painter.drawImage(mini->Image().rect(), m_savedForPreview);
        }
        PictureBoxDirty = false;
    } else if (mini && !projector.WordsCleared() && !projector.Cleared() &&
               !projector.ShowingSlide() && !projector.ShowingCross() &&
               !projector.ShowingImage()) {
        projector.SetPictureBoxProperties(*mini, false);
        mini->SetForeColor(ColorFromValue(clsOptions::Instance().Look.DefaultForeColor));
        projector.UpdatePictureBox(*mini, QString());
    }
    Picture1->update();
}

// ---------------------------------------------------------------- settings

void frmDisplayManager::ApplyGeneral(ControlLayout* fontSizes) {
    const clsOptions& options = clsOptions::Instance();
    OptionSetForm(options, this, fontSizes);
    // The part boxes grow with the window.
    const double size = WindowGrowth(this) * options.General.TextBoxFontSize;
    for (int i = 0; i < 3; ++i) {
        SetTextBoxFont(txtStanza[i], options.General, size);
        SetTextBoxFont(txtRefrain[i], options.General, size);
    }
    ResetTextBoxColors();
    ResetLabelColors();
}

void frmDisplayManager::ApplyMisc() {
    TickOne({mnu640X480, mnu800x600, mnu1024x768, mnu1280x960, mnu1600x1200},
            clsOptions::Instance().Misc.SlideResolution - 1);
}
