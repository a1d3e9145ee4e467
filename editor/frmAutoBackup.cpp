/*
 * Edits the automatic backup settings and lists, restores, moves and deletes the backups in the
 * chosen folder. The constructor loads the settings before the list, because the list is read from
 * the folder the settings put in txtBackupFolder; the later actions take their folder from that
 * box too. Edits only set m_changed until cmdDone_Click stores them, while a change of folder goes
 * through UseFolder and is saved at once. Done, Cancel, Esc and the program's end all leave
 * through Unload, whose m_closing flag lets closeEvent accept and stops the edits counting as
 * unsaved.
 */
#include "editor/frmAutoBackup.h"

#include "core/BackupFolder.h"
#include "core/Dialogs.h"
#include "core/FormRegistry.h"
#include "core/Help.h"
#include "core/MakeControl.h"
#include "core/SongBackupRing.h"
#include "core/frmAbout.h"
#include "platform/DbConnection.h"
#include "platform/LongLines.h"
#include "platform/OwnFiles.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QWhatsThis>

namespace {
Prompter& Ask() {
    return Services::prompter();
}

// Both folders named alike: one path, whatever its last separator.
bool SameFolder(const QString& a, const QString& b) {
    // cleanPath drops a trailing separator and folds "." and "..", so "D:/Backups/" and
    // "D:/Music/../Backups" compare equal. Only the text is compared; the disk is not asked.
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

// The ring's files in folder, by name.
QStringList RingFiles(const QString& folder) {
    QStringList names;
    // The listing is a snapshot of bare names, so callers may move or remove the files while they
    // walk it. Hidden files have to be asked for, or they would stay behind in a move or a
    // deletion.
    const QStringList all = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : all)
        if (SongBackupRing::IsRingFile(name))
            names << name;
    return names;
}
} // namespace

