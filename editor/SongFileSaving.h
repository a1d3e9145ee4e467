#pragma once

#include "platform/FileStamp.h"

#include <QString>
#include <functional>

class ConsoleLink;
class MacroPlayState;
class QTimer;
class QWidget;
class SongEditor;

// The song editor's Save and Save As: the working copies put in place of the
// song file and its category file (the category file first, so that both
// stay as they were when either cannot be written), and the "Save changes
// first?" question of the commands that replace the working copy. While a
// macro plays, the copy waits for it: the console is asked to pause the
// macro and the editor is disabled; every 2 s a retry looks again, copies
// once the macro has paused, and at the next retry lets it go on.
//
// Save never silently replaces what another program wrote: when the song
// file or its category file changed since the working copy was taken from
// them (or last saved over them), Save asks first, and the files replaced
// are kept beside them under BeforeSaveCopy's name. The song file is
// replaced under SQLite's write lock on it (DbWriteLock): another program's
// write under way is waited for a few seconds; one that goes on longer makes
// the save stop with nothing saved, the edits still in the editor.
class SongFileSaving {
public:
    enum class Result { Saved, Failed, Cancelled, Waiting };

    // The console pauses its macro (which playing follows) while a save
    // waits.
    SongFileSaving(SongEditor& editor, ConsoleLink& console, const MacroPlayState& playing);
    ~SongFileSaving();
    SongFileSaving(const SongFileSaving&) = delete;
    SongFileSaving& operator=(const SongFileSaving&) = delete;

    // The owner of the file dialog of Save As.
    void SetDialogParent(QWidget* parent) { m_dialogParent = parent; }

    // The song file the working copy is taken from, stamped with its
    // category file just before the copy is taken.
    struct Origin {
        QString path;
        FileStamp songFile, categoryFile;
    };
    static Origin OriginOf(const QString& path);
    const Origin& WorkingCopyOrigin() const { return m_origin; }
    void SetWorkingCopyOrigin(const Origin& origin) { m_origin = origin; }
    // Runs write, this program's own write into the song file of a record
    // that the working copy holds as well (a use recorded by the editor):
    // a file that was as the working copy was taken from it counts as such
    // afterwards too, so that Save asks nothing about it.
    void WriteIntoSongFile(const QString& path, const std::function<void()>& write);

    Result Save();
    Result SaveAs();
    // The 2000 ms retry of a save while a macro plays.
    void Retry();
    bool RetryArmed() const;
    // Yes, No or Cancel to "Save changes first?" when the song file holds
    // unsaved edits; false when the command stops.
    bool AskToSave();

private:
    // Whether path or its category file holds what the working copy was not
    // taken from: changed since, or another file; a file that is gone holds
    // nothing to lose.
    bool ChangedSinceTaken(const QString& path) const;
    // Which of the two files changed so (both when path is another file).
    struct Changed {
        bool songFile = false, categoryFile = false;
    };
    Changed ChangedFiles(const QString& path) const;
    // The start of the sentences that tell of such a change, naming the
    // files that changed, up to its verb ("has", "have" or "had").
    static QString ChangedFilesText(const QString& path, Changed changed, bool had);
    // "Song file changed!": Yes overwrites (keeping the file as it is now),
    // No saves under another name, Cancel saves nothing.
    int AskAboutOutsideChange(const QString& path);
    // Keeps path and its category file beside them when they are to be
    // replaced over an outside change; false with *error when a copy could
    // not be written (then nothing is replaced).
    bool KeepChangedFiles(const QString& path, QString* error);
    // The copy of the working copies over path and its category file; false
    // with *error when either could not be written (both then unchanged).
    bool CopyWorkingCopiesTo(const QString& path, QString* error);
    Result SaveWorkingCopy(const QString& path);
    Result BeginSave(const QString& path);
    void ReportSaveError(const QString& path);
    void ArmRetry();

    SongEditor& m_editor;
    ConsoleLink& m_console;
    const MacroPlayState& m_playing;
    QWidget* m_dialogParent = nullptr;
    QTimer* m_retry;
    bool m_saveCopied = false;
    // The song the editor stands on again once the working copy is back.
    QString m_rememberedRecordId;
    Origin m_origin;
    // The song file the user agreed to overwrite, and where its copy goes.
    QString m_overwriteAgreed, m_agreedCopy;
    // The last copy failed because another program went on writing to the
    // song file.
    bool m_writerBusy = false;
};
