#include "core/ConsoleRelays.h"
#include "tests/editor/EditorRig.h"
#include "tests/editor/EditorStandIns.h"
#include "tests/editor/EnterEditor.h"

#include "core/FormRegistry.h"
#include "editor/IntegrityDatabaseFile.h"
#include "editor/frmAddEdit.h"
#include "editor/frmIntegImport.h"
#include "platform/MemoryJetSource.h"
#include "songs/SongRecord.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/DamagedJetFiles.h"

#include <QDir>
#include <QPointer>
#include <QTest>

namespace {
using L = SongFileLayout;

// The rows differ on purpose. Song 1 is complete, song 2 has a pattern that gives no play order,
// song 3 has no "SONGS MISC" row and song 4 has no lyrics. Sorted by title the IDs run 2, 3, 4, 1,
// so list row 0 is song 2 and row 3 is song 1; the row numbers in the tests rest on this.
MemoryJetSource Database() {
    MemoryJetSource db;
    db.AddTable("SONGS", {"ID", "Title"}, {"Title", "ID"});
    db.AddTable("SONGS MISC", {"ID", "Author", "Copyright", "Lyric Pattern"});
    db.AddTable("LYRICS", {"ID", "CV", "Lyrics"}, {"ID"});
    db.AddRow("SONGS", {1, "Shout to the Lord"});
    db.AddRow("SONGS", {2, "Ancient of Days"});
    db.AddRow("SONGS", {3, "Lost misc row"});
    db.AddRow("SONGS", {4, "Open the eyes of my heart"});
    db.AddRow("SONGS MISC", {1, "Darlene Zschech", "1993 Hillsong", "V1, C1, V1, C1"});
    db.AddRow("SONGS MISC", {2, "Gary Sadler", "1992 Integrity's Hosanna! Music", "t"});
    db.AddRow("SONGS MISC", {4, "Paul Baloche", "1997 Integrity's Hosanna! Music", ""});
    db.AddRow("LYRICS", {1, "V1", "My Jesus, my Saviour"});
    db.AddRow("LYRICS", {1, "C1", "Shout to the Lord"});
    db.AddRow("LYRICS", {2, "V1", "Blessing and honour"});
    return db;
}

// The Integrity database of Database() in a folder of the test's program
// folder, read through the in-memory source; the file on disk only has to
// be there; the song editor entered on the test's song file.
struct ImportRig : EditorRig {
    // The members are already built when this body runs, so the opener can hand out db and the
    // editor can be entered.
    ImportRig() {
        folder = home.File(QStringLiteral("Rozadid/"));
        QDir().mkpath(folder);
        // Upper case here and lower case in the option: on a file system that minds case, the
        // window opens only if the file is looked up without regard to it.
        QFile file(folder + QStringLiteral("IWSDATA.MDB"));
        if (file.open(QIODevice::WriteOnly))
            file.write("not read");
        // The source is made from db at each opening, not once, so a change a test makes to db
        // shows up the next time the list is read. The lambda holds this rig's address and must
        // not outlive it.
        JetSource::SetOpener([this](const QString& path) -> std::unique_ptr<JetSource> {
            opened << path;
            return std::make_unique<MemoryJetSource>(db);
        });
        enter(editor);
    }
    // Opens the window on the song editor with the database's folder set.
    frmIntegImport* Open() {
        clsOptions::Instance().Misc.IntegrityWSPath = folder + QStringLiteral("iwsdata.mdb");
        return Show();
    }
    // A destructor's body runs before the members are destroyed, so a window still open goes while
    // the editor, its parent and the target of its import callback, is alive.
    ~ImportRig() {
        // Takes away the opener that points into this rig before the rig is gone.
        JetSource::SetOpener({});
        if (QWidget* w = FindForm(QStringLiteral("frmIntegImport")))
            delete w;
    }
    // Leaves the path option as it stands, so tests of the folder question clear it and call this
    // instead of Open(). The result is null when no window is shown. The callback passes one
    // song's ID to the editor for import.
    frmIntegImport* Show() {
        return frmIntegImport::ShowFor(
            &editor, [this](const QString& id) { return editor.IntegrityImport(id); });
    }
    QString folder;
    MemoryJetSource db = Database();
    // Has to be declared before editor, which is constructed with it: members are initialised in
    // the order of their declaration.
    ConsoleRelays noConsole;
    frmAddEdit editor{noConsole, noConsole, NoFormatWindow(), NoNotesWindow()};
    // The paths handed to the opener, in order. Its size tells how often the database was opened,
    // and an empty list that it was not touched.
    QStringList opened;
};

QStringList Titles(const QListWidget* list) {
    QStringList titles;
    for (int i = 0; i < list->count(); ++i)
        titles << list->item(i)->text();
    return titles;
}

// Gives zero-based rows in ascending order, so a test can compare with a fixed list such as {0, 1,
// 3} whatever the order of ticking.
QList<int> Ticked(const QListWidget* list) {
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            rows << i;
    return rows;
}
} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data is not a
// test itself: it fills the table of rows for the slot it is named after, which then runs once per
// row.
class IntegImportTest : public QObject {
    Q_OBJECT
private slots:
    void missingFileAsksAgainNextTime();
    void cancelledFolderQuestion_data();
    void cancelledFolderQuestion();
    void folderChosenAndFileFoundWhateverItsCase();
    void listsTheSongsWithCaptionsWhole();
    void previewFollowsTheSwitch();
    void typeAhead();
    void importAddsTheTickedSongs();
    void importWithNothingTicked();
    void menuShowsTheOpenWindowAgainAndDoneClosesIt();
    void keyboardTicksAndEscCloses();
    void damagedDatabaseLeavesTheEdit_data();
    void damagedDatabaseLeavesTheEdit();
};

