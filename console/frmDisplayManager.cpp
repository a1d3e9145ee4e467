/*
 * Forms the window of the live console: it owns the widgets, the four timers and the menu table,
 * and passes clicks on to the parts of LiveConsole that do the work. LiveConsole gets the window
 * as its view, whose methods near the end set captions, colours, boxes and timers. The constructor
 * builds in a fixed order: widgets, event filters, engine link, Load, settings, then timers.
 * FirstActivate says whether an activation opens the console anew, and ResizeEnable holds the
 * scaling of the controls back until the first activation.
 */
#include "console/frmDisplayManager.h"

#include "console/ClearAtHand.h"
#include "console/ConsoleKeyboard.h"
#include "console/ConsoleListsView.h"
#include "console/ConsoleMenuTable.h"
#include "console/ConsoleMenus.h"
#include "console/ConsoleNotes.h"
#include "console/ConsolePictures.h"
#include "console/FlashFreezeMode.h"
#include "console/LiveConsole.h"
#include "console/MediaCommands.h"
#include "console/MiniViewCommands.h"
#include "console/NextSubBlink.h"
#include "console/SetupsCommands.h"
#include "console/SlideshowModeSteps.h"
#include "console/SongChoices.h"
#include "console/SongFileCommands.h"
#include "console/SoundClips.h"
#include "console/SoundCommands.h"
#include "console/TransitionPickers.h"
#include "core/ActivationHook.h"
#include "core/BoxText.h"
#include "core/EnterKey.h"
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/Help.h"
#include "core/PlayOrderLink.h"
#include "core/VerseWindowLink.h"
#include "core/WindowPlace.h"
#include "core/frmNotice.h"
#include "platform/FreedMemory.h"
#include "platform/HeldInput.h"
#include "platform/KeyboardHome.h"
#include "platform/LongLines.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/PreviewBox.h"
#include "projector/clsProjector.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "songs/SongFileHelpers.h"
#include "ui_frmDisplayManager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

using Row = SongParts::Row;

