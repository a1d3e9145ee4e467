#include "core/ConsoleRelays.h"
#include "core/OperatorNotesLink.h"
#include "core/PathsAndLines.h"
#include "core/SongBackupRing.h"
#include "core/UnsavedWork.h"
#include "editor/SongEditor.h"
#include "editor/SongUnsaved.h"
#include "editor/frmAutoBackup.h"
#include "platform/DbTable.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"
#include "songs/SongFile.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/clsCategories.h"
#include "tests/fuzz/FuzzPrompter.h"
#include "tests/fuzz/SaveLoop.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <map>

// The song editor's kinds of saveloop: its Save and Save as, its Save over
// an outside change, the automatic backup and the backup window's Restore.
namespace SaveLoop {

namespace {

// The song editor's loop: a new song at a time, each saved by `save` and
// logged once it is, until the kill.
[[noreturn]] void SaveNewSongsForever(SongEditor& editor, const QString& title,
                                      SongEditor::SaveResult (SongEditor::*save)(),
                                      const QString& what) {
    for (int n = int(Logged().size());; ++n) {
        editor.NewSong();
        SongBoxes boxes = editor.Boxes();
        boxes.SongName = QStringLiteral("%1 %2").arg(title).arg(n);
        boxes.Stanza = QStringLiteral("A verse\r\nof two lines");
        editor.SetBoxes(boxes);
        if ((editor.*save)() != SongEditor::SaveResult::Saved)
            Fail(what + QStringLiteral(" failed"));
        RequireNoMessage(what);
        Log(QStringLiteral("saved %1").arg(n));
    }
}

// The song editor's Save: the working copy, with a new song each time,
// over the song file and its category file.
void RunEditorSave() {
    // As at the program's start: the settings written once and loaded, so the
    // backup folder is resolved and the automatic backups that new songs
    // trigger run as they do for a user.
    if (!Options().SaveMisc())
        Fail(QStringLiteral("SaveMisc failed"));
    Options().LoadMisc();
    RequireNoMessage(QStringLiteral("Loading the settings"));
    SetCurrentSongFileName(SongPath());
    ConsoleRelays noConsole;
    OperatorNotesLink::StandIn notes;
    SongEditor editor(noConsole, noConsole, notes);
    editor.Enter();
    RequireNoMessage(QStringLiteral("Entering the song editor"));
    SaveNewSongsForever(editor, QStringLiteral("Saved"), &SongEditor::Save,
                        QStringLiteral("The editor's Save"));
}

void CheckEditorSave() {
    RequireSound(SongPath());
    const QStringList titles = Titles(SongPath());
    for (const QString& line : Logged()) {
        const QString title = QStringLiteral("Saved ") + line.section(QLatin1Char(' '), 1);
        if (!titles.contains(title))
            Fail(QStringLiteral("The saved song \"%1\" is lost").arg(title));
    }
    if (Bytes(clsCategories::CategoryFileOf(SongPath())) !=
        Bytes(Home(QStringLiteral("Songs.cat.v0"))))
        Fail(QStringLiteral("The category file is not whole"));
}

// autobackup: the song editor's automatic backup after every new song, into
// a ring of three slots. The list file is always whole, and every slot holds
// a whole copy of the song file and of its category file.
QString BackupFolderPath() {
    return Home(QStringLiteral("backups"));
}

void UseBackupFolder() {
    MiscSettings& misc = Options().Misc;
    misc.AutobackupsEnabled = true;
    misc.AutoBackupAfterXSongs = 1;
    misc.AutoBackupKeepXFiles = 3;
    misc.AutoBackupsFolder = BackupFolderPath();
    QDir().mkpath(BackupFolderPath());
    // As the backup window leaves a new folder: a list of no backups.
    const SongBackupRing ring(BackupFolderPath());
    QString error;
    if (!QFile::exists(ring.ListFile()) && !ring.WriteList(SongBackupRing::List(), &error))
        Fail(QStringLiteral("Writing the backup list failed: ") + error);
    if (!Options().SaveMisc())
        Fail(QStringLiteral("SaveMisc failed"));
    Options().LoadMisc();
    RequireNoMessage(QStringLiteral("Loading the settings"));
}

void RunAutoBackup() {
    UseBackupFolder();
    SetCurrentSongFileName(SongPath());
    ConsoleRelays noConsole;
    OperatorNotesLink::StandIn notes;
    SongEditor editor(noConsole, noConsole, notes);
    editor.Enter();
    RequireNoMessage(QStringLiteral("Entering the song editor"));
    for (int n = int(Logged().size());; ++n) {
        editor.AutoBackupSongFile();
        RequireNoMessage(QStringLiteral("An automatic backup"));
        Log(QStringLiteral("backup %1").arg(n));
    }
}

void CheckAutoBackup() {
    const SongBackupRing ring(BackupFolderPath());
    SongBackupRing::List list;
    QString error;
    if (QFile::exists(ring.ListFile()) &&
        ring.ReadList(&list, &error) != SongBackupRing::ReadResult::Read)
        Fail(QStringLiteral("The backup list does not read: ") + error);
    if (!Logged().isEmpty() && (list.lastSlot < 1 || list.lastSlot > 3))
        Fail(QStringLiteral("The backup list names slot %1").arg(list.lastSlot));
    const QStringList before = QString::fromUtf8(Bytes(Home(QStringLiteral("titles.v0"))))
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int slot = 1; slot <= SongBackupRing::MaxSlots; ++slot) {
        if (QFile::exists(ring.SongSlotFile(slot))) {
            RequireSound(ring.SongSlotFile(slot));
            QStringList titles = Titles(ring.SongSlotFile(slot));
            titles.sort();
            if (titles != before)
                Fail(QStringLiteral("Backup slot %1 is not the song file").arg(slot));
        }
        if (QFile::exists(ring.CategorySlotFile(slot)) &&
            Bytes(ring.CategorySlotFile(slot)) != Bytes(Home(QStringLiteral("Songs.cat.v0"))))
            Fail(QStringLiteral("The category backup of slot %1 is not whole").arg(slot));
    }
}

// restorebackup: the backup window's Restore, again and again, from a ring
// of one backup. Every restored file is the backup copy byte for byte.
class RestoringPrompter : public FuzzPrompter {
public:
    int MsgBox(const QString& text, int style, const QString& title) override {
        if (title == QLatin1String("Success!"))
            return vbOK;
        return Prompts().MsgBox(text, style, title);
    }
};

void PrepareRestoreBackup() {
    UseBackupFolder();
    const SongBackupRing ring(BackupFolderPath());
    QString error;
    if (!ring.CopyIn(1, SongPath(), clsCategories::CategoryFileOf(SongPath()), &error))
        Fail(QStringLiteral("Making the backup failed: ") + error);
    SongBackupRing::List list;
    list.Record(1, SongBackupRing::Description(1, SongPath(), QDateTime::currentDateTime()));
    if (!ring.WriteList(list, &error))
        Fail(QStringLiteral("Writing the backup list failed: ") + error);
}

QStringList RestoredFiles() {
    return QDir(Home(QStringLiteral("data")))
        .entryList({QStringLiteral("restored file*")}, QDir::Files);
}

void RunRestoreBackup() {
    Options().LoadMisc();
    RestoringPrompter restoring;
    Services::SetPrompter(&restoring);
    frmAutoBackup window;
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lstBackupFiles"));
    if (!list || list->count() != 1)
        Fail(QStringLiteral("The backup window lists no backup"));
    list->setCurrentRow(0);
    for (int n = int(Logged().size());; ++n) {
        // The loop's own housekeeping: one restored file at a time on disk.
        for (const QString& name : RestoredFiles())
            QFile::remove(Home(QStringLiteral("data/") + name));
        window.cmdRestore_Click();
        RequireNoMessage(QStringLiteral("A restore"));
        Log(QStringLiteral("restored %1").arg(n));
    }
}

void CheckRestoreBackup() {
    const SongBackupRing ring(BackupFolderPath());
    for (const QString& name : RestoredFiles()) {
        const QString path = Home(QStringLiteral("data/") + name);
        const QString backup =
            name.endsWith(QLatin1String(".cat")) ? ring.CategorySlotFile(1) : ring.SongSlotFile(1);
        if (Bytes(path) != Bytes(backup))
            Fail(QStringLiteral("The restored %1 is not the backup copy").arg(name));
    }
    RequireSound(ring.SongSlotFile(1));
}

// saveas: the song editor's Save as over the same file, a new song each
// time. The file is always sound and holds every song a Save as reported.
QString SavedAsPath() {
    return Home(QStringLiteral("data/Saved as.mdb"));
}

class SavingAsPrompter : public FuzzPrompter {
public:
    int MsgBox(const QString& text, int style, const QString& title) override {
        if (title == QLatin1String("File exists!"))
            return vbYes;
        return Prompts().MsgBox(text, style, title);
    }
    QString GetSaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return SavedAsPath();
    }
};