void IntegImportTest::missingFileAsksAgainNextTime() {
    ImportRig rig;
    clsOptions::Instance().Misc.IntegrityWSPath.clear();
    const QString empty = rig.home.File(QStringLiteral("empty/"));
    QVERIFY(QDir().mkpath(empty));
    // The answers are used in the order the questions come: first the folder, then the box saying
    // that no data was found there.
    rig.prompter.AnswerText(empty);
    rig.prompter.AnswerMsgBox(vbOK);
    QVERIFY(!rig.Show());
    // One cause, one box; the folder dialog opens over the song editor, not
    // wherever the pointer is.
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Data not found")});
    QCOMPARE(rig.prompter.Questions().front().kind, QStringLiteral("Folder"));
    QCOMPARE(rig.prompter.Questions().front().owner, &rig.editor);
    // The failed folder must not be kept, since the empty path is what makes the next opening ask
    // again.
    QVERIFY(clsOptions::Instance().Misc.IntegrityWSPath.isEmpty());
    QVERIFY(rig.opened.isEmpty());
    QVERIFY(!FindForm(QStringLiteral("frmIntegImport")));

    // The next opening asks for the folder again.
    rig.prompter.AnswerText(rig.folder);
    frmIntegImport* window = rig.Show();
    QVERIFY(window);
    QCOMPARE(rig.prompter.Questions().back().kind, QStringLiteral("Folder"));
    QVERIFY(rig.prompter.ScriptDone());
}

void IntegImportTest::cancelledFolderQuestion_data() {
    QTest::addColumn<bool>("databaseThere");
    QTest::newRow("no database in the usual folder") << false;
    QTest::newRow("the database in the usual folder") << true;
}

