/*
 * Drives the editing of a song queue, turning list selections and commands into changes of the
 * list in Queue and redrawing the view from it. Edits live in Queue alone until RebuildModel
 * writes them into the shared clsQue model, which saving, merging and leaving with changes do;
 * FillQueueList goes the other way after a load. Queue.Changed marks edits of this visit and
 * m_keptUnsaved a queue left in memory without being saved. Activate must run at the start of a
 * visit, as it resets these lists and marks from the model.
 */
#include "queue/QueueEditor.h"

#include "core/BibleVerseTexts.h"
#include "core/Dialogs.h"
#include "core/FlashWindowLink.h"
#include "core/FormRegistry.h"
#include "core/MacroPlayState.h"
#include "core/OperatorNotesLink.h"
#include "core/PathsAndLines.h"
#include "core/PresentationLink.h"
#include "core/QueConsoleLink.h"
#include "core/QueuedFileLaunch.h"
#include "core/SongEditorWindow.h"
#include "core/StartCommandLine.h"
#include "core/VerseWindowLink.h"
#include "core/VideoWindowLink.h"
#include "platform/DbError.h"
#include "platform/Pacer.h"
#include "platform/PictureLimits.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/ShownText.h"
#include "projector/PictureCache.h"
#include "projector/clsProjector.h"
#include "queue/QueueView.h"
#include "settings/clsOptions.h"
#include "songs/ListedSongs.h"
#include "songs/QueItemCode.h"
#include "songs/SongByRecordId.h"
#include "songs/SongFile.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/SongFileVersionCheck.h"
#include "songs/SongRecord.h"
#include "songs/clsQue.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

namespace {
const QString CRLF = QStringLiteral("\r\n");

// The one queue shared with the rest of the program. A change made here counts outside the editor
// at once, whereas a change in Queue does not until RebuildModel runs.
clsQue& Model() {
    return clsQue::Instance();
}

// The hourglass for the length of a scope.
class WaitCursor {
public:
    // Qt stacks override cursors, so the scopes may nest, as when Open calls ShowLoadedQueue; each
    // constructor needs its one restore.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and take away the one of an outer scope.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The folder a file dialog starts in: the setting when it names a folder
// that exists, else the default (which then becomes the setting).
QString StartFolder(QString& setting, const QString& fallback) {
    // The setting is changed in memory even when the dialog is cancelled afterwards; the callers
    // run SaveMisc after a file was chosen.
    if (setting.isEmpty() || !QFileInfo(setting).isDir())
        setting = fallback;
    return setting;
}

// The chosen file's folder, up to and including its last separator.
QString FolderOf(const QString& path) {
    // Both kinds of separator count, so "C:\clips/a.avi" gives "C:\clips/". A bare file name finds
    // -1, which makes the result empty, and StartFolder then takes its default the next time.
    const qsizetype slash =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.left(slash + 1);
}

const QString UnNamedCaption = QStringLiteral("Canticorama  Editing Queue: UnNamed");
} // namespace

QueueEditor::QueueEditor(QueueView& view, QueConsoleLink& console, const MacroPlayState& playing,
                         const WindowLinksSet& links)
    : m_view(view), m_console(console), m_playing(playing), m_links(links),
      m_preview(view, console, links, PlayFlash) {
    // The callback holds this, so the handle is kept for the destructor, which has to end the
    // watch before the editor is gone.
    m_flashWatch = FlashWindowLink::Watch([this] { PlayFlash = false; });
}

QueueEditor::~QueueEditor() {
    FlashWindowLink::Unwatch(m_flashWatch);
}

// ---------------------------------------------------------------- showing

void QueueEditor::SetCaption(const QString& caption) {
    Caption = caption;
    m_view.SetCaption(caption);
}

// Keeps the text as shown, not as passed in, in SongViewText. WriteOperatorNotes reads an empty
// SongViewText as "no song shown", so the view must be changed through here; the return value lets
// ShowSong tell the user what was cut.
ShownText QueueEditor::SetSongView(const QString& text) {
    const ShownText shown =
        ShownText::Of(text, QStringLiteral("The song view"), QStringLiteral("The song file"));
    SongViewText = shown.Text();
    m_view.SetSongView(shown);
    return shown;
}

void QueueEditor::ShowQueue() {
    m_view.ShowQueue(Queue);
}

void QueueEditor::ShowSongs() {
    m_view.ShowSongList(Songs.titles);
}

// Titles and record ids are parallel lists, so one row number serves both. Rows outside the list
// are skipped, which can leave the result empty.
QList<QueueList::Song> QueueEditor::SelectedSongs() const {
    QList<QueueList::Song> songs;
    for (int row : m_view.SongListSelection())
        if (row >= 0 && row < Songs.titles.size())
            songs << QueueList::Song{Songs.titles[row], Songs.recordIds[row]};
    return songs;
}

// AddItemEnabled repeats the state of the Add button, because RemoveItems has to know it later;
// whoever switches the button must set both.
void QueueEditor::DisableItemButtons() {
    using B = QueueView::Button;
    for (B b : {B::Preview, B::AddItem, B::RemoveItem, B::Insert, B::Up, B::Down})
        m_view.EnableButton(b, false);
    AddItemEnabled = false;
}

// Brings the model's queue into the list and the view. The queue menus are only switched on here:
// an empty queue leaves them as they were.
void QueueEditor::FillQueueList() {
    SetCaption(QStringLiteral("Canticorama  Editing queue: ") + FileNameOfPath(Model().FileName()));
    Queue.Fill(Model());
    ShowQueue();
    if (Queue.Count() > 0)
        m_view.SetQueueMenus(true);
}

// Empties the model as well as the lists and drops both unsaved marks without asking, so the
// question about saving has to come before the call.
void QueueEditor::ClearQueue() {
    Model().Clear();
    Songs.Clear();
    ShowSongs();
    Queue.Clear();
    ShowQueue();
    m_view.SetSearchMenu(false);
    SetCaption(UnNamedCaption);
    DisableItemButtons();
    Queue.Changed = false;
    m_keptUnsaved = false;
}

// Fills the song list and the category box from the model's song file. A missing file gives empty
// lists without a word, an unreadable one a message, and only a readable one gets its categories
// and the song list menu.
void QueueEditor::LoadSongList() {
    const QString path = Model().SongFilename();
    const auto empty = [this] {
        Songs.Clear();
        ShowSongs();
        m_view.SetSongMenus(false);
        m_view.SetSongListMenu(false);
        m_view.SetSearchMenu(false);
    };
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        empty();
        return;
    }
    m_view.SetSearchMenu(true);
    try {
        Songs.FillAll(path);
    } catch (const DbError&) {
        Services::prompter().MsgBox(
            QStringLiteral("Error opening song file: ") + FileNameOfPath(path) +
                QStringLiteral(".") + CRLF +
                QStringLiteral(
                    "The file is either not a Canticorama song file, or may be corrupt."),
            vbExclamation, QStringLiteral("Error opening song file!"));
        // The unreadable file is forgotten, so that later steps working from the model's song file
        // do not run into it again.
        Model().SetSongFilename(QString());
        empty();
        return;
    }
    ShowSongs();
    TellSongListCut(path);
    m_view.SetSongMenus(false);
    m_view.EnableButton(QueueView::Button::AddItem, false);
    // No song of the new list has been chosen yet; SongChosen switches adding on again.
    AddItemEnabled = false;
    // FillCategoryBox: the song file's categories, else the template's.
    QStringList entries;
    if (!QueSongList::CategoryEntries(
            path, ProgramFolder::File(QStringLiteral("template/category.cat")), &entries))
        Services::prompter().MsgBox(QStringLiteral("Error loading default categories."),
                                    vbExclamation, QStringLiteral("Default categories error!"));
    // The box is filled with whatever entries there are, also after the message about the default
    // categories.
    m_view.ShowCategories(entries);
    m_view.SetSongListMenu(true);
}

