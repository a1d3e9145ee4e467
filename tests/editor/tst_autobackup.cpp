/*
 * Checks the automatic backups of the song file and the window that manages them. New Song in the
 * editor counts up in the shared settings, and at the set number the working files are copied into
 * the next slot of a ring of numbered files, described line by line in a list file. The window
 * reads that list to restore, move or delete backups, and edits the same settings. The tests
 * script the answers to its questions beforehand, in the order they will be asked, then compare
 * files, settings and the questions raised.
 */
#include "tests/editor/EditorRig.h"
#include "tests/editor/EnterEditor.h"

#include "core/FormLook.h"
#include "core/SongBackupRing.h"
#include "core/UnsavedWork.h"
#include "editor/frmAutoBackup.h"
#include "platform/Clock.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/TabReach.h"
#include "tests/support/WhatsThisCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

namespace {
// Time stands still at one moment, so nothing stamped with it depends on when the test runs.
class StillClock : public Clock {
public:
    QDateTime Now() override { return QDateTime(QDate(2026, 5, 17), QTime(10, 30, 0)); }
};

// Backups on, into the program folder's data/backups/ holding an empty list.
struct BackupRig : EditorRig {
    // The base constructor has already reset the shared settings to the built-in defaults, so the
    // backup settings have to be made here, after it.
    explicit BackupRig(int afterSongs, int keep,
                       const QString& songFile = QStringLiteral("data/Songs.mdb"))
        : EditorRig(songFile) {
        Services::SetClock(&clock);
        MiscSettings& misc = clsOptions::Instance().Misc;
        misc.AutobackupsEnabled = true;
        misc.AutoBackupAfterXSongs = qint16(afterSongs);
        misc.AutoBackupKeepXFiles = qint16(keep);
        // Counting starts at zero, so the first backup falls on the song numbered afterSongs: with
        // 3, two new songs only count and the third makes the backup.
        misc.AutoBackupsSongsAdded = 0;
        misc.AutoBackupsFolder = home.File(QStringLiteral("data/backups/"));
        QDir().mkpath(misc.AutoBackupsFolder);
        // A list without backups is just the last slot number, 0, with no description lines after
        // it.
        Write(Ring().ListFile(), "0\r\n");
    }
    // Services keeps a pointer to the clock, which is a member of this rig and goes with it, so
    // the pointer is cleared first.
    ~BackupRig() { Services::SetClock(nullptr); }
    // Made anew on each call from the folder in the settings. After a window has changed the
    // folder this means the new one, so the tests that move the backups keep the old path
    // themselves.
    SongBackupRing Ring() const {
        return SongBackupRing(clsOptions::Instance().Misc.AutoBackupsFolder);
    }
    QByteArray List() const { return Bytes(Ring().ListFile()); }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        // A failure here leaves only this helper: the test is marked as failed but runs on.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    SongBackupRing::List ReadList() const {
        SongBackupRing::List list;
        QString error;
        Ring().ReadList(&list, &error);
        return list;
    }
    StillClock clock;
};
} // namespace

// Each test builds its own BackupRig, which resets the shared settings, so no test relies on what
// another one left in them.
class AutoBackupTest : public QObject {
    Q_OBJECT
private slots:
    void everyNewSongWithNOfOne();
    void everyThirdAcrossARestart();
    void ringOfThreeOverSix();
    void unnamedSongFile();
    void failedCopyLeavesTheList();
    void commaInTheSongFileName();
    void offThisRunMakesNone();
    void windowShowsTheSettings();
    void windowTakesTheLookWhenItIsApplied();
    void escapeLeavesAnUnchangedWindow();
    void keyboardReachesTheBackupList();
    void accessKeysReachTheirControls_data();
    void accessKeysReachTheirControls();
    void cancelAsksOnlyAfterAChange();
    void programEndAsksAboutChangedSettings_data();
    void programEndAsksAboutChangedSettings();
    void restoreNumbering();
    void moveWithNo();
    void useTheNewFoldersBackups();
    void deleteLeavesOtherFiles();
};