void IntegImportTest::cancelledFolderQuestion() {
    // Cancel's answer is the usual folder in Wine's drive C: the songs are
    // listed from there when it holds them, and otherwise nothing is said.
    QFETCH(bool, databaseThere);
    ImportRig rig;
    const QString wine = rig.home.File(QStringLiteral("wine"));
    // Points the Wine drive into the test's own folder, so the result does not depend on a Wine
    // set-up on the machine. It has to be set before DefaultFolder() is asked and stay set until
    // Show() returns.
    qputenv("WINEPREFIX", wine.toUtf8());
    const QString usual = wine + QStringLiteral("/drive_c/Program Files/Rozadid Software 4/");
    QCOMPARE(IntegrityDatabaseFile::DefaultFolder(), usual);
    if (databaseThere) {
        QVERIFY(QDir().mkpath(usual));
        // The copy gets the lower-case name, so here the path opened and the path stored in the
        // option are the same.
        QVERIFY(QFile::copy(rig.folder + QStringLiteral("IWSDATA.MDB"),
                            usual + QStringLiteral("iwsdata.mdb")));
    }
    clsOptions::Instance().Misc.IntegrityWSPath.clear();
    rig.prompter.AnswerCancel();
    frmIntegImport* window = rig.Show();
    // Unset ahead of the checks below, because a failed check returns from the function at once
    // and would skip it.
    qunsetenv("WINEPREFIX");
    QVERIFY(rig.prompter.ScriptDone());
    QCOMPARE(rig.prompter.Questions().size(), size_t(1));
    QCOMPARE(rig.prompter.Questions().front().kind, QStringLiteral("Folder"));
    QCOMPARE(bool(window), databaseThere);
    if (!databaseThere) {
        QVERIFY(clsOptions::Instance().Misc.IntegrityWSPath.isEmpty());
        QVERIFY(rig.opened.isEmpty());
        QVERIFY(!FindForm(QStringLiteral("frmIntegImport")));
        return;
    }
    // Cancel with the database in place counts as choosing the usual folder: the path is stored
    // just as after a real choice.
    QCOMPARE(clsOptions::Instance().Misc.IntegrityWSPath, usual + QStringLiteral("iwsdata.mdb"));
    QCOMPARE(rig.opened, QStringList{usual + QStringLiteral("iwsdata.mdb")});
}

void IntegImportTest::folderChosenAndFileFoundWhateverItsCase() {
    ImportRig rig;
    clsOptions::Instance().Misc.IntegrityWSPath.clear();
    rig.prompter.AnswerText(rig.folder.chopped(1)); // the folder dialog adds the "/"
    QVERIFY(rig.Show());
    // The option keeps the fixed lower-case name, while the opener is given the name as it is on
    // disk.
    QCOMPARE(clsOptions::Instance().Misc.IntegrityWSPath,
             rig.folder + QStringLiteral("iwsdata.mdb"));
    QCOMPARE(rig.opened, QStringList({rig.folder + QStringLiteral("IWSDATA.MDB")}));
}

void IntegImportTest::listsTheSongsWithCaptionsWhole() {
    ImportRig rig;
    frmAddEdit& editor = rig.editor;
    frmIntegImport* window = rig.Open();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->parentWidget(), &editor);
    QCOMPARE(window->windowTitle(), QStringLiteral("Integrity Rozadid Software Import"));
    QCOMPARE(Titles(window->Form().lstSongName),
             QStringList({"Ancient of Days", "Lost misc row", "Open the eyes of my heart",
                          "Shout to the Lord"}));
    // The hidden list runs parallel to the titles: row n of one belongs to row n of the other, so
    // "Shout to the Lord" in row 3 has ID 1. Sorting or removing rows in only one of them would
    // import the wrong song.
    QCOMPARE(Titles(window->Form().lstID), QStringList({"2", "3", "4", "1"}));
    QVERIFY(window->Form().lstID->isHidden());
    QVERIFY(Ticked(window->Form().lstSongName).isEmpty());
    VERIFY_CAPTIONS_FIT(window);
    VERIFY_ACCESS_KEYS_UNIQUE(window);

    // A list that cannot be read: the window is not shown.
    delete window;
    // The first window is deleted above so that the list has to be read anew, and the next opening
    // builds its source from the broken db.
    rig.db.BreakTable("SONGS");
    rig.prompter.AnswerMsgBox(vbOK);
    QVERIFY(!rig.Show());
    QCOMPARE(rig.prompter.Titles(), QStringList({QStringLiteral("Access error")}));
}