namespace {
// The blink timers call this over and over, so an unchanged colour returns early and spares a
// palette change and a repaint. The comparison reads the widget's current colour group, while
// setColor writes the active, inactive and disabled groups together.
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

// The console, the menu table and the lists get their references before setupUi has made a single
// widget: their constructors may keep *m_ui but must not reach through it. m_console has to exist
// before m_menus, which is given five of its parts.
frmDisplayManager::frmDisplayManager(const WindowLinksSet& links)
    : m_ui(std::make_unique<Ui::frmDisplayManager>()),
      m_console(std::make_unique<LiveConsole>(*this, links)),
      m_menus(std::make_unique<ConsoleMenuTable>(
          *this, *m_ui,
          ConsoleMenuTable::Console{m_console->Media(), m_console->Sounds(),
                                    m_console->SlideshowSteps(), m_console->Modes(),
                                    m_console->Menus()})),
      m_lists(std::make_unique<ConsoleListsView>(*m_ui)) {
    m_ui->setupUi(this);
    SetFormBackdrop(this, FormBackdrop::Picture);
    // The play order window's close box unticks its entry here.
    m_console->Links().PlayOrder.SetClosedListener(
        this, [this] { m_ui->mnuViewPlayOrder->setChecked(false); });
    // FirstActivate goes in as a lambda, so the hook reads its value of the moment and not the one
    // it had during construction.
    CallOnActivation(
        this, [this] { Form_Activate(); }, [this] { return FirstActivate; });
    BuildPartBoxes();
    // This label has to exist before the filter loop further down, which lists only the widgets
    // made by then; eventFilter turns a click on it into lblMessage_Click.
    lblMessage = new QLabel(QStringLiteral("-Message-"), m_ui->Picture1);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setToolTip(
        QStringLiteral("Click here to remove message without waiting for duration to time out."));
    lblMessage->setGeometry(0, 0, m_ui->Picture1->width(), 14);
    lblMessage->hide();
    // The box gets a callback and not an image pointer, since the engine's preview box may be
    // absent; MiniViewSketch looks it up at each call.
    m_ui->Picture1->Sketch = [this] { return MiniViewSketch(); };
    m_menus->BuildMiniViewMenu();
    connect(m_ui->Picture1, &MiniViewBox::RightPressed, this, [this](const QPoint& at) {
        m_menus->MiniViewMenu()->popup(m_ui->Picture1->mapToGlobal(at));
    });
    // A drop runs once the drag is over, so the program it came from is not
    // held while a file is shown or started; a step of its own, never inside
    // another's wait.
    connect(m_ui->Picture1, &MiniViewBox::Dropped, this,
            [this](const QString& text, const QStringList& files) {
                // The text and the file list are captured by value: the signal's references are
                // gone by the time the posted step runs.
                HeldInput::PostStep(this,
                                    [this, text, files] { Picture1_OLEDragDrop(text, files); });
            });
    connect(m_ui->Picture1, &MiniViewBox::DraggedOver, this,
            [this](const QString& text, const QStringList& files) {
                HeldInput::PostStep(this, [this, text, files] {
                    m_console->MiniView().Picture1_OLEDragOver(text, files);
                });
            });
    m_console->Notes().ShowTick = [this](bool ticked) {
        m_ui->mnuOperatorNotes->setChecked(ticked);
    };

    // Makes a timer that is still stopped, with the window as its parent, so it is deleted along
    // with the window. The object name lets it be found as a child by name.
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

    // Every title has one line: the list need not measure 10,000 of them.
    m_ui->lstSongList->setUniformItemSizes(true);
    connect(m_ui->cmdDone, &QPushButton::clicked, this, &frmDisplayManager::cmdDone_Click);
    connect(m_ui->cboCategories, &QComboBox::currentIndexChanged, this,
            &frmDisplayManager::cboCategories_Click);
    connect(m_ui->lstSongList, &QListWidget::itemActivated, this,
            &frmDisplayManager::lstSongList_DBLClick);
    connect(m_ui->lstQueList, &QTreeWidget::itemActivated, this,
            &frmDisplayManager::lstQueList_DBLClick);
    m_ui->lstQueList->installEventFilter(this);
    // textEdited comes only from typing, not from setText, so code that fills the box moves no
    // selection. The row found is applied to the list without a double click's effect: the song is
    // marked, not opened.
    connect(m_ui->txtZoom, &QLineEdit::textEdited, this, [this](const QString& text) {
        const ConsoleSongList& list = m_console->SongList();
        const int row =
            SelectListEntry(list.Titles(), list.Numbers(), text, m_ui->lstSongList->currentRow());
        // The row was looked up in the console's titles, not in the widget. Both ends are tested,
        // so no match, or a list widget that holds fewer rows, leaves the selection as it is.
        if (row >= 0 && row < m_ui->lstSongList->count())
            m_ui->lstSongList->setCurrentRow(row);
    });
    connect(m_ui->scrStanza, &QScrollBar::valueChanged, this, &frmDisplayManager::scrStanza_Change);
    connect(m_ui->scrRefrain, &QScrollBar::valueChanged, this,
            &frmDisplayManager::scrRefrain_Change);
    // Key preview: every control's keys reach the hot keys first.
    for (QWidget* w : centralWidget()->findChildren<QWidget*>())
        w->installEventFilter(this);
    m_menus->Wire();
    // The keypad drives the service: the keyboard comes back here when a
    // window a step opened goes and the window manager gives it to nobody.
    new KeyboardHome(*this);

    m_console->LinkEngine();
    RegisterSongFileConnection(this);
    Load();
    FollowSettings(this, SettingsGroup::General,
                   [this](bool again) { ApplyGeneral(again ? &m_layout : nullptr); });
    FollowSettings(this, SettingsGroup::Misc, [this](bool) { ApplyMisc(); });
    // The timers start last because their handlers read what the steps above set up:
    // tmrNextSub_Timer asks the engine for its last piece, and tmrFlashSlow_Timer may open a
    // waiting queue.
    for (QTimer* t : {tmrFlashNextSong, tmrNextSub, tmrFlashSlow, tmrCCLITimer})
        t->start();
    ClearAtHand::Follow(this, [this] { m_console->ClearAtOnce(); });
}

frmDisplayManager::~frmDisplayManager() {
    // The listener and the song file connection both point at this window and are withdrawn first.
    // The console is then destroyed by hand, while the window it holds as its view and that
    // window's widgets still exist.
    m_console->Links().PlayOrder.SetClosedListener(this, {});
    UnregisterSongFileConnection(this);
    m_console.reset();
}

void frmDisplayManager::RecordLayout() {
    // resizeEvent and a repeated ApplyGeneral work from this record, so the state of the controls
    // at the time of the call becomes the base they are scaled from.
    m_layout = RecordControlLayout(this);
}

void frmDisplayManager::BuildPartBoxes() {
    QPlainTextEdit* stanzas[3] = {m_ui->txtStanza_0, m_ui->txtStanza_1, m_ui->txtStanza_2};
    QPlainTextEdit* refrains[3] = {m_ui->txtRefrain_0, m_ui->txtRefrain_1, m_ui->txtRefrain_2};
    QLabel* stanzaLabels[3] = {m_ui->lblStanza_0, m_ui->lblStanza_1, m_ui->lblStanza_2};
    QLabel* refrainLabels[3] = {m_ui->lblRefrain_0, m_ui->lblRefrain_1, m_ui->lblRefrain_2};
    for (int i = 0; i < 3; ++i) {
        txtStanza[i] = stanzas[i];
        txtRefrain[i] = refrains[i];
        lblStanza[i] = stanzaLabels[i];
        lblRefrain[i] = refrainLabels[i];
        // The indexed names, such as txtStanza(1), replace the ones setupUi gave, so from here on
        // a lookup by txtStanza_1 finds nothing.
        txtStanza[i]->setObjectName(QStringLiteral("txtStanza(%1)").arg(i));
        txtRefrain[i]->setObjectName(QStringLiteral("txtRefrain(%1)").arg(i));
        lblStanza[i]->setObjectName(QStringLiteral("lblStanza(%1)").arg(i));
        lblRefrain[i]->setObjectName(QStringLiteral("lblRefrain(%1)").arg(i));
    }
    // The filter looks at all six boxes, so it goes on once they are known.
    for (int i = 0; i < 3; ++i) {
        for (QPlainTextEdit* box : {txtStanza[i], txtRefrain[i]}) {
            // Tab moves the focus on instead of typing into the box, and a maximum block count of
            // 0 means that Qt sets no limit on the lines.
            box->setTabChangesFocus(true);
            box->setMaximumBlockCount(0);
            // Both objects need the filter: keys and focus changes arrive at the box itself, mouse
            // releases at its viewport. eventFilter tells the two apart by the watched object.
            box->installEventFilter(this);
            box->viewport()->installEventFilter(this);
            box->viewport()->setCursor(Qt::ArrowCursor);
        }
    }
}

void frmDisplayManager::Load() {
    // A wide screen has room for a larger queue list.
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen && screen->geometry().width() > 1023) {
        // A screen 1024 wide is the first to qualify: there a 9 point list font becomes 11 points,
        // while at 1023 it stays at 9.
        QFont f = m_ui->lstQueList->font();
        f.setPointSizeF(f.pointSizeF() + 2);
        m_ui->lstQueList->setFont(f);
    }
    // Scaling the form below sends resize events, and resizeEvent must ignore them because
    // InitialWidth and InitialHeight are not known yet. Both are taken after ScaleFormToScreen, so
    // later growth is measured from the scaled size and not from the designed one. Form_Activate
    // turns resizing on.
    ResizeEnable = false;
    ScaleFormToScreen(this);
    InitialWidth = InnerWidthTwips(this);
    InitialHeight = InnerHeightTwips(this);
    m_menus->BuildSoundMenus(SoundClips::Prepare(ProgramFolder::Path()));
    m_lists->LoadIcons(ProgramFolder::Path());
    m_ui->lstQueList->setHeaderLabel(QStringLiteral("Queue list"));
    m_ui->lstQueList->setColumnWidth(0, m_ui->lstQueList->viewport()->width());
}

