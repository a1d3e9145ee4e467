/*
 * Drives the window where a queue of songs and other items is put together. Nearly all handlers
 * hand straight over to m_editor, which holds the queue, or to m_printAndCopy; the editor answers
 * through the view methods here, which fill the lists, the song view, the picture and the buttons.
 * A selection made in List2 is copied into the editor's Queue, and ShowQueue writes it back the
 * other way. Two flags, m_showingQueue and m_fillingCategoryBox, keep refills made by code from
 * being taken for clicks by the user. Leaving hides the window and emits Closed.
 */
#include "queue/frmQue.h"

#include "core/ActivationHook.h"
#include "core/CompanionPrograms.h"
#include "core/Dialogs.h"
#include "core/EnterKey.h"
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/Help.h"
#include "core/OperatorNotesLink.h"
#include "core/SharedMenuEntries.h"
#include "core/SongSearchWindow.h"
#include "core/WindowPlace.h"
#include "core/frmAbout.h"
#include "platform/AccessKeyHandover.h"
#include "platform/LongLines.h"
#include "platform/PictureFile.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "songs/QueItemCode.h"
#include "songs/SongFileHelpers.h"
#include "songs/clsQue.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QWhatsThis>
#include <memory>

namespace {
// Ordered by item kind, with kind 1 at index 0. IconFile checks a kind against
// QueItemCode::KindCount and not against this array, so a new kind needs its entry here at the
// matching position.
const char* const kIconFiles[] = {"PPTbsm.ico",  "PPTsm.ico",   "Miscsm.ico",   "Pictsm.ico",
                                  "Miscasm.ico", "PPTasm.ico",  "Biblesm.ico",  "Videosm.ico",
                                  "Songsm.ico",  "Audiosm.ico", "Litningsm.ico"};
} // namespace

// Kinds count from 1: kind 1 reads index 0 and gives "PPTbsm.ico", kind 3 reads index 2 and gives
// "Miscsm.ico". Kind 0, a negative kind or one above KindCount gives a null string.
QString frmQue::IconFile(int kind) {
    return kind >= 1 && kind <= QueItemCode::KindCount ? QString::fromLatin1(kIconFiles[kind - 1])
                                                       : QString();
}

// The editor and the print helper receive this window before setupUi has created a single control,
// so their constructors must not call back into the view methods. Everything that touches ui has
// to stay below setupUi.
frmQue::frmQue(QueConsoleLink& console, const MacroPlayState& playing, const WindowLinksSet& links)
    : m_editor(*this, console, playing, links), m_printAndCopy(m_editor, *this, links.Format) {
    ui.setupUi(this);
    SetWhatsThisTexts(this);
    m_editor.SetDialogParent(this);
    m_printAndCopy.SetDialogOwner(this);
    SetFormBackdrop(this, FormBackdrop::Picture);
    CallOnActivation(
        this, [this] { Form_Activate(); }, [this] { return FirstActivate; });
    // Load: the eleven icons from the program folder (a missing one leaves
    // its kind without a picture), one column as wide as the list.
    for (int kind = 1; kind <= QueItemCode::KindCount; ++kind)
        m_icons[size_t(kind)] =
            QIcon(QPixmap::fromImage(PictureFile::Load(ProgramFolder::File(IconFile(kind)))));
    ui.List2->header()->setStretchLastSection(true);
    ui.List2->setIconSize(QSize(16, 16));
    // From a width of 1024 pixels the queue's font grows by 4 points, so a 9 point list shows at
    // 13. A narrower primary screen, or none at all, keeps the designed size.
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen && screen->geometry().width() > 1023) {
        QFont f = ui.List2->font();
        f.setPointSizeF(f.pointSizeF() + 4);
        ui.List2->setFont(f);
    }
    {
        // ShowPicture keeps a picture's proportions, so part of Picture1 can stay uncovered; black
        // is the window colour for that part.
        QPalette p = ui.Picture1->palette();
        p.setColor(QPalette::Window, Qt::black);
        ui.Picture1->setPalette(p);
    }
    WireControls();
    WireMenus();
    // Holds off ResizeControls while the scaling below changes the window's size: the starting
    // sizes it works from are not recorded yet. Form_Activate switches it on.
    ResizeEnable = false;
    ScaleFormToScreen(this);
    // Taken after ScaleFormToScreen, so that later resizing is measured from the scaled window and
    // not from the designed one.
    InitialWidth = InnerWidthTwips(this);
    InitialHeight = InnerHeightTwips(this);
    // Paired with the call in the destructor: the registration is made with a plain pointer to
    // this window and must not outlive it.
    RegisterSongFileConnection(this);
    // The recorded layout goes along only when the settings are applied again; with again false,
    // OptionSetForm receives null instead.
    FollowSettings(this, SettingsGroup::General,
                   [this](bool again) { ApplyGeneral(again ? &m_layout : nullptr); });
}