frmAutoBackup::frmAutoBackup(QWidget* owner) : QDialog(owner) {
    ui.setupUi(this);
    SetWhatsThisTexts(this);
    setObjectName(QStringLiteral("frmAutoBackup"));
    SetFixedDialogFrame(this);
    // The window stays open beside the others: it takes the look again
    // whenever the visual preferences are applied.
    FollowSettings(this, SettingsGroup::General,
                   [this](bool) { OptionSetForm(clsOptions::Instance(), this); });

    connect(ui.chkAutoBackupsEnabled, &QCheckBox::toggled, this, &frmAutoBackup::SettingChanged);
    connect(ui.udSongs, &QSpinBox::valueChanged, this, &frmAutoBackup::SettingChanged);
    connect(ui.udFiles, &QSpinBox::valueChanged, this, &frmAutoBackup::SettingChanged);
    // The row is -1 when nothing is current, as after the list is cleared, so Restore goes off
    // with the selection.
    connect(ui.lstBackupFiles, &QListWidget::currentRowChanged, this,
            [this](int row) { ui.cmdRestore->setEnabled(row >= 0); });
    // click() does nothing on a disabled button, so a double click obeys the same enabled state as
    // the button itself.
    connect(ui.lstBackupFiles, &QListWidget::itemDoubleClicked, this,
            [this] { ui.cmdRestore->click(); });
    connect(ui.cmdDone, &QPushButton::clicked, this, &frmAutoBackup::cmdDone_Click);
    connect(ui.cmdCancel, &QPushButton::clicked, this, &frmAutoBackup::cmdCancel_Click);
    connect(ui.cmdRestore, &QPushButton::clicked, this, &frmAutoBackup::cmdRestore_Click);
    connect(ui.cmdChangeFolder, &QPushButton::clicked, this, &frmAutoBackup::cmdChangeFolder_Click);
    connect(ui.cmdDeleteFiles, &QPushButton::clicked, this, &frmAutoBackup::cmdDeleteFiles_Click);

    connect(ui.HelpContents, &QAction::triggered, this, [this] { ShowHelpContents(this); });
    connect(ui.mnuAutoBackupHelp, &QAction::triggered, this,
            [this] { ShowHelpTopic(this, QStringLiteral("AutoBackup.html")); });
    connect(ui.mnuWhatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(ui.mnuWebsite, &QAction::triggered, this, [] { OpenWebSite(); });
    connect(ui.About, &QAction::triggered, this, [this] { frmAbout::ShowAbout(this); });
    // F1 and F2 work wherever the focus is in the window.
    for (QAction* action : {ui.mnuAutoBackupHelp, ui.mnuWhatsThis})
        addAction(action);

    // The signals are already connected here, so the loading relies on m_loading to keep its own
    // changes from counting as edits.
    LoadBackupSettings();
    LoadBackupList();
    // SettingChanged turns Cancel on at the first edit. reject reads this state to choose between
    // pressing Cancel and simply unloading.
    ui.cmdCancel->setEnabled(false);
}

frmAutoBackup* frmAutoBackup::ShowFor(QWidget* owner) {
    // The cast gives null both when no form comes back and when it is of another type; either way
    // a window is made directly.
    auto* window = dynamic_cast<frmAutoBackup*>(LoadForm(QStringLiteral("frmAutoBackup")));
    if (!window)
        window = new frmAutoBackup;
    // setParent hides the window and replaces its flags. The old flags are therefore handed back
    // with Qt::Window, without which it would be embedded in owner, and show() has to come
    // afterwards.
    if (window->parentWidget() != owner)
        window->setParent(owner, window->windowFlags() | Qt::Window);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void frmAutoBackup::LoadBackupSettings() {
    const clsOptions& options = clsOptions::Instance();
    const MiscSettings& misc = options.Misc;
    // setValue and setChecked emit the signals that lead to SettingChanged. Without this flag,
    // opening the window would mark it as changed and turn Cancel on.
    m_loading = true;
    // A stored number outside the range is shown as the nearest allowed one: 0 appears as 1 and
    // 250 as 99. The stored value itself stays as it is until StoreBackupSettings writes the shown
    // one.
    ui.udSongs->setValue(std::clamp<int>(misc.AutoBackupAfterXSongs, 1, 99));
    ui.udFiles->setValue(std::clamp<int>(misc.AutoBackupKeepXFiles, 1, SongBackupRing::MaxSlots));
    ui.chkAutoBackupsEnabled->setChecked(misc.AutobackupsEnabled);
    // SettingChanged returns early while loading, so the controls that depend on the tick are set
    // here as well.
    for (QWidget* control : std::initializer_list<QWidget*>{ui.udSongs, ui.udFiles, ui.Label3,
                                                            ui.Label4, ui.Label5, ui.Label6})
        control->setEnabled(misc.AutobackupsEnabled);
    ui.txtBackupFolder->setText(misc.AutoBackupsFolder);
    // With backups off for the session, neither the tick nor the deletion of files is offered,
    // whatever the stored settings say.
    if (options.AutobackupsDisabledThisSession()) {
        ui.chkAutoBackupsEnabled->setEnabled(false);
        ui.cmdDeleteFiles->setEnabled(false);
    }
    m_loading = false;
    m_changed = false;
}

void frmAutoBackup::LoadBackupList() {
    ui.lstBackupFiles->clear();
    ui.cmdRestore->setEnabled(false);
    // Reads the folder from the box, not from the options, so the list matches the folder the user
    // sees.
    const SongBackupRing ring(ui.txtBackupFolder->text());
    // Tested before the read, so that an unavailable network folder gets its own message and not
    // the one about a missing data file. The list stays empty and Restore off.
    if (IsUnreachableNetworkFolder(ring.Folder())) {
        ReportBackupFolderUnavailable();
        return;
    }
    SongBackupRing::List list;
    QString error;
    const SongBackupRing::ReadResult read = ring.ReadList(&list, &error);
    // The rows must keep the order of the ring's list: cmdRestore_Click takes row + 1 as the slot
    // number, so sorting or filtering here would restore the wrong backup.
    ui.lstBackupFiles->addItems(OneLines(list.descriptions));
    // Only a list that cannot be opened is reported; after any other result the descriptions that
    // were read are shown without a message.
    if (read == SongBackupRing::ReadResult::CannotOpen)
        Ask().MsgBox(QStringLiteral("Cannot find backup files. The auto backup data file "
                                    "(Canticorama backups.dat) is missing or corrupt."),
                     vbOKOnly);
}

// Serves the tick box and both number boxes. m_changed stays set even if the user puts the old
// value back, since nothing is compared with the stored settings.
void frmAutoBackup::SettingChanged() {
    if (m_loading)
        return;
    m_changed = true;
    ui.cmdCancel->setEnabled(true);
    const bool on = ui.chkAutoBackupsEnabled->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{ui.udSongs, ui.udFiles, ui.Label3,
                                                            ui.Label4, ui.Label5, ui.Label6})
        control->setEnabled(on);
}

// Writes to the options in memory only; the caller has to follow with SaveMisc to make the values
// last.
void frmAutoBackup::StoreBackupSettings() {
    MiscSettings& misc = clsOptions::Instance().Misc;
    misc.AutoBackupAfterXSongs = qint16(ui.udSongs->value());
    misc.AutoBackupKeepXFiles = qint16(ui.udFiles->value());
    misc.AutobackupsEnabled = ui.chkAutoBackupsEnabled->isChecked();
    misc.AutoBackupsFolder = ui.txtBackupFolder->text();
}

void frmAutoBackup::Unload() {
    // Set before the window is hidden, so that a close event from here on is accepted and
    // m_unsaved no longer asks about the edits.
    m_closing = true;
    setProperty("Unloading", true);
    hide();
    // Unload runs inside the click handlers of the window's own buttons, so deletion has to wait
    // until control is back in the event loop.
    deleteLater();
}

// After a failed save m_closing is still false, which is how AskBeforeEnd learns that the window
// did not close.
void frmAutoBackup::cmdDone_Click() {
    StoreBackupSettings();
    if (!clsOptions::Instance().SaveMisc())
        return; // the settings have said why; the window stays
    Unload();
}

void frmAutoBackup::cmdCancel_Click() {
    // The question is put only when something was edited. A folder change is not undone by Cancel,
    // since UseFolder has already saved it.
    if (m_changed && Ask().MsgBox(QStringLiteral("Are you sure? Exit and discard changes?"),
                                  vbYesNo, QStringLiteral("Discard changes?")) != vbYes)
        return;
    Unload();
}

bool frmAutoBackup::AskBeforeEnd() {
    const int answer =
        Ask().MsgBox(QStringLiteral("New settings have not been saved. Save your changes first?"),
                     vbYesNoCancel, QStringLiteral("Save changes first?"));
    if (answer == vbCancel)
        return false;
    if (answer == vbYes) {
        cmdDone_Click();
        // True only if the save succeeded and cmdDone_Click reached Unload. A failed save returns
        // false and so holds up the program's end, with the edits still on screen.
        return m_closing;
    }
    // Goes straight to Unload, because cmdCancel_Click would ask a second question about the same
    // edits.
    Unload();
    return true;
}

// QDialog's own reject would only hide the window; this override also has it deleted.
void frmAutoBackup::reject() {
    // Esc presses Cancel while there is something to discard; with nothing
    // changed it leaves the window as an unchanged Cancel would.
    if (ui.cmdCancel->isEnabled())
        ui.cmdCancel->click();
    else
        Unload();
}

void frmAutoBackup::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        event->accept();
        return;
    }
    // The title bar's close box stores as Done does.
    event->ignore();
    // The event has been ignored, so the window disappears only if the save succeeds and Unload
    // hides it; otherwise it stays open with its values.
    cmdDone_Click();
}