void AutoBackupTest::everyNewSongWithNOfOne() {
    BackupRig rig(1, 5);
    rig.editor.Enter();
    const int songs = rig.editor.SongCount();
    // Read before New Song, because afterwards the working file holds one song more and could not
    // be compared with the backup.
    const QByteArray working = EditorRig::Bytes(SongEditor::WorkingSongFile());
    rig.editor.NewSong();
    // The backup holds the song file as it was before the new song.
    QCOMPARE(EditorRig::Bytes(rig.Ring().SongSlotFile(1)), working);
    QCOMPARE(EditorRig::Bytes(rig.Ring().CategorySlotFile(1)),
             EditorRig::Bytes(SongEditor::WorkingCategoryFile()));
    // New Song went on over the reopened working copy.
    QCOMPARE(rig.editor.SongCount(), songs + 1);
    QVERIFY(rig.editor.Boxes().SongName.isEmpty());
    QVERIFY(rig.editor.DataEntered);
    rig.editor.NewSong();
    const SongBackupRing::List list = rig.ReadList();
    // With a backup at every new song, the second one fills slot 2. Descriptions count from 0, so
    // slot 2 is described by entry 1.
    QCOMPARE(list.lastSlot, 2);
    QCOMPARE(list.descriptions.size(), 2);
    QVERIFY2(
        list.descriptions[1].startsWith(QStringLiteral("Backup: 2  Songfile: Songs  Created: ")),
        qPrintable(list.descriptions[1]));
    // The list file starts with the last slot used, here with a blank before the number, followed
    // by one description line for each slot in slot order.
    QVERIFY(rig.List().startsWith(" 2\r\nBackup: 1  Songfile: Songs  Created: "));
    // Making a backup sets the count back to zero, so the next interval starts from there.
    QCOMPARE(clsOptions::Instance().Misc.AutoBackupsSongsAdded, qint16(0));
}

void AutoBackupTest::everyThirdAcrossARestart() {
    BackupRig rig(3, 5);
    rig.editor.Enter();
    rig.editor.NewSong();
    rig.editor.NewSong();
    QVERIFY(!QFile::exists(rig.Ring().SongSlotFile(1)));
    // Two of the three songs are counted and no slot has been written yet.
    QCOMPARE(clsOptions::Instance().Misc.AutoBackupsSongsAdded, qint16(2));
    // The count reaches the settings file with a save, and a new start reads it.
    QVERIFY(clsOptions::Instance().SaveMisc());
    // The defaults overwrite what is in memory, so the values checked next come from the file. The
    // load must bring back the folder and the interval too, since the next New Song depends on
    // them.
    clsOptions::Instance().ApplyBuiltInDefaults();
    clsOptions::Instance().LoadMisc();
    QCOMPARE(clsOptions::Instance().Misc.AutoBackupsSongsAdded, qint16(2));
    // The first song after the restart is the third in the count, so it makes backup 1. Of the
    // three that follow, two only count and the last makes backup 2.
    rig.editor.NewSong();
    QVERIFY(QFile::exists(rig.Ring().SongSlotFile(1)));
    for (int i = 0; i < 3; ++i)
        rig.editor.NewSong();
    QCOMPARE(rig.ReadList().lastSlot, 2);
}

void AutoBackupTest::ringOfThreeOverSix() {
    BackupRig rig(1, 3);
    rig.editor.Enter();
    const int songs = rig.editor.SongCount();
    // Six backups into three slots fill 1, 2, 3 and then 1, 2, 3 again. The last slot is therefore
    // 3, and the list has three lines rather than six.
    for (int i = 1; i <= 6; ++i)
        rig.editor.NewSong();
    const SongBackupRing::List list = rig.ReadList();
    QCOMPARE(list.lastSlot, 3);
    QCOMPARE(list.descriptions.size(), 3);
    // Slot 1 holds the fourth backup: the song file before the fourth new song.
    QCOMPARE(EditorRig::Titles(rig.Ring().SongSlotFile(1)).size(), songs + 3);
    QVERIFY(!QFile::exists(rig.Ring().SongSlotFile(4)));
    // K lowered from 5 to 3 after slot 5: the ring restarts at 1, slots 4
    // and 5 stay.
    clsOptions::Instance().Misc.AutoBackupKeepXFiles = 5;
    // With room for five, the ring goes on from slot 3 to slots 4 and 5 instead of starting over.
    rig.editor.NewSong();
    rig.editor.NewSong();
    QCOMPARE(rig.ReadList().lastSlot, 5);
    clsOptions::Instance().Misc.AutoBackupKeepXFiles = 3;
    rig.editor.NewSong();
    QCOMPARE(rig.ReadList().lastSlot, 1);
    // The list keeps all five lines, so the backups beyond the lowered limit stay listed along
    // with their files.
    QCOMPARE(rig.ReadList().descriptions.size(), 5);
    QVERIFY(QFile::exists(rig.Ring().SongSlotFile(5)));
}