void RunSaveAs() {
    SavingAsPrompter savingAs;
    Services::SetPrompter(&savingAs);
    Options().Misc.ShowDefaultSongFileNotice = false;
    // The automatic backup of every tenth new song has a kind of its own;
    // here, on a quick machine, it would reach the default folder, which has
    // no backup list.
    Options().Misc.AutobackupsEnabled = false;
    // Each run goes on from the file the last one saved as, as a user who
    // opens it again does: Save as puts the working copy in its place whole.
    SetCurrentSongFileName(QFile::exists(SavedAsPath()) ? SavedAsPath() : SongPath());
    ConsoleRelays noConsole;
    OperatorNotesLink::StandIn notes;
    SongEditor editor(noConsole, noConsole, notes);
    editor.Enter();
    RequireNoMessage(QStringLiteral("Entering the song editor"));
    SaveNewSongsForever(editor, QStringLiteral("Saved as"), &SongEditor::SaveAs,
                        QStringLiteral("The editor's Save as"));
}

void CheckSaveAs() {
    if (!QFile::exists(SavedAsPath())) {
        if (!Logged().isEmpty())
            Fail(QStringLiteral("The file saved as is lost"));
        return;
    }
    RequireSound(SavedAsPath());
    const QStringList titles = Titles(SavedAsPath());
    for (const QString& line : Logged()) {
        const QString title = QStringLiteral("Saved as ") + line.section(QLatin1Char(' '), 1);
        if (!titles.contains(title))
            Fail(QStringLiteral("The song \"%1\" saved as is lost").arg(title));
    }
    if (Bytes(clsCategories::CategoryFileOf(SavedAsPath())) !=
        Bytes(Home(QStringLiteral("Songs.cat.v0"))))
        Fail(QStringLiteral("The category file saved as is not whole"));
}

