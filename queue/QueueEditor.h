#pragma once

#include "core/WindowLinksSet.h"
#include "platform/ShownText.h"
#include "queue/QueSongList.h"
#include "queue/QueueItemPreview.h"
#include "queue/QueueList.h"
#include "queue/QueueUnsaved.h"

#include <QSet>
#include <QString>

class MacroPlayState;
class QueConsoleLink;
class QueueView;
class QWidget;

// The queue list editor's rules without its window. It edits a copy of the
// queue model clsQue: the queue list's rows live in Queue, the song list's in
// Songs; Done and the save commands copy the rows back into clsQue, Cancel
// leaves it alone. It runs the file commands with their "Save changes
// first?" questions (New, Open, Merge with its rollback, Open song file,
// Save, Save as), the insertion of songs and of the other items, Preview,
// Done and Cancel, and the first activation's preparation, against the view
// its window implements. Every question goes through the prompter, every
// file it opens through the launcher.
class QueueEditor {
public:
    // console: the console, which plays and launches its previews; playing:
    // whether it plays a macro (its sounds are then left alone, and no use
    // is recorded); links: the verse window, the video panel, the Flash
    // window, the slide decks and the operator notes window it opens.
    QueueEditor(QueueView& view, QueConsoleLink& console, const MacroPlayState& playing,
                const WindowLinksSet& links);
    // The operator notes window, which shows the notes of the song in the
    // song view.
    OperatorNotesLink& Notes() const { return m_links.Notes; }
    const MacroPlayState& MacroPlay() const { return m_playing; }
    ~QueueEditor();
    QueueEditor(const QueueEditor&) = delete;
    QueueEditor& operator=(const QueueEditor&) = delete;

    // The owner of the file dialogs and of programs launched onto the
    // projector monitor.
    void SetDialogParent(QWidget* parent) {
        m_dialogParent = parent;
        m_preview.SetDialogParent(parent);
    }

    // --- state
    // List2 with its codes (lstQueListRecordIDs), Changed and BverseIndex.
    QueueList Queue;
    // List1 with its record IDs and song numbers.
    QueSongList Songs;
    // The caption the window shows.
    QString Caption;
    // A Flash preview opened by this editor is open.
    bool PlayFlash = false;
    // The record ID of the song shown in the song view.
    qint64 CurrentSongRecordID = 0;
    // The title of the song the song view shows: the quick printout's job
    // name, which the view's heading (number, title, key) would not be.
    QString CurrentSongTitle;
    // The operator notes typed for the song in the song view, written into
    // its song file; nothing while the view shows no song. False when the
    // write failed (the file keeps its notes).
    bool WriteOperatorNotes(const QString& text);
    // A song file the next Open song file opens without dialog or question.
    QString PendingSongFile;
    // Set while the model is rebuilt from the rows.
    bool RebuildingQueue = false;
    // Set while the type-ahead box moves the song list's selection.
    bool TypeAheadSelecting = false;
    // Whether Add>> is enabled: Enter in the type-ahead box presses it only
    // then, and a queue emptied by <<Remove shows the chosen song again.
    // Enabled as the form starts.
    bool AddItemEnabled = true;
    // The song view's text (txtPreview), CR LF line ends.
    QString SongViewText;
    // The song in view was read with its operator notes cut.
    bool NotesCut = false;

    // --- activation
    // The first activation's preparation: the model's queue and song file,
    // else an empty queue on the default song file.
    void Activate();

    // --- file commands (the save commands say whether the queue was written)
    void New();
    void Open();
    // Adds a queue file's items to the queue; a queue file that cannot be
    // merged leaves the rows, the model and the caption as they were.
    void Merge();
    void OpenSongFile();
    bool Save();
    bool SaveAs();
    // Done and Cancel: Leave on the view unless the user stopped them.
    void Done();
    void Cancel();
    // Whether the program's end would lose a queue: one changed here, or
    // one Done kept in memory without a save.
    bool HoldsUnsavedQueue() const { return Queue.Changed || m_keptUnsaved; }
    // Before the program ends with such a queue, or before the console
    // replaces it, asks as Done does: Yes saves, No lets it go for good (it
    // is not asked about again), Cancel stays. Whether the end goes on.
    bool AskBeforeEnd();