void frmAutoBackup::cmdRestore_Click() {
    const int row = ui.lstBackupFiles->currentRow();
    const SongBackupRing ring(ui.txtBackupFolder->text());
    // The first number at which neither the song file nor its category
    // file stands: the restore takes no file of the user's. Each copy takes
    // its name only once whole, and a failed restore leaves nothing behind.
    QString target;
    QString categories;
    // A name is taken if either extension is in use: with number 1 held by a song file and 2 by a
    // category file alone, the restore gets number 3. If all 32767 are taken, target stays empty
    // and nothing is copied.
    for (int k = 1; target.isEmpty() && k <= 32767; ++k) {
        const QString name = ProgramFolder::File(QStringLiteral("data/restored file") +
                                                 SongBackupRing::SlotNumber(k));
        const QFileInfo song(name + QStringLiteral(".mdb"));
        const QFileInfo cat(name + QStringLiteral(".cat"));
        // exists() follows a link and is false when its target is gone, so links are tested
        // separately to count a dangling one as taken.
        if (song.exists() || song.isSymLink() || cat.exists() || cat.isSymLink())
            continue;
        target = song.filePath();
        categories = cat.filePath();
    }
    QString error;
    bool restored = false;
    // Restore is normally disabled without a row; the test keeps row + 1 from becoming slot 0 if
    // this is reached anyway. Row 0 stands for slot 1, and the category file is copied only after
    // the song file has succeeded.
    if (row < 0)
        error = QStringLiteral("No backup is chosen.");
    else if (!target.isEmpty())
        restored = OwnFiles::CopyToNew(ring.SongSlotFile(row + 1), target, &error) &&
                   OwnFiles::CopyToNew(ring.CategorySlotFile(row + 1), categories, &error);
    if (!restored) {
        // The song file may already be complete when the category copy fails. Both are removed, so
        // that a song is not left without its categories.
        OwnFiles::Remove(target);
        OwnFiles::Remove(categories);
        Ask().MsgBox(QStringLiteral("Unable to restore file. ") + error, vbCritical,
                     QStringLiteral("Restore error!"));
        return;
    }
    Ask().MsgBox(QStringLiteral("Your backup file has been successfully restored. To open the "
                                "restored file, from the file menu select 'Open' then click the "
                                "file named '") +
                     QFileInfo(target).fileName() +
                     QStringLiteral("' and click the 'Open' button."),
                 vbInformation, QStringLiteral("Success!"));
}