// ---------------------------------------------------------------- handlers

void frmDisplayManager::scrStanza_Change() {
    m_console->scrStanza_Change(m_ui->scrStanza->value());
}
void frmDisplayManager::scrRefrain_Change() {
    m_console->scrRefrain_Change(m_ui->scrRefrain->value());
}

void frmDisplayManager::cboCategories_Click() {
    // The index also changes while the lists are being filled by code; only a change outside such
    // a load counts as the operator's choice.
    if (!m_lists->LoadingSongList())
        m_console->cboCategories_Click();
}

void frmDisplayManager::mnuAutoPrevSetup_Click() {
    // Qt flips a checkable entry before it reports the click, so isChecked is already the new
    // state here and in the other handlers that pass a tick on.
    m_console->Menus().mnuAutoPrevSetup_Click(m_ui->mnuAutoPrevSetup->isChecked());
}

void frmDisplayManager::mnuViewTooltips_Click() {
    const bool on = m_ui->mnuViewTooltips->isChecked();
    m_console->Menus().mnuViewTooltips_Click(on);
    // An empty string takes a tooltip away, so one helper serves both directions. The tooltip of
    // lblMessage is not in this list and stays whatever the tick says.
    const auto tip = [on](QWidget* w, const char* text) {
        w->setToolTip(on ? QString::fromLatin1(text) : QString());
    };
    tip(m_ui->txtZoom, "Type here to quickly make song list selection.");
    tip(m_ui->Picture1, "Right-click for 'Show' menu.");
    tip(m_ui->lstSongList, "Double click a song to select it.");
    tip(m_ui->lstQueList, "Double click an item to select it or use the arrow buttons.");
    for (int i = 0; i < 3; ++i) {
        tip(txtStanza[i], "Click right on the verse to project it.");
        tip(txtRefrain[i], "Click right on the chorus or bridge to show it.");
    }
    tip(m_ui->cmdProjWindowToggle,
        "Toggles the lyrics, Bible verse, and picture projection window on+off. Turn off to allow "
        "programs running in the background to show.");
}

void frmDisplayManager::TickShowInfoEntry(int entry) {
    m_menus->TickShowInfoEntry(entry);
}

void frmDisplayManager::mnuSongsSetupFile_Click() {
    m_console->Choices().mnuSongsSetupFile_Click();
}
void frmDisplayManager::mnuUseDefaultSetup_Click() {
    m_console->Choices().mnuUseDefaultSetup_Click();
}
void frmDisplayManager::ShowInfoEntry_Click(int entry) {
    m_console->Choices().ShowInfoEntry_Click(entry);
}

void frmDisplayManager::mnuControlMouseButtonsOnly_Click() {
    m_console->mnuControlMouseButtonsOnly_Click();
}
void frmDisplayManager::SlideResAutoDetect() {
    m_console->SlideResAutoDetect();
}
void frmDisplayManager::mnuSlideResAutoDetect_Click() {
    m_console->SlideshowSteps().mnuSlideResAutoDetect_Click(
        m_ui->mnuSlideResAutoDetect->isChecked());
}

void frmDisplayManager::mnuDefaultSongTransition_Click() {
    m_console->Pickers().mnuDefaultSongTransition_Click();
}
void frmDisplayManager::mnuBibleTransition_Click() {
    m_console->Pickers().mnuBibleTransition_Click();
}
void frmDisplayManager::mnuLogoTransition_Click() {
    m_console->Pickers().mnuLogoTransition_Click();
}
void frmDisplayManager::mnuShowPictureTransition_Click() {
    m_console->Pickers().mnuShowPictureTransition_Click();
}
void frmDisplayManager::mnuClearWordsTransition_Click() {
    m_console->Pickers().mnuClearWordsTransition_Click();
}
void frmDisplayManager::mnuClearAllTransition_Click() {
    m_console->Pickers().mnuClearAllTransition_Click();
}
void frmDisplayManager::mnuCurrentSongTransition_Click() {
    m_console->Pickers().mnuCurrentSongTransition_Click();
}
void frmDisplayManager::mnuCurrentSongTransitionUseDefault_Click() {
    m_console->Pickers().mnuCurrentSongTransitionUseDefault_Click();
}

void frmDisplayManager::mnuShowCross_Click() {
    m_console->Pictures().mnuShowCross_Click();
}
void frmDisplayManager::mnuSelectLogo_Click() {
    m_console->Pictures().mnuSelectLogo_Click();
}
void frmDisplayManager::mnuShowImage_Click() {
    m_console->Pictures().mnuShowImage_Click();
}
void frmDisplayManager::mnuShowImageBackgroundColor_Click() {
    m_console->Pictures().mnuShowImageBackgroundColor_Click();
}

