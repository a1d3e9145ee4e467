#include "editor/SongFileSaving.h"

#include "core/ConsoleLink.h"
#include "core/Dialogs.h"
#include "core/MacroPlayState.h"
#include "core/PathsAndLines.h"
#include "editor/SongEditor.h"
#include "platform/BeforeSaveCopy.h"
#include "platform/Clock.h"
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbWriteLock.h"
#include "platform/HeldInput.h"
#include "platform/OwnFiles.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/RegularFileReader.h"
#include "platform/Services.h"
#include "platform/TextFileWriter.h"
#include "settings/clsOptions.h"
#include "songs/SongFileHelpers.h"
#include "songs/clsCategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {
const QString SavingSongFileFilter = QStringLiteral("Canticorama song-data files (*.mdb)");

Prompter& SavingPrompter() {
    return Services::prompter();
}

QString SavingDataFolder() {
    return ProgramFolder::File(QStringLiteral("data"));
}

bool SavingIsFile(const QString& path) {
    return QFileInfo(path).isFile();
}

// The chosen path with ".mdb" for its extension, whatever was typed.
QString SavingWithMdbExtension(const QString& path) {
    const QString extension = ExtensionOfPath(path);
    const QString stem = extension.isEmpty() ? path : path.left(path.size() - extension.size() - 1);
    return stem + QStringLiteral(".mdb");
}
} // namespace

SongFileSaving::SongFileSaving(SongEditor& editor, ConsoleLink& console,
                               const MacroPlayState& playing)
    : m_editor(editor), m_console(console), m_playing(playing), m_retry(new QTimer(&editor)) {
    m_retry->setObjectName(QStringLiteral("tmrSaveDuringMacro"));
    m_retry->setSingleShot(true);
    // The retry saves: under a box it waits for the answer.
    HeldInput::StartsSteps(m_retry);
    QObject::connect(m_retry, &QTimer::timeout, m_retry, [this] { Retry(); });
}

SongFileSaving::~SongFileSaving() {
    delete m_retry;
}

bool SongFileSaving::RetryArmed() const {
    return m_retry->isActive();
}

bool SongFileSaving::AskToSave() {
    if (!m_editor.DataEntered)
        return true;
    const int answer =
        SavingPrompter().MsgBox(QStringLiteral("If you don't save first,\r\n") +
                                    QStringLiteral("the data you entered will be lost.\r\n") +
                                    QStringLiteral("Would you like to save first?"),
                                vbYesNoCancel, QStringLiteral("Save changes first?"));
    if (answer == vbCancel)
        return false;
    if (answer == vbYes)
        return Save() == Result::Saved;
    return true;
}

SongFileSaving::Origin SongFileSaving::OriginOf(const QString& path) {
    return {path, FileStamp::Of(path), FileStamp::Of(clsCategories::CategoryFileOf(path))};
}

SongFileSaving::Changed SongFileSaving::ChangedFiles(const QString& path) const {
    const FileStamp song = FileStamp::Of(path);
    const FileStamp categories = FileStamp::Of(clsCategories::CategoryFileOf(path));
    if (path != m_origin.path)
        return {song.Readable(), categories.Readable()};
    return {song.Readable() && !song.SameContentAs(m_origin.songFile),
            categories.Readable() && !categories.SameContentAs(m_origin.categoryFile)};
}

bool SongFileSaving::ChangedSinceTaken(const QString& path) const {
    const Changed changed = ChangedFiles(path);
    return changed.songFile || changed.categoryFile;
}

QString SongFileSaving::ChangedFilesText(const QString& path, Changed changed, bool had) {
    const QString song = FileNameOfPath(path);
    const QString categories = FileNameOfPath(clsCategories::CategoryFileOf(path));
    const QString verb = had ? QStringLiteral(" had") : QStringLiteral(" has");
    if (changed.songFile && changed.categoryFile)
        return QStringLiteral("Song file: ") + song + QStringLiteral(" and its category file ") +
               categories + (had ? QStringLiteral(" had") : QStringLiteral(" have"));
    if (changed.categoryFile)
        return QStringLiteral("Category file: ") + categories + QStringLiteral(" of song file ") +
               song + verb;
    return QStringLiteral("Song file: ") + song + verb;
}

