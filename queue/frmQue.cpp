#include "queue/frmQue.h"

#include "core/ActivationHook.h"
#include "core/BibleVerseTexts.h"
#include "core/CompanionPrograms.h"
#include "core/Dialogs.h"
#include "core/EnterKey.h"
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/Help.h"
#include "core/MacroPlayState.h"
#include "core/OperatorNotesLink.h"
#include "core/PathsAndLines.h"
#include "core/QueuedFileLaunch.h"
#include "core/SongEditorWindow.h"
#include "core/frmAbout.h"
#include "platform/DbError.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/clsProjector.h"
#include "queue/QueConsoleLink.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"
#include "songs/QueItemCode.h"
#include "songs/SongFile.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/SongFileVersionCheck.h"
#include "songs/SongRecord.h"
#include "songs/clsQue.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWhatsThis>

namespace {
const QString CRLF = QStringLiteral("\r\n");

QString ForBox(QString text) {
    return text.replace(CRLF, QStringLiteral("\n"));
}

clsQue& Model() {
    return clsQue::Instance();
}

// The hourglass for the length of a scope.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The folder a file dialog starts in: the setting when it names a folder
// that exists, else the default (which then becomes the setting).
QString StartFolder(QString& setting, const QString& fallback) {
    if (setting.isEmpty() || !QFileInfo(setting).isDir())
        setting = fallback;
    return setting;
}

// The chosen file's folder, up to and including its last separator.
QString FolderOf(const QString& path) {
    const qsizetype slash =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.left(slash + 1);
}

const char* const kIconFiles[] = {"PPTbsm.ico",  "PPTsm.ico",   "Miscsm.ico",   "Pictsm.ico",
                                  "Miscasm.ico", "PPTasm.ico",  "Biblesm.ico",  "Videosm.ico",
                                  "Songsm.ico",  "Audiosm.ico", "Litningsm.ico"};
} // namespace

QString frmQue::IconFile(int kind) {
    return kind >= 1 && kind <= QueItemCode::KindCount ? QString::fromLatin1(kIconFiles[kind - 1])
                                                       : QString();
}

frmQue::frmQue() {
    setupUi(this);
    SetFormBackdrop(this, FormBackdrop::Picture);
    CallOnActivation(
        this, [this] { Form_Activate(); }, [this] { return FirstActivate; });
    // Load: the eleven icons from the program folder (a missing one leaves
    // its kind without a picture), one column as wide as the list.
    for (int kind = 1; kind <= QueItemCode::KindCount; ++kind)
        m_icons[size_t(kind)] = QIcon(ProgramFolder::File(IconFile(kind)));
    List2->header()->setStretchLastSection(true);
    List2->setIconSize(QSize(16, 16));
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen && screen->geometry().width() > 1023) {
        QFont f = List2->font();
        f.setPointSizeF(f.pointSizeF() + 4);
        List2->setFont(f);
    }
    {
        QPalette p = Picture1->palette();
        p.setColor(QPalette::Window, Qt::black);
        Picture1->setPalette(p);
    }
    WireControls();
    WireMenus();
    ResizeEnable = false;
    ScaleFormToScreen(this);
    InitialWidth = InnerWidthTwips(this);
    InitialHeight = InnerHeightTwips(this);
    RegisterSongFileConnection(this);
    FollowSettings(this, SettingsGroup::General,
                   [this](bool again) { ApplyGeneral(again ? &Layout : nullptr); });
}

frmQue::~frmQue() {
    UnregisterSongFileConnection(this);
}

void frmQue::WireControls() {
    const auto click = [this](QPushButton* button, void (frmQue::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
        button->installEventFilter(this);
    };
    click(cmdAddItem, &frmQue::cmdAddItem_Click);
    click(cmdInsert, &frmQue::cmdInsert_Click);
    click(cmdRemoveItem, &frmQue::cmdRemoveItem_Click);
    click(cmdUp, &frmQue::cmdUp_Click);
    click(cmdDown, &frmQue::cmdDown_Click);
    click(cmdPreview, &frmQue::cmdPreview_Click);
    click(cmdEdit, &frmQue::cmdEdit_Click);
    click(cmdInsertPPT, &frmQue::cmdInsertPPT_Click);
    click(cmdInsertBible, &frmQue::cmdInsertBible_Click);
    click(cmdInsertOther, &frmQue::cmdInsertOther_Click);
    click(cmdInsertImage, &frmQue::cmdInsertImage_Click);
    click(cmdOK, &frmQue::cmdOK_Click);
    click(cmdCancel, &frmQue::cmdCancel_Click);
    connect(cmdVideo, &QPushButton::clicked, this,
            [this] { InsertThroughDialog(QueItemCode::Video); });
    connect(cmdInsertAudio, &QPushButton::clicked, this,
            [this] { InsertThroughDialog(QueItemCode::Audio); });
    connect(cmdFlash, &QPushButton::clicked, this,
            [this] { InsertThroughDialog(QueItemCode::Flash); });
    connect(cmdInsertable, &QPushButton::clicked, this, [this] {
        fraInsertable->show();
        fraInsertable->raise();
        cmdInsertPPT->setFocus();
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        fraInsertable->hide();
        cmdInsertable->setFocus();
    });
    for (QPushButton* button : {cmdVideo, cmdInsertAudio, cmdFlash, cmdInsertable, Command1})
        button->installEventFilter(this);

    connect(List1, &QListWidget::currentRowChanged, this, [this] {
        if (!m_fillingCategoryBox)
            List1_Click();
    });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { cmdAddItem_Click(); });
    connect(List2, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (m_showingQueue)
            return;
        TakeQueueSelection();
        List2_Click();
    });
    connect(List2, &QTreeWidget::itemDoubleClicked, this, [this] { cmdPreview_Click(); });
    connect(cboCategories, &QComboBox::activated, this, [this] { cboCategories_Click(); });
    connect(txtZoom, &QLineEdit::textChanged, this, [this] { txtZoom_Change(); });
    connect(txtPreview, &QPlainTextEdit::textChanged, this, [this] {
        // The notes window and the song menus follow the song view.
        const bool shown = !txtPreview->toPlainText().isEmpty();
        if (!shown) {
            OperatorNotesLink::Instance().SetText(QString());
            OperatorNotesLink::Instance().SetCaption(QStringLiteral("Notes"));
        }
        SetSongMenus(shown);
    });
    for (QWidget* w : std::initializer_list<QWidget*>{List1, List2, txtZoom, Picture1, txtPreview})
        w->installEventFilter(this);
    txtPreview->viewport()->installEventFilter(this);
}