// Setting the box does not pass through SettingChanged, so a folder change alone neither sets
// m_changed nor turns Cancel on.
void frmAutoBackup::UseFolder(const QString& folder) {
    // Saved at once: the backups now live there, whatever happens next.
    ui.txtBackupFolder->setText(folder);
    clsOptions& options = clsOptions::Instance();
    options.Misc.AutoBackupsFolder = folder;
    // Pending edits of the tick and the numbers are not saved along with the folder: they reach
    // Misc only through StoreBackupSettings.
    options.SaveMisc();
}

void frmAutoBackup::cmdChangeFolder_Click() {
    const QString folder = BrowseForFolder(
        this, QStringLiteral("Select new location for auto backup files and click 'Ok'."),
        QString());
    const QString current = ui.txtBackupFolder->text();
    // Nothing happens for an empty answer, a path that is not an existing folder, or the folder
    // already in use, where each file would be moved onto itself.
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || SameFolder(folder, current))
        return;
    // A backups list in the new folder decides both whether the user is asked about overwriting
    // and whether an empty list has to be written.
    const bool hasList = QFileInfo::exists(BackupsListFile(folder));
    if (!IsUnreachableNetworkFolder(current)) {
        if (!hasList) {
            MoveBackupFiles(folder);
            return;
        }
        const int answer = Ask().MsgBox(
            QStringLiteral("The folder you have selected already contains Canticorama backup "
                           "files. Do you want to use these backup files? Click 'Yes' to abandon "
                           "the backup files in the old backup folder and use the files already "
                           "present in the new folder. Click no to move the backup files from "
                           "your old backup folder to the new one you've selected, overwriting "
                           "the files that are already there."),
            vbYesNoCancel, QStringLiteral("New folder already contains backup files"));
        // Yes leaves the old files where they are and shows the new folder's backups. Cancel
        // matches neither branch and changes nothing.
        if (answer == vbYes) {
            UseFolder(folder);
            LoadBackupList();
        } else if (answer == vbNo) {
            MoveBackupFiles(folder);
        }
        return;
    }
    if (Ask().MsgBox(QStringLiteral("The original auto backups folder is on a network folder that "
                                    "is currently unavailable. If you move the folder anyway, "
                                    "your current backup files cannot be moved to the new folder. "
                                    "Would you like to move the folder anyway?"),
                     vbYesNo, QStringLiteral("Network folder unavailable")) != vbYes)
        return;
    // The old backups cannot be fetched, so a folder without a list gets an empty one for
    // LoadBackupList to open. It is written before UseFolder, so that on failure the settings
    // still name the old folder. A list already there is kept and used.
    if (!hasList) {
        SongBackupRing::List empty;
        QString error;
        if (!SongBackupRing(folder).WriteList(empty, &error)) {
            ShowErrorBox(QStringLiteral("while trying to create the Canticorama backups.dat File"),
                         error);
            return;
        }
    }
    UseFolder(folder);
    LoadBackupList();
}