// outsidesave: the song editor's Save over a song file that another
// program changed since the last save, a song added there and one here each
// time, the overwrite agreed. The song file holds every song saved here, and
// every song added there is in the song file or in a copy kept beside it,
// each copy sound.
QStringList KeptCopies() {
    return QDir(Home(QStringLiteral("data")))
        .entryList({QStringLiteral("Songs before save *.mdb")}, QDir::Files);
}

void RunOutsideSave() {
    Expect(QStringLiteral("Song file changed!"), vbYes);
    Options().Misc.AutobackupsEnabled = false;
    SetCurrentSongFileName(SongPath());
    ConsoleRelays noConsole;
    OperatorNotesLink::StandIn notes;
    SongEditor editor(noConsole, noConsole, notes);
    editor.Enter();
    RequireNoMessage(QStringLiteral("Entering the song editor"));
    for (int n = int(Logged().size());; ++n) {
        editor.NewSong();
        SongBoxes boxes = editor.Boxes();
        boxes.SongName = QStringLiteral("Saved %1").arg(n);
        editor.SetBoxes(boxes);
        {
            SongFile file;
            file.Open(SongPath());
            DbTable songs = file.Songs(DbTable::StoredOrder);
            songs.AddNew();
            songs.SetField(SongFileLayout::Title, QStringLiteral("Outside %1").arg(n));
            songs.SetField(SongFileLayout::RecordId, QString::number(900000 + n));
            songs.Update();
        }
        Log(QStringLiteral("outside %1").arg(n));
        if (editor.Save() != SongEditor::SaveResult::Saved)
            Fail(QStringLiteral("The editor's Save over an outside change failed"));
        RequireNoMessage(QStringLiteral("The editor's Save over an outside change"));
        Log(QStringLiteral("saved %1").arg(n));
    }
}