void frmQue::WireMenus() {
    const auto on = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
    };
    const auto notBuilt = [this](QAction* action, const char* what) {
        connect(action, &QAction::triggered, this,
                [this, what] { ShowNotBuilt(QString::fromLatin1(what)); });
    };
    on(mnuNew, [this] { mnuNew_Click(); });
    on(mnuLoad, [this] { mnuLoad_Click(); });
    on(mnuMerge, [this] { mnuMerge_Click(); });
    on(mnuOpenSongFile, [this] { mnuOpenSongFile_Click(); });
    on(mnuSave, [this] { mnuSave_Click(); });
    on(mnuSaveAs, [this] { mnuSaveAs_Click(); });
    on(mnuDone, [this] { cmdOK_Click(); });
    on(mnuOperatorNotes, [this] { mnuOperatorNotes_Click(); });
    on(mnuVisualPrefs, [this] { mnuVisualPrefs_Click(); });
    on(mnuHelpContents, [] { ShowHelpContents(nullptr); });
    on(mnuEditQueHelp, [] { ShowHelpTopic(nullptr, QStringLiteral("QueList.html")); });
    on(mnuWhatsThis, [] { QWhatsThis::enterWhatsThisMode(); });
    on(mnuWebsite, [] { OpenWebSite(); });
    on(mnuAbout, [this] { frmAbout::ShowAbout(this); });
    on(mnuSearch, [this] {
        QWidget* search = LoadForm(QStringLiteral("frmSearch"));
        if (!search) {
            ShowNotBuilt(QStringLiteral("song search"));
            return;
        }
        search->setProperty("CallingForm", QStringLiteral("Que"));
        search->setProperty("SearchSongFileName", Model().SongFilename());
        search->setParent(this, search->windowFlags() | Qt::Window);
        search->show();
    });
    notBuilt(mnuPrintQue, "queue list printout");
    notBuilt(mnuCopyQueueList, "queue list copy");
    notBuilt(mnuEmail, "queue list e-mail");
    notBuilt(mnuPrintSong, "song printout");
    notBuilt(mnuPrintFormatted, "formatted song printout");
    notBuilt(mnuPrintSongList, "song list printout");
    notBuilt(mnuCopyQuick, "song copy");
    notBuilt(mnuCopyFormatted, "formatted song copy");
}

void frmQue::ShowNotBuilt(const QString& what) {
    Services::prompter().MsgBox(
        QStringLiteral("The %1 is not built yet in this version of Canticorama.").arg(what),
        vbInformation, QStringLiteral("Not available yet"));
}

void frmQue::ApplyGeneral(ControlLayout* fontSizes) {
    OptionSetForm(clsOptions::Instance(), this, fontSizes);
}

// ---------------------------------------------------------------- showing

void frmQue::SetCaption(const QString& caption) {
    setWindowTitle(caption);
}

void frmQue::SetQueueMenus(bool enabled) {
    for (QAction* a : {mnuPrintQue, mnuCopyQueueList, mnuEmail})
        a->setEnabled(enabled);
}

void frmQue::SetSongMenus(bool enabled) {
    for (QAction* a : {mnuPrintSong, mnuPrintFormatted, mnuCopyQuick, mnuCopyFormatted})
        a->setEnabled(enabled);
}

void frmQue::SetPreview(const QString& text) {
    m_previewText = text;
    txtPreview->setPlainText(ForBox(text));
}

void frmQue::ShowQueue() {
    m_showingQueue = true;
    List2->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(Queue.Count());
    for (const QueueList::Row& row : Queue.Rows()) {
        auto* item = new QTreeWidgetItem(QStringList{row.text});
        if (row.icon >= 1 && row.icon <= QueItemCode::KindCount)
            item->setIcon(0, m_icons[size_t(row.icon)]);
        items << item;
    }
    List2->addTopLevelItems(items);
    for (int i = 0; i < Queue.Count(); ++i)
        items[i]->setSelected(Queue.Rows()[i].selected);
    if (Queue.Current() >= 0) {
        List2->setCurrentItem(items[Queue.Current()], 0, QItemSelectionModel::NoUpdate);
        List2->scrollToItem(items[Queue.Current()]);
    }
    m_showingQueue = false;
}