void SongFileSaving::WriteIntoSongFile(const QString& path, const std::function<void()>& write) {
    const bool asTaken = path == m_origin.path && !ChangedSinceTaken(path);
    write();
    if (asTaken)
        m_origin = OriginOf(path);
}

int SongFileSaving::AskAboutOutsideChange(const QString& path) {
    const QString copy =
        BeforeSaveCopy::PathFor(path, Services::clock().Now(), {QStringLiteral("cat")});
    const Changed changed = ChangedFiles(path);
    const bool both = changed.songFile && changed.categoryFile;
    // The category file is kept beside the song file's copy whenever there
    // is one to keep, changed or not.
    const QString categoriesCopy = FileStamp::Of(clsCategories::CategoryFileOf(path)).Readable()
                                       ? clsCategories::CategoryFileOf(copy)
                                       : QString();
    const int answer = SavingPrompter().MsgBox(
        ChangedFilesText(path, changed, false) +
            QStringLiteral(" been changed outside the song editor since ") +
            (both ? QStringLiteral("they were") : QStringLiteral("it was")) +
            QStringLiteral(" opened or saved here.\r\n") +
            BeforeSaveCopy::Answers(copy, QStringLiteral("the song editor's songs"),
                                    categoriesCopy),
        vbYesNoCancel + vbExclamation, QStringLiteral("Song file changed!"));
    if (answer == vbYes) {
        m_overwriteAgreed = path;
        m_agreedCopy = copy;
    }
    return answer;
}

bool SongFileSaving::KeepChangedFiles(const QString& path, QString* error) {
    const bool agreed = path == m_overwriteAgreed;
    // A change that came after the question (while a macro was paused for
    // the save, or while the save waited for another program's write), or
    // over the file the songs came from on Save As, is kept too, and the
    // user told afterwards.
    if (!agreed && (path != m_origin.path || !ChangedSinceTaken(path)))
        return true;
    const QString copy =
        agreed ? m_agreedCopy
               : BeforeSaveCopy::PathFor(path, Services::clock().Now(), {QStringLiteral("cat")});
    const QString categories = clsCategories::CategoryFileOf(path);
    const Changed changed = ChangedFiles(path);
    if (FileStamp::Of(path).Readable() && !BeforeSaveCopy::Keep(path, copy, error))
        return false;
    if (FileStamp::Of(categories).Readable() &&
        !BeforeSaveCopy::Keep(categories, clsCategories::CategoryFileOf(copy), error))
        return false;
    // What was kept is what the working copy now goes over: a change that
    // lands later is kept on its own.
    m_overwriteAgreed.clear();
    if (path == m_origin.path)
        m_origin = OriginOf(path);
    if (agreed)
        return true;
    // The copy that holds what changed is named.
    QString kept = FileNameOfPath(copy);
    if (changed.categoryFile && !changed.songFile)
        kept = FileNameOfPath(clsCategories::CategoryFileOf(copy));
    else if (changed.categoryFile)
        kept += QStringLiteral(" and ") + FileNameOfPath(clsCategories::CategoryFileOf(copy));
    SavingPrompter().MsgBox(ChangedFilesText(path, changed, true) +
                                QStringLiteral(" been changed outside the song editor. ") +
                                (changed.songFile && changed.categoryFile
                                     ? QStringLiteral("They were kept as they were in: ")
                                     : QStringLiteral("It was kept as it was in: ")) +
                                kept,
                            vbInformation, QStringLiteral("Song file changed!"));
    return true;
}