void IntegImportTest::previewFollowsTheSwitch() {
    ImportRig rig;
    MiscSettings& misc = clsOptions::Instance().Misc;
    // Set before the window opens, as the check box takes its first state from this option.
    misc.IntegrityImportAutoPreview = false;
    frmIntegImport* window = rig.Open();
    QVERIFY(window);
    const Ui::frmIntegImport& ui = window->Form();
    QVERIFY(!ui.chkPreview->isChecked());
    ui.lstSongName->setCurrentRow(3);
    QVERIFY(ui.txtPreview->toPlainText().isEmpty());

    // "Preview song" shows the song once; the next click on the list shows nothing.
    ui.cmdPreview->click();
    QCOMPARE(ui.txtPreview->toPlainText(),
             QStringLiteral("Shout to the Lord\nBy: Darlene Zschech\nCopyright: 1993 Hillsong\n\n"
                            "V1\nMy Jesus, my Saviour\n\nC1\nShout to the Lord\n\n"));
    ui.lstSongName->setCurrentRow(0);
    QVERIFY(ui.txtPreview->toPlainText().isEmpty());

    // Ticking the box turns auto preview on, shows the current song and is saved.
    ui.chkPreview->click();
    QVERIFY(misc.IntegrityImportAutoPreview);
    QVERIFY(ui.txtPreview->toPlainText().startsWith(QStringLiteral("Ancient of Days\nBy: Gary")));
    // A song without its "SONGS MISC" row previews nothing.
    ui.lstSongName->setCurrentRow(1);
    QVERIFY(ui.txtPreview->toPlainText().isEmpty());
    // A song without lyric rows previews its header alone.
    ui.lstSongName->setCurrentRow(2);
    QCOMPARE(ui.txtPreview->toPlainText(),
             QStringLiteral("Open the eyes of my heart\nBy: Paul Baloche\n"
                            "Copyright: 1997 Integrity's Hosanna! Music\n\n"));
    // The label beside the box stands for its caption.
    QTest::mouseClick(ui.Label3, Qt::LeftButton);
    QVERIFY(!ui.chkPreview->isChecked());
    QVERIFY(!misc.IntegrityImportAutoPreview);
}

void IntegImportTest::typeAhead() {
    ImportRig rig;
    MiscSettings& misc = clsOptions::Instance().Misc;
    misc.IntegrityImportAutoPreview = true;
    frmIntegImport* window = rig.Open();
    QVERIFY(window);
    const Ui::frmIntegImport& ui = window->Form();
    // Puts a preview in place first, so that the find below can be seen to empty it.
    ui.lstSongName->setCurrentRow(0);
    QVERIFY(!ui.txtPreview->toPlainText().isEmpty());

    ui.txtZoom->setFocus();
    // Matches the start of "Shout to the Lord" in spite of the small letter, which makes row 3
    // current and ticks it.
    QTest::keyClicks(ui.txtZoom, QStringLiteral("sh"));
    QCOMPARE(ui.lstSongName->currentRow(), 3);
    QCOMPARE(Ticked(ui.lstSongName), QList<int>({3}));
    // No preview until the next click, though auto preview stays on.
    QVERIFY(ui.txtPreview->toPlainText().isEmpty());
    QVERIFY(ui.chkPreview->isChecked());

    // The next find ticks its song and unticks the one found before.
    ui.txtZoom->clear();
    QTest::keyClicks(ui.txtZoom, QStringLiteral("OPEN"));
    QCOMPARE(ui.lstSongName->currentRow(), 2);
    QCOMPARE(Ticked(ui.lstSongName), QList<int>({2}));
    // Nothing found changes nothing.
    QTest::keyClicks(ui.txtZoom, QStringLiteral("zz"));
    QCOMPARE(ui.lstSongName->currentRow(), 2);
    QCOMPARE(Ticked(ui.lstSongName), QList<int>({2}));
    // A number empties the box.
    ui.txtZoom->clear();
    QTest::keyClicks(ui.txtZoom, QStringLiteral("4"));
    QVERIFY(ui.txtZoom->text().isEmpty());
    QCOMPARE(ui.lstSongName->currentRow(), 2);

    // Row 0 is ticked by hand beside row 2 from the find, so the button has to clear more than the
    // song last found.
    ui.lstSongName->item(0)->setCheckState(Qt::Checked);
    ui.cmdClearAll->click();
    QVERIFY(Ticked(ui.lstSongName).isEmpty());
    QVERIFY(ui.lstSongName->isEnabled());
}