void AutoBackupTest::unnamedSongFile() {
    // An empty name makes the base rig set no current song file, so the backup has no file name to
    // put into its description.
    BackupRig rig(1, 5, QString());
    rig.editor.Enter();
    rig.editor.NewSong();
    QVERIFY2(rig.List().contains("Backup: 1  Songfile: Unnamed  Created: "),
             rig.List().constData());
}

void AutoBackupTest::failedCopyLeavesTheList() {
    BackupRig rig(1, 5);
    rig.editor.Enter();
    // This first backup succeeds, so the list has an entry that the failing one could damage.
    rig.editor.NewSong();
    const QByteArray before = rig.List();
    // Slot 2's song file cannot be written: a folder stands in its place.
    QVERIFY(QDir().mkpath(rig.Ring().SongSlotFile(2)));
    rig.prompter.AnswerMsgBox(vbOK);
    const int songs = rig.editor.SongCount();
    rig.editor.NewSong();
    QCOMPARE(
        rig.prompter.Titles(),
        QStringList{QStringLiteral("Error while trying to automatically backup your song File.")});
    // Compared byte by byte: the list still ends at slot 1 and does not name a backup that was
    // never completed.
    QCOMPARE(rig.List(), before);
    // New Song still goes on.
    QCOMPARE(rig.editor.SongCount(), songs + 1);
}

void AutoBackupTest::commaInTheSongFileName() {
    TestHome* home = nullptr;
    BackupRig rig(1, 5);
    home = &rig.home;
    const QString named = home->File(QStringLiteral("data/Hymns, old.mdb"));
    QVERIFY(QFile::copy(rig.SongFile(), named));
    // The category file has the same base name as its song file, so both are copied under the new
    // name.
    QVERIFY(QFile::copy(home->File(QStringLiteral("data/Songs.cat")),
                        home->File(QStringLiteral("data/Hymns, old.cat"))));
    SetCurrentSongFileName(named);
    rig.editor.Enter();
    rig.editor.NewSong();
    // The second backup comes from a file without a comma. If the first description were split at
    // its comma, the count or the second entry below would come out wrong.
    SetCurrentSongFileName(rig.SongFile());
    rig.editor.Enter();
    rig.editor.NewSong();
    // The window is never shown here, so its list has to be filled by the constructor.
    frmAutoBackup window;
    QCOMPARE(window.Form().lstBackupFiles->count(), 2);
    QVERIFY(window.Form().lstBackupFiles->item(0)->text().contains(
        QStringLiteral("Songfile: Hymns, old  ")));
    QVERIFY(window.Form().lstBackupFiles->item(1)->text().startsWith(
        QStringLiteral("Backup: 2  Songfile: Songs")));
}

void AutoBackupTest::offThisRunMakesNone() {
    BackupRig rig(1, 5);
    clsOptions::Instance().Misc.AutobackupsEnabled = false;
    rig.editor.Enter();
    rig.editor.NewSong();
    QCOMPARE(rig.List(), QByteArray("0\r\n"));
    // With backups off, new songs are not counted either, so switching them on later does not
    // start partway through an interval.
    QCOMPARE(clsOptions::Instance().Misc.AutoBackupsSongsAdded, qint16(0));
}

// The window stays open beside the others while the visual preferences are
// applied: it takes the new look then.
void AutoBackupTest::windowTakesTheLookWhenItIsApplied() {
    BackupRig rig(4, 7);
    frmAutoBackup window;
    clsOptions& options = clsOptions::Instance();
    options.General.UseWindowsDefaults = false;
    options.General.FormBackgroundColor = 0x203040;
    // The window was built before the colours changed, so it is this notice that makes it and its
    // labels take them.
    options.NotifyChanged(SettingsGroup::General);
    QCOMPARE(FormBackColor(&window), ColorFromValue(0x203040));
    QCOMPARE(window.Form().Label3->palette().color(QPalette::WindowText),
             ColorFromValue(options.General.LabelColor));
}