frmQue::~frmQue() {
    UnregisterSongFileConnection(this);
}

// Stores the control layout that resizeEvent and a repeated ApplyGeneral work from, so it has to
// run before either of them needs m_layout.
void frmQue::RecordLayout() {
    m_layout = RecordControlLayout(this);
}

// Besides connecting signals, this installs the window as event filter on the buttons, lists and
// boxes. Without the filter a control would handle Enter and Escape itself, and the shortcuts in
// eventFilter would be lost for it.
void frmQue::WireControls() {
    const auto click = [this](QPushButton* button, void (frmQue::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
        button->installEventFilter(this);
    };
    click(ui.cmdAddItem, &frmQue::cmdAddItem_Click);
    click(ui.cmdInsert, &frmQue::cmdInsert_Click);
    click(ui.cmdRemoveItem, &frmQue::cmdRemoveItem_Click);
    click(ui.cmdUp, &frmQue::cmdUp_Click);
    click(ui.cmdDown, &frmQue::cmdDown_Click);
    click(ui.cmdPreview, &frmQue::cmdPreview_Click);
    click(ui.cmdEdit, &frmQue::cmdEdit_Click);
    click(ui.cmdInsertPPT, &frmQue::cmdInsertPPT_Click);
    click(ui.cmdInsertBible, &frmQue::cmdInsertBible_Click);
    click(ui.cmdInsertOther, &frmQue::cmdInsertOther_Click);
    click(ui.cmdInsertImage, &frmQue::cmdInsertImage_Click);
    click(ui.cmdOK, &frmQue::cmdOK_Click);
    click(ui.cmdCancel, &frmQue::cmdCancel_Click);
    connect(ui.cmdVideo, &QPushButton::clicked, this,
            [this] { InsertThroughDialog(QueItemCode::Video); });
    connect(ui.cmdInsertAudio, &QPushButton::clicked, this,
            [this] { InsertThroughDialog(QueItemCode::Audio); });
    connect(ui.cmdFlash, &QPushButton::clicked, this,
            [this] { InsertThroughDialog(QueItemCode::Flash); });
    // The frame lies among the other controls, so it is raised above them, and the focus moves
    // into it so that the keyboard can go on from its first button.
    connect(ui.cmdInsertable, &QPushButton::clicked, this, [this] {
        ui.fraInsertable->show();
        ui.fraInsertable->raise();
        ui.cmdInsertPPT->setFocus();
    });
    connect(ui.Command1, &QPushButton::clicked, this, [this] {
        ui.fraInsertable->hide();
        ui.cmdInsertable->setFocus();
    });
    for (QPushButton* button :
         {ui.cmdVideo, ui.cmdInsertAudio, ui.cmdFlash, ui.cmdInsertable, ui.Command1})
        button->installEventFilter(this);
    // The window has fewer letters than captions: the frame's buttons take
    // theirs from controls beside it while it is open, "Pi&cture" Cancel's.
    new AccessKeyHandover(
        ui.fraInsertable,
        {ui.cmdInsertAudio, ui.cmdVideo, ui.cmdInsertOther, ui.Command1, ui.cmdInsertImage},
        {ui.cmdAddItem, ui.cmdInsert, ui.cmdRemoveItem, ui.lblCategories, ui.cmdCancel});

    // The current row also changes while ShowSongList clears and refills List1; the flag keeps
    // those changes from reaching the editor as chosen songs.
    connect(ui.List1, &QListWidget::currentRowChanged, this, [this] {
        if (!m_fillingCategoryBox)
            List1_Click();
    });
    connect(ui.List1, &QListWidget::itemDoubleClicked, this, [this] { cmdAddItem_Click(); });
    // The selection is copied into the editor's queue before List2_Click, because QueueClicked
    // would otherwise work with the previous one. Changes made by ShowQueue are skipped, as they
    // come from that queue in the first place.
    connect(ui.List2, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (m_showingQueue)
            return;
        m_queuePressSelected = true;
        TakeQueueSelection();
        List2_Click();
    });
    // A click on the item already selected changes no selection, yet it is a
    // click all the same: it ends the Flash preview or the sound of that item.
    connect(ui.List2, &QTreeWidget::itemClicked, this, [this] {
        // A mouse press clears the flag in eventFilter and a selection change sets it again. A
        // click that selected something has therefore already run List2_Click and must not run it
        // twice.
        if (!m_queuePressSelected)
            List2_Click();
    });
    connect(ui.List2, &QTreeWidget::itemDoubleClicked, this, [this] { cmdPreview_Click(); });
    connect(ui.cboCategories, &QComboBox::activated, this, [this] { cboCategories_Click(); });
    connect(ui.txtZoom, &QLineEdit::textChanged, this, [this] { txtZoom_Change(); });
    // Fires for text set by code as well as by the user, so the editor learns whether the song
    // view holds text whichever way it was filled or emptied.
    connect(ui.txtPreview, &QPlainTextEdit::textChanged, this,
            [this] { m_editor.SongViewChanged(!ui.txtPreview->toPlainText().isEmpty()); });
    for (QWidget* w : std::initializer_list<QWidget*>{ui.List1, ui.List2, ui.txtZoom, ui.Picture1,
                                                      ui.txtPreview})
        w->installEventFilter(this);
    // Mouse events of a scrolling control go to its viewport, while key events go to the control
    // itself. Both must be watched for eventFilter to see presses and releases as well as Enter
    // and Escape.
    ui.txtPreview->viewport()->installEventFilter(this);
    ui.List2->viewport()->installEventFilter(this);
}