void frmDisplayManager::mnuPrintSong_Click() {
    m_console->FileCommands().mnuPrintSong_Click();
}
void frmDisplayManager::mnuPrintFormatted_Click() {
    m_console->FileCommands().mnuPrintFormatted_Click();
}
void frmDisplayManager::mnuCopyFormatted_Click() {
    m_console->FileCommands().mnuCopyFormatted_Click();
}
void frmDisplayManager::mnuSearch_Click() {
    m_console->FileCommands().mnuSearch_Click();
}
void frmDisplayManager::mnuStats_Click() {
    m_console->FileCommands().mnuStats_Click();
}
void frmDisplayManager::mnuRS232Freeze_Click() {
    m_console->FlashFreeze().mnuRS232Freeze_Click();
}
void frmDisplayManager::mnuProjectorControl_Click() {
    m_console->FlashFreeze().mnuProjectorControl_Click();
}
void frmDisplayManager::mnuProjectorSetups_Click() {
    m_console->Setups().mnuProjectorSetups_Click();
}
void frmDisplayManager::mnuEditProjSetups_Click() {
    m_console->Setups().mnuEditProjSetups_Click();
}
void frmDisplayManager::mnuOperatorNotes_Click() {
    m_console->Notes().mnuOperatorNotes_Click();
}
bool frmDisplayManager::WriteOperatorNotes(const QString& text) {
    return m_console->Notes().WriteOperatorNotes(text);
}
void frmDisplayManager::OperatorNotesClosed() {
    m_console->Notes().NotesClosed();
}
void frmDisplayManager::mnuBVerse_Click() {
    VerseWindowLink& verses = m_console->Links().Verses;
    verses.Init(1);
    verses.Show(this);
}
void frmDisplayManager::mnuMessage_Click() {
    m_console->Menus().mnuMessage_Click();
}
void frmDisplayManager::mnuSpontaneous_Click() {
    m_console->Menus().mnuSpontaneous_Click();
}
void frmDisplayManager::mnuDisableScreenSaver_Click() {
    m_console->Menus().mnuDisableScreenSaver_Click(m_ui->mnuDisableScreenSaver->isChecked());
}
void frmDisplayManager::Picture1_OLEDragDrop(const QString& text, const QStringList& files) {
    m_console->MiniView().Picture1_OLEDragDrop(text, files);
}
void frmDisplayManager::mnuTempWallpaper_Click() {
    m_console->MiniView().mnuTempWallpaper_Click();
}
void frmDisplayManager::mnuPermanentWallpaper_Click() {
    m_console->MiniView().mnuPermanentWallpaper_Click();
}

// The pop-up's six commands are the console's own entries.
void frmDisplayManager::mnuMiniProjPop_Click(int Index) {
    // The index is the entry's place in the pop-up, counted from 0: 0 shows the logo and 5 the
    // spontaneous entry. Any other number does nothing.
    switch (Index) {
    case 0:
        mnuShowCross_Click();
        break;
    case 1:
        mnuBVerse_Click();
        break;
    case 2:
        m_console->Media().mnuShowVideo_Click();
        break;
    case 3:
        mnuShowImage_Click();
        break;
    case 4:
        mnuMessage_Click();
        break;
    case 5:
        mnuSpontaneous_Click();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- window

void frmDisplayManager::Form_Activate() {
    // From here on resizeEvent scales the controls; the sizes it compares with were fixed in Load.
    ResizeEnable = true;
    if (FormPicturePainted())
        PaintFormPicture(this);
    else
        ClearFormDrawing(this);
    // The value is kept because the console's activation can clear FirstActivate. Set before and
    // clear after means that an opening has just been completed; set on both sides means it has
    // not, and then no memory is handed back.
    const bool opening = FirstActivate;
    m_console->Form_Activate(FirstActivate);
    // A queue handed over opens next, in the same turn: the memory goes
    // back after that.
    if (opening && !FirstActivate && !m_console->QueueWaiting())
        ReturnFreedMemoryOnceIdle();
}

void frmDisplayManager::ReturnFreedMemoryOnceIdle() {
    // The opening read every title of the song file and the first song, and
    // what it freed the allocator would keep; it goes back to the system
    // after the steps of this turn (which let events through on the way).
    QTimer::singleShot(0, this, [] { FreedMemory::ReturnToSystem(); });
}

void frmDisplayManager::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    // An unload at shut-down stops the timers: the engine and the settings
    // they read are going first.
    if (property("Unloading").toBool())
        for (QTimer* t : {tmrFlashNextSong, tmrNextSub, tmrFlashSlow, tmrCCLITimer})
            t->stop();
}

void frmDisplayManager::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!ResizeEnable)
        return;
    // The mark is read before the controls are resized and the mini view refreshed, and put back
    // at the end. A mere change of window size therefore leaves it as it was, whatever those steps
    // do to it.
    const bool dirty = m_console->Marks().PictureBoxDirty();
    ResizeControls(this, InitialHeight, InitialWidth, m_layout);
    // The message strip follows the new width of the mini view but keeps its own height, whatever
    // ResizeControls gave it for a width.
    lblMessage->setGeometry(0, 0, m_ui->Picture1->width(), lblMessage->height());
    m_console->RefreshMiniProjector();
    m_console->Marks().SetPictureBoxDirty(dirty);
}