void AutoBackupTest::windowShowsTheSettings() {
    BackupRig rig(4, 7);
    frmAutoBackup window;
    window.show();
    // The caption check measures the controls, so the window must be laid out and on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
    VERIFY_CAPTIONS_FIT(&window);
    VERIFY_ACCESS_KEYS_UNIQUE(&window);
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(&window);
    VERIFY_WHATS_THIS_TEXTS(&window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Auto-backup options"));
    QVERIFY(window.Form().chkAutoBackupsEnabled->isChecked());
    QCOMPARE(window.Form().udSongs->value(), 4);
    QCOMPARE(window.Form().udFiles->value(), 7);
    QCOMPARE(window.Form().txtBackupFolder->text(), clsOptions::Instance().Misc.AutoBackupsFolder);
    QCOMPARE(window.Form().lstBackupFiles->count(), 0);
    // Nothing has changed yet, so there is nothing to cancel, and with an empty list there is
    // nothing to restore.
    QVERIFY(!window.Form().cmdCancel->isEnabled());
    QVERIFY(!window.Form().cmdRestore->isEnabled());
    // Unticking disables the numbers; Done stores it and keeps them.
    window.Form().chkAutoBackupsEnabled->click();
    QVERIFY(!window.Form().udSongs->isEnabled());
    QVERIFY(!window.Form().udFiles->isEnabled());
    QVERIFY(window.Form().cmdCancel->isEnabled());
    window.Form().cmdDone->click();
    QVERIFY(!window.isVisible());
    // Reset and loaded again, so the checks below see what Done wrote to the settings file and not
    // what is still in memory.
    clsOptions::Instance().ApplyBuiltInDefaults();
    clsOptions::Instance().LoadMisc();
    QVERIFY(!clsOptions::Instance().Misc.AutobackupsEnabled);
    QCOMPARE(clsOptions::Instance().Misc.AutoBackupAfterXSongs, qint16(4));
    QCOMPARE(clsOptions::Instance().Misc.AutoBackupKeepXFiles, qint16(7));
}

// Esc leaves a window with nothing changed at once, and asks as Cancel
// does after a change.
void AutoBackupTest::escapeLeavesAnUnchangedWindow() {
    BackupRig rig(4, 7);
    frmAutoBackup window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
    // The Cancel button is disabled while nothing has changed, so Esc has to close the window
    // without relying on it.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QVERIFY(rig.prompter.Questions().empty());
}

// Alt+I leads to the list of backups, whose first entry becomes the one
// Restore takes; Tab goes round every control.
void AutoBackupTest::keyboardReachesTheBackupList() {
    BackupRig rig(1, 5);
    rig.editor.Enter();
    // Two backups give the list rows to select. Restore is enabled only with a row selected, and
    // the Tab round needs it enabled to reach it.
    rig.editor.NewSong();
    rig.editor.NewSong();
    frmAutoBackup window;
    window.show();
    // Keyboard focus needs an active window; being visible is not enough.
    QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
    QCOMPARE(window.Form().lstBackupFiles->count(), 2);
    // The focus starts on another control, so finding it on the list afterwards proves that the
    // key moved it.
    window.Form().chkAutoBackupsEnabled->setFocus();
    QVERIFY(AccessKeyReaches(&window, u'i', window.Form().lstBackupFiles));
    QCOMPARE(window.Form().lstBackupFiles->currentRow(), 0);
    QVERIFY(window.Form().cmdRestore->isEnabled());
    VERIFY_TAB_REACHES_EVERY_CONTROL(&window);
    QVERIFY(rig.prompter.Questions().empty());
}

// Each row names the control that takes the focus, which for a labelled box is the box and not its
// label. Restore and Cancel have no row, because both are disabled while the list is empty and
// nothing has changed. The key of the list itself is checked in keyboardReachesTheBackupList.
void AutoBackupTest::accessKeysReachTheirControls_data() {
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QString>("control");
    QTest::newRow("Enable auto-backups") << QChar(u'e') << "chkAutoBackupsEnabled";
    QTest::newRow("Backup after every") << QChar(u'b') << "udSongs";
    QTest::newRow("Keep") << QChar(u'k') << "udFiles";
    QTest::newRow("Backup folder") << QChar(u'o') << "txtBackupFolder";
    QTest::newRow("Change backup folder") << QChar(u'f') << "cmdChangeFolder";
    QTest::newRow("Delete files") << QChar(u'l') << "cmdDeleteFiles";
    QTest::newRow("Done") << QChar(u'd') << "cmdDone";
}

// The access key of a button also clicks it. That would close the window or raise questions with
// no answer scripted, so the clicks are disconnected and only the focus is checked.
void AutoBackupTest::accessKeysReachTheirControls() {
    QFETCH(QChar, letter);
    QFETCH(QString, control);
    BackupRig rig(4, 7);
    frmAutoBackup window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(&window);
    // The way to each button, not what it does.
    for (QPushButton* button : window.findChildren<QPushButton*>())
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    // No row leads to the list, so starting from it every key has to move the focus.
    window.Form().lstBackupFiles->setFocus();
    QVERIFY(AccessKeyReaches(&window, letter, window.findChild<QWidget*>(control)));
}

void AutoBackupTest::cancelAsksOnlyAfterAChange() {
    BackupRig rig(4, 7);
    frmAutoBackup window;
    window.show();
    // Raises the number of files kept from 7 to 9 in the window only. The settings still hold 7 at
    // the end, because the window writes them on Done and not while the user edits.
    window.Form().udFiles->setValue(9);
    rig.prompter.AnswerMsgBox(vbNo);
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Discard changes?")});
    QVERIFY(window.isVisible());
    // The button asks the same question as Esc did. No kept the window open with its change; Yes
    // closes it and drops the change.
    rig.prompter.AnswerMsgBox(vbYes);
    window.Form().cmdCancel->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(clsOptions::Instance().Misc.AutoBackupKeepXFiles, qint16(7));
}

void AutoBackupTest::programEndAsksAboutChangedSettings_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("stores");
    QTest::newRow("Yes stores as Done does") << int(vbYes) << true << true;
    QTest::newRow("No lets them go") << int(vbNo) << true << false;
    QTest::newRow("Cancel stays") << int(vbCancel) << false << false;
}