void QueueEditor::CategoryChosen() {
    m_view.HideInsertable();
    // The view is emptied whether or not the fill succeeds, since the song shown need not be in
    // the new category.
    SetSongView(QString());
    try {
        Songs.FillCategory(Model().SongFilename(), m_view.Category());
    } catch (const DbError&) {
        // The list keeps what it had; the song file's failure shows when a
        // song is chosen.
    }
    ShowSongs();
    TellSongListCut(Model().SongFilename());
}

void QueueEditor::TellSongListCut(const QString& path) {
    // Once a song file in a session, whichever category shows it.
    if (!Songs.cut || m_listCutTold.contains(path))
        return;
    m_listCutTold.insert(path);
    Services::prompter().MsgBox(ListedSongs::CutMessage(), vbInformation, ListedSongs::CutTitle());
}

// Selects the song that a search found. The list must show all songs first, as the song may be
// missing from the chosen category; entry 0 of the category box is taken to be that choice, and
// CategoryChosen is called directly to refill the list.
void QueueEditor::TakeSearchedSong(const QString& recordId) {
    if (m_view.Category() != QueSongList::AllSongs()) {
        m_view.SetCategoryIndex(0);
        CategoryChosen();
    }
    // The old selection goes first, so a record id that is not in the list ends with nothing
    // selected instead of the song from before.
    m_view.ClearSongListSelection();
    for (int i = 0; i < Songs.recordIds.size(); ++i) {
        if (SameRecordId(Songs.recordIds[i], recordId)) {
            m_view.SelectSong(i);
            return;
        }
    }
}

