/*
 * Drives the console's operator notes and checks what reaches the notes window, the menu tick, the
 * options and the song file. The tests hand the console a fake window that just stores what it is
 * given, except the last one, which uses the real form and types into it. The window is declared
 * before the rig in every test, so it outlives the console that holds a pointer to it. Where a
 * test needs stored notes, it edits the song file before the console opens.
 */
#include "console/ConsoleNotes.h"
#include "console/frmOperatorNotes.h"
#include "core/OperatorNotesLink.h"
#include "tests/console/ConsoleRig.h"

#include <QFile>
#include <QTest>

namespace {
// The notes window as the console sees it.
class FakeNotes : public OperatorNotesLink {
public:
    QString Text() const override { return text; }
    void SetText(const QString& t) override { text = t; }
    void SetCaption(const QString& c) override { caption = c; }
    QString CallingForm() const override { return calling; }
    void SetCallingForm(const QString& opener) override { calling = opener; }
    bool IsShown() const override { return shown; }
    // Flips the flag and reports nothing back to the console, so a test that closes the window has
    // to call NotesClosed itself.
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    // Public, so a test can also pose as another window by writing the caller and text directly.
    QString text, caption, calling;
    bool shown = false;
};

// Must be a title of the sample song file; the expected captions repeat it.
const QString Grace = QStringLiteral("Amazing Grace");
} // namespace

class ConsoleNotesTest : public QObject {
    Q_OBJECT
private slots:
    void toggleShowsTheSongsNotes();
    void openingBringsThemBack_data();
    void openingBringsThemBack();
    void closeBoxUnticksAndForgets();
    void notesFollowTheSong();
    void anotherWindowsNotesAreLeftAlone();
    void keysWriteTheCurrentSong();
    void noSongWritesNothing();
    void failedWriteKeepsTheStoredNotes();
    void typedNotesReachTheSongFile();
};

void ConsoleNotesTest::toggleShowsTheSongsNotes() {
    FakeNotes notes;
    LiveConsoleRig rig([&notes](WindowLinkStandIns& links) { links.Notes = &notes; });
    ConsoleFixture::EditSong(rig.SongFile(), Grace, {{SongFileLayout::OperatorNotes, "Slow"}});
    rig.Open();
    rig.OpenSong(Grace);
    ConsoleNotes& c = rig.console->Notes();
    QList<bool> ticks;
    // Set after the song is open, so the list holds just the ticks of the two clicks.
    c.ShowTick = [&ticks](bool t) { ticks << t; };
    c.mnuOperatorNotes_Click();
    QVERIFY(notes.shown);
    QVERIFY(c.Ticked);
    // The name under which the console claims the window; a different name here marks the notes as
    // another window's.
    QCOMPARE(notes.calling, QStringLiteral("frmDisplayManager"));
    QCOMPARE(notes.caption, QStringLiteral("Notes for: Amazing Grace"));
    QCOMPARE(notes.text, QStringLiteral("Slow"));
    QVERIFY(clsOptions::Instance().Misc.OperatorNotesVisible);
    c.mnuOperatorNotes_Click();
    QVERIFY(!notes.shown);
    QVERIFY(!clsOptions::Instance().Misc.OperatorNotesVisible);
    QCOMPARE(ticks, (QList<bool>{true, false}));
}

void ConsoleNotesTest::openingBringsThemBack_data() {
    QTest::addColumn<bool>("visible");
    QTest::newRow("left open") << true;
    QTest::newRow("left closed") << false;
}

// The console's opening shows the notes when they were open; Done hides them
// and keeps the choice for the next opening.
void ConsoleNotesTest::openingBringsThemBack() {
    QFETCH(bool, visible);
    FakeNotes notes;
    LiveConsoleRig rig([&notes](WindowLinkStandIns& links) { links.Notes = &notes; });
    // Set before Open, because the opening reads the choice.
    clsOptions::Instance().Misc.OperatorNotesVisible = visible;
    rig.Open();
    QCOMPARE(notes.shown, visible);
    QCOMPARE(rig.console->Notes().Ticked, visible);
    if (visible)
        QCOMPARE(notes.caption, QStringLiteral("Notes"));
    // Done hides the window without storing false, unlike a click on the entry, which hides it and
    // stores the choice.
    rig.console->Done();
    QVERIFY(!notes.shown);
    QVERIFY(!rig.console->Notes().Ticked);
    QCOMPARE(clsOptions::Instance().Misc.OperatorNotesVisible, visible);
}

void ConsoleNotesTest::closeBoxUnticksAndForgets() {
    FakeNotes notes;
    LiveConsoleRig rig([&notes](WindowLinkStandIns& links) { links.Notes = &notes; });
    rig.Open();
    ConsoleNotes& c = rig.console->Notes();
    c.mnuOperatorNotes_Click();
    // Stands for the window's close box, which the fake cannot report.
    c.NotesClosed();
    QVERIFY(!c.Ticked);
    QVERIFY(!clsOptions::Instance().Misc.OperatorNotesVisible);
    // Saved at once: a settings file read afresh has it.
    clsOptions::Instance().Misc.OperatorNotesVisible = true;
    // True was set in memory without saving, so a false after this load can come only from the
    // file.
    clsOptions::Instance().LoadMisc();
    QVERIFY(!clsOptions::Instance().Misc.OperatorNotesVisible);
}