// Settings changed in the open window are unsaved work: the program's end
// asks about them as the other editors' work is asked about.
void AutoBackupTest::programEndAsksAboutChangedSettings() {
    QFETCH(int, answer);
    QFETCH(bool, ends);
    QFETCH(bool, stores);
    BackupRig rig(4, 7);
    // The settings as stored before the window opens; read again below from
    // the file, which a fresh program folder does not have yet.
    clsOptions::Instance().SaveMisc();
    // Reads the file into a separate object, so a value that has changed only in the shared
    // settings in memory cannot pass for a stored one.
    const auto storedKeep = [] {
        clsOptions stored;
        stored.LoadMisc();
        return int(stored.Misc.AutoBackupKeepXFiles);
    };
    const int before = storedKeep();
    frmAutoBackup window;
    window.show();
    // An open window without changes holds no unsaved work, so the end goes ahead without a
    // question.
    QVERIFY(UnsavedWork::AskBeforeEnd());
    QVERIFY(rig.prompter.Questions().empty());
    window.Form().udFiles->setValue(9);
    rig.prompter.AnswerMsgBox(answer);
    QCOMPARE(UnsavedWork::AskBeforeEnd(), ends);
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Save changes first?")});
    // The window closes if the program may end and stays open on Cancel.
    QCOMPARE(window.isVisible(), !ends);
    // Only Yes writes the 9 to the file; after No or Cancel it still holds the number read before.
    QCOMPARE(storedKeep(), stores ? 9 : before);
}