void IntegImportTest::importAddsTheTickedSongs() {
    ImportRig rig;
    frmAddEdit& editor = rig.editor;
    const QStringList categories = editor.Editor().CategoryEntries();
    QVERIFY(categories.size() > 1);
    MiscSettings& misc = clsOptions::Instance().Misc;
    // The second category is used so that the result cannot be mistaken for the first entry of the
    // list. The option holds the name without surrounding blanks, while the combo box is later
    // compared with the entry as it stands.
    misc.DefaultImportCategory = categories.at(1).trimmed();
    const int before = editor.Editor().SongCount();
    frmIntegImport* window = rig.Open();
    QVERIFY(window);
    const Ui::frmIntegImport& ui = window->Form();
    // These rows are songs 2, 3 and 1. The one that fails sits in the middle, which shows that the
    // import goes on after it.
    for (int row : {0, 1, 3})
        ui.lstSongName->item(row)->setCheckState(Qt::Checked);
    rig.prompter.AnswerMsgBox(vbOK);
    ui.cmdImport->click();
    // "Lost misc row" has no "SONGS MISC" row: it adds no song, and is named.
    QCOMPARE(editor.Editor().SongCount(), before + 2);
    QCOMPARE(rig.prompter.Titles(), QStringList({QStringLiteral("Songs not imported")}));
    QCOMPARE(rig.prompter.Questions().front().text,
             QStringLiteral("These songs could not be imported:\r\nLost misc row"));
    // The ticks stay after an import, that of the failed song included, and the window stays open.
    QCOMPARE(Ticked(ui.lstSongName), QList<int>({0, 1, 3}));
    QVERIFY(window->isVisible());

    // The last one imported is the editor's current song.
    DbTable& songs = *editor.Editor().Songs();
    // Songs are imported from the top of the list down, so row 3 comes last.
    QCOMPARE(songs.Text(L::Title), QStringLiteral("Shout to the Lord"));
    QCOMPARE(songs.Text(L::Author), QStringLiteral("Darlene Zschech"));
    QCOMPARE(songs.Text(L::Publisher), QStringLiteral("1993 Hillsong"));
    QCOMPARE(songs.Text(L::Copyright), QString());
    QCOMPARE(songs.Text(L::Verse(1)), QStringLiteral("My Jesus, my Saviour"));
    QCOMPARE(songs.Text(L::Chorus(1)), QStringLiteral("Shout to the Lord"));
    // The pattern "V1, C1, V1, C1" becomes one line for each part, with V written out as Verse and
    // C as Chorus, and a line end after the last one too.
    QCOMPARE(songs.Text(L::PlayOrder),
             QStringLiteral("Verse 1\r\nChorus 1\r\nVerse 1\r\nChorus 1\r\n"));
    QCOMPARE(editor.Form().txtSongName->text(), QStringLiteral("Shout to the Lord"));
    QCOMPARE(editor.Form().cboCategories->currentText(), categories.at(1));
    QVERIFY(editor.Editor().DataEntered);

    // The category reached the first imported song when the second was added.
    QVERIFY(editor.Editor().ChooseSong(QString::number(editor.Editor().CurrentRecordId() - 1)));
    QCOMPARE(songs.Text(L::Title), QStringLiteral("Ancient of Days"));
    QCOMPARE(songs.Text(L::Category).trimmed(), categories.at(1).trimmed());
    // The pattern of song 2 is "t", which names no part, so no play order results.
    QCOMPARE(songs.Text(L::PlayOrder), QString());
}

void IntegImportTest::importWithNothingTicked() {
    ImportRig rig;
    frmAddEdit& editor = rig.editor;
    const int before = editor.Editor().SongCount();
    frmIntegImport* window = rig.Open();
    QVERIFY(window);
    rig.prompter.AnswerMsgBox(vbOK);
    window->Form().cmdImport->click();
    QCOMPARE(rig.prompter.Titles(), QStringList({QStringLiteral("No song selected")}));
    QCOMPARE(editor.Editor().SongCount(), before);
}

void IntegImportTest::menuShowsTheOpenWindowAgainAndDoneClosesIt() {
    ImportRig rig;
    frmAddEdit& editor = rig.editor;
    // With the path set, the menu opens the window without asking for a folder.
    clsOptions::Instance().Misc.IntegrityWSPath = rig.folder + QStringLiteral("iwsdata.mdb");
    editor.Form().mnuIntegImport->trigger();
    auto* window = qobject_cast<frmIntegImport*>(FindForm(QStringLiteral("frmIntegImport")));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(rig.opened.size(), 1);
    // The tick serves as a mark: it would be lost if the list were filled again.
    window->Form().lstSongName->item(0)->setCheckState(Qt::Checked);
    window->hide();
    // Shown again as it was: the list is not read again.
    editor.Form().mnuIntegImport->trigger();
    QCOMPARE(FindForm(QStringLiteral("frmIntegImport")), window);
    QVERIFY(window->isVisible());
    QCOMPARE(rig.opened.size(), 1);
    QCOMPARE(Ticked(window->Form().lstSongName), QList<int>({0}));

    // A QPointer turns null once its object is destroyed. The form is no longer found right after
    // closing, but the window itself may be deleted later from the event loop, hence the waiting
    // check at the end.
    QPointer<frmIntegImport> alive(window);
    editor.cmdDone_Click();
    QVERIFY(!editor.isVisible());
    QVERIFY(!FindForm(QStringLiteral("frmIntegImport")));
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 30000);
}