void frmQue::TakeQueueSelection() {
    for (int i = 0; i < Queue.Count() && i < List2->topLevelItemCount(); ++i)
        Queue.SetSelected(i, List2->topLevelItem(i)->isSelected());
    Queue.SetCurrent(List2->indexOfTopLevelItem(List2->currentItem()));
}

void frmQue::ShowSongList() {
    m_fillingCategoryBox = true;
    List1->clear();
    List1->addItems(Songs.titles);
    m_fillingCategoryBox = false;
}

QList<QueueList::Song> frmQue::SelectedSongs() const {
    QList<QueueList::Song> songs;
    for (int i = 0; i < List1->count() && i < Songs.titles.size(); ++i)
        if (List1->item(i)->isSelected())
            songs << QueueList::Song{Songs.titles[i], Songs.recordIds[i]};
    return songs;
}

void frmQue::DisableItemButtons() {
    for (QPushButton* b : {cmdPreview, cmdAddItem, cmdRemoveItem, cmdInsert, cmdUp, cmdDown})
        b->setEnabled(false);
}

void frmQue::FillQueueList() {
    SetCaption(QStringLiteral("Canticorama  Editing queue: ") + FileNameOfPath(Model().FileName()));
    Queue.Fill(Model());
    ShowQueue();
    if (Queue.Count() > 0)
        SetQueueMenus(true);
}

void frmQue::ClearQueue() {
    Model().Clear();
    Songs.Clear();
    ShowSongList();
    Queue.Clear();
    ShowQueue();
    mnuSearch->setEnabled(false);
    SetCaption(QStringLiteral("Canticorama  Editing Queue: UnNamed"));
    DisableItemButtons();
    Queue.Changed = false;
}

void frmQue::LoadSongList() {
    const QString path = Model().SongFilename();
    const auto empty = [this] {
        Songs.Clear();
        ShowSongList();
        SetSongMenus(false);
        mnuPrintSongList->setEnabled(false);
        mnuSearch->setEnabled(false);
    };
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        empty();
        return;
    }
    mnuSearch->setEnabled(true);
    try {
        Songs.FillAll(path);
    } catch (const DbError&) {
        Services::prompter().MsgBox(
            QStringLiteral("Error opening song file: ") + FileNameOfPath(path) +
                QStringLiteral(".") + CRLF +
                QStringLiteral(
                    "The file is either not a Canticorama song file, or may be corrupt."),
            vbExclamation, QStringLiteral("Error opening song file!"));
        Model().SetSongFilename(QString());
        empty();
        return;
    }
    ShowSongList();
    SetSongMenus(false);
    cmdAddItem->setEnabled(false);
    // FillCategoryBox: the song file's categories, else the template's.
    QStringList entries;
    if (!QueSongList::CategoryEntries(
            path, ProgramFolder::File(QStringLiteral("template/category.cat")), &entries))
        Services::prompter().MsgBox(QStringLiteral("Error loading default categories."),
                                    vbExclamation, QStringLiteral("Default categories error!"));
    m_fillingCategoryBox = true;
    cboCategories->clear();
    cboCategories->addItems(entries);
    cboCategories->setCurrentIndex(0);
    m_fillingCategoryBox = false;
    mnuPrintSongList->setEnabled(true);
}

void frmQue::cboCategories_Click() {
    if (m_fillingCategoryBox)
        return;
    fraInsertable->hide();
    SetPreview(QString());
    try {
        Songs.FillCategory(Model().SongFilename(), cboCategories->currentText());
    } catch (const DbError&) {
        // The list keeps what it had; the song file's failure shows when a
        // song is chosen.
    }
    ShowSongList();
}

void frmQue::ShowSong(const QString& recordId, const QString& notFound) {
    try {
        SongFile file;
        file.Open(Model().SongFilename(), DbConnection::ReadOnly);
        DbTable songs = file.Songs(DbTable::TitleOrder);
        if (songs.MoveFirst() &&
            songs.FindFirst(SongFileLayout::RecordId, [&recordId](const QVariant& id) {
                return SameRecordId(id, recordId);
            })) {
            const SongRecord song = SongRecord::Read(songs);
            SetSongMenus(true);
            SetPreview(QueSongList::SongView(song));
            OperatorNotesLink& notes = OperatorNotesLink::Instance();
            notes.SetCaption(QStringLiteral("Notes for: ") + song.Text(SongFileLayout::Title));
            notes.SetText(song.Text(SongFileLayout::OperatorNotes));
            CurrentSongRecordID = qint64(RecordIdValue(song.Field(SongFileLayout::RecordId)));
            return;
        }
    } catch (const DbError&) {
    }
    Services::prompter().MsgBox(notFound, vbExclamation, QStringLiteral("Song not found!"));
}

void frmQue::List1_Click() {
    Picture1->hide();
    fraInsertable->hide();
    if (TypeAheadSelecting)
        return;
    if (PlayFlash) {
        PlayFlash = false;
        UnloadForm(QStringLiteral("frmFlashWindow"));
    }
    if (!MacroPlayState::MacroPlaying())
        if (QueConsoleLink* console = QueConsoleLink::Instance())
            console->StopPlayback();
    cmdAddItem->setEnabled(true);
    SetPreview(QString());
    const int row = List1->currentRow();
    if (row < 0 || row >= Songs.recordIds.size())
        return;
    ShowSong(Songs.recordIds[row],
             QStringLiteral("Song view not available, song not found in current song file!") +
                 CRLF + QStringLiteral("Try selecting another queue list or song file."));
}