bool SongFileSaving::CopyWorkingCopiesTo(const QString& path, QString* error) {
    m_writerBusy = false;
    // SQLite's write lock on the song file, from the last look at it until
    // the new file is in place: another program's write either landed before
    // (and is kept as any outside change is) or waits for the save.
    DbWriteLock lock;
    for (int look = 1;; ++look) {
        if (!KeepChangedFiles(path, error))
            return false;
        const FileStamp seen = FileStamp::Of(path);
        const DbWriteLock::Outcome outcome = lock.Take(path);
        if (outcome == DbWriteLock::Busy) {
            m_writerBusy = true;
            return false;
        }
        if (outcome != DbWriteLock::Held || lock.Stamp().SameContentAs(seen))
            break;
        lock.Release();
        // A program that writes again each time the save looks is busy too.
        if (look == 3) {
            m_writerBusy = true;
            return false;
        }
    }
    const QString catTarget = clsCategories::CategoryFileOf(path);
    // The category file first, keeping its old bytes: when the song file then
    // cannot be put in place, the old category file goes back and both files
    // stay as they were.
    // Read within the bound of a category file: one that cannot be kept so
    // could not go back, and the save stops before it is touched.
    const bool hadCat = SavingIsFile(catTarget);
    QString unread;
    const std::optional<QByteArray> oldCat =
        hadCat ? RegularFileReader::Read(catTarget, clsCategories::MaxFileBytes, &unread)
               : QByteArray();
    if (!oldCat) {
        *error =
            QStringLiteral("Can't read %1: %2.").arg(QDir::toNativeSeparators(catTarget), unread);
        return false;
    }
    const QByteArray oldBytes = *oldCat;
    // A category file made where none stood is this save's, and goes again
    // should the song file fail.
    const QFileInfo catInfo(catTarget);
    if (!hadCat && !catInfo.exists() && !catInfo.isSymLink())
        OwnFiles::MakeNew(catTarget);
    if (!m_editor.Copies().CopyCategoryFile(SongEditor::WorkingCategoryFile(), catTarget, error)) {
        if (!hadCat)
            OwnFiles::Remove(catTarget);
        return false;
    }
    // The table layer refuses to replace a file another window holds open.
    CloseSongFileConnections();
    if (!SavingIsFile(SongEditor::WorkingSongFile()) ||
        !DbConnection::ReplaceFile(SongEditor::WorkingSongFile(), path, error, nullptr, &lock)) {
        if (hadCat)
            TextFileWriter::WriteAtomically(catTarget, oldBytes);
        else
            OwnFiles::Remove(catTarget);
        return false;
    }
    m_origin = OriginOf(path);
    m_overwriteAgreed.clear();
    return true;
}

void SongFileSaving::ReportSaveError(const QString& path) {
    m_editor.SaveFailed = true;
    if (m_writerBusy) {
        SavingPrompter().MsgBox(
            QStringLiteral("Another program is writing to the song file: ") + FileNameOfPath(path) +
                QStringLiteral(".\r\nNothing was saved: your changes are still in the song "
                               "editor. Save again once the other program has finished."),
            vbExclamation, QStringLiteral("Song file busy!"));
        return;
    }
    SavingPrompter().MsgBox(
        QStringLiteral("An error occured trying to save: ") + path +
            QStringLiteral(". Make sure disk is not full or write protected and try "
                           "again."),
        vbCritical, QStringLiteral("Save error!"));
}

void SongFileSaving::ArmRetry() {
    m_retry->start(2000);
}

SongFileSaving::Result SongFileSaving::SaveWorkingCopy(const QString& path) {
    if (!m_playing.IsMacroPlaying()) {
        // A pause asked for a macro that has ended would stop the next one.
        m_console.SetMacroPause(false);
        QString error;
        if (!CopyWorkingCopiesTo(path, &error))
            return Result::Failed;
        m_saveCopied = true;
        m_editor.ReopenWorkingCopy(m_rememberedRecordId);
        m_editor.DataEntered = false;
        return Result::Saved;
    }
    if (m_saveCopied) {
        if (m_console.MacroPaused())
            m_console.ResumeMacro();
        return Result::Saved;
    }
    if (!m_console.MacroPause()) {
        m_console.SetMacroPause(true);
        m_editor.SetEditorEnabled(false);
        ArmRetry();
        return Result::Waiting;
    }
    if (!m_console.MacroPaused()) {
        ArmRetry();
        return Result::Waiting;
    }
    QString error;
    if (!CopyWorkingCopiesTo(path, &error)) {
        // The macro goes on and so does the program; the edits stay.
        ReportSaveError(path);
        m_editor.ReopenWorkingCopy(m_rememberedRecordId);
        m_console.ResumeMacro();
        return Result::Failed;
    }
    m_saveCopied = true;
    m_editor.ReopenWorkingCopy(m_rememberedRecordId);
    m_editor.DataEntered = false;
    ArmRetry();
    return Result::Saved;
}