void IntegImportTest::keyboardTicksAndEscCloses() {
    ImportRig rig;
    frmIntegImport* window = rig.Open();
    QVERIFY(window);
    QPointer<frmIntegImport> alive(window);
    QListWidget* list = window->Form().lstSongName;
    window->activateWindow();
    // The keys and the focus checks below need the window to be the active one, which the window
    // system may grant only after a while.
    QVERIFY(QTest::qWaitForWindowActive(window, 30000));
    list->setFocus();
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(Ticked(list), QList<int>({1}));
    // Ticks made by keyboard add up, unlike those of the type-ahead box, where a new find unticks
    // the song found before.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(Ticked(list), QList<int>({1, 2}));
    // Tab runs from the list through the type-ahead box and the preview to the buttons.
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), window->Form().txtZoom);
    QTest::keyClick(window->Form().txtZoom, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(!FindForm(QStringLiteral("frmIntegImport")));
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 30000);
}

void IntegImportTest::damagedDatabaseLeavesTheEdit_data() {
    QTest::addColumn<QString>("name");
    // Found by fuzzing: libmdb reads out of bounds on the first and takes
    // memory without end on the second; each took the program down with the
    // editor's unsaved edits.
    QTest::newRow("catalogue out of bounds") << "catalogue-out-of-bounds.mdb";
    // The test picks the message it expects by the start of this file name, so a new file of this
    // kind needs the same prefix.
    QTest::newRow("memory or time") << "memory-or-time-1.mdb";
}

void IntegImportTest::damagedDatabaseLeavesTheEdit() {
    QFETCH(QString, name);
    ImportRig rig;
    // The rig's constructor has just installed the in-memory opener; an empty one puts the real
    // reader back, so the file on disk is read this time.
    JetSource::SetOpener({});
    const QString file = rig.folder + QStringLiteral("IWSDATA.MDB");
    QFile::remove(file);
    QVERIFY(QFile::copy(DamagedJetFiles::Path(name), file));
    QFile damaged(file);
    QVERIFY(damaged.open(QIODevice::ReadOnly));
    const QByteArray bytes = damaged.readAll();
    damaged.close();
    frmAddEdit& editor = rig.editor;
    editor.Form().txtSongName->clear();
    // Typed key by key, as a user would, so the editor holds an edit that is not yet saved when
    // the import fails.
    QTest::keyClicks(editor.Form().txtSongName, QStringLiteral("Unsaved title"));

    rig.prompter.AnswerMsgBox(vbOK);
    QVERIFY(!rig.Open());
    QCOMPARE(rig.prompter.Titles(), QStringList({QStringLiteral("Access error")}));
    // A reader stopped over its limits is named with its cause.
    const QString said = rig.prompter.Questions().front().text;
    if (name.startsWith(QLatin1String("memory-or-time")))
        QVERIFY2(said.startsWith(QStringLiteral("An error occurred trying to access the Integrity "
                                                "song list.\r\nThe Jet reader "
                                                "(canticorama-jetread) ")),
                 qPrintable(said));
    else
        QCOMPARE(said,
                 QStringLiteral("An error occurred trying to access the Integrity song list."));
    QCOMPARE(editor.Form().txtSongName->text(), QStringLiteral("Unsaved title"));
    QVERIFY(editor.isVisible());
    // The folder stays chosen, the file as it was.
    QCOMPARE(clsOptions::Instance().Misc.IntegrityWSPath,
             rig.folder + QStringLiteral("iwsdata.mdb"));
    // Opened a second time, the file is read from its beginning again, so the whole content is
    // compared with the bytes taken before the import.
    QVERIFY(damaged.open(QIODevice::ReadOnly));
    QCOMPARE(damaged.readAll(), bytes);
}

// Supplies main() with an application object, which the widgets need. The .moc file is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(IntegImportTest)
#include "tst_integimport.moc"