void frmDisplayManager::closeEvent(QCloseEvent* event) {
    if (property("Unloading").toBool()) {
        // The Unloading property marks the shut-down, and only then may the window really close.
        // In the other case below the event is refused and the window is merely hidden by way of
        // cmdDone_Click.
        event->accept();
        return;
    }
    // The close box runs Done; the window lives for the whole run.
    event->ignore();
    cmdDone_Click();
}

void frmDisplayManager::cmdDone_Click() {
    MiscSettings& misc = clsOptions::Instance().Misc;
    // The place is taken while the window is still showing, and SaveMisc comes after it so that
    // the new place is in what is stored. Closed is emitted last, when the console has finished
    // and both windows are hidden.
    WindowPlace(misc.DMWindowState, misc.DMWidth, misc.DMHEight, misc.DMLeft, misc.DMTop)
        .Save(this);
    clsOptions::Instance().SaveMisc();
    m_console->Done();
    m_console->Links().PlayOrder.Hide();
    hide();
    emit Closed();
}

void frmDisplayManager::keyPressEvent(QKeyEvent* event) {
    // A key reaches the window itself when none of its controls has the
    // focus (a window that held it went away, as the video panel does after
    // a clip it cannot play) or the menu bar passed it on (left with Escape,
    // it keeps the keyboard): the hot keys act all the same. A key that a
    // control passed on had its turn in the key preview.
    QWidget* focus = QApplication::focusWidget();
    // This is the other half of the preview in eventFilter. A focus inside the central widget
    // means that the filter has already offered the key, so it is not offered again; no focus, or
    // one outside such as the menu bar, means that it has not.
    if ((!focus || !centralWidget()->isAncestorOf(focus)) &&
        m_console->Keyboard().Preview(event->key(), event->modifiers())) {
        // The menu bar lets the keyboard go as a second Escape would.
        if (focus == menuBar()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(menuBar(), &escape);
        }
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool frmDisplayManager::eventFilter(QObject* watched, QEvent* event) {
    // The menus' keys work wherever the focus is: the type-ahead box would
    // take Ctrl+X ("Show logo"), Ctrl+V, Ctrl+A, Ctrl+Z and Ctrl+U as its own
    // editing keys and the menu's key would never come.
    if (event->type() == QEvent::ShortcutOverride) {
        // The whole combination has to equal the entry's shortcut. With Ctrl+V pressed, an enabled
        // entry on Ctrl+V matches and one on Ctrl+Shift+V does not. A disabled entry is passed
        // over, so its key stays with the control as an editing key.
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : findChildren<QAction*>())
            if (action->isEnabled() && action->shortcut() == pressed) {
                // Both halves are needed: returning true keeps the event from the control, which
                // would accept it as typing, and the ignored state lets Qt go on and run the
                // shortcut.
                event->ignore();
                return true;
            }
    }
    // Only the control the key was typed into: a key it leaves goes on to
    // its parents, which must not run the hot keys a second time. Menus
    // keep their own keys.
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (w && w->focusPolicy() != Qt::NoFocus && w->window() == this &&
            m_console->Keyboard().Preview(key->key(), key->modifiers()))
            return true;
    }
    if (watched == lblMessage && event->type() == QEvent::MouseButtonRelease) {
        lblMessage_Click();
        return true;
    }
    const bool focusIn = event->type() == QEvent::FocusIn;
    // Focus is reported both ways: a FocusIn marks the control with true and a FocusOut with
    // false. The part boxes also give their index from 0 to 2.
    const bool focusChange = focusIn || event->type() == QEvent::FocusOut;
    using Control = ConsoleFocus::Control;
    ConsoleFocus& focus = m_console->GotFocus();
    for (int i = 0; i < 3; ++i) {
        for (auto [box, row] : {std::pair{txtStanza[i], 0}, std::pair{txtRefrain[i], 1}}) {
            if (watched == box->viewport() && event->type() == QEvent::MouseButtonRelease) {
                // The click is handled, yet false is returned so that the viewport still gets the
                // release and ends its own mouse handling.
                row == 0 ? txtStanza_Click(i) : txtRefrain_Click(i);
                return false;
            }
            if (watched == box && focusChange)
                focus.Mark(row == 0 ? Control::Stanza : Control::Refrain, focusIn, i);
        }
    }
    if (focusChange) {
        if (watched == m_ui->lstSongList)
            focus.Mark(Control::SongList, focusIn);
        else if (watched == m_ui->lstQueList)
            focus.Mark(Control::QueueList, focusIn);
        else if (watched == m_ui->txtZoom)
            focus.Mark(Control::TypeAhead, focusIn);
    }
    if (EnterClicksButton(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- timers

void frmDisplayManager::tmrNextSub_Timer() {
    using Tint = NextSubBlink::Tint;
    const bool lastPiece = m_console->Engine().LastPiece();
    const QColor red(255, 0, 0);
    const QColor button = ButtonColor();
    // The button's palette is the blink's only memory: any colour other than the normal one counts
    // as red, including one set through SetNextPageColor. NextButton works out the next tint from
    // that, and Unchanged leaves the palette untouched.
    const bool nowRed = m_ui->cmdNextSub->palette().color(QPalette::Button) != button;
    const Tint next = NextSubBlink::NextButton(lastPiece, m_ui->cmdNextSub->isEnabled(), nowRed);
    if (next != Tint::Unchanged)
        SetTextColor(m_ui->cmdNextSub, QPalette::Button, next == Tint::Red ? red : button);
    const QString& shown = m_console->Position().Song().DisplayedText;
    for (int i = 0; i < 3; ++i)
        for (auto [box, label] :
             {std::pair{txtStanza[i], lblStanza[i]}, std::pair{txtRefrain[i], lblRefrain[i]}}) {
            // Only the box whose label names the part on display is tinted. A box that stops being
            // that part keeps its last tint here; ResetRowColors or ResetTextBoxColors brings the
            // normal colour back.
            if (!NextSubBlink::IsShownPart(label->text(), shown))
                continue;
            switch (NextSubBlink::ShownBox(TextColorOf(box, QPalette::Text) == TextColor(),
                                           lastPiece)) {
            case Tint::Normal:
                SetTextColor(box, QPalette::Text, TextColor());
                break;
            case Tint::Hidden:
                // Text in the colour of the box's own background disappears without being removed,
                // so the next tick can bring it back by colour alone.
                SetTextColor(box, QPalette::Text, box->palette().color(QPalette::Base));
                break;
            case Tint::Red:
                SetTextColor(box, QPalette::Text, red);
                break;
            case Tint::Unchanged:
                break;
            }
        }
}

void frmDisplayManager::OpenQueueWhenIdle(const QString& path) {
    // The path is handed over first, so the posted step finds it waiting. If a message box is open
    // when the step runs, the queue stays waiting and tmrFlashSlow_Timer tries again at its next
    // tick, 600 ms apart.
    m_console->OpenQueueWhenIdle(path);
    HeldInput::PostStep(this, [this] { OpenQueueIfWaiting(); });
}

void frmDisplayManager::OpenQueueIfWaiting() {
    LiveConsole& c = *m_console;
    // Under a box the step it belongs to goes on once it is answered: the
    // queue waits for that (the slow blink looks again).
    if (!c.QueueWaiting() || HeldInput::BoxWaits())
        return;
    // Setting the flag makes Form_Activate run as an opening. The queue is still waiting during
    // that call, so Form_Activate does not hand memory back itself; that is done once, after the
    // queue has been opened.
    FirstActivate = true;
    Form_Activate();
    c.OpenWaitingQueue();
    ReturnFreedMemoryOnceIdle();
}

void frmDisplayManager::tmrFlashSlow_Timer() {
    OpenQueueIfWaiting();
    const QString next = m_console->BlinkingPartLabel();
    // An empty label means that nothing blinks. It has to end here, since it would otherwise match
    // the empty label of an unused box.
    if (next.isEmpty())
        return;
    // A label drawn in the window's background colour is the dark half of the blink. Each tick
    // swaps the two colours, so at 600 ms a full cycle takes 1.2 seconds.
    const QColor back = palette().color(QPalette::Window);
    for (int i = 0; i < 3; ++i)
        for (QLabel* label : {lblStanza[i], lblRefrain[i]})
            if (label->text().compare(next, Qt::CaseInsensitive) == 0)
                SetTextColor(label, QPalette::WindowText,
                             TextColorOf(label, QPalette::WindowText) == back ? LabelColor()
                                                                              : back);
}

// ---------------------------------------------------------------- mini view

const QImage* frmDisplayManager::MiniViewSketch() const {
    // The image stays the property of the engine's preview box, so the pointer is meant for use at
    // once. Null means that there is no preview box at present.
    PreviewBox* mini = m_console->Engine().MiniView();
    return mini ? &mini->Image() : nullptr;
}

// ---------------------------------------------------------------- settings

void frmDisplayManager::ApplyGeneral(ControlLayout* fontSizes) {
    // The order matters: OptionSetForm treats the whole form, then the part boxes get their own
    // font on top of it, and the colour resets come last so that any blink tint gives way to the
    // colours now set.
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
    const MiscSettings& misc = clsOptions::Instance().Misc;
    ShowSlideResolution(misc.SlideResolution, misc.SlideExportResAutodetect);
    ShowCCLINumber(misc.CCLINumber);
}

void frmDisplayManager::ShowSlideResolution(int code, bool automatic) {
    const QList<QAction*> entries = {m_ui->mnu640X480, m_ui->mnu800x600, m_ui->mnu1024x768,
                                     m_ui->mnu1280x960, m_ui->mnu1600x1200};
    // The codes count from 1 and the list from 0: code 1 ticks 640 by 480, and code 3 ticks index
    // 2, which is 1024 by 768. With automatic detection the tick is still set, but none of the
    // five entries can be chosen.
    TickOne(entries, code - 1);
    for (QAction* entry : entries)
        entry->setEnabled(!automatic);
    m_ui->mnuSlideResAutoDetect->setChecked(automatic);
}

// ---------------------------------------------------------------- the view

QPushButton* frmDisplayManager::ButtonOf(Button button) const {
    switch (button) {
    case Button::NextFull:
        return m_ui->cmdNextFull;
    case Button::PrevFull:
        return m_ui->cmdPrevFull;
    case Button::NextSub:
        return m_ui->cmdNextSub;
    case Button::PrevSub:
        return m_ui->cmdPrevSub;
    case Button::NextQue:
        return m_ui->cmdNextQue;
    case Button::PrevQue:
        return m_ui->cmdPrevQue;
    case Button::Clear:
        return m_ui->cmdClear;
    case Button::ClearWords:
        return m_ui->cmdClearWords;
    case Button::Freeze:
        return m_ui->cmdFreeze;
    case Button::ProjWindowToggle:
        return m_ui->cmdProjWindowToggle;
    case Button::Done:
        return m_ui->cmdDone;
    }
    // Reached only by a value without a case above. The callers use the result without a test, so
    // it must not be null.
    return m_ui->cmdDone;
}

void frmDisplayManager::SetEnabled(Button button, bool enabled) {
    ButtonOf(button)->setEnabled(enabled);
}
bool frmDisplayManager::Enabled(Button button) const {
    return ButtonOf(button)->isEnabled();
}
void frmDisplayManager::SetCaption(Button button, const QString& caption) {
    ButtonOf(button)->setText(caption);
}
QString frmDisplayManager::Caption(Button button) const {
    return ButtonOf(button)->text();
}

// ">" leaves its blink and its empty caption of the "Next queue" cue.
void frmDisplayManager::RestoreNextPageLook() {
    // The caption and the colour are set together because either may have been changed by the cue.
    // With the normal colour back, tmrNextSub_Timer sees a button that is not red and starts its
    // blink afresh.
    m_ui->cmdNextSub->setText(QStringLiteral(">"));
    SetTextColor(m_ui->cmdNextSub, QPalette::Button, ButtonColor());
}

void frmDisplayManager::SetNextPageColor(const QColor& color) {
    // Sets the colour without comparing first. A colour other than ButtonColor() reads as red at
    // the next tick of tmrNextSub_Timer, which may then change it again.
    QPalette p = m_ui->cmdNextSub->palette();
    p.setColor(QPalette::Button, color);
    m_ui->cmdNextSub->setPalette(p);
}

void frmDisplayManager::ShowNextSongCue(bool shown) {
    // The cue label and the ">>" caption take turns: while one shows, the other is gone.
    m_ui->lblNextSong->setVisible(shown);
    m_ui->cmdNextFull->setText(shown ? QString() : QStringLiteral(">>"));
}

bool frmDisplayManager::NextSongCueShown() const {
    // Qt's isVisible also needs the window itself to be showing, so a cue set on a hidden console
    // answers false until the console shows again.
    return m_ui->lblNextSong->isVisible();
}

QPlainTextEdit* frmDisplayManager::Box(Row row, int i) const {
    return row == Row::Verses ? txtStanza[i] : txtRefrain[i];
}
QLabel* frmDisplayManager::BoxLabel(Row row, int i) const {
    return row == Row::Verses ? lblStanza[i] : lblRefrain[i];
}

// The box gets a shortened copy for display, while box.Text itself stays whole. The label is set
// in both cases, so an empty box with an empty label also loses the name of the part it held
// before.
void frmDisplayManager::ShowPartBox(Row row, int i, const SongParts::Box& box) {
    if (box.Text.isEmpty())
        Box(row, i)->clear();
    else
        Box(row, i)->setPlainText(ForBox(CutLongLines(box.Text, BoxLineLength, ShownLineCount)));
    BoxLabel(row, i)->setText(box.Label);
}

void frmDisplayManager::SetScroll(Row row, int value, int maximum) {
    QScrollBar* bar = row == Row::Verses ? m_ui->scrStanza : m_ui->scrRefrain;
    // Without the blocker, setting the bar would run scrStanza_Change or scrRefrain_Change and
    // send the console's own move back to it as if the operator had scrolled.
    const QSignalBlocker quiet(bar);
    // The range goes first because setValue is held within the current one. With an old maximum of
    // 3, a value of 5 would end at 3 although the new maximum is 7. Positions count from 1, and a
    // maximum of 0 leaves 1 as the only position.
    bar->setRange(1, maximum);
    bar->setValue(value);
}

void frmDisplayManager::ResetTextBoxColors() {
    // Ends a blink at whatever tint it had reached, hidden text included. The label colours are
    // separate and have their own reset below.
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

void frmDisplayManager::ResetRowColors(Row row) {
    // Resets the text and label colours of one row only, so a blink in the other row goes on
    // undisturbed.
    for (int i = 0; i < 3; ++i) {
        SetTextColor(Box(row, i), QPalette::Text, TextColor());
        SetTextColor(BoxLabel(row, i), QPalette::WindowText, LabelColor());
    }
}

void frmDisplayManager::DeselectPartBox(Row row, int i) {
    // textCursor returns a copy, so clearing the selection changes nothing on screen until the
    // cursor is set back.
    QTextCursor cursor = Box(row, i)->textCursor();
    cursor.clearSelection();
    Box(row, i)->setTextCursor(cursor);
}

void frmDisplayManager::FocusPartBox(Row row, int i) {
    Box(row, i)->setFocus();
}

void frmDisplayManager::SetTitle(const QString& title) {
    // The song's part is cut already: room is left for the console's marks.
    setWindowTitle(OneLine(title, ScreenLineLength));
}
QString frmDisplayManager::Title() const {
    return windowTitle();
}

void frmDisplayManager::SetMenuEnabled(Menu menu, bool enabled) {
    m_menus->SetMenuEnabled(menu, enabled);
}
void frmDisplayManager::SetLiveControlsEnabled(bool enabled) {
    m_menus->SetLiveControlsEnabled(enabled);
}

void frmDisplayManager::SetSongMenus(bool enabled) {
    m_menus->SetSongMenus(enabled);
}

void frmDisplayManager::ShowSongMenus(const ConsoleSong& song, bool withSong) {
    m_menus->ShowSongMenus(song, withSong);
}

void frmDisplayManager::ShowCCLINumber(const QString& number) {
    m_menus->ShowCCLINumber(number);
}

void frmDisplayManager::ShowTracking(bool on) {
    m_menus->ShowTracking(on);
}

void frmDisplayManager::TickMode(Mode mode, bool ticked) {
    m_menus->ModeAction(mode)->setChecked(ticked);
}

void frmDisplayManager::ShowOpening() {
    const MiscSettings& misc = clsOptions::Instance().Misc;
    // Setting the tick puts no tooltip on a control, so the handler is called directly after it;
    // it reads the tick back from the entry, which is why the tick has to be set first.
    m_ui->mnuViewTooltips->setChecked(misc.ToolTips);
    mnuViewTooltips_Click();
    m_menus->ShowOpeningTicks(misc, m_console->Position().Song().TransitionCaption);
    // The projector window may not exist yet when the console opens; its text colour is then
    // simply left alone here.
    if (QWidget* projector = FindForm(QStringLiteral("frmProjector")))
        SetTextColor(projector, QPalette::WindowText,
                     ColorFromValue(clsOptions::Instance().Look.DefaultForeColor));
    m_ui->mnuViewPlayOrder->setChecked(misc.PlayOrderVisible);
    if (misc.PlayOrderVisible)
        ShowPlayOrder();
}

void frmDisplayManager::RefreshMiniView() {
    // update only asks for a repaint, and Qt joins several requests into one, so frequent calls
    // cost little. PaintNow is the one that paints before it returns.
    m_ui->Picture1->update();
}
QSize frmDisplayManager::MiniViewSize() const {
    return m_ui->Picture1->size();
}
void frmDisplayManager::SetMessageVisible(bool visible) {
    lblMessage->setVisible(visible);
}
void frmDisplayManager::SetMessageColors(const QColor& fore, const QColor& back) {
    QPalette p = lblMessage->palette();
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::Window, back);
    // A label inside another widget does not paint its background by default, so without this the
    // back colour would be set and never seen.
    lblMessage->setAutoFillBackground(true);
    lblMessage->setPalette(p);
}

QTimer* frmDisplayManager::TimerOf(Timer timer) const {
    switch (timer) {
    case Timer::FlashNextSong:
        return tmrFlashNextSong;
    case Timer::NextSub:
        return tmrNextSub;
    case Timer::FlashSlow:
        return tmrFlashSlow;
    case Timer::CCLI:
        return tmrCCLITimer;
    }
    // Like the end of ButtonOf, this gives a value without a case a real timer, because StartTimer
    // and StopTimer use the result without a test.
    return tmrCCLITimer;
}
void frmDisplayManager::StartTimer(Timer timer) {
    TimerOf(timer)->start();
}
void frmDisplayManager::StopTimer(Timer timer) {
    TimerOf(timer)->stop();
}

void frmDisplayManager::Hourglass() {
    // Qt keeps override cursors on a stack, so each call needs its own EndHourglass: after two
    // calls, one EndHourglass still leaves the wait cursor showing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}
void frmDisplayManager::EndHourglass() {
    QApplication::restoreOverrideCursor();
}
void frmDisplayManager::NormalPointers() {
    // Takes off every override cursor, however many Hourglass calls are still open, where
    // EndHourglass takes off one.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
void frmDisplayManager::PaintNow() {
    // repaint draws at once instead of waiting for the event loop, so the window is up to date
    // even when a long step follows directly.
    repaint();
}
void frmDisplayManager::ShowConsole() {
    // Showing comes first, since raising and activating act on a visible window: raise brings it
    // above the others and activateWindow asks for the keyboard.
    show();
    raise();
    activateWindow();
}
QWidget* frmDisplayManager::DialogOwner() {
    return this;
}
void frmDisplayManager::ActivateConsole() {
    activateWindow();
}
void frmDisplayManager::HideConsole() {
    hide();
}
void frmDisplayManager::ReopenOnNextActivation() {
    // Nothing happens at once; the next Form_Activate passes the flag to the console, which then
    // opens as it did the first time.
    FirstActivate = true;
}
void frmDisplayManager::ShowLogo() {
    mnuShowCross_Click();
}

bool frmDisplayManager::NoticeMoreThanThree(const QString& caption, const QString& text) {
    frmNotice* notice = frmNotice::Load(this);
    notice->MakeOneButton();
    notice->setWindowTitle(OneLine(caption));
    notice->SetMessage(text);
    notice->exec();
    // The answer is read before Unload, after which the notice must not be used any more. exec
    // returns only when the operator has closed the notice.
    const bool keep = notice->KeepShowing();
    notice->Unload();
    return keep;
}

void frmDisplayManager::PreviewLook(const WindowLook& look, LookChoice changed) {
    // The part boxes grow with the window.
    PreviewOnCallingForm(this, look, changed, FontReach{WindowGrowth(this), false});
}

void frmDisplayManager::ShowPlayOrder() {
    // From the song as it stands: the console's opening marks nothing yet.
    const ConsoleSong& song = m_console->Position().Song();
    const PartNavigation::Mark shown = PartNavigation::PlayOrderMark(
        song.SongSelected, song.Fields.PlayOrderField, song.NextTextIndex);
    PlayOrderLink& window = m_console->Links().PlayOrder;
    // The order is printed before the window shows, so it does not come up with the marks of an
    // earlier song.
    window.PrintPlayOrder(shown.Text, shown.Index);
    window.Show();
}

void frmDisplayManager::mnuViewPlayOrder_Click() {
    const bool ticked = m_ui->mnuViewPlayOrder->isChecked();
    clsOptions& options = clsOptions::Instance();
    // The setting follows the operator's tick and is saved at once, and ShowOpening reads it to
    // bring the window back. cmdDone_Click hides the same window without changing the setting.
    options.Misc.PlayOrderVisible = ticked;
    options.SaveMisc();
    if (ticked)
        ShowPlayOrder();
    else
        m_console->Links().PlayOrder.Hide();
}
