#pragma once

#include <QString>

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

    Result Save();
    Result SaveAs();
    // The 2000 ms retry of a save while a macro plays.
    void Retry();
    bool RetryArmed() const;
    // Yes, No or Cancel to "Save changes first?" when the song file holds
    // unsaved edits; false when the command stops.
    bool AskToSave();

private:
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
};