void ConsoleNotesTest::notesFollowTheSong() {
    FakeNotes notes;
    LiveConsoleRig rig([&notes](WindowLinkStandIns& links) { links.Notes = &notes; });
    ConsoleFixture::EditSong(rig.SongFile(), Grace, {{SongFileLayout::OperatorNotes, "Key of G"}});
    rig.Open();
    // Shown before a song is open, the reverse order of the toggle test: here the song's loading
    // has to fill the window.
    rig.console->Notes().mnuOperatorNotes_Click();
    rig.OpenSong(Grace);
    QCOMPARE(notes.caption, QStringLiteral("Notes for: Amazing Grace"));
    QCOMPARE(notes.text, QStringLiteral("Key of G"));
    rig.console->ClearCurrentSong();
    QCOMPARE(notes.caption, QStringLiteral("Notes"));
    // A null and an empty QString compare equal, so either passes.
    QCOMPARE(notes.text, QString());
}

// Notes shown for the queue list editor stay that window's while the console
// loads a song.
void ConsoleNotesTest::anotherWindowsNotesAreLeftAlone() {
    FakeNotes notes;
    LiveConsoleRig rig([&notes](WindowLinkStandIns& links) { links.Notes = &notes; });
    rig.Open();
    // Set after the opening: the window is now shown, but its caller is not the console, and that
    // has to keep the song's notes out of it.
    notes.calling = QStringLiteral("frmQue");
    notes.shown = true;
    notes.text = QStringLiteral("queued song");
    rig.OpenSong(Grace);
    QCOMPARE(notes.text, QStringLiteral("queued song"));
}

void ConsoleNotesTest::keysWriteTheCurrentSong() {
    FakeNotes notes;
    LiveConsoleRig rig([&notes](WindowLinkStandIns& links) { links.Notes = &notes; });
    rig.Open();
    rig.OpenSong(Grace);
    // Two lines, to check that the line break comes back from the song file unchanged.
    const QString typed = QStringLiteral("Capo 2\r\nSlow last verse");
    QVERIFY(rig.console->Notes().WriteOperatorNotes(typed));
    QCOMPARE(ConsoleFixture::SongField(rig.SongFile(), Grace, SongFileLayout::OperatorNotes),
             typed);
    // The write must not leave Data1 bound to the song's record when it returns.
    QVERIFY(!rig.console->Data1().Bound());
    // Opened again, the song has them.
    rig.OpenSong(Grace);
    QCOMPARE(notes.text, typed);
}

void ConsoleNotesTest::noSongWritesNothing() {
    FakeNotes notes;
    LiveConsoleRig rig([&notes](WindowLinkStandIns& links) { links.Notes = &notes; });
    rig.Open();
    // Read from the sample file instead of assumed empty, so the test holds whatever notes the
    // song has.
    const QString before =
        ConsoleFixture::SongField(rig.SongFile(), Grace, SongFileLayout::OperatorNotes);
    // With no song open there is nothing to store, and that counts as success; false is kept for a
    // write that failed.
    QVERIFY(rig.console->Notes().WriteOperatorNotes(QStringLiteral("nowhere")));
    QCOMPARE(ConsoleFixture::SongField(rig.SongFile(), Grace, SongFileLayout::OperatorNotes),
             before);
}

// A song file that cannot be reached: the write fails and the file, once
// back, still holds the notes it had.
void ConsoleNotesTest::failedWriteKeepsTheStoredNotes() {
    FakeNotes notes;
    LiveConsoleRig rig([&notes](WindowLinkStandIns& links) { links.Notes = &notes; });
    ConsoleFixture::EditSong(rig.SongFile(), Grace, {{SongFileLayout::OperatorNotes, "kept"}});
    rig.Open();
    rig.OpenSong(Grace);
    const QString away = rig.SongFile() + QStringLiteral(".away");
    QVERIFY(QFile::rename(rig.SongFile(), away));
    QVERIFY(!rig.console->Notes().WriteOperatorNotes(QStringLiteral("lost?")));
    // The failed write must not create a new file under the old name. QFile::rename does not
    // overwrite, so the file could not be moved back either.
    QVERIFY(!QFile::exists(rig.SongFile()));
    QVERIFY(QFile::rename(away, rig.SongFile()));
    QCOMPARE(ConsoleFixture::SongField(rig.SongFile(), Grace, SongFileLayout::OperatorNotes),
             QStringLiteral("kept"));
    // The song in memory keeps the old notes too, so it still agrees with the file.
    QCOMPARE(rig.console->Position().Song().Fields.Notes, QStringLiteral("kept"));
}

// The console and its notes window together: the entry shows the window,
// what is typed is in the song file at once, and the close box unticks the
// entry.
void ConsoleNotesTest::typedNotesReachTheSongFile() {
    frmOperatorNotes window;
    ConsoleRig rig([&window](WindowLinkStandIns& links) { links.Notes = &window; });
    rig.Open();
    rig.OpenSong(Grace);
    // Triggering the real menu action tests its connection to the console as well, which calling
    // the click method would skip.
    auto* entry = ConsoleUi(*rig.console).Find<QAction>(QStringLiteral("mnuOperatorNotes"));
    entry->trigger();
    QVERIFY(entry->isChecked());
    QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
    QCOMPARE(window.windowTitle(), QStringLiteral("Notes for: Amazing Grace"));
    auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    text->clear();
    QTest::keyClicks(text, QStringLiteral("Capo"));
    // Read right after the keys, without waiting, so the write has to happen while the typing is
    // handled.
    QCOMPARE(ConsoleFixture::SongField(rig.SongFile(), Grace, SongFileLayout::OperatorNotes),
             QStringLiteral("Capo"));
    // The real window tells the console of its closing by itself; no NotesClosed call is needed
    // here.
    window.close();
    QVERIFY(!window.isVisible());
    QVERIFY(!entry->isChecked());
    QVERIFY(!clsOptions::Instance().Misc.OperatorNotesVisible);
}

QTEST_MAIN(ConsoleNotesTest)
#include "tst_consolenotes.moc"