void frmQue::WireMenus() {
    const auto on = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
    };
    on(ui.mnuNew, [this] { mnuNew_Click(); });
    on(ui.mnuLoad, [this] { mnuLoad_Click(); });
    on(ui.mnuMerge, [this] { mnuMerge_Click(); });
    on(ui.mnuOpenSongFile, [this] { mnuOpenSongFile_Click(); });
    on(ui.mnuSave, [this] { mnuSave_Click(); });
    on(ui.mnuSaveAs, [this] { mnuSaveAs_Click(); });
    on(ui.mnuDone, [this] { cmdOK_Click(); });
    on(ui.mnuOperatorNotes, [this] { mnuOperatorNotes_Click(); });
    on(ui.mnuVisualPrefs, [this] { mnuVisualPrefs_Click(); });
    on(ui.mnuHelpContents, [] { ShowHelpContents(nullptr); });
    on(ui.mnuEditQueHelp, [] { ShowHelpTopic(nullptr, QStringLiteral("QueList.html")); });
    on(ui.mnuWhatsThis, [] { QWhatsThis::enterWhatsThisMode(); });
    on(ui.mnuWebsite, [] { OpenWebSite(); });
    on(ui.mnuAbout, [this] { frmAbout::ShowAbout(this); });
    on(ui.mnuSearch, [this] {
        SongSearchWindow* search = SongSearchWindow::Load();
        if (!search)
            return;
        search->ShowFor(this, clsQue::Instance().SongFilename(), this);
    });
    on(ui.mnuPrintQue, [this] { mnuPrintQue_Click(); });
    on(ui.mnuCopyQueueList, [this] { mnuCopyQueueList_Click(); });
    on(ui.mnuEmailAsAttachment, [this] { mnuEmailAsAttachment_Click(); });
    on(ui.mnuEmailInMessageBody, [this] { mnuEmailInMessageBody_Click(); });
    on(ui.mnuPrintSong, [this] { mnuPrintSong_Click(); });
    on(ui.mnuPrintFormatted, [this] { mnuPrintFormatted_Click(); });
    on(ui.mnuPrintSongList, [this] { mnuPrintSongList_Click(); });
    on(ui.mnuCopyQuick, [this] { mnuCopyQuick_Click(); });
    on(ui.mnuCopyFormatted, [this] { mnuCopyFormatted_Click(); });
}