void AutoBackupTest::restoreNumbering() {
    BackupRig rig(1, 5);
    rig.editor.Enter();
    rig.editor.NewSong();
    rig.editor.NewSong();
    // A stray category file numbered 1 without its song file: the user's,
    // so number 1 is not free.
    const QString stray = rig.home.File(QStringLiteral("data/restored file 1.cat"));
    BackupRig::Write(stray, "stray");
    frmAutoBackup window;
    window.show();
    QCOMPARE(window.Form().lstBackupFiles->count(), 2);
    // Rows count from 0, so row 1 is the backup in slot 2.
    window.Form().lstBackupFiles->setCurrentRow(1);
    QVERIFY(window.Form().cmdRestore->isEnabled());
    // A number is free only if neither its song file nor its category file exists. The stray file
    // takes number 1, so the first restore becomes 2 and the second, finding 2 in use, becomes 3.
    for (int i = 2; i <= 3; ++i) {
        rig.prompter.AnswerMsgBox(vbOK);
        window.Form().cmdRestore->click();
        const QString mdb = rig.home.File(QStringLiteral("data/restored file %1.mdb").arg(i));
        QCOMPARE(EditorRig::Bytes(mdb), EditorRig::Bytes(rig.Ring().SongSlotFile(2)));
        QCOMPARE(
            EditorRig::Bytes(QString(mdb).replace(QStringLiteral(".mdb"), QStringLiteral(".cat"))),
            EditorRig::Bytes(rig.Ring().CategorySlotFile(2)));
        QVERIFY(rig.prompter.Questions().back().text.contains(
            QStringLiteral("'restored file %1.mdb'").arg(i)));
    }
    QCOMPARE(rig.prompter.Titles(), QStringList(2, QStringLiteral("Success!")));
    QCOMPARE(EditorRig::Bytes(stray), QByteArray("stray"));
    QVERIFY(!QFileInfo::exists(rig.home.File(QStringLiteral("data/restored file 1.mdb"))));
    // A slot whose file is gone says so, and leaves nothing behind.
    QVERIFY(QFile::remove(rig.Ring().SongSlotFile(1)));
    window.Form().lstBackupFiles->setCurrentRow(0);
    rig.prompter.AnswerMsgBox(vbOK);
    window.Form().cmdRestore->click();
    QCOMPARE(rig.prompter.Titles().last(), QStringLiteral("Restore error!"));
    QVERIFY(!QFileInfo::exists(rig.home.File(QStringLiteral("data/restored file 4.mdb"))));
    QVERIFY(!QFileInfo::exists(rig.home.File(QStringLiteral("data/restored file 4.cat"))));
}

void AutoBackupTest::moveWithNo() {
    BackupRig rig(1, 5);
    rig.editor.Enter();
    rig.editor.NewSong();
    rig.editor.NewSong();
    const QByteArray slot1 = EditorRig::Bytes(rig.Ring().SongSlotFile(1));
    const QString old = clsOptions::Instance().Misc.AutoBackupsFolder;
    const QString target = rig.home.File(QStringLiteral("elsewhere/"));
    QVERIFY(QDir().mkpath(target));
    const SongBackupRing there(target);
    // The target has a ring of its own with three entries, one more than ours, and a file in slot
    // 3 for which we have no counterpart.
    BackupRig::Write(there.ListFile(), " 3\r\na\r\nb\r\nc\r\n");
    BackupRig::Write(there.SongSlotFile(1), "theirs");
    BackupRig::Write(there.SongSlotFile(3), "their third");
    BackupRig::Write(target + QStringLiteral("notes.txt"), "mine");
    frmAutoBackup window;
    window.show();
    rig.prompter.AnswerText(target);
    // No means that the backups found there are not taken over and ours are moved in. The OK after
    // it answers the success message.
    rig.prompter.AnswerMsgBox(vbNo);
    rig.prompter.AnswerMsgBox(vbOK);
    window.Form().cmdChangeFolder->click();
    QCOMPARE(rig.prompter.Titles(),
             (QStringList{QStringLiteral("New folder already contains backup files"),
                          QStringLiteral("Success!")}));
    QCOMPARE(window.Form().txtBackupFolder->text(), target);
    // Slot 1 exists on both sides and ours replaces theirs. Slot 3 exists only on their side and
    // is left alone, as is the file that is no backup.
    QCOMPARE(EditorRig::Bytes(there.SongSlotFile(1)), slot1);
    QCOMPARE(EditorRig::Bytes(there.SongSlotFile(3)), QByteArray("their third"));
    QCOMPARE(EditorRig::Bytes(target + QStringLiteral("notes.txt")), QByteArray("mine"));
    // The backups are moved, not copied, so the old folder no longer has them.
    QVERIFY(!QFile::exists(SongBackupRing(old).SongSlotFile(1)));
    QCOMPARE(window.Form().lstBackupFiles->count(), 2);
    // Saved at once: a new start finds the backups where they went.
    clsOptions::Instance().ApplyBuiltInDefaults();
    clsOptions::Instance().LoadMisc();
    QCOMPARE(clsOptions::Instance().Misc.AutoBackupsFolder, target);
    // The same folder again, or a cancelled choice, changes nothing.
    rig.prompter.AnswerText(target);
    window.Form().cmdChangeFolder->click();
    rig.prompter.AnswerCancel();
    window.Form().cmdChangeFolder->click();
    // A folder that does not exist is turned down without a message, so the number of titles below
    // stays at two.
    rig.prompter.AnswerText(rig.home.File(QStringLiteral("missing/")));
    window.Form().cmdChangeFolder->click();
    QCOMPARE(window.Form().txtBackupFolder->text(), target);
    QCOMPARE(rig.prompter.Titles().size(), 2);
}