    // --- the editor's procedures
    void FillQueueList();
    void ClearQueue();
    void LoadSongList();
    void DisableItemButtons();
    bool QueueHasSongs() const { return Queue.HasSongs(); }

    // --- the song list and the queue list
    void SongChosen(); // List1's click
    // The song the search window chose: the song list back on "All songs"
    // when it shows a category, then that song alone selected (none when
    // the list does not hold it).
    void TakeSearchedSong(const QString& recordId);
    void QueueClicked(); // List2's click
    void CategoryChosen();
    void TypeAheadChanged();
    // The song view's text changed: the song menus and the notes window
    // follow whether it shows anything.
    void SongViewChanged(bool shown);

    // --- editing
    void AddSongs();
    void InsertSongs();
    void RemoveItems();
    void MoveUp();
    void MoveDown();
    void Preview();
    // Video, Audio and Shk/Flash.
    void InsertThroughDialog(int kind);
    void InsertPresentation();
    void InsertOther();
    void InsertImage();
    void InsertVerse();
    void EditVerse();
    // The verse window's procedures: a new verse item, and a new text for the
    // current verse item. AddVerseItem returns the slot, -1 when all are
    // taken; EditVerseItem false when the current item holds no verse slot.
    // Either tells the operator before it refuses.
    int AddVerseItem(const QString& verseText);
    bool EditVerseItem(const QString& verseText);
    // Ends a Flash preview this editor opened; false when none was open.
    bool EndFlashPreview();

private:
    void ReportVersesFull();
    // Shows the song of that record ID from the queue's song file in the
    // song view; notFound is the message when it is not there.
    void ShowSong(const QString& recordId, const QString& notFound);
    void SetCaption(const QString& caption);
    // Shows the song view through the door; what it shows and what it cut.
    ShownText SetSongView(const QString& text);
    void ShowQueue();
    void ShowSongs();
    // Says once a song file that the song list shows cut.
    void TellSongListCut(const QString& path);
    // "Save changes first?" before a command replaces the queue, changed or
    // kept unsaved by Done: false when the command must end (Cancel, or a
    // Yes whose save did not happen); No lets a kept queue go.
    bool SaveFirst();
    // The queue the model loaded, with its song file's songs; a song file
    // that is refused empties the queue instead (false).
    bool ShowLoadedQueue();
    // clsQue from the rows; says so when rows beyond the 99th are dropped.
    void RebuildModel();
    // Says so the moment an addition takes the list past what a queue keeps
    // (before: the count before it), so the user can still choose what goes.
    void TellIfTooLong(int before);
    void TellTooLong(const QString& kept);
    QString QueueFileDialog(bool save);
    // Open and merge: the search window closed, the queue saved first when
    // the user wants, then the queue file chosen and made writable, the song
    // view emptied; "" when the command ends.
    QString QueueFileToOpen();
    QList<QueueList::Song> SelectedSongs() const;
    // A file item at the end of the queue, as the only selected one.
    void AppendFileItem(const QString& path, int kind);
    void StopPreviews();

    QueueView& m_view;
    QueConsoleLink& m_console;
    const MacroPlayState& m_playing;
    const WindowLinksSet m_links;
    QWidget* m_dialogParent = nullptr;
    int m_flashWatch = 0;
    // A queue Done kept in memory without saving it.
    bool m_keptUnsaved = false;
    QSet<QString> m_listCutTold;
    // After m_links and PlayFlash, which it holds on to.
    QueueItemPreview m_preview;
    // Tells the keeper of unsaved work what the editor holds.
    QueueUnsaved m_unsaved{*this};
};