// Shared by the song list and the queue list, which differ in the message for a song that is not
// found. In that case the method changes nothing, so the callers empty the song view beforehand.
void QueueEditor::ShowSong(const QString& recordId, const QString& notFound) {
    // A song file that cannot be read holds no such song either.
    // Read for showing: a part of millions of lines is never read whole.
    const SongByRecordId read = SongByRecordId::ReadForShowing(Model().SongFilename(), recordId);
    if (!read.Found()) {
        Services::prompter().MsgBox(notFound, vbExclamation, QStringLiteral("Song not found!"));
        return;
    }
    const SongRecord& song = read.Song();
    m_view.SetSongMenus(true);
    const ShownText shown = SetSongView(QueSongList::SongView(song));
    // Remembered along with the notes shown below, because WriteOperatorNotes refuses to store
    // notes that were read cut.
    NotesCut = song.Cut(SongFileLayout::OperatorNotes);
    if (const QString cut = SongByRecordId::CutWords(song, shown); !cut.isEmpty())
        Services::prompter().MsgBox(cut, vbInformation, ShownText::Title());
    OperatorNotesLink& notes = m_links.Notes;
    notes.SetCaption(QStringLiteral("Notes for: ") + song.Text(SongFileLayout::Title));
    notes.SetText(song.Text(SongFileLayout::OperatorNotes));
    // WriteOperatorNotes stores under this id, so it has to change together with the notes
    // window's text; otherwise one song's notes would land in another's record.
    CurrentSongRecordID = qint64(RecordIdValue(song.Field(SongFileLayout::RecordId)));
    CurrentSongTitle = song.Text(SongFileLayout::Title);
}

// True means that nothing is left to store, which includes the case of no song being shown. False
// stands for notes read cut, a failing song file or a write that WriteNotes reports as not done,
// so the caller can tell that the text is not in the file.
bool QueueEditor::WriteOperatorNotes(const QString& text) {
    if (SongViewText.isEmpty())
        return true;
    // Notes read cut would be stored cut: the song file keeps them whole.
    if (NotesCut)
        return false;
    try {
        SongFile file;
        file.Open(Model().SongFilename());
        DbTable songs = file.Songs(DbTable::StoredOrder);
        return SongFile::WriteNotes(songs, CurrentSongRecordID, text);
    } catch (const DbError&) {
        return false;
    }
}

void QueueEditor::SongViewChanged(bool shown) {
    // Without a song shown, the notes window would go on showing the last song's title and notes.
    if (!shown) {
        m_links.Notes.SetText(QString());
        m_links.Notes.SetCaption(QStringLiteral("Notes"));
    }
    m_view.SetSongMenus(shown);
}

bool QueueEditor::EndFlashPreview() {
    return m_preview.EndFlash();
}

void QueueEditor::StopPreviews() {
    EndFlashPreview();
    // While a macro plays, the playback is left alone, so that browsing the lists does not cut it
    // off.
    if (!m_playing.IsMacroPlaying())
        m_console.StopPlayback();
}

// Shows the song of the current row in the song list. Adding is enabled before the row is checked,
// which does no harm because AddSongs looks at the row itself.
void QueueEditor::SongChosen() {
    m_view.HidePicture();
    m_view.HideInsertable();
    // TypeAheadChanged moves the selection itself and calls this method once when it is done;
    // reading the song here as well would do the work twice.
    if (TypeAheadSelecting)
        return;
    StopPreviews();
    m_view.EnableButton(QueueView::Button::AddItem, true);
    AddItemEnabled = true;
    SetSongView(QString());
    const int row = m_view.SongListRow();
    if (row < 0 || row >= Songs.recordIds.size())
        return;
    ShowSong(Songs.recordIds[row],
             QStringLiteral("Song view not available, song not found in current song file!") +
                 CRLF + QStringLiteral("Try selecting another queue list or song file."));
}

// Brings buttons, menus and song view in line with the current queue row. The editing commands
// call it too, after redrawing the list, so it must work from Queue alone and not from a real
// click.
void QueueEditor::QueueClicked() {
    StopPreviews();
    m_view.HideInsertable();
    m_view.HidePicture();
    // While RebuildModel is at work, a selection change must not start reading songs. With an
    // empty queue the buttons stay as they are, which is why RemoveItems switches them off itself.
    if (RebuildingQueue || Queue.Count() == 0)
        return;
    using B = QueueView::Button;
    for (B b : {B::Up, B::Down, B::Insert, B::RemoveItem})
        m_view.EnableButton(b, true);
    const int row = Queue.Current();
    // For a song, the code is its record id and goes to ShowSong below; any other item carries a
    // code of its own that Preview can show.
    const QString code = row >= 0 ? Queue.Rows()[row].code : QString();
    const bool other = QueItemCode::IsOtherItem(code);
    m_view.EnableButton(B::Preview, other);
    if (other)
        m_view.SetSongMenus(false);
    m_view.ShowEditButton(code.startsWith(QLatin1String("-7")));
    SetSongView(QString());
    if (row >= 0 && !other)
        ShowSong(code,
                 QStringLiteral("Song view not available. Song not found in current song file!") +
                     CRLF + QStringLiteral("Try selecting another que list or song database."));
}

void QueueEditor::TypeAheadChanged() {
    m_view.HideInsertable();
    // The flag holds back SongChosen while SelectSong changes the selection. It has to be down
    // again before the call at the end, or that call would return early and show nothing.
    TypeAheadSelecting = true;
    const int current = m_view.SongListRow();
    const int found = SelectListEntry(Songs.titles, Songs.numbers, m_view.TypeAhead(), current);
    // The search may give back the current row or none; the selection then stays, and the current
    // song is simply shown again.
    if (found != current && found >= 0 && found < Songs.titles.size())
        m_view.SelectSong(found);
    TypeAheadSelecting = false;
    SongChosen();
}