void frmQue::ApplyGeneral(ControlLayout* fontSizes) {
    OptionSetForm(clsOptions::Instance(), this, fontSizes);
}

// ---------------------------------------------------------------- handlers

void frmQue::mnuNew_Click() {
    m_editor.New();
}
void frmQue::mnuLoad_Click() {
    m_editor.Open();
}
void frmQue::mnuMerge_Click() {
    m_editor.Merge();
}
void frmQue::mnuOpenSongFile_Click() {
    m_editor.OpenSongFile();
}
bool frmQue::mnuSave_Click() {
    return m_editor.Save();
}
bool frmQue::mnuSaveAs_Click() {
    return m_editor.SaveAs();
}
void frmQue::cmdOK_Click() {
    m_editor.Done();
}
void frmQue::cmdCancel_Click() {
    m_editor.Cancel();
}
void frmQue::cmdAddItem_Click() {
    m_editor.AddSongs();
}
void frmQue::cmdInsert_Click() {
    m_editor.InsertSongs();
}
void frmQue::cmdRemoveItem_Click() {
    m_editor.RemoveItems();
}
void frmQue::cmdUp_Click() {
    m_editor.MoveUp();
}
void frmQue::cmdDown_Click() {
    m_editor.MoveDown();
}
void frmQue::cmdPreview_Click() {
    m_editor.Preview();
}
void frmQue::cmdEdit_Click() {
    m_editor.EditVerse();
}
void frmQue::cmdInsertPPT_Click() {
    m_editor.InsertPresentation();
}
void frmQue::cmdInsertBible_Click() {
    m_editor.InsertVerse();
}
void frmQue::cmdInsertOther_Click() {
    m_editor.InsertOther();
}
void frmQue::cmdInsertImage_Click() {
    m_editor.InsertImage();
}
void frmQue::InsertThroughDialog(int kind) {
    m_editor.InsertThroughDialog(kind);
}
int frmQue::AddVerseItem(const QString& verseText) {
    return m_editor.AddVerseItem(verseText);
}
bool frmQue::EditVerseItem(const QString& verseText) {
    return m_editor.EditVerseItem(verseText);
}
void frmQue::List1_Click() {
    m_editor.SongChosen();
}
// Only the record id is passed on; the first argument is ignored.
void frmQue::TakeSearchedSong(const QString&, const QString& recordId) {
    m_editor.TakeSearchedSong(recordId);
}
void frmQue::List2_Click() {
    m_editor.QueueClicked();
}
// The test covers a call that arrives while ShowCategories is still filling the box, when the
// current entry is not a choice of the user.
void frmQue::cboCategories_Click() {
    if (!m_fillingCategoryBox)
        m_editor.CategoryChosen();
}
void frmQue::txtZoom_Change() {
    m_editor.TypeAheadChanged();
}
void frmQue::FillQueueList() {
    m_editor.FillQueueList();
}
void frmQue::ClearQueue() {
    m_editor.ClearQueue();
}
void frmQue::LoadSongList() {
    m_editor.LoadSongList();
}
void frmQue::DisableItemButtons() {
    m_editor.DisableItemButtons();
}

