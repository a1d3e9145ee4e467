#pragma once

#include "core/SongFileConnectionHolder.h"
#include "editor/SongBoxes.h"
#include "editor/SongFileSaving.h"
#include "editor/SongPickerRows.h"
#include "editor/SongSpelling.h"
#include "editor/SongUnsaved.h"
#include "editor/WorkingCopyWriter.h"
#include "platform/DbTable.h"
#include "platform/ShownText.h"
#include "songs/SongFile.h"
#include "songs/SongRecord.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class ConsoleLink;
class MacroPlayState;
class OperatorNotesLink;
class QTimer;
class QWidget;
class SongRecord;
class SpellCheckDialog;

// The song editor's rules without its window: the working copies
// ("Tempmdb.bak", "Tempcat.bak" in the program folder) of the open song file,
// the current song and its boxes, the part numbers, the record operations,
// opening, new song files and Done; saving, with the pause handshake while a
// macro plays, is SongFileSaving's, and "Check spelling now" SongSpelling's,
// both of which it owns. The window shows Boxes() when told and hands every
// edit back through SetBoxes; tests drive it directly. Every question goes
// through the prompter.
class SongEditor : public QObject, public SongFileConnectionHolder {
    Q_OBJECT
public:
    // console: the console, which pauses its macro for a save and takes the
    // song back after single-song editing; playing: whether it plays a macro
    // (a save then waits, and no use is recorded); notes: the operator notes
    // window, which shows the current song's notes and whose text is stored
    // with the song.
    SongEditor(ConsoleLink& console, const MacroPlayState& playing, OperatorNotesLink& notes,
               QObject* parent = nullptr);
    ~SongEditor() override;

    OperatorNotesLink& Notes() const { return m_notes; }
    const MacroPlayState& MacroPlay() const { return m_playing; }

    static QString WorkingSongFile();     // "Tempmdb.bak"
    static QString WorkingCategoryFile(); // "Tempcat.bak"
    static QString RollbackSongFile();    // "Tempmdb1.bak"
    static QString RollbackCategoryFile();
    static QString TemplateSongFile();
    static QString TemplateCategoryFile();

    // The owner of the file dialogs.
    void SetDialogParent(QWidget* parent) {
        m_dialogParent = parent;
        m_saving.SetDialogParent(parent);
    }

    // --- state
    bool DataEntered = false;
    bool SingleMode = false;
    qint64 SingleSongRecord = 0;
    bool SaveFailed = false;
    int CurrentVerse = 1;
    int CurrentChorus = 1;
    int CurrentBridge = 1;
    bool HasWorkingCopy() const { return m_songs != nullptr; }
    const SongBoxes& Boxes() const { return m_boxes; }
    // An edit typed by the user: sets DataEntered when a text changed.
    void SetBoxes(const SongBoxes& boxes);
    QStringList CategoryEntries() const { return m_categoryEntries; }
    QString Caption() const;
    bool SaveRetryArmed() const { return m_saving.RetryArmed(); }
    int SongCount();
    // The current song's record ID; 0 without a current song.
    qint64 CurrentRecordId() const;
    // The cursor over "Song list" of the working copy (benchmarks, tests).
    DbTable* Songs() { return m_songs.get(); }

    // --- the record (song file and song record rules)
    void UpdateRecord();
    void ShowCurrentSong();
    // A paste into the title box of pasted characters of which only kept
    // went in: said as a text shown cut is.
    void TellTitlePasteCut(qsizetype pasted, qsizetype kept);
    void NewSong();
    // An imported song: the New Song steps with the song's fields stored in
    // the new record at once, the default import category preselected (it
    // reaches the record at the next UpdateRecord). False when no song was
    // added (single-song editing, a write that failed).
    bool ImportSong(const SongRecord& song);
    // A song pasted whole: the New Song steps with every field of song stored
    // in the new record at once, its category text as it is. False when no
    // song was added.
    bool PasteSong(const SongRecord& song);
    void DeleteCurrentSong();
    // Writes the boxes back and gives the current song as stored; nothing
    // without a current song or after reporting a failed write.
    std::optional<SongRecord> StoredCurrentSong();

    // --- the window's operations
    // Entering: the copy of the current, default or template song file.
    void Enter();
    enum class Move { First, Previous, Next, Last };
    void MoveSong(Move move);
    enum class Part { Verse, Chorus, Bridge };
    void MovePart(Part part, int step);
    // The full-song text after writing the current song back, as the
    // full-screen view shows it; what it cut is told.
    ShownText FullScreenText();
    QString StatsTitle() const;
    QString StatsText();
    void ShowStats();
    // False when the record ID was not found: the caller hands back as Done.
    bool EnterSingleSongMode();
    void EnableSongNavigation();

    // --- the song picker
    // The songs of the working copy, unsaved ones included, that filter takes,
    // in title order, through a cursor of their own.
    SongPickerRows PickerRows(const QString& filter);
    // Writes the current song back and opens the song of recordId (IDs
    // compare as numbers) at its first parts; choosing is no edit, so
    // DataEntered stays as it was. False when the working copy holds no such
    // song: the current song stays, and the user is told.
    bool ChooseSong(const QString& recordId);