void frmAutoBackup::MoveBackupFiles(const QString& folder) {
    // Copied before UseFolder puts the new folder in the box; the moves need the old one.
    const QString current = ui.txtBackupFolder->text();
    QString failure;
    for (const QString& name : RingFiles(current)) {
        const QString from = BackupFolderFile(current, name);
        const QString to = BackupFolderFile(folder, name);
        // Only the ring's own files go, and only over files of the same
        // names.
        QString why;
        // A file that fails does not stop the others. Only the last reason is kept, so with two
        // failures the message names the second.
        if (!OwnFiles::MoveNamed(from, to, SongBackupRing::FileNames(), &why))
            failure = why;
    }
    // The new folder is taken even after a failure, because the files that did move are now there.
    // The list is read again from it before the result is reported.
    UseFolder(folder);
    LoadBackupList();
    if (!failure.isEmpty())
        Ask().MsgBox(QStringLiteral("The following error: ") + failure +
                         QStringLiteral(" occurred while moving the backup files to ") + folder +
                         QLatin1Char('.'),
                     vbCritical, QStringLiteral("Warning:"));
    else
        Ask().MsgBox(QStringLiteral("Backup files successfully moved to ") + folder +
                         QLatin1Char('.'),
                     vbInformation, QStringLiteral("Success!"));
}

void frmAutoBackup::cmdDeleteFiles_Click() {
    if (Ask().MsgBox(QStringLiteral("This action will permanently delete all the auto backup "
                                    "files in the Canticorama backups folder. Click 'Yes' to "
                                    "proceed, or 'No' to cancel."),
                     vbYesNo, QStringLiteral("Are you sure?")) != vbYes)
        return;
    const QString folder = ui.txtBackupFolder->text();
    // Tested after the confirmation but before any file is touched, so an unavailable folder ends
    // the deletion with nothing changed.
    if (IsUnreachableNetworkFolder(folder)) {
        Ask().MsgBox(QStringLiteral("Cannot delete the auto backup files. The auto backup folder "
                                    "is a network folder that is currently unavailable. Make sure "
                                    "the computer on which the folder is located is turned on and "
                                    "still connected to the network."),
                     vbInformation, QStringLiteral("Network folder unavailable"));
        return;
    }
    QString failure;
    for (const QString& name : RingFiles(folder)) {
        QString why;
        if (!OwnFiles::RemoveNamed(BackupFolderFile(folder, name), SongBackupRing::FileNames(),
                                   &why))
            failure = why;
    }
    QString error;
    // An empty list is written after the removals, so that the next LoadBackupList finds one with
    // no entries and does not report it missing. Its error replaces an earlier one from the loop.
    if (!SongBackupRing(folder).WriteList(SongBackupRing::List(), &error))
        failure = error;
    // The rows go even when a file could not be removed, since the ring's list has just been
    // written anew without entries.
    ui.lstBackupFiles->clear();
    ui.cmdRestore->setEnabled(false);
    if (!failure.isEmpty())
        Ask().MsgBox(QStringLiteral("An error occured while deleting the backup files. (") +
                         failure + QStringLiteral(") Some backup files may not have been deleted."),
                     vbCritical, QStringLiteral("delete error!"));
    else
        Ask().MsgBox(QStringLiteral("All Canticorama auto backup files have been deleted."),
                     vbInformation, QStringLiteral("Success!"));
}