void AutoBackupTest::useTheNewFoldersBackups() {
    BackupRig rig(1, 5);
    const QString old = clsOptions::Instance().Misc.AutoBackupsFolder;
    BackupRig::Write(rig.Ring().SongSlotFile(1), "ours");
    // Given without a slash at the end. The window adds it, since the folder setting is used by
    // putting file names straight after it.
    const QString target = rig.home.File(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(target));
    BackupRig::Write(SongBackupRing(target).ListFile(), " 1\r\ntheirs\r\n");
    frmAutoBackup window;
    window.show();
    rig.prompter.AnswerText(target);
    // Yes takes over the backups found in the new folder: the window lists theirs, and ours stay
    // behind in the old folder.
    rig.prompter.AnswerMsgBox(vbYes);
    window.Form().cmdChangeFolder->click();
    QCOMPARE(window.Form().txtBackupFolder->text(), target + QLatin1Char('/'));
    QCOMPARE(window.Form().lstBackupFiles->count(), 1);
    QCOMPARE(window.Form().lstBackupFiles->item(0)->text(), QStringLiteral("theirs"));
    QVERIFY(QFile::exists(SongBackupRing(old).SongSlotFile(1)));
    clsOptions::Instance().LoadMisc();
    QCOMPARE(clsOptions::Instance().Misc.AutoBackupsFolder, target + QLatin1Char('/'));
    // Cancel on the question changes nothing.
    const QString third = rig.home.File(QStringLiteral("third/"));
    QVERIFY(QDir().mkpath(third));
    // A list file without entries is enough for the folder to count as one with backups, so the
    // question comes up.
    BackupRig::Write(SongBackupRing(third).ListFile(), "0\r\n");
    rig.prompter.AnswerText(third);
    rig.prompter.AnswerMsgBox(vbCancel);
    window.Form().cmdChangeFolder->click();
    QCOMPARE(window.Form().txtBackupFolder->text(), target + QLatin1Char('/'));
}

void AutoBackupTest::deleteLeavesOtherFiles() {
    BackupRig rig(1, 5);
    rig.editor.Enter();
    rig.editor.NewSong();
    const QString folder = clsOptions::Instance().Misc.AutoBackupsFolder;
    BackupRig::Write(folder + QStringLiteral("keep me.txt"), "x");
    // Differs from the name of a backup only by the missing blank before the 7. Deleting has to go
    // by the exact form of the name, or this file would be lost as well.
    BackupRig::Write(folder + QStringLiteral("Canticorama song backup file7"), "no blank");
    frmAutoBackup window;
    window.show();
    // The first click is answered with No and must leave the backups in place; the second gets
    // Yes, then OK for the success message.
    rig.prompter.AnswerMsgBox(vbNo);
    window.Form().cmdDeleteFiles->click();
    QVERIFY(QFile::exists(rig.Ring().SongSlotFile(1)));
    rig.prompter.AnswerMsgBox(vbYes);
    rig.prompter.AnswerMsgBox(vbOK);
    window.Form().cmdDeleteFiles->click();
    QCOMPARE(rig.prompter.Titles().last(), QStringLiteral("Success!"));
    QVERIFY(!QFile::exists(rig.Ring().SongSlotFile(1)));
    QVERIFY(!QFile::exists(rig.Ring().CategorySlotFile(1)));
    // The list file is kept and written empty instead of being deleted, which is why it still
    // appears among the files below.
    QCOMPARE(rig.List(), QByteArray("0\r\n"));
    // QDir sorts the entries by name, so the expected names have to stand in that order.
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             (QStringList{QStringLiteral("Canticorama backups.dat"),
                          QStringLiteral("Canticorama song backup file7"),
                          QStringLiteral("keep me.txt")}));
    QCOMPARE(window.Form().lstBackupFiles->count(), 0);
    // With the list emptied there is no row left to restore from.
    QVERIFY(!window.Form().cmdRestore->isEnabled());
}

QTEST_MAIN(AutoBackupTest)
#include "tst_autobackup.moc"