// Runs at activation. Resizing of the controls is allowed from here on, and the rest runs only
// while FirstActivate is set. That flag is cleared before m_editor.Activate(), so an activation
// that arrives during that call, for instance after a message box closes, does not start it again.
void frmQue::Form_Activate() {
    ResizeEnable = true;
    if (!FirstActivate)
        return;
    FirstActivate = false;
    ui.mnuOperatorNotes->setChecked(false);
    m_editor.Activate();
}

// ---------------------------------------------------------------- printouts and copies

void frmQue::mnuCopyQuick_Click() {
    m_printAndCopy.CopySongQuick();
}
void frmQue::mnuPrintSong_Click() {
    m_printAndCopy.PrintSongQuick();
}
void frmQue::mnuCopyFormatted_Click() {
    m_printAndCopy.CopySongFormatted();
}
void frmQue::mnuPrintFormatted_Click() {
    m_printAndCopy.PrintSongFormatted();
}
void frmQue::mnuPrintSongList_Click() {
    m_printAndCopy.PrintSongList();
}
void frmQue::mnuCopyQueueList_Click() {
    m_printAndCopy.CopyQueueList();
}

void frmQue::mnuPrintQue_Click() {
    HideInsertable();
    ShowPrintQuery(frmQuePrintQuery::Use::Print);
}

// The query window opens only if SaveBeforeEmail returns true; otherwise the command ends here
// without a mail.
void frmQue::mnuEmailAsAttachment_Click() {
    if (m_printAndCopy.SaveBeforeEmail())
        ShowPrintQuery(frmQuePrintQuery::Use::EmailAsAttachment);
}

void frmQue::mnuEmailInMessageBody_Click() {
    if (m_printAndCopy.SaveBeforeEmail())
        ShowPrintQuery(frmQuePrintQuery::Use::EmailInMessageBody);
}

// Shows the query modally for one use and gets rid of it afterwards, so no settings of one use
// linger for the next. FormUse is set before the matching Setup call.
void frmQue::ShowPrintQuery(frmQuePrintQuery::Use use) {
    // A window of the program's while it is open (the hand-over asks), else
    // one of its own.
    std::unique_ptr<frmQuePrintQuery> own;
    auto* query = LoadFormAs<frmQuePrintQuery>(QStringLiteral("frmQuePrintQuery"));
    if (!query) {
        own = std::make_unique<frmQuePrintQuery>();
        query = own.get();
    }
    // setParent without flags would turn the dialog into a plain child drawn inside this window;
    // passing its own flags keeps it a separate window.
    query->setParent(this, query->windowFlags());
    query->SetPrintAndCopy(&m_printAndCopy);
    query->FormUse = use;
    if (use == frmQuePrintQuery::Use::Print)
        query->SetupForPrint();
    else
        query->SetupForEmail();
    query->exec();
    // A window obtained from the registry is unloaded by name. One made here is deleted by the
    // unique_ptr on return, which also removes it from this window's children, so it is not
    // deleted a second time.
    if (!own)
        UnloadForm(QStringLiteral("frmQuePrintQuery"));
}

// ---------------------------------------------------------------- the view

void frmQue::SetCaption(const QString& caption) {
    setWindowTitle(OneLine(caption));
}