void frmQue::List2_Click() {
    if (PlayFlash) {
        PlayFlash = false;
        UnloadForm(QStringLiteral("frmFlashWindow"));
    }
    if (!MacroPlayState::MacroPlaying())
        if (QueConsoleLink* console = QueConsoleLink::Instance())
            console->StopPlayback();
    fraInsertable->hide();
    Picture1->hide();
    if (RebuildingQueue || Queue.Count() == 0)
        return;
    for (QPushButton* b : {cmdUp, cmdDown, cmdInsert, cmdRemoveItem})
        b->setEnabled(true);
    const int row = Queue.Current();
    const QString code = row >= 0 ? Queue.Rows()[row].code : QString();
    const bool other = QueItemCode::IsOtherItem(code);
    cmdPreview->setEnabled(other);
    if (other)
        SetSongMenus(false);
    cmdEdit->setVisible(code.startsWith(QLatin1String("-7")));
    SetPreview(QString());
    if (row >= 0 && !other)
        ShowSong(code,
                 QStringLiteral("Song view not available. Song not found in current song file!") +
                     CRLF + QStringLiteral("Try selecting another que list or song database."));
}

void frmQue::txtZoom_Change() {
    fraInsertable->hide();
    TypeAheadSelecting = true;
    const int current = List1->currentRow();
    const int found = SelectListEntry(Songs.titles, Songs.numbers, txtZoom->text(), current);
    if (found != current && found >= 0 && found < List1->count()) {
        List1->clearSelection();
        List1->setCurrentRow(found, QItemSelectionModel::ClearAndSelect);
        List1->scrollToItem(List1->item(found));
    }
    TypeAheadSelecting = false;
    List1_Click();
}

// ---------------------------------------------------------------- editing

void frmQue::cmdAddItem_Click() {
    fraInsertable->hide();
    if (List1->currentRow() >= 0) {
        Queue.Add(SelectedSongs());
        ShowQueue();
        List2_Click();
    }
    txtZoom->clear();
    if (Queue.Count() > 0)
        SetQueueMenus(true);
}

void frmQue::cmdInsert_Click() {
    fraInsertable->hide();
    if (Queue.Current() < 0)
        return;
    const int before = Queue.Count();
    Queue.Insert(SelectedSongs());
    ShowQueue();
    if (Queue.Count() != before)
        List2_Click();
}

void frmQue::cmdRemoveItem_Click() {
    fraInsertable->hide();
    if (!Queue.Remove())
        return;
    ShowQueue();
    if (Queue.Count() == 0) {
        for (QPushButton* b : {cmdRemoveItem, cmdInsert, cmdUp, cmdDown, cmdPreview})
            b->setEnabled(false);
        cmdEdit->hide();
        SetPreview(QString());
        if (cmdAddItem->isEnabled())
            List1_Click();
        return;
    }
    List2_Click();
}

void frmQue::cmdUp_Click() {
    fraInsertable->hide();
    Queue.Up();
    ShowQueue();
}

void frmQue::cmdDown_Click() {
    fraInsertable->hide();
    Queue.Down();
    ShowQueue();
}

// ---------------------------------------------------------------- other items

void frmQue::InsertThroughDialog(int kind) {
    fraInsertable->hide();
    MiscSettings& misc = clsOptions::Instance().Misc;
    QString* folder = nullptr;
    QString fallback;
    QString title;
    QString filter;
    switch (kind) {
    case QueItemCode::Video:
        folder = &misc.VideoDirectory;
        fallback = ProgramFolder::Path();
        title = QStringLiteral("Select video file");
        filter = QStringLiteral("All supported (*.avi *.mpg *.mpeg *.m1v *.mp2 *.mp3 *.mpa *.mpe "
                                "*.mpv2 *.m3u *.wmv *.mp4 *.webm *.mkv *.ogv);;AVI movies (*.avi);;"
                                "MPEG movies (*.mpg *.mpeg *.m1v *.mp2 *.mp3 *.mpa *.mpe *.mpv2 "
                                "*.m3u);;Windows Media files (*.wmv);;All files (*)");
        break;
    case QueItemCode::Audio:
        folder = &misc.AudioDirectory;
        fallback = ProgramFolder::File(QStringLiteral("Sound clips"));
        title = QStringLiteral("Select sound file to play");
        filter = QStringLiteral("All supported formats (*.wav *.mp3 *.mid *.asf *.wma *.ogg "
                                "*.flac);;Wav files (*.wav);;MP3 files (*.mp3);;MIDI files "
                                "(*.mid);;ASF files (*.asf);;WMA files (*.wma)");
        break;
    default:
        folder = &misc.FlashFolder;
        fallback = ProgramFolder::Path();
        title = QStringLiteral("Select Shockwave/Flash file");
        filter = QStringLiteral("Shockwave and Flash files (*.swf *.dcr)");
        break;
    }
    Services::pacer().DoEvents();
    const QString path =
        Services::prompter().GetOpenFileName(this, title, StartFolder(*folder, fallback), filter);
    if (path.isEmpty())
        return;
    *folder = FolderOf(path);
    clsOptions::Instance().SaveMisc();
    AppendFileItem(path, kind);
}