    // --- the play order
    // Writes the boxes into the current record so that another window reads
    // the song as it stands on screen; false after reporting a failed write.
    bool WriteBoxes();
    // Field 20 of the current record, in the working copy; sets DataEntered.
    // False after reporting a failed write (the record is unchanged).
    bool StorePlayOrder(const QString& playOrder);

    // --- categories
    // Names or clears slot line (0 to 71) of the working category file from
    // the user's answer, then reads the file back and refills the boxes. A
    // name the file could not give back whole is refused with a message; a
    // failed write is reported and the slot keeps its text.
    void DefineCategory(int line);

    // --- spelling
    // The window that asks about each unknown word of "Check spelling now":
    // the song editor window's own, or a test's. Not owned.
    void SetSpellCheckDialog(SpellCheckDialog* dialog) { m_spelling.SetDialog(dialog); }
    // False once the dictionary was found missing: "Check spelling now"
    // stays disabled for the rest of the run.
    bool CheckSpellingNowAvailable() const { return m_spelling.Available(); }
    // The box being checked, shown in red meanwhile; None between checks.
    using SpellBox = SongSpelling::Box;
    SpellBox SpellCheckedBox() const { return m_spelling.CheckedBox(); }
    // "Check spelling now": the title, then every verse, chorus and bridge
    // that holds text, each through the spelling window, walking the parts as
    // the part buttons do so that each correction reaches the record; the
    // editor is disabled meanwhile and ends on verse, chorus and bridge 1.
    // SongSpelling's, which it owns.
    void MnuCheckSpellingNow() { m_spelling.CheckNow(); }

    // --- song files
    void Open();
    void NewSongFile();
    void SelectDefaultSongFile();
    void ClearDefaultSongFile();
    // Saving is SongFileSaving's.
    using SaveResult = SongFileSaving::Result;
    SaveResult Save() { return m_saving.Save(); }
    SaveResult SaveAs() { return m_saving.SaveAs(); }
    // The 2000 ms retry of a save while a macro plays.
    void SaveRetry() { m_saving.Retry(); }
    SongFileSaving& Saving() { return m_saving; }
    // True when the editor may close; the caller then hides it.
    bool Done();
    // Before the program ends with songs entered and not saved, asks as
    // Done does: Yes saves, No lets them go for good (not asked about
    // again), Cancel stays. Whether the end goes on.
    bool AskBeforeEnd();

    // The default song file offer of Save As: whether to make the file the
    // default, and whether to keep offering. The window shows frmNotice.
    struct NoticeAnswer {
        bool makeDefault = false;
        bool keepShowing = true;
    };
    std::function<NoticeAnswer(const QString& fileName)> DefaultSongFileOffer;
    // Called by New Song when automatic backups are on for this run;
    // AutoBackupSongFile unless replaced.
    std::function<void()> AutoBackup;
    // Counts the new song and, every AutoBackupAfterXSongs songs, copies the
    // working copies into the next slot of the backup ring: the working copy
    // is closed for the copy and reopened on its first song.
    void AutoBackupSongFile();

    void ReleaseSongFileConnection() override;

    // --- the working copy around a save (SongFileSaving)
    WorkingCopyWriter& Copies() { return m_copies; }
    void CloseWorkingCopy();
    // Opens the working copy again, on the song of recordId (the first song
    // when it is gone or none is given) at its first parts; DataEntered
    // stays as it was.
    void ReopenWorkingCopy(const QString& recordId);
    void ResetParts();
    void SetEditorEnabled(bool enabled);

signals:
    void BoxesShown();
    void PartLabelsChanged();
    void CaptionChanged();
    void CategoryEntriesChanged();
    void EditorEnabledChanged(bool enabled);
    void SingleModeChanged(bool single);
    void WorkingCopyChanged();
    void SongNameFocusWanted();
    void CheckSpellingNowAvailableChanged();
    void SpellCheckedBoxChanged();

private:
    friend class SongSpelling;
    friend class SongUnsaved;
    // Done's question on leaving with unsaved songs, answered: whether to
    // leave (No, which lets them go, or a Yes whose save happened).
    bool AskSaveOnLeaving();
    bool OpenWorkingCopy();
    void ShowBoxes(const SongBoxes& boxes);
    // The category box takes the entry that matches defaultCategory, or,
    // without one, the song's own category text.
    bool AddNewSong(const SongRecord& song, const std::optional<QString>& defaultCategory);
    void LoadOperatorNotes();
    // The working category file into clsCategories, else the template's
    // (reportFallback says so first, as entering does).
    bool LoadCategories(bool reportFallback, bool* usedDefaults);
    void FillCategoryBoxes();
    bool StartNewSongFile();
    QString DataFolder() const;

    OperatorNotesLink& m_notes;
    WorkingCopyWriter m_copies;
    std::unique_ptr<SongFile> m_file;
    std::unique_ptr<DbTable> m_songs;
    SongBoxes m_boxes;
    // The song whose cut texts were last told of: its part moves show it
    // again without telling again.
    QString m_cutToldFor;
    bool m_pickerCutTold = false;
    QStringList m_categoryEntries;
    QWidget* m_dialogParent = nullptr;
    bool m_registered = false;
    ConsoleLink& m_console;
    const MacroPlayState& m_playing;
    SongFileSaving m_saving{*this, m_console, m_playing};
    // Tells the keeper of unsaved work what the editor holds.
    SongUnsaved m_unsaved{*this};
    // "Check spelling now".
    SongSpelling m_spelling{*this};
};