// Rebuilds List2 from the queue, with its selection and current row. The flag stays set
// throughout: otherwise clear() and each setSelected would run TakeQueueSelection and overwrite
// the queue's selection with a half-restored one.
void frmQue::ShowQueue(const QueueList& queue) {
    m_showingQueue = true;
    ui.List2->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(queue.Count());
    for (const QueueList::Row& row : queue.Rows()) {
        auto* item = new QTreeWidgetItem(QStringList{OneLine(row.text)});
        // m_icons is indexed by the kind itself, not by kind - 1 as kIconFiles is, so slot 0 stays
        // unused. A row with an icon number out of range is shown without a picture.
        if (row.icon >= 1 && row.icon <= QueItemCode::KindCount)
            item->setIcon(0, m_icons[size_t(row.icon)]);
        items << item;
    }
    ui.List2->addTopLevelItems(items);
    // Selecting has an effect only on items that are already in the tree, so this must follow
    // addTopLevelItems.
    for (int i = 0; i < queue.Count(); ++i)
        items[i]->setSelected(queue.Rows()[i].selected);
    if (queue.Current() >= 0) {
        // NoUpdate moves the current item without touching the selection just restored; the
        // default would select that item and could drop the others. A negative Current() means
        // there is no current row.
        ui.List2->setCurrentItem(items[queue.Current()], 0, QItemSelectionModel::NoUpdate);
        ui.List2->scrollToItem(items[queue.Current()]);
    }
    m_showingQueue = false;
}

// The reverse of ShowQueue: tree rows and queue rows are matched by position, and the loop stops
// at the shorter of the two. With no current item the index is -1, which SetCurrent receives as it
// is.
void frmQue::TakeQueueSelection() {
    QueueList& queue = m_editor.Queue;
    for (int i = 0; i < queue.Count() && i < ui.List2->topLevelItemCount(); ++i)
        queue.SetSelected(i, ui.List2->topLevelItem(i)->isSelected());
    queue.SetCurrent(ui.List2->indexOfTopLevelItem(ui.List2->currentItem()));
}

// Shares its flag with ShowCategories, although it fills List1. The flag has to cover clear() too,
// since emptying the list already changes the current row.
void frmQue::ShowSongList(const QStringList& titles) {
    m_fillingCategoryBox = true;
    ui.List1->clear();
    ui.List1->addItems(OneLines(titles));
    m_fillingCategoryBox = false;
}

void frmQue::ShowCategories(const QStringList& entries) {
    m_fillingCategoryBox = true;
    ui.cboCategories->clear();
    // The box shows a long name cut; the songs are filtered by the whole one.
    for (const QString& entry : entries)
        ui.cboCategories->addItem(OneLine(entry), entry);
    ui.cboCategories->setCurrentIndex(0);
    m_fillingCategoryBox = false;
}

// Reads the whole name kept as the entry's data, not the text shown, which may be cut. With no
// entry chosen the result is empty.
QString frmQue::Category() const {
    return ui.cboCategories->currentData().toString();
}

// The box is connected through activated, which is sent for a user's choice only. Setting the
// index here does not run cboCategories_Click, so the song list is not reloaded by this call.
void frmQue::SetCategoryIndex(int index) {
    ui.cboCategories->setCurrentIndex(index);
}

void frmQue::SetSongView(const ShownText& shown) {
    shown.ShowIn(*ui.txtPreview);
}

void frmQue::HidePicture() {
    ui.Picture1->hide();
}