void frmQue::AppendFileItem(const QString& path, int kind) {
    Queue.AppendItem(FileNameOfPath(path), kind, QueItemCode::FileCode(kind, path));
    SetQueueMenus(true);
    ShowQueue();
    List2_Click();
}

void frmQue::cmdInsertPPT_Click() {
    fraInsertable->hide();
    // The presentation's choices (import, primary or projector display) come
    // from the PowerPoint options window.
    if (!LoadForm(QStringLiteral("frmPPTOptions")))
        ShowNotBuilt(QStringLiteral("PowerPoint options window"));
}

void frmQue::cmdInsertOther_Click() {
    fraInsertable->hide();
    MiscSettings& misc = clsOptions::Instance().Misc;
    Services::pacer().DoEvents();
    const QString path = Services::prompter().GetOpenFileName(
        this, QStringLiteral("Select external file/app"),
        StartFolder(misc.LaunchOtherDirectory, ProgramFolder::File(QStringLiteral("data"))),
        QStringLiteral("All files (*);;AVI movies (*.avi);;MPEG movies (*.mpg);;Wave sound files "
                       "(*.wav);;Midi song files (*.mid)"));
    if (path.isEmpty())
        return;
    int kind = QueItemCode::OtherPrimary;
    const clsProjector& projector = clsProjector::Instance();
    if (projector.InitializedSuccessfuly() && projector.ProjectorMonitorNumber() > 1) {
        const int answer = Services::prompter().MsgBox(
            QStringLiteral("Would you like ") + FileNameOfPath(path) +
                QStringLiteral(" to run in the Projector 's display? Click 'Yes' if you want "
                               "Canticorama to automatically move this application to the "
                               "projector's display area when launched, or 'No' to run it in the "
                               "primary display."),
            vbYesNoCancel, QStringLiteral("Run in projector's display?"));
        if (answer == vbCancel)
            return;
        if (answer == vbYes)
            kind = QueItemCode::OtherProjector;
    }
    misc.LaunchOtherDirectory = FolderOf(path);
    clsOptions::Instance().SaveMisc();
    AppendFileItem(path, kind);
}

void frmQue::cmdInsertImage_Click() {
    fraInsertable->hide();
    MiscSettings& misc = clsOptions::Instance().Misc;
    if (!QFileInfo(misc.InsertImageFilename).isFile())
        misc.InsertImageFilename = ProgramFolder::File(QStringLiteral("graphics/"));
    Services::pacer().DoEvents();
    // Until the program's file dialog with a preview is built, the plain one.
    const QString path = Services::prompter().GetOpenFileName(
        this, QStringLiteral("Select image file to insert"), misc.InsertImageFilename,
        QStringLiteral("All Supported Formats (*.bmp *.BMP *.jpg *.JPG *.jpeg *.png);;Windows "
                       "Bitmap (BMP) (*.bmp *.BMP);;JPEG (JPG) (*.jpg *.JPG *.jpeg)"));
    if (path.isEmpty())
        return;
    misc.InsertImageFilename = path;
    clsOptions::Instance().SaveMisc();
    AppendFileItem(path, QueItemCode::Picture);
}

void frmQue::cmdInsertBible_Click() {
    fraInsertable->hide();
    if (!BibleVerseTexts::ValidSlot(Queue.BverseIndex)) {
        Services::prompter().MsgBox(
            QStringLiteral("This queue list has used all of its 51 Bible verse places (a removed "
                           "verse keeps its place until the queue list is opened again). Save the "
                           "queue list and open it again to add more verses."),
            vbExclamation, QStringLiteral("Too many Bible verses"));
        return;
    }
    if (!LoadForm(QStringLiteral("frmBVerse")))
        ShowNotBuilt(QStringLiteral("Bible verse window"));
}

int frmQue::AddVerseItem(const QString& verseText) {
    const int slot = Queue.AddVerse(verseText);
    if (slot >= 0) {
        mnuPrintQue->setEnabled(true);
        ShowQueue();
    }
    return slot;
}

void frmQue::EditVerseItem(const QString& verseText) {
    Queue.EditVerse(Queue.Current(), verseText);
    mnuPrintQue->setEnabled(true);
    ShowQueue();
}

void frmQue::cmdEdit_Click() {
    fraInsertable->hide();
    if (!LoadForm(QStringLiteral("frmBVerse")))
        ShowNotBuilt(QStringLiteral("Bible verse window"));
}