// ---------------------------------------------------------------- editing

void QueueEditor::AddSongs() {
    m_view.HideInsertable();
    if (m_view.SongListRow() >= 0) {
        // The count from before lets TellIfTooLong see whether this very step went over the limit.
        const int before = Queue.Count();
        Queue.Add(SelectedSongs());
        ShowQueue();
        QueueClicked();
        TellIfTooLong(before);
    }
    m_view.ClearTypeAhead(false);
    if (Queue.Count() > 0)
        m_view.SetQueueMenus(true);
}

// Needs a current row in the queue as the place to insert at; without one, nothing happens.
void QueueEditor::InsertSongs() {
    m_view.HideInsertable();
    if (Queue.Current() < 0)
        return;
    const int before = Queue.Count();
    Queue.Insert(SelectedSongs());
    ShowQueue();
    // An unchanged count means that nothing was inserted, so the song shown and the buttons still
    // fit.
    if (Queue.Count() != before)
        QueueClicked();
    TellIfTooLong(before);
}

void QueueEditor::RemoveItems() {
    m_view.HideInsertable();
    if (!Queue.Remove())
        return;
    ShowQueue();
    // QueueClicked returns at once for an empty queue, so the buttons and the song view are
    // cleared here.
    if (Queue.Count() == 0) {
        using B = QueueView::Button;
        for (B b : {B::RemoveItem, B::Insert, B::Up, B::Down, B::Preview})
            m_view.EnableButton(b, false);
        m_view.ShowEditButton(false);
        SetSongView(QString());
        // Adding being enabled means that a song was chosen in the song list before; the view goes
        // back to that song.
        if (AddItemEnabled)
            SongChosen();
        return;
    }
    QueueClicked();
}

void QueueEditor::MoveUp() {
    m_view.HideInsertable();
    Queue.Up();
    ShowQueue();
}

void QueueEditor::MoveDown() {
    m_view.HideInsertable();
    Queue.Down();
    ShowQueue();
}

// ---------------------------------------------------------------- other items

void QueueEditor::InsertThroughDialog(int kind) {
    m_view.HideInsertable();
    MiscSettings& misc = clsOptions::Instance().Misc;
    // Points into the shared settings, so StartFolder and the assignment after the dialog change
    // the setting itself.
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
    const QString path = Services::prompter().GetOpenFileName(
        m_dialogParent, title, StartFolder(*folder, fallback), filter);
    if (path.isEmpty())
        return;
    *folder = FolderOf(path);
    clsOptions::Instance().SaveMisc();
    AppendFileItem(path, kind);
}

// The common end of the insert commands. The code holds both kind and path, so the row needs no
// other data; the redraw has to come before QueueClicked, which then sets the buttons for the
// current row.
void QueueEditor::AppendFileItem(const QString& path, int kind) {
    const int before = Queue.Count();
    Queue.AppendItem(FileNameOfPath(path), kind, QueItemCode::FileCode(kind, path));
    m_view.SetQueueMenus(true);
    ShowQueue();
    QueueClicked();
    m_view.FocusQueueList();
    TellIfTooLong(before);
}

void QueueEditor::InsertPresentation() {
    m_view.HideInsertable();
    MiscSettings& misc = clsOptions::Instance().Misc;
    Services::pacer().DoEvents();
    const QString path = Services::prompter().GetOpenFileName(
        m_dialogParent, QStringLiteral("Select Powerpoint presentation"),
        StartFolder(misc.LaunchPPDirectory, ProgramFolder::File(QStringLiteral("data"))),
        PresentationLink::DeckFilter());
    if (path.isEmpty())
        return;
    // The presentation's choices (import, primary or projector display) come
    // from the presentation options window; a cancel adds nothing.
    using Choice = PresentationLink::Choice;
    const Choice choice = m_links.Presentations.AskPresentationChoice(
        FileNameOfPath(path), QStringLiteral("Done"), m_dialogParent);
    if (choice == Choice::Cancelled)
        return;
    misc.LaunchPPDirectory = FolderOf(path);
    clsOptions::Instance().SaveMisc();
    // A choice other than Import and PrimaryDisplay counts as the projector's display, Cancelled
    // having returned above.
    AppendFileItem(path, choice == Choice::Import           ? QueItemCode::PowerPointImport
                         : choice == Choice::PrimaryDisplay ? QueItemCode::PowerPointPrimary
                                                            : QueItemCode::PowerPointProjector);
}