// Fits the picture into Picture1 with its proportions kept: an 800 x 600 picture in a 400 x 400
// box becomes 400 x 300.
void frmQue::ShowPicture(const QImage& image) {
    ui.Picture1->setPixmap(QPixmap::fromImage(
        image.scaled(ui.Picture1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    ui.Picture1->show();
    ui.Picture1->raise();
    // The focus is what ends the picture later: eventFilter hides it as soon as Picture1 loses the
    // focus.
    ui.Picture1->setFocus();
}

// A focused button inside the frame would hand the focus on to the next
// control in the tab order, Cancel, where Enter offers to discard the queue.
void frmQue::HideInsertable() {
    if (ui.fraInsertable->isVisible() && ui.fraInsertable->isAncestorOf(focusWidget()))
        ui.cmdInsertable->setFocus();
    ui.fraInsertable->hide();
}

void frmQue::EnableButton(Button button, bool enabled) {
    // Indexed by the value of Button, so the order here must match the enumeration's; a new value
    // needs its button added at the same position.
    QPushButton* const buttons[] = {ui.cmdAddItem, ui.cmdInsert, ui.cmdRemoveItem,
                                    ui.cmdUp,      ui.cmdDown,   ui.cmdPreview};
    buttons[int(button)]->setEnabled(enabled);
}

void frmQue::ShowEditButton(bool shown) {
    ui.cmdEdit->setVisible(shown);
}

// Disabling the e-mail menu's own action closes off the whole submenu. The print entry is also
// switched by SetPrintQueueMenu, so the later of the two calls decides its state.
void frmQue::SetQueueMenus(bool enabled) {
    for (QAction* a : {ui.mnuPrintQue, ui.mnuCopyQueueList, ui.mnuEmail->menuAction()})
        a->setEnabled(enabled);
}

void frmQue::SetPrintQueueMenu(bool enabled) {
    ui.mnuPrintQue->setEnabled(enabled);
}

void frmQue::SetSongMenus(bool enabled) {
    for (QAction* a : {ui.mnuPrintSong, ui.mnuPrintFormatted, ui.mnuCopyQuick, ui.mnuCopyFormatted})
        a->setEnabled(enabled);
}

void frmQue::SetSongListMenu(bool enabled) {
    ui.mnuPrintSongList->setEnabled(enabled);
}

void frmQue::SetSearchMenu(bool enabled) {
    ui.mnuSearch->setEnabled(enabled);
}

int frmQue::SongListRow() const {
    return ui.List1->currentRow();
}

// Walks the rows from the top, so the result is in list order whatever order the user selected in:
// row 5 chosen before row 2 still gives 2, 5.
QList<int> frmQue::SongListSelection() const {
    QList<int> rows;
    for (int i = 0; i < ui.List1->count(); ++i)
        if (ui.List1->item(i)->isSelected())
            rows << i;
    return rows;
}

// Makes row the only selected one. The filling flag is not set, so moving to a different row also
// runs List1_Click; choosing the row that is already current does not.
void frmQue::SelectSong(int row) {
    ui.List1->clearSelection();
    ui.List1->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    ui.List1->scrollToItem(ui.List1->item(row));
}

// The current row stays where it was, so SongListRow can still return a row while
// SongListSelection is empty.
void frmQue::ClearSongListSelection() {
    ui.List1->clearSelection();
}

QString frmQue::TypeAhead() const {
    return ui.txtZoom->text();
}

// With quietly set, the text is emptied without textChanged, so txtZoom_Change does not run. The
// earlier blocking state is put back afterwards instead of simply being switched off.
void frmQue::ClearTypeAhead(bool quietly) {
    const bool blocked = ui.txtZoom->blockSignals(quietly);
    ui.txtZoom->clear();
    ui.txtZoom->blockSignals(blocked);
}

void frmQue::FocusFirstControl(bool songs) {
    (songs ? static_cast<QWidget*>(ui.txtZoom) : static_cast<QWidget*>(ui.List2))->setFocus();
}

void frmQue::FocusQueueList() {
    ui.List2->setFocus();
}

// ---------------------------------------------------------------- leaving

void frmQue::SavePlace() {
    MiscSettings& misc = clsOptions::Instance().Misc;
    WindowPlace(misc.QUWindowState, misc.QUWidth, misc.QUHEight, misc.QULeft, misc.QUTop)
        .Save(this);
    clsOptions::Instance().SaveMisc();
}

// Takes down what the window has opened and then hides it; the object itself stays. The notes are
// hidden only if this window's menu entry is ticked. Closed comes last, so whoever listens finds
// the window already hidden and its place saved.
void frmQue::Leave() {
    SavePlace();
    if (ui.mnuOperatorNotes->isChecked()) {
        ui.mnuOperatorNotes->setChecked(false);
        m_editor.Notes().Hide();
    }
    UnloadForm(QStringLiteral("frmSearch"));
    ui.Picture1->hide();
    hide();
    emit Closed();
}

// ---------------------------------------------------------------- side windows

void frmQue::mnuOperatorNotes_Click() {
    ToggleOperatorNotes(m_editor.Notes(), m_editor.MacroPlay(), this, ui.mnuOperatorNotes);
}

// Leave reads this tick to decide whether to hide the notes, so it must be cleared when they close
// on their own.
void frmQue::OperatorNotesClosed() {
    ui.mnuOperatorNotes->setChecked(false);
}

void frmQue::mnuVisualPrefs_Click() {
    OpenVisualPrefs(this, this);
}

// ---------------------------------------------------------------- window

void frmQue::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ui.Picture1->hide();
    if (ResizeEnable)
        ResizeControls(this, InitialHeight, InitialWidth, m_layout);
}

// Only a window whose "Unloading" property is true really closes. While the property is unset it
// reads as false, and the request is turned into Done.
void frmQue::closeEvent(QCloseEvent* event) {
    if (property("Unloading").toBool()) {
        event->accept();
        return;
    }
    // The close box runs Done, which may keep the window open.
    event->ignore();
    cmdOK_Click();
}

void frmQue::mousePressEvent(QMouseEvent* event) {
    ui.Picture1->hide();
    QMainWindow::mousePressEvent(event);
}

// Escape that no control took: it ends a preview or closes "Other items:"
// first, and otherwise is Cancel. After a preview the editor takes the focus
// back itself, so Escape may come to the window rather than to a control.
void frmQue::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape is used up here in each case: if nothing was open and Cancel is disabled, nothing
        // happens.
        if (!EscapeClosesPreview() && ui.cmdCancel->isEnabled())
            ui.cmdCancel->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Closes one thing per call, in the order picture, Flash preview, frame, and tells whether it
// closed one. With the picture and the frame open and no Flash preview running, the first Escape
// ends the picture, the second closes the frame and the third reaches Cancel.
bool frmQue::EscapeClosesPreview() {
    if (ui.Picture1->isVisible()) {
        ui.Picture1->hide();
        return true;
    }
    if (m_editor.EndFlashPreview())
        return true;
    if (ui.fraInsertable->isVisible()) {
        ui.fraInsertable->hide();
        ui.cmdInsertable->setFocus();
        return true;
    }
    return false;
}

bool frmQue::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the press before the tree does, so the flag is down by the time a selection
    // change may set it.
    if (watched == ui.List2->viewport() && event->type() == QEvent::MouseButtonPress)
        m_queuePressSelected = false;
    // A press on the picture is swallowed, as it only dismisses the picture. The loss of focus is
    // passed on, because Qt still has to handle it.
    if (watched == ui.Picture1 &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusOut)) {
        ui.Picture1->hide();
        return event->type() == QEvent::MouseButtonPress;
    }
    if (watched == ui.txtPreview->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // A click leaves no text selected in the song view.
        QTextCursor cursor = ui.txtPreview->textCursor();
        cursor.clearSelection();
        ui.txtPreview->setTextCursor(cursor);
    }
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // When there is nothing to close, Escape goes on to the control and, if unused there, to
    // keyPressEvent, which asks again and then turns to Cancel.
    if (key == Qt::Key_Escape && EscapeClosesPreview())
        return true;
    if (!enter)
        return QMainWindow::eventFilter(watched, event);
    if (watched == ui.List1) {
        cmdAddItem_Click();
        return true;
    }
    if (watched == ui.List2) {
        cmdPreview_Click();
        return true;
    }
    // Enter is swallowed here even when adding is switched off, so it does nothing then instead of
    // travelling on to the window.
    if (watched == ui.txtZoom) {
        if (m_editor.AddItemEnabled)
            cmdAddItem_Click();
        return true;
    }
    if (EnterClicksButton(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void frmQue::PreviewLook(const WindowLook& look, LookChoice changed) {
    PreviewOnCallingForm(this, look, changed);
}