void SongFileSaving::Retry() {
    m_retry->stop();
    if (m_saveCopied) {
        // Only a macro still standing where the copy was made goes on.
        if (m_console.MacroPaused())
            m_console.ResumeMacro();
        return;
    }
    const QString path = CurrentSongFileName();
    const Result result = SaveWorkingCopy(path);
    if (result == Result::Failed && !m_editor.SaveFailed) {
        ReportSaveError(path);
        m_editor.ReopenWorkingCopy(m_rememberedRecordId);
    }
}

SongFileSaving::Result SongFileSaving::BeginSave(const QString& path) {
    try {
        m_editor.UpdateRecord();
    } catch (const DbError&) {
        ReportSaveError(path);
        return Result::Failed;
    }
    m_editor.ResetParts();
    m_editor.ShowCurrentSong();
    m_rememberedRecordId = QString::number(m_editor.CurrentRecordId());
    m_editor.CloseWorkingCopy();
    m_saveCopied = false;
    const bool entered = m_editor.DataEntered;
    const Result result = SaveWorkingCopy(path);
    if (result == Result::Failed && !m_editor.SaveFailed) {
        ReportSaveError(path);
        m_editor.ReopenWorkingCopy(m_rememberedRecordId);
        // The song file did not get the edits: they are still unsaved.
        m_editor.DataEntered = entered;
    }
    return result;
}

SongFileSaving::Result SongFileSaving::Save() {
    m_editor.SaveFailed = false;
    if (CurrentSongFileName().isEmpty())
        return SaveAs();
    if (!m_editor.HasWorkingCopy())
        return Result::Failed;
    const QString path = CurrentSongFileName();
    m_overwriteAgreed.clear();
    if (ChangedSinceTaken(path)) {
        const int answer = AskAboutOutsideChange(path);
        if (answer == vbCancel)
            return Result::Cancelled;
        if (answer == vbNo)
            return SaveAs();
    }
    return BeginSave(path);
}

SongFileSaving::Result SongFileSaving::SaveAs() {
    m_editor.SaveFailed = false;
    if (!m_editor.HasWorkingCopy())
        return Result::Failed;
    try {
        m_editor.UpdateRecord();
    } catch (const DbError& e) {
        ShowErrorBox(QStringLiteral("writing the song"), e.Message());
        return Result::Failed;
    }
    QString path;
    for (;;) {
        const QString proposed =
            CurrentSongFileName().isEmpty()
                ? SavingDataFolder()
                : SavingDataFolder() + QLatin1Char('/') + FileNameOfPath(CurrentSongFileName());
        path = SavingPrompter().GetSaveFileName(
            m_dialogParent, QStringLiteral("Save song file as..."), proposed, SavingSongFileFilter);
        if (path.isEmpty())
            return Result::Cancelled;
        path = SavingWithMdbExtension(path);
        // The song file's categories go beside it: a category file of the
        // name (a user's, without its song file) is asked about too.
        const QString categories = clsCategories::CategoryFileOf(path);
        const bool songExists = QFileInfo::exists(path);
        if (!songExists && !QFileInfo::exists(categories) && !QFileInfo(categories).isSymLink())
            break;
        const QString question =
            songExists ? QStringLiteral("Song file: ") + FileNameOfPath(path)
                       : QStringLiteral("Category file: ") + FileNameOfPath(categories);
        if (SavingPrompter().MsgBox(question + QStringLiteral(" already exists. Overwrite it?"),
                                    vbYesNo, QStringLiteral("File exists!")) == vbYes)
            break;
    }
    MiscSettings& misc = clsOptions::Instance().Misc;
    if (misc.ShowDefaultSongFileNotice &&
        (misc.DefaultSongFile.isEmpty() || !QFileInfo::exists(misc.DefaultSongFile)) &&
        m_editor.DefaultSongFileOffer) {
        const SongEditor::NoticeAnswer answer = m_editor.DefaultSongFileOffer(FileNameOfPath(path));
        if (answer.makeDefault)
            misc.DefaultSongFile = path;
        if (!answer.keepShowing)
            misc.ShowDefaultSongFileNotice = false;
        if (answer.makeDefault || !answer.keepShowing)
            clsOptions::Instance().SaveMisc();
    }
    const QString previous = CurrentSongFileName();
    SetCurrentSongFileName(path);
    const Result result = BeginSave(path);
    if (result == Result::Failed) {
        SetCurrentSongFileName(previous);
        emit m_editor.CaptionChanged();
    }
    return result;
}