void frmQue::cmdPreview_Click() {
    fraInsertable->hide();
    const int row = Queue.Current();
    if (row < 0)
        return;
    const QString code = Queue.Rows()[row].code;
    if (!QueItemCode::IsOtherItem(code))
        return;
    const QString path = QueItemCode::PathOf(code);
    const int kind = QueItemCode::KindOf(code);
    if (!code.startsWith(QLatin1String("-7")) && !QFileInfo(path).isFile()) {
        Services::prompter().MsgBox(QStringLiteral("Queue list item: ") + path +
                                        QStringLiteral(" not found."),
                                    vbCritical, QStringLiteral("File not found!"));
        return;
    }
    QueConsoleLink* console = QueConsoleLink::Instance();
    switch (kind) {
    case QueItemCode::PowerPointImport:
        ShowNotBuilt(QStringLiteral("slide import"));
        break;
    case QueItemCode::PowerPointPrimary:
    case QueItemCode::OtherPrimary: {
        WaitCursor wait;
        QueuedFileLaunch::Open(path);
        break;
    }
    case QueItemCode::Picture: {
        WaitCursor wait;
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (image.isNull()) {
            Services::prompter().MsgBox(QStringLiteral("Queue list item: ") + path +
                                            QStringLiteral(" is not a picture that can be shown."),
                                        vbExclamation, QStringLiteral("Picture error!"));
            break;
        }
        Picture1->setPixmap(QPixmap::fromImage(
            image.scaled(Picture1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        Picture1->show();
        Picture1->raise();
        Picture1->setFocus();
        break;
    }
    case QueItemCode::OtherProjector:
    case QueItemCode::PowerPointProjector:
        if (!console) {
            ShowNotBuilt(QStringLiteral("live console's projector launch"));
            break;
        }
        if (kind == QueItemCode::OtherProjector)
            console->LaunchOtherProjDisplay(path, this);
        else
            console->LaunchPPTProjDisplay(path, this);
        break;
    case QueItemCode::BibleVerse:
        ShowNotBuilt(QStringLiteral("Bible verse window"));
        break;
    case QueItemCode::Video:
        ShowNotBuilt(QStringLiteral("video panel"));
        break;
    case QueItemCode::Audio:
        if (console)
            console->PlaySound(path);
        else
            ShowNotBuilt(QStringLiteral("live console's sound player"));
        break;
    case QueItemCode::Flash:
        if (PlayFlash) {
            UnloadForm(QStringLiteral("frmFlashWindow"));
            PlayFlash = false;
        } else {
            ShowNotBuilt(QStringLiteral("Shockwave/Flash window"));
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- file commands

bool frmQue::SaveFirst() {
    if (!Queue.Changed)
        return true;
    const int answer = Services::prompter().MsgBox(
        QStringLiteral("Changes have not been saved.") + CRLF + QStringLiteral("Save first?"),
        vbYesNoCancel, QStringLiteral("Save changes first?"));
    if (answer == vbCancel)
        return false;
    return answer != vbYes || mnuSave_Click();
}

QString frmQue::QueueFileDialog(bool save) {
    Services::pacer().DoEvents();
    const QString folder = ProgramFolder::File(QStringLiteral("data/"));
    const QString filter = QStringLiteral("Canticorama Queue files (*.que)");
    if (!save)
        return Services::prompter().GetOpenFileName(this, QStringLiteral("Open queue file"), folder,
                                                    filter);
    return clsQue::WithExtension(Services::prompter().GetSaveFileName(
        this, QStringLiteral("Save queue file as..."), folder, filter));
}

bool frmQue::SongFileAccepted(const QString& path) {
    return AcceptSongFileVersion(path);
}

void frmQue::ShowLoadedQueue() {
    WaitCursor wait;
    Queue.Changed = false;
    FillQueueList();
    Songs.Clear();
    LoadSongList();
    DisableItemButtons();
}

void frmQue::RebuildModel() {
    RebuildingQueue = true;
    const int dropped = Queue.Rebuild(Model());
    RebuildingQueue = false;
    if (dropped > 0)
        Services::prompter().MsgBox(
            QStringLiteral("The queue list holds %1 items; a queue keeps at most %2. Only the "
                           "first %2 are kept.")
                .arg(Queue.Count())
                .arg(clsQue::MaxItems),
            vbExclamation, QStringLiteral("Queue list too long"));
}

void frmQue::mnuLoad_Click() {
    UnloadForm(QStringLiteral("frmSearch"));
    fraInsertable->hide();
    if (!SaveFirst())
        return;
    const QString path = QueueFileDialog(false);
    if (path.isEmpty())
        return;
    WaitCursor wait;
    ClearSongFileAttributes(path);
    SetPreview(QString());
    Model().SetFileName(path);
    if (!Model().Load(false)) {
        ClearQueue();
        return;
    }
    if (!Model().SongFilename().isEmpty() && !SongFileAccepted(Model().SongFilename())) {
        ClearQueue();
        return;
    }
    ShowLoadedQueue();
}

void frmQue::mnuMerge_Click() {
    UnloadForm(QStringLiteral("frmSearch"));
    fraInsertable->hide();
    if (!SaveFirst())
        return;
    const QString path = QueueFileDialog(false);
    if (path.isEmpty())
        return;
    WaitCursor wait;
    ClearSongFileAttributes(path);
    SetPreview(QString());
    const QString earlierFile = Model().FileName();
    const QString earlierSongFile = Model().SongFilename();
    RebuildModel();
    Model().SetFileName(path);
    if (!Model().Load(true)) {
        // The lists were not touched: the model goes back to them.
        Model().Clear();
        Model().SetFileName(earlierFile);
        Model().SetSongFilename(earlierSongFile);
        RebuildingQueue = true;
        Queue.Rebuild(Model());
        RebuildingQueue = false;
        SetPreview(QString());
        return;
    }
    if (!Model().SongFilename().isEmpty() && !SongFileAccepted(Model().SongFilename())) {
        ClearQueue();
        return;
    }
    ShowLoadedQueue();
    // The combined queue is in no file yet.
    Queue.Changed = true;
}

void frmQue::mnuNew_Click() {
    if (!SaveFirst())
        return;
    int answer = vbNo;
    if (!Model().SongFilename().isEmpty()) {
        answer = Services::prompter().MsgBox(
            QStringLiteral("Do you want to select a ") + CRLF +
                QStringLiteral("different song file for this Queue list?") + CRLF +
                QStringLiteral("Click 'No' to use the current songFile."),
            vbYesNoCancel, QStringLiteral("Select a new song file first?"));
        if (answer == vbCancel)
            return;
    }
    List1->clearSelection();
    if (answer == vbYes)
        mnuOpenSongFile_Click();
    SetCaption(QStringLiteral("Canticorama  Editing Queue: UnNamed"));
    SetPreview(QString());
    const QString songFile = Model().SongFilename();
    Model().Clear();
    Model().SetSongFilename(songFile);
    Queue.Clear();
    ShowQueue();
    DisableItemButtons();
    cmdEdit->hide();
    Queue.Changed = false;
    SetQueueMenus(false);
    SetSongMenus(false);
    mnuPrintSongList->setEnabled(false);
}

void frmQue::mnuOpenSongFile_Click() {
    fraInsertable->hide();
    UnloadForm(QStringLiteral("frmSearch"));
    QString path = PendingSongFile;
    PendingSongFile.clear();
    if (path.isEmpty()) {
        if (QueueHasSongs()) {
            const int answer = Services::prompter().MsgBox(
                QStringLiteral("This action will clear the current queue list.") + CRLF +
                    QStringLiteral("Save first?"),
                vbYesNoCancel, QStringLiteral("Save changes first?"));
            if (answer == vbCancel)
                return;
            if (answer == vbYes && !mnuSave_Click())
                return;
        }
        Services::pacer().DoEvents();
        path = Services::prompter().GetOpenFileName(
            this, QStringLiteral("Open song file"), ProgramFolder::File(QStringLiteral("data/")),
            QStringLiteral("Canticorama song files (*.mdb)"));
        if (path.isEmpty())
            return;
    }
    if (!SongFileAccepted(path))
        return;
    WaitCursor wait;
    if (Queue.Count() > 0)
        Queue.Changed = true;
    if (QueueHasSongs()) {
        Songs.Clear();
        ShowSongList();
        Queue.Clear();
        ShowQueue();
        Model().Clear();
        DisableItemButtons();
        Queue.Changed = false;
        SetCaption(QStringLiteral("Canticorama  Editing Queue: UnNamed"));
    }
    Model().SetSongFilename(path);
    LoadSongList();
    SetSongMenus(false);
    SetQueueMenus(false);
    SetPreview(QString());
}

bool frmQue::mnuSave_Click() {
    fraInsertable->hide();
    if (Model().FileName().isEmpty() || Model().FileName() == QLatin1String("UnNamed"))
        return mnuSaveAs_Click();
    RebuildModel();
    if (!Model().Save())
        return false;
    Queue.Changed = false;
    return true;
}

bool frmQue::mnuSaveAs_Click() {
    fraInsertable->hide();
    const QString path = QueueFileDialog(true);
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path) &&
        Services::prompter().MsgBox(QStringLiteral("Queue list ") + FileNameOfPath(path) +
                                        QStringLiteral(" already exists. Overwrite it?"),
                                    vbYesNo, QStringLiteral("File exists!")) != vbYes)
        return false;
    const QString earlierFile = Model().FileName();
    Model().SetFileName(QString());
    RebuildModel();
    Model().SetFileName(path);
    if (!Model().Save()) {
        Model().SetFileName(earlierFile);
        return false;
    }
    SetCaption(QStringLiteral("Canticorama  Editing Queue: ") + FileNameOfPath(path));
    Queue.Changed = false;
    return true;
}

// ---------------------------------------------------------------- leaving

void frmQue::SavePlace() {
    MiscSettings& misc = clsOptions::Instance().Misc;
    const int state = FormWindowState(this);
    if (state == 0) {
        const FormGeometry g = SavedFormGeometry(this);
        misc.QUHEight = g.height;
        misc.QUWidth = g.width;
        misc.QUTop = g.top;
        misc.QULeft = g.left;
    }
    if (state != 1)
        misc.QUWindowState = qint16(state);
    clsOptions::Instance().SaveMisc();
}

void frmQue::Leave() {
    SavePlace();
    if (mnuOperatorNotes->isChecked()) {
        mnuOperatorNotes->setChecked(false);
        OperatorNotesLink::Instance().Hide();
    }
    UnloadForm(QStringLiteral("frmSearch"));
    Picture1->hide();
    hide();
    emit Closed();
}

void frmQue::cmdOK_Click() {
    if (Queue.Changed) {
        const int answer =
            Services::prompter().MsgBox(QStringLiteral("Changes have not been saved. Save first?"),
                                        vbYesNoCancel, QStringLiteral("Save First?"));
        if (answer == vbCancel)
            return;
        if (answer == vbYes)
            mnuSave_Click();
        // Saved or not, the edited queue stays in memory for the next visit
        // and for the live console.
        if (Model().FileName().isEmpty())
            Model().SetFileName(QStringLiteral("UnNamed"));
        RebuildModel();
        SetPreview(QString());
        Queue.Changed = false;
    }
    Leave();
}

void frmQue::cmdCancel_Click() {
    if (Queue.Changed) {
        if (Services::prompter().MsgBox(QStringLiteral("Are you sure? Discard changes?"), vbYesNo,
                                        QStringLiteral("Discard changes?")) != vbYes)
            return;
        Queue.Changed = false;
    }
    Leave();
}

// ---------------------------------------------------------------- side windows

void frmQue::mnuOperatorNotes_Click() {
    OperatorNotesLink& notes = OperatorNotesLink::Instance();
    if (MacroPlayState::MacroPlaying()) {
        mnuOperatorNotes->setChecked(false);
        Services::prompter().MsgBox(
            QStringLiteral("Can't view operator notes window while a macro is playing."),
            vbInformation, QStringLiteral("Macro is playing"));
        return;
    }
    if (!OperatorNotesLink::Installed()) {
        mnuOperatorNotes->setChecked(false);
        ShowNotBuilt(QStringLiteral("operator notes window"));
        return;
    }
    if (notes.IsShown()) {
        mnuOperatorNotes->setChecked(false);
        notes.Hide();
        return;
    }
    mnuOperatorNotes->setChecked(true);
    if (QWidget* window = FindForm(QStringLiteral("frmOperatorNotes")))
        window->setProperty("CallingForm", QStringLiteral("frmQue"));
    notes.Show();
    activateWindow();
}

void frmQue::mnuVisualPrefs_Click() {
    QWidget* prefs = LoadForm(QStringLiteral("frmGeneralOptions"));
    if (!prefs) {
        ShowNotBuilt(QStringLiteral("visual preferences window"));
        return;
    }
    prefs->setProperty("CallingForm", objectName());
    if (auto* dialog = qobject_cast<QDialog*>(prefs))
        dialog->exec();
    else
        prefs->show();
}

// ---------------------------------------------------------------- window

void frmQue::Form_Activate() {
    ResizeEnable = true;
    if (!FirstActivate)
        return;
    FirstActivate = false;
    fraInsertable->hide();
    cmdEdit->hide();
    Picture1->hide();
    PendingSongFile.clear();
    // The song editor's line-width check follows the projector's monitor.
    if (clsOptions::Instance().Misc.ProjectorResAutoDetect)
        if (SongEditorWindow* editor = SongEditorWindow::Load())
            editor->AutoDetectProjectorRes();
    mnuOperatorNotes->setChecked(false);
    SetSongMenus(false);
    SetQueueMenus(false);
    mnuSearch->setEnabled(false);
    mnuPrintSongList->setEnabled(false);
    {
        WaitCursor wait;
        RebuildingQueue = false;
        SetPreview(QString());
        txtZoom->blockSignals(true);
        txtZoom->clear();
        txtZoom->blockSignals(false);
        BibleVerseTexts::Clear();
        Queue.BverseIndex = 0;
        Queue.Changed = false;
        if (!Model().FileName().isEmpty()) {
            if (Model().FileName() != QLatin1String("UnNamed"))
                ClearSongFileAttributes(Model().FileName());
            ClearSongFileAttributes(Model().SongFilename());
            LoadSongList();
            FillQueueList();
            DisableItemButtons();
        } else {
            Songs.Clear();
            ShowSongList();
            Queue.Clear();
            ShowQueue();
            DisableItemButtons();
            SetCaption(QStringLiteral("Canticorama  Editing queue: UnNamed"));
            Model().Clear();
            cboCategories->clear();
            // The default song file; without one, the song file the song
            // editor works on, else the sample song file, so that a newcomer
            // starts with songs to choose from.
            for (const QString& candidate :
                 {clsOptions::Instance().Misc.DefaultSongFile, CurrentSongFileName(),
                  ProgramFolder::File(QStringLiteral("data/Songs.mdb"))}) {
                if (!candidate.isEmpty() && QFileInfo::exists(candidate)) {
                    PendingSongFile = candidate;
                    mnuOpenSongFile_Click();
                    break;
                }
            }
        }
    }
    Services::pacer().DoEvents();
    (List1->count() > 0 ? static_cast<QWidget*>(txtZoom) : static_cast<QWidget*>(List2))
        ->setFocus();
}

void frmQue::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Picture1->hide();
    if (ResizeEnable)
        ResizeControls(this, InitialHeight, InitialWidth, Layout);
}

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
    Picture1->hide();
    QMainWindow::mousePressEvent(event);
}

bool frmQue::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Picture1 &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusOut)) {
        Picture1->hide();
        return event->type() == QEvent::MouseButtonPress;
    }
    if (watched == txtPreview->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // A click leaves no text selected in the song view.
        QTextCursor cursor = txtPreview->textCursor();
        cursor.clearSelection();
        txtPreview->setTextCursor(cursor);
    }
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Escape) {
        if (Picture1->isVisible()) {
            Picture1->hide();
            return true;
        }
        if (PlayFlash) {
            UnloadForm(QStringLiteral("frmFlashWindow"));
            PlayFlash = false;
            return true;
        }
        if (fraInsertable->isVisible()) {
            fraInsertable->hide();
            cmdInsertable->setFocus();
            return true;
        }
    }
    if (!enter)
        return QMainWindow::eventFilter(watched, event);
    if (watched == List1) {
        cmdAddItem_Click();
        return true;
    }
    if (watched == List2) {
        cmdPreview_Click();
        return true;
    }
    if (watched == txtZoom) {
        if (cmdAddItem->isEnabled())
            cmdAddItem_Click();
        return true;
    }
    if (EnterClicksButton(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}