void QueueEditor::InsertOther() {
    m_view.HideInsertable();
    MiscSettings& misc = clsOptions::Instance().Misc;
    Services::pacer().DoEvents();
    const QString path = Services::prompter().GetOpenFileName(
        m_dialogParent, QStringLiteral("Select external file/app"),
        StartFolder(misc.LaunchOtherDirectory, ProgramFolder::File(QStringLiteral("data"))),
        QStringLiteral("All files (*);;AVI movies (*.avi);;MPEG movies (*.mpg);;Wave sound files "
                       "(*.wav);;Midi song files (*.mid)"));
    if (path.isEmpty())
        return;
    // Primary display is the answer unless the user says otherwise: it stands when no question is
    // asked and when the answer is No.
    int kind = QueItemCode::OtherPrimary;
    const clsProjector& projector = clsProjector::Instance();
    // The question makes sense only with a working projector on a monitor after the first. Cancel
    // leaves before the folder setting is changed, so it adds and stores nothing.
    if (projector.InitializedSuccessfuly() && projector.ProjectorMonitorNumber() > 1) {
        const int answer = Services::prompter().MsgBox(
            QStringLiteral("Would you like ") + FileNameOfPath(path) +
                QStringLiteral(" to run in the projector's display? Click 'Yes' if you want "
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

void QueueEditor::InsertImage() {
    m_view.HideInsertable();
    MiscSettings& misc = clsOptions::Instance().Misc;
    // This setting holds a whole file name, unlike the folder settings of the other inserts. When
    // that file is gone, the graphics folder takes its place as the starting point.
    if (!QFileInfo(misc.InsertImageFilename).isFile())
        misc.InsertImageFilename = ProgramFolder::File(QStringLiteral("graphics/"));
    // The dialog gives its result in DialogFileName. Emptied first, it stays empty after a cancel,
    // and the name from an earlier dialog is not inserted by mistake.
    DialogFileName.clear();
    Services::pacer().DoEvents();
    ShowFileDialog(StartCommandLine() == QLatin1String("Debug") ? 0 : 1,
                   QStringLiteral("Select image file to insert"), QString(),
                   QStringLiteral("All Supported Formats|*.BMP;*.JPG|Windows Bitmap (BMP)|*.BMP|"
                                  "JPEG (JPG)|*.JPG"),
                   misc.InsertImageFilename, FileNameOfPath(misc.InsertImageFilename),
                   m_dialogParent, QStringLiteral("Open"));
    const QString path = DialogFileName;
    if (path.isEmpty())
        return;
    misc.InsertImageFilename = path;
    clsOptions::Instance().SaveMisc();
    AppendFileItem(path, QueItemCode::Picture);
}

void QueueEditor::ReportVersesFull() {
    Services::prompter().MsgBox(
        QStringLiteral("This queue list has used all of its 51 Bible verse places (a removed "
                       "verse keeps its place until the queue list is opened again). Save the "
                       "queue list and open it again to add more verses."),
        vbExclamation, QStringLiteral("Too many Bible verses"));
}

void QueueEditor::InsertVerse() {
    m_view.HideInsertable();
    // Asked before the window opens, so that nobody types a verse for which there is no place.
    // AddVerseItem still checks again when the text is stored.
    if (!BibleVerseTexts::ValidSlot(Queue.BverseIndex)) {
        ReportVersesFull();
        return;
    }
    VerseWindowLink& verses = m_links.Verses;
    verses.Init(2);
    verses.Show(m_dialogParent);
    // The new item goes after the last one, which shows selected meanwhile.
    if (Queue.Count() > 0) {
        Queue.SelectOnly(Queue.Count() - 1);
        ShowQueue();
        QueueClicked();
    }
}

void QueueEditor::EditVerse() {
    m_view.HideInsertable();
    VerseWindowLink& verses = m_links.Verses;
    // An edited text in the open window is asked about first.
    verses.cmdClose();
    Services::pacer().DoEvents();
    // Read only after the window was closed and waiting events were handled, since both can change
    // the queue and its current row.
    const int row = Queue.Current();
    if (row < 0 || !QueItemCode::IsVerseCode(Queue.Rows()[row].code))
        return;
    verses.SetText(QueueList::VerseTextOf(Queue.Rows()[row].code));
    verses.Init(5);
    verses.ShowModal(m_dialogParent);
}

// Returns the verse's place, or a negative number when all places are used; the queue is then as
// before and the user has been told.
int QueueEditor::AddVerseItem(const QString& verseText) {
    const int before = Queue.Count();
    const int slot = Queue.AddVerse(verseText);
    if (slot < 0) {
        ReportVersesFull();
        return slot;
    }
    m_view.SetPrintQueueMenu(true);
    ShowQueue();
    m_view.FocusQueueList();
    TellIfTooLong(before);
    return slot;
}

bool QueueEditor::EditVerseItem(const QString& verseText) {
    // The current row may have changed since the text was opened for editing, so Queue checks that
    // it is still a verse; false tells the caller that the text is not stored.
    if (!Queue.EditVerse(Queue.Current(), verseText)) {
        Services::prompter().MsgBox(
            QStringLiteral("The selected queue list item is not a Bible verse item any more; the "
                           "edited text was not stored."),
            vbExclamation, QStringLiteral("Bible verse"));
        return false;
    }
    m_view.SetPrintQueueMenu(true);
    ShowQueue();
    return true;
}

void QueueEditor::Preview() {
    m_view.HideInsertable();
    const int row = Queue.Current();
    if (row < 0)
        return;
    const QString code = Queue.Rows()[row].code;
    // Songs have no preview, as their text is in the song view already.
    if (!QueItemCode::IsOtherItem(code))
        return;
    m_preview.Show(code);
}

// ---------------------------------------------------------------- file commands

bool QueueEditor::SaveFirst() {
    if (!HoldsUnsavedQueue())
        return true;
    const int answer = Services::prompter().MsgBox(
        QStringLiteral("Changes have not been saved.") + CRLF + QStringLiteral("Save first?"),
        vbYesNoCancel, QStringLiteral("Save changes first?"));
    if (answer == vbCancel)
        return false;
    if (answer == vbNo)
        m_keptUnsaved = false;
    return answer != vbYes || Save();
}

QString QueueEditor::QueueFileDialog(bool save) {
    Services::pacer().DoEvents();
    const QString folder = ProgramFolder::File(QStringLiteral("data/"));
    const QString filter = QStringLiteral("Canticorama Queue files (*.que)");
    if (!save)
        return Services::prompter().GetOpenFileName(
            m_dialogParent, QStringLiteral("Open queue file"), folder, filter);
    return clsQue::WithExtension(Services::prompter().GetSaveFileName(
        m_dialogParent, QStringLiteral("Save queue file as..."), folder, filter));
}

// Shows what a load or merge left in the model. When the version of its song file is not accepted,
// the model and the lists are emptied and the result is false.
bool QueueEditor::ShowLoadedQueue() {
    if (!Model().SongFilename().isEmpty() && !AcceptSongFileVersion(Model().SongFilename())) {
        ClearQueue();
        return false;
    }
    WaitCursor wait;
    // Both marks go down here, so a caller whose queue is in no file yet, such as Merge, has to
    // set Queue.Changed after this call.
    Queue.Changed = false;
    m_keptUnsaved = false;
    FillQueueList();
    Songs.Clear();
    LoadSongList();
    DisableItemButtons();
    return true;
}

// Copies the edited list into the model, which must happen before anything reads the model for
// saving or for the console.
void QueueEditor::RebuildModel() {
    RebuildingQueue = true;
    const int dropped = Queue.Rebuild(Model());
    // Lowered before the message below, so that clicks handled from then on work as usual.
    RebuildingQueue = false;
    if (dropped > 0)
        TellTooLong(QStringLiteral("Only the first %1 are kept."));
}

void QueueEditor::TellIfTooLong(int before) {
    // Speaks only in the step that crosses the limit: going from MaxItems to MaxItems + 1 gives
    // the message, going on to MaxItems + 2 does not.
    if (before <= clsQue::MaxItems && Queue.Count() > clsQue::MaxItems)
        TellTooLong(QStringLiteral("Only the first %1 are kept when it is saved."));
}

void QueueEditor::TellTooLong(const QString& kept) {
    Services::prompter().MsgBox(
        QStringLiteral("The queue list holds %1 items; a queue keeps at most %2. ")
                .arg(Queue.Count())
                .arg(clsQue::MaxItems) +
            kept.arg(clsQue::MaxItems),
        vbExclamation, QStringLiteral("Queue list too long"));
}

// The steps Open and Merge share: close the search window, ask about unsaved changes, choose a
// file. An empty result means stop, with the queue still as it was.
QString QueueEditor::QueueFileToOpen() {
    UnloadForm(QStringLiteral("frmSearch"));
    m_view.HideInsertable();
    if (!SaveFirst())
        return QString();
    const QString path = QueueFileDialog(false);
    if (!path.isEmpty()) {
        ClearSongFileAttributes(path);
        SetSongView(QString());
    }
    return path;
}

void QueueEditor::Open() {
    const QString path = QueueFileToOpen();
    if (path.isEmpty())
        return;
    WaitCursor wait;
    Model().SetFileName(path);
    // A failed load ends with an empty, unnamed queue; the earlier one is not brought back as it
    // is in Merge.
    if (!Model().Load(false)) {
        ClearQueue();
        return;
    }
    ShowLoadedQueue();
}

void QueueEditor::Merge() {
    const QString path = QueueFileToOpen();
    if (path.isEmpty())
        return;
    WaitCursor wait;
    // Both names are noted now because loading the other queue replaces them in the model.
    const QString earlierFile = Model().FileName();
    const QString earlierSongFile = Model().SongFilename();
    // The model must hold the edited list first, since the load adds to the model and knows
    // nothing of edits that are only in Queue.
    RebuildModel();
    Model().SetFileName(path);
    const bool merged = Model().Load(true);
    // The queue open stays the one open: its name, its caption, the file
    // Save writes. The file merged in is only read.
    Model().SetFileName(earlierFile.isEmpty() ? QStringLiteral("UnNamed") : earlierFile);
    if (!merged) {
        // The lists were not touched: the model goes back to them.
        Model().Clear();
        Model().SetFileName(earlierFile);
        Model().SetSongFilename(earlierSongFile);
        RebuildingQueue = true;
        // Not done through RebuildModel, which would repeat the message about dropped items
        // already given above.
        Queue.Rebuild(Model());
        RebuildingQueue = false;
        SetSongView(QString());
        return;
    }
    // The combined queue is in no file yet.
    if (ShowLoadedQueue())
        Queue.Changed = true;
}

void QueueEditor::New() {
    if (!SaveFirst())
        return;
    // No stands for keeping the current song file, and is also right when there is none to ask
    // about.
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
    m_view.ClearSongListSelection();
    if (answer == vbYes)
        OpenSongFile();
    SetCaption(UnNamedCaption);
    SetSongView(QString());
    // Read after OpenSongFile, so a newly chosen file counts, and put back below because clearing
    // the model would otherwise lose it.
    const QString songFile = Model().SongFilename();
    Model().Clear();
    m_keptUnsaved = false;
    Model().SetSongFilename(songFile);
    Queue.Clear();
    ShowQueue();
    DisableItemButtons();
    m_view.ShowEditButton(false);
    Queue.Changed = false;
    m_view.SetQueueMenus(false);
    m_view.SetSongMenus(false);
    m_view.SetSongListMenu(false);
}

void QueueEditor::OpenSongFile() {
    m_view.HideInsertable();
    UnloadForm(QStringLiteral("frmSearch"));
    // A name left by Activate is used once, without a dialog or a question, and cleared at once so
    // that the next call asks the user again.
    QString path = PendingSongFile;
    PendingSongFile.clear();
    if (path.isEmpty()) {
        // Only songs tie a queue to its song file: their codes are record ids, which mean nothing
        // in another file. A queue of other items survives the change and needs no question.
        if (QueueHasSongs()) {
            const int answer = Services::prompter().MsgBox(
                QStringLiteral("This action will clear the current queue list.") + CRLF +
                    QStringLiteral("Save first?"),
                vbYesNoCancel, QStringLiteral("Save changes first?"));
            if (answer == vbCancel)
                return;
            if (answer == vbYes && !Save())
                return;
        }
        Services::pacer().DoEvents();
        path =
            Services::prompter().GetOpenFileName(m_dialogParent, QStringLiteral("Open song file"),
                                                 ProgramFolder::File(QStringLiteral("data/")),
                                                 QStringLiteral("Canticorama song files (*.mdb)"));
        if (path.isEmpty())
            return;
    }
    // Checked before anything is changed, so a refused file leaves queue and song list as they
    // are.
    if (!AcceptSongFileVersion(path))
        return;
    WaitCursor wait;
    if (Queue.Count() > 0)
        Queue.Changed = true;
    if (QueueHasSongs()) {
        Songs.Clear();
        ShowSongs();
        Queue.Clear();
        ShowQueue();
        Model().Clear();
        DisableItemButtons();
        Queue.Changed = false;
        m_keptUnsaved = false;
        SetCaption(UnNamedCaption);
    }
    // Set after the model was cleared, or the new name could be lost with the old queue;
    // LoadSongList then reads it from the model.
    Model().SetSongFilename(path);
    LoadSongList();
    m_view.SetSongMenus(false);
    m_view.SetQueueMenus(false);
    SetSongView(QString());
}

bool QueueEditor::Save() {
    m_view.HideInsertable();
    // "UnNamed" is the name Done and Merge give a queue without a file, so there is nothing to
    // write to yet.
    if (Model().FileName().isEmpty() || Model().FileName() == QLatin1String("UnNamed"))
        return SaveAs();
    const int answer = Model().AskBeforeSave();
    // No leads to choosing another file; any other answer but Yes gives up and reports the queue
    // as not saved.
    if (answer != vbYes)
        return answer == vbNo && SaveAs();
    // The edits are in Queue only, so saving without this step would write the queue as it was
    // last loaded or rebuilt.
    RebuildModel();
    // After a failed write the marks stay up, and the queue is asked about again.
    if (!Model().Save())
        return false;
    Queue.Changed = false;
    m_keptUnsaved = false;
    return true;
}

bool QueueEditor::SaveAs() {
    m_view.HideInsertable();
    const QString path = QueueFileDialog(true);
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path) &&
        Services::prompter().MsgBox(QStringLiteral("Queue list ") + FileNameOfPath(path) +
                                        QStringLiteral(" already exists. Overwrite it?"),
                                    vbYesNo, QStringLiteral("File exists!")) != vbYes)
        return false;
    // From here on the model is changed; both ways of cancelling have returned above. The earlier
    // name is put back when the write fails, so a later Save does not go to a file that was never
    // written.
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
    m_keptUnsaved = false;
    return true;
}

// ---------------------------------------------------------------- leaving

namespace {
int AskSaveFirst() {
    return Services::prompter().MsgBox(QStringLiteral("Changes have not been saved. Save first?"),
                                       vbYesNoCancel, QStringLiteral("Save First?"));
}
} // namespace

// Leaves the editor with the queue kept in memory. Only changes of this visit raise the question,
// so a queue already kept unsaved does not bring it up again on a visit without edits.
void QueueEditor::Done() {
    if (Queue.Changed) {
        const int answer = AskSaveFirst();
        if (answer == vbCancel)
            return;
        // Kept in memory unsaved, the queue is asked about again before the
        // program ends.
        m_keptUnsaved = !(answer == vbYes && Save());
        // Saved or not, the edited queue stays in memory for the next visit
        // and for the live console.
        if (Model().FileName().isEmpty())
            Model().SetFileName(QStringLiteral("UnNamed"));
        // Runs whatever the answer was, because Activate fills the list from the model and would
        // otherwise show the queue without the edits.
        RebuildModel();
        SetSongView(QString());
        // From now on m_keptUnsaved alone remembers that the queue is in no file.
        Queue.Changed = false;
    }
    m_view.Leave();
}

// True lets the program end. Unlike Done it also asks about a queue kept unsaved from an earlier
// visit, since memory will not hold it any longer.
bool QueueEditor::AskBeforeEnd() {
    if (!HoldsUnsavedQueue())
        return true;
    const int answer = AskSaveFirst();
    if (answer == vbCancel)
        return false;
    if (answer == vbNo) {
        // Let go for good: no later question, and no recovery copy.
        Queue.Changed = false;
        m_keptUnsaved = false;
        return true;
    }
    // A save that did not happen (its dialog cancelled, the file not
    // written) keeps the program running, with the queue.
    return Save();
}

// Drops the edits by leaving the model alone: without a RebuildModel, the next Activate fills the
// list from the model again.
void QueueEditor::Cancel() {
    if (Queue.Changed) {
        if (Services::prompter().MsgBox(QStringLiteral("Are you sure? Discard changes?"), vbYesNo,
                                        QStringLiteral("Discard changes?")) != vbYes)
            return;
        Queue.Changed = false;
    }
    m_view.Leave();
}

// ---------------------------------------------------------------- activation

void QueueEditor::Activate() {
    // A queue an end that could not ask left in a recovery copy comes back
    // into the model first, and is shown as unsaved below.
    const bool recovered = QueueUnsaved::Copy().Exists() && m_unsaved.OfferRecoveryCopy();
    m_view.HideInsertable();
    m_view.ShowEditButton(false);
    m_view.HidePicture();
    // A leftover name would make the next OpenSongFile skip its dialog and its question about
    // saving.
    PendingSongFile.clear();
    // The song editor's line-width check follows the projector's monitor.
    if (clsOptions::Instance().Misc.ProjectorResAutoDetect)
        if (SongEditorWindow* editor = SongEditorWindow::Load())
            editor->AutoDetectProjectorRes();
    m_view.SetSongMenus(false);
    m_view.SetQueueMenus(false);
    m_view.SetSearchMenu(false);
    m_view.SetSongListMenu(false);
    {
        // The inner scope ends the hourglass before the waiting events are handled and the focus
        // is set.
        WaitCursor wait;
        RebuildingQueue = false;
        SetSongView(QString());
        m_view.ClearTypeAhead(true);
        // Texts and place counter start over together: InsertVerse checks BverseIndex for a free
        // place, so an old count would go on using up places whose texts are gone.
        BibleVerseTexts::Clear();
        Queue.BverseIndex = 0;
        Queue.Changed = false;
        // A name, even "UnNamed", means that the model holds a queue from before, which is shown
        // from memory and not loaded again. "UnNamed" is no file, so it has no attributes to
        // clear.
        if (!Model().FileName().isEmpty()) {
            if (Model().FileName() != QLatin1String("UnNamed"))
                ClearSongFileAttributes(Model().FileName());
            ClearSongFileAttributes(Model().SongFilename());
            LoadSongList();
            FillQueueList();
            DisableItemButtons();
        } else {
            Songs.Clear();
            ShowSongs();
            Queue.Clear();
            ShowQueue();
            DisableItemButtons();
            SetCaption(QStringLiteral("Canticorama  Editing queue: UnNamed"));
            Model().Clear();
            m_view.ShowCategories({});
            // The default song file; without one, the song file the song
            // editor works on, else the sample song file, so that a newcomer
            // starts with songs to choose from.
            for (const QString& candidate :
                 {clsOptions::Instance().Misc.DefaultSongFile, CurrentSongFileName(),
                  ProgramFolder::File(QStringLiteral("data/Songs.mdb"))}) {
                // The first file that exists is taken, and the search ends there even if
                // OpenSongFile does not accept it. The queue is empty at this point, so nothing
                // can be lost by opening it.
                if (!candidate.isEmpty() && QFileInfo::exists(candidate)) {
                    PendingSongFile = candidate;
                    OpenSongFile();
                    break;
                }
            }
        }
    }
    if (recovered) {
        // Has to come after the reset above, which cleared the mark; without it, the recovered
        // queue could be left without a question about saving.
        Queue.Changed = true;
        m_view.SetQueueMenus(Queue.Count() > 0);
    }
    Services::pacer().DoEvents();
    m_view.FocusFirstControl(!Songs.titles.isEmpty());
}