void CheckOutsideSave() {
    RequireSound(SongPath());
    QStringList found = Titles(SongPath());
    for (const QString& name : KeptCopies()) {
        const QString copy = Home(QStringLiteral("data/") + name);
        RequireSound(copy);
        found += Titles(copy);
    }
    const QStringList saved = Titles(SongPath());
    for (const QString& line : Logged()) {
        const bool here = line.startsWith(QLatin1String("saved "));
        const QString title = (here ? QStringLiteral("Saved ") : QStringLiteral("Outside ")) +
                              line.section(QLatin1Char(' '), 1);
        if (!(here ? saved : found).contains(title))
            Fail(QStringLiteral("The song \"%1\" is lost").arg(title));
    }
}

// songrecovery: the recovery copy an end that cannot ask leaves of songs
// typed and not saved, written again after each new song. The copy is
// always a sound song file, and it holds the song its note names, which is
// the last song copied in the round or a later one.
void RunSongRecovery() {
    // As for Save as: the automatic backup of every tenth new song has a kind
    // of its own, and here it would reach the default folder, which has no
    // backup list.
    Options().Misc.AutobackupsEnabled = false;
    SetCurrentSongFileName(SongPath());
    ConsoleRelays noConsole;
    OperatorNotesLink::StandIn notes;
    SongEditor editor(noConsole, noConsole, notes);
    // The copy the last round's kill left is offered back, and taken, as
    // by a user at the next start.
    Expect(QStringLiteral("Recover unsaved work?"), vbYes);
    editor.Enter();
    RequireNoMessage(QStringLiteral("Entering the song editor"));
    for (int n = int(Logged().size());; ++n) {
        editor.NewSong();
        SongBoxes boxes = editor.Boxes();
        boxes.SongName = QStringLiteral("Typed %1").arg(n);
        boxes.Stanza = QStringLiteral("A verse\r\nof two lines");
        editor.SetBoxes(boxes);
        UnsavedWork::WriteRecoveryCopies();
        if (!SongUnsaved::Copy().Exists())
            Fail(QStringLiteral("No recovery copy was written"));
        RequireNoMessage(QStringLiteral("The recovery copy"));
        Log(QStringLiteral("copied %1").arg(n));
    }
}

void CheckSongRecovery() {
    const RecoveryCopy copy = SongUnsaved::Copy();
    const std::optional<RecoveryCopy::Note> note = copy.ReadNote(3);
    // None yet, or the one taken back at the round's start not written again.
    if (!note)
        return;
    RequireSound(copy.File(0));
    const QString title = note->lines.value(1);
    if (!Titles(copy.File(0)).contains(title))
        Fail(QStringLiteral("The recovery copy does not hold \"%1\"").arg(title));
    if (!Logged().isEmpty() && title.section(QLatin1Char(' '), 1).toInt() <
                                   Logged().last().section(QLatin1Char(' '), 1).toInt())
        Fail(QStringLiteral("The recovery copy names \"%1\", older than the last copy").arg(title));
}

} // namespace

std::map<QString, SongFileKind> SongEditorKinds() {
    return {
        {QStringLiteral("editorsave"), {RunEditorSave, CheckEditorSave}},
        {QStringLiteral("autobackup"), {RunAutoBackup, CheckAutoBackup}},
        {QStringLiteral("restorebackup"),
         {RunRestoreBackup, CheckRestoreBackup, PrepareRestoreBackup}},
        {QStringLiteral("saveas"), {RunSaveAs, CheckSaveAs}},
        {QStringLiteral("outsidesave"), {RunOutsideSave, CheckOutsideSave}},
        {QStringLiteral("songrecovery"), {RunSongRecovery, CheckSongRecovery}},
    };
}

} // namespace SaveLoop
