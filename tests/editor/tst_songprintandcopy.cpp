/*
 * Runs SongPrintAndCopy against a real song editor on a prepared song file, with a fake clipboard,
 * a recording printer and a scripted prompter in place of the real ones. A typical test enters the
 * editor, changes its boxes, queues the answers to the coming dialogs, calls one action and then
 * reads the song files back from disk. Two files matter throughout: the working copy that the
 * editor stores into and the saved song file. The helpers at the top read both, so a test can tell
 * what was stored, where, and how often. The last test drives the same actions through the menu
 * entries of the editor window.
 */
#include "tests/editor/EditorRig.h"
#include "tests/editor/EditorStandIns.h"

#include "core/FormatWindowLink.h"
#include "editor/SongPrintAndCopy.h"
#include "editor/frmAddEdit.h"
#include "songs/FullSongText.h"
#include "songs/SongRecord.h"
#include "tests/editor/EnterEditor.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/WhatsThisCheck.h"

#include <QTest>

namespace {
using L = SongFileLayout;

// The usage records of a song file: title, kind and count of each.
QStringList UsageRows(const QString& path) {
    DbConnection db;
    db.Open(path, DbConnection::ReadOnly);
    // No order is asked for here, so the rows come as the table yields them. The tests expect at
    // most one row, which keeps the comparison independent of order.
    DbTable usage(db, L::UsageTable());
    QStringList rows;
    // MoveFirst reports false on an empty table, so a file without usage records gives an empty
    // list and not an error.
    for (bool ok = usage.MoveFirst(); ok; ok = usage.MoveNext())
        rows << QStringLiteral("%1|%2|%3")
                    .arg(usage.Text(L::UsageTitle), usage.Text(L::UsageKind),
                         usage.Text(L::UsageCount));
    return rows;
}

// Every song of a song file on disk, in title order.
QList<SongRecord> Songs(const QString& path) {
    DbConnection db;
    db.Open(path, DbConnection::ReadOnly);
    // Title order matters to the callers: several tests take first() as the song the editor shows
    // right after Enter, and compare its lyrics with what they typed.
    DbTable songs(db, L::SongTable(), DbTable::TitleOrder);
    QList<SongRecord> all;
    for (bool ok = songs.MoveFirst(); ok; ok = songs.MoveNext())
        all << SongRecord::Read(songs);
    return all;
}

// Builds a song from field and text pairs; fields that are not named stay as a new SongRecord has
// them. The texts are read as UTF-8.
SongRecord Song(std::initializer_list<std::pair<int, const char*>> fields) {
    SongRecord song;
    for (const auto& [field, text] : fields)
        song.SetField(field, QString::fromUtf8(text));
    return song;
}

// Writes lyrics into the current song of the editor, as typing does.
void TypeVerse(SongEditor& editor, const QString& verse) {
    // All boxes are read first and one is replaced, because SetBoxes takes the whole set. Nothing
    // reaches the disk here; the text is stored when an action of SongPrintAndCopy stores the
    // song.
    SongBoxes boxes = editor.Boxes();
    boxes.Stanza = verse;
    editor.SetBoxes(boxes);
}

// The format window as the queue lists build it: it keeps what it was asked.
class RecordingFormatWindow : public FormatWindowLink {
public:
    void SetupForPrint(const QString& file, qint32 id, QWidget* caller) override {
        asked << QStringLiteral("print %1 %2").arg(file).arg(id);
        callers << caller;
    }
    void SetupForCopy(const QString& file, qint32 id, QWidget* caller) override {
        asked << QStringLiteral("copy %1 %2").arg(file).arg(id);
        callers << caller;
    }
    QStringList asked;
    // Runs parallel to asked: the entry at the same index is the widget that came with that
    // request. The pointers are kept for comparison and are not owned.
    QList<QWidget*> callers;
};
} // namespace

// Lets a SongRecord travel through a QTest data column; addColumn and QFETCH need the type known
// to the meta-type system.
Q_DECLARE_METATYPE(SongRecord)

class SongPrintAndCopyTest : public QObject {
    Q_OBJECT
private slots:
    void quickCopyText_data();
    void quickCopyText();
    void quickCopyToTheClipboard();
    void usageRecords_data();
    void usageRecords();
    void quickPrint_data();
    void quickPrint();
    void quickPrintCancelledStoresNothing();
    void formattedGoToTheFormatWindow();
    void specialPasteIntoAnotherSongFile();
    void specialCut_data();
    void specialCut();
    void windowEntries();
};

// Each row gives a song, the licence number from the options and the exact text expected, line
// ends included.
void SongPrintAndCopyTest::quickCopyText_data() {
    QTest::addColumn<SongRecord>("song");
    QTest::addColumn<QString>("licence");
    QTest::addColumn<QString>("text");
    // The smallest text has three line ends: one closes the heading, one makes the empty line
    // below it, and one closes a footer that has nothing in it.
    QTest::newRow("title alone") << Song({{L::Title, "Grace"}}) << QString() << "Grace\r\n\r\n\r\n";
    QTest::newRow("key without number")
        << Song({{L::Title, "Grace"}, {L::Key, "G"}}) << QString() << "Grace  (G)\r\n\r\n\r\n";
    // The number field holds two numbers with a colon between them. From "12:4242" the part before
    // the colon leads the heading, and 4242 appears nowhere in the text.
    QTest::newRow("number, key and author; the CCLI number left out")
        << Song({{L::Title, "Grace"},
                 {L::Key, "G"},
                 {L::Author, "John Newton"},
                 {L::SongNumber, "12:4242"}})
        << QString() << "12  Grace  (G)  By: John Newton\r\n\r\n\r\n";
    // Slots keep their own numbers, so verse 3 stays "Verse 3" although verse 2 is empty. Each
    // part closes with an empty line, and the last line end belongs to the empty footer.
    QTest::newRow("parts: verses, choruses, bridges whatever the play order, empty ones left out")
        << Song({{L::Title, "T"},
                 {L::Verse(1), "v1"},
                 {L::Verse(3), "v3"},
                 {L::Chorus(1), "c1"},
                 {L::Bridge(2), "b2"},
                 {L::PlayOrder, "Bridge 2\r\nChorus 1\r\n"}})
        << QString()
        << "T\r\n\r\nVerse 1\r\nv1\r\n\r\nVerse 3\r\nv3\r\n\r\nChorus 1\r\nc1\r\n\r\n"
           "Bridge 2\r\nb2\r\n\r\n\r\n";
    QTest::newRow("year and publisher")
        << Song({{L::Title, "T"}, {L::Copyright, "1779"}, {L::Publisher, "Public domain"}})
        << QString() << "T\r\n\r\nCopyright: 1779  Public domain\r\n";
    QTest::newRow("publisher without year: the footer starts with two blanks")
        << Song({{L::Title, "T"}, {L::Publisher, "Public domain"}}) << QString()
        << "T\r\n\r\n  Public domain\r\n";
    // Both "0" and the word "none", in upper, lower or mixed case, mean that there is no licence
    // to print.
    for (const char* none : {"0", "none", "NONE", "None"})
        QTest::addRow("licence %s: no licence line", none)
            << Song({{L::Title, "T"}, {L::Copyright, "1779"}}) << QString::fromLatin1(none)
            << "T\r\n\r\nCopyright: 1779\r\n";
    QTest::newRow("licence number")
        << Song({{L::Title, "T"}, {L::Copyright, "1779"}}) << QStringLiteral("12345")
        << "T\r\n\r\nCopyright: 1779\r\nCCLI License: 12345\r\n";
    // The licence is compared untrimmed, so a blank before the zero makes it a number like
    // another. The line then shows two blanks: one from the label, one from the value.
    QTest::newRow("licence ' 0' counts")
        << Song({{L::Title, "T"}}) << QStringLiteral(" 0") << "T\r\n\r\n\r\nCCLI License:  0\r\n";
}

void SongPrintAndCopyTest::quickCopyText() {
    QFETCH(SongRecord, song);
    QFETCH(QString, licence);
    QFETCH(QString, text);
    // Needs neither editor nor clipboard: the text depends on the song and the licence passed in,
    // nothing else from the test.
    QCOMPARE(SongPrintAndCopy::QuickCopyText(song, licence), text);
}

void SongPrintAndCopyTest::quickCopyToTheClipboard() {
    EditorRig rig;
    FakeClipboard clipboard;
    rig.editor.Enter();
    // The options are one shared instance, so the licence is set here explicitly rather than taken
    // from whatever they hold.
    clsOptions::Instance().Misc.CCLINumber = QStringLiteral("12345");
    // Typed and not yet stored: the copy stores it first. The page marker
    // between the two lines does not reach the clipboard.
    TypeVerse(rig.editor, QStringLiteral("first line\r\n/\r\nsecond line"));
    SongPrintAndCopy out(rig.editor, NoFormatWindow());
    out.CopyQuick();
    const QString text = clipboard.text;
    // The "/" line between the two typed lines must be gone together with its line end, leaving
    // the lines directly below each other.
    QVERIFY2(text.contains(QStringLiteral("Verse 1\r\nfirst line\r\nsecond line\r\n")),
             qPrintable(text));
    // Asks for contains and not equality, because number, key and author may stand around the
    // title in the first line.
    QVERIFY(text.section(QStringLiteral("\r\n"), 0, 0).contains(rig.editor.Boxes().SongName));
    QVERIFY(text.endsWith(QStringLiteral("\r\nCCLI License: 12345\r\n")));
    // The page marker is dropped from the copied text alone. The stored verse must keep it, or
    // copying a song would change its paging.
    QCOMPARE(Songs(SongEditor::WorkingSongFile()).first().Text(L::Verse(1)),
             QStringLiteral("first line\r\n/\r\nsecond line"));
}

// The last two columns are counts of records expected after one quick copy, one for the working
// copy and one for the saved song file.
void SongPrintAndCopyTest::usageRecords_data() {
    QTest::addColumn<bool>("tracking");
    QTest::addColumn<bool>("newSong");  // not yet in the saved song file
    QTest::addColumn<bool>("songFile"); // a song file open (not a new one)
    QTest::addColumn<int>("inWorkingCopy");
    QTest::addColumn<int>("inSongFile");
    QTest::newRow("a saved song: one record in each") << true << false << true << 1 << 1;
    QTest::newRow("tracking off: none") << false << false << true << 0 << 0;
    QTest::newRow("a song not yet saved: the working copy alone") << true << true << true << 1 << 0;
    QTest::newRow("a new song file: the working copy alone") << true << false << false << 1 << 0;
}

void SongPrintAndCopyTest::usageRecords() {
    QFETCH(bool, tracking);
    QFETCH(bool, newSong);
    QFETCH(bool, songFile);
    QFETCH(int, inWorkingCopy);
    QFETCH(int, inSongFile);
    // An empty name starts the rig with a new song file, the case in which no saved file exists to
    // take a record.
    EditorRig rig(songFile ? QStringLiteral("data/Songs.mdb") : QString());
    FakeClipboard clipboard;
    rig.editor.Enter();
    clsOptions::Instance().Tracking.CCLITrackingEnable = tracking;
    if (newSong) {
        rig.editor.NewSong();
        // The new song is given a title, since the usage record is looked up by title below.
        SongBoxes boxes = rig.editor.Boxes();
        boxes.SongName = QStringLiteral("A new song");
        rig.editor.SetBoxes(boxes);
    }
    const QString title = rig.editor.Boxes().SongName;
    SongPrintAndCopy out(rig.editor, NoFormatWindow());
    out.CopyQuick();
    const QString row = title + QStringLiteral("|Copy to clipboard|1");
    // QStringList(n, row) repeats the row n times, so a count of 0 compares with an empty list and
    // 1 with exactly this row. The trailing 1 is the count held in the record.
    QCOMPARE(UsageRows(SongEditor::WorkingSongFile()), QStringList(inWorkingCopy, row));
    QCOMPARE(UsageRows(rig.SongFile()), QStringList(inSongFile, row));
    // The saving check below needs an open song file, so the case of a new one ends here.
    if (!songFile)
        return;
    // The record written into the song file is in the working copy too:
    // saving over it asks nothing and leaves one record.
    QCOMPARE(rig.editor.Save(), SongEditor::SaveResult::Saved);
    QCOMPARE(rig.prompter.Titles(), QStringList());
    // After saving, the song file holds what the working copy held. For the song not yet saved the
    // file thus goes from no record to one; for the saved song it stays at one and is not doubled.
    QCOMPARE(UsageRows(rig.SongFile()), QStringList(inWorkingCopy, row));
}

// failFromJob counts from 1 and names the first job that fails, with 0 for none. Three copies
// failing from job 2 leave one printed job.
void SongPrintAndCopyTest::quickPrint_data() {
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("failFromJob");
    QTest::addColumn<int>("printed");
    QTest::newRow("three copies, one record with the count 1") << 3 << 0 << 3;
    QTest::newRow("failure on job 2 of 3: one record") << 3 << 2 << 1;
    QTest::newRow("every job fails: no record") << 3 << 1 << 0;
}

void SongPrintAndCopyTest::quickPrint() {
    QFETCH(int, copies);
    QFETCH(int, failFromJob);
    QFETCH(int, printed);
    EditorRig rig;
    RecordingPrinter printer;
    printer.failFromJob = failFromJob;
    // Wide and long enough for every line of the song to stand as it is.
    printer.pageSize = QSizeF(5000, 100000);
    rig.editor.Enter();
    clsOptions::Instance().Tracking.CCLITrackingEnable = true;
    TypeVerse(rig.editor, QStringLiteral("typed before printing"));
    // Answers are queued before the call, since PrintQuick asks while it runs. A failing job adds
    // one message box, which needs its own answer.
    rig.prompter.AnswerPrint(copies);
    if (printed < copies)
        rig.prompter.AnswerMsgBox(vbOK);
    SongPrintAndCopy out(rig.editor, NoFormatWindow());
    out.PrintQuick();
    // The text of the full-screen view, the song stored first.
    const SongRecord stored = Songs(SongEditor::WorkingSongFile()).first();
    QCOMPARE(stored.Text(L::Verse(1)), QStringLiteral("typed before printing"));
    // The printed page starts with an empty line, followed by the lines of the full-screen text.
    const QStringList lines =
        QStringList{QString()} + FullSongText(stored).split(QStringLiteral("\r\n"));
    QCOMPARE(printer.EndedJobs(), printed);
    for (int job = 0; job < printed; ++job)
        QCOMPARE(printer.Lines(job), lines);
    // One print run counts as one use, whatever the number of copies: three copies still give a
    // count of 1. A run with no finished job leaves no record.
    const QStringList rows(printed ? 1 : 0, stored.Text(L::Title) + QStringLiteral("|Printout|1"));
    QCOMPARE(UsageRows(SongEditor::WorkingSongFile()), rows);
    QCOMPARE(UsageRows(rig.SongFile()), rows);
    QVERIFY(rig.prompter.ScriptDone());
}

void SongPrintAndCopyTest::quickPrintCancelledStoresNothing() {
    EditorRig rig;
    RecordingPrinter printer;
    rig.editor.Enter();
    // Tracking is on, so the empty usage list at the end is the result of the cancelled dialog and
    // not of the option.
    clsOptions::Instance().Tracking.CCLITrackingEnable = true;
    // Taken before typing, because the check is that the working copy still holds the old verse
    // after the cancel.
    const QString before = Songs(SongEditor::WorkingSongFile()).first().Text(L::Verse(1));
    TypeVerse(rig.editor, QStringLiteral("typed, not stored"));
    rig.prompter.AnswerCancel();
    SongPrintAndCopy out(rig.editor, NoFormatWindow());
    out.PrintQuick();
    QVERIFY(printer.jobs.empty());
    QCOMPARE(Songs(SongEditor::WorkingSongFile()).first().Text(L::Verse(1)), before);
    QVERIFY(UsageRows(SongEditor::WorkingSongFile()).isEmpty());
}

void SongPrintAndCopyTest::formattedGoToTheFormatWindow() {
    EditorRig rig;
    rig.editor.Enter();
    RecordingFormatWindow format;
    QWidget owner;
    SongPrintAndCopy out(rig.editor, format);
    // The owner set here has to come back as the caller of both requests, which the format window
    // receives as a plain pointer.
    out.SetDialogOwner(&owner);
    TypeVerse(rig.editor, QStringLiteral("stored for the format window"));
    out.PrintFormatted();
    out.CopyFormatted();
    // The format window is given a file and a record ID, not the lyrics. The typed verse must
    // therefore be stored by then, which the last check confirms in the working copy.
    const qint64 id = rig.editor.CurrentRecordId();
    QCOMPARE(format.asked, (QStringList{QStringLiteral("print %1 %2").arg(rig.SongFile()).arg(id),
                                        QStringLiteral("copy %1 %2").arg(rig.SongFile()).arg(id)}));
    QCOMPARE(format.callers, (QList<QWidget*>{&owner, &owner}));
    QCOMPARE(Songs(SongEditor::WorkingSongFile()).first().Text(L::Verse(1)),
             QStringLiteral("stored for the format window"));
}

void SongPrintAndCopyTest::specialPasteIntoAnotherSongFile() {
    EditorRig rig;
    rig.editor.Enter();
    SongPrintAndCopy out(rig.editor, NoFormatWindow());
    // With an empty buffer pasting is refused, and calling it all the same must leave the 16 songs
    // of the file as they are.
    QVERIFY(!out.CanPaste());
    out.PasteSong(); // nothing to paste yet
    QCOMPARE(rig.editor.SongCount(), 16);

    // A song whose fields hold the old separator character, and a chorus in
    // the last slot.
    SongBoxes boxes = rig.editor.Boxes();
    boxes.SongName = QStringLiteral("Copied \u00A8 song");
    boxes.Author = QStringLiteral("An \u00A8uthor");
    boxes.Category = QStringLiteral("Not listed : anywhere");
    boxes.Stanza = QStringLiteral("verse \u00A8 text\r\nline 2");
    boxes.SongNumber = QStringLiteral("77");
    boxes.CCLIIDNumber = QStringLiteral("4242");
    rig.editor.SetBoxes(boxes);
    QVERIFY(out.SongCopy());
    QVERIFY(out.CanPaste());
    // The buffer is a list with the title as its first entry. Separate entries mean that a
    // separator character inside a text cannot split it or shift what follows.
    QCOMPARE(out.SongCopyBuffer.size(), 31);
    SongRecord copied;
    // The song is found by its record ID, not by position: its new title may have moved it to
    // another place in the title order.
    for (const SongRecord& song : Songs(SongEditor::WorkingSongFile()))
        if (SameRecordId(song.Field(L::RecordId), rig.editor.CurrentRecordId()))
            copied = song;
    QCOMPARE(copied.Text(L::Title), QStringLiteral("Copied \u00A8 song"));

    // Another song file opened later.
    const QString other = rig.home.File(QStringLiteral("data/Other.mdb"));
    // A song file here is a database and a category file of the same base name, so both are copied
    // from the templates.
    QVERIFY(QFile::copy(rig.home.File(QStringLiteral("template/template.mdb")), other));
    QVERIFY(QFile::copy(rig.home.File(QStringLiteral("template/category.cat")),
                        rig.home.File(QStringLiteral("data/Other.cat"))));
    // The answers must be queued in the order of the questions: first the one about the unsaved
    // edit, then the file to open.
    rig.prompter.AnswerMsgBox(vbNo); // save the copied song's edit first? no
    rig.prompter.AnswerText(other);
    rig.editor.Open();
    QCOMPARE(CurrentSongFileName(), other);
    const int before = rig.editor.SongCount();
    // Pasting twice shows that the buffer outlives a paste and that each paste adds a song of its
    // own, with its own record ID.
    out.PasteSong();
    out.PasteSong();
    QCOMPARE(rig.editor.SongCount(), before + 2);
    // A paste counts as an edit, so the editor knows there is something to save.
    QVERIFY(rig.editor.DataEntered);
    QCOMPARE(rig.editor.Boxes().SongName, copied.Text(L::Title));
    QCOMPARE(rig.editor.Boxes().Category, QStringLiteral("Not listed : anywhere"));

    QList<SongRecord> pasted;
    for (const SongRecord& song : Songs(SongEditor::WorkingSongFile()))
        if (song.Text(L::Title) == copied.Text(L::Title))
            pasted << song;
    QCOMPARE(pasted.size(), 2);
    QVERIFY(!SameRecordId(pasted[0].Field(L::RecordId), pasted[1].Field(L::RecordId)));
    for (const SongRecord& song : pasted) {
        for (int field :
             {L::Title, L::Author, L::Copyright, L::Publisher, L::Category, L::Key, L::SongNumber})
            QCOMPARE(song.Text(field), copied.Text(field));
        for (int n = 1; n <= L::Verses; ++n)
            QCOMPARE(song.Text(L::Verse(n)), copied.Text(L::Verse(n)));
        for (int n = 1; n <= L::Choruses; ++n)
            QCOMPARE(song.Text(L::Chorus(n)), copied.Text(L::Chorus(n)));
        for (int n = 1; n <= L::Bridges; ++n)
            QCOMPARE(song.Text(L::Bridge(n)), copied.Text(L::Bridge(n)));
        // Not carried: what a new song gets.
        QVERIFY(song.Text(L::PlayOrder).isEmpty());
        QVERIFY(song.Text(L::OperatorNotes).isEmpty());
    }
    // Number and CCLI number were typed into two boxes, 77 and 4242, and are stored in one field
    // with a colon between them.
    QCOMPARE(pasted[0].Text(L::SongNumber), QStringLiteral("77:4242"));
    QCOMPARE(pasted[0].Text(L::Verse(1)), QStringLiteral("verse \u00A8 text\r\nline 2"));
}

void SongPrintAndCopyTest::specialCut_data() {
    QTest::addColumn<int>("answer"); // to the delete question; 0: not asked
    QTest::addColumn<bool>("deleted");
    QTest::newRow("confirmed") << int(vbYes) << true;
    QTest::newRow("declined: the copy is made all the same") << int(vbNo) << false;
    QTest::newRow("no confirmation asked") << 0 << true;
}

void SongPrintAndCopyTest::specialCut() {
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    EditorRig rig;
    rig.editor.Enter();
    // The question is switched off through the options, and an answer is queued just for the rows
    // in which it is asked.
    clsOptions::Instance().Misc.DeleteConfirmation = answer != 0;
    if (answer)
        rig.prompter.AnswerMsgBox(answer);
    // Read before the cut, because a confirmed cut removes the song and the editor can no longer
    // show it.
    const QString title = rig.editor.Boxes().SongName;
    SongPrintAndCopy out(rig.editor, NoFormatWindow());
    out.CutSong();
    QVERIFY(out.CanPaste());
    QCOMPARE(out.SongCopyBuffer.first(), title);
    // The file starts with 16 songs. A confirmed cut leaves 15 and the paste brings it back to 16;
    // a declined one leaves 16, so the paste makes 17.
    QCOMPARE(rig.editor.SongCount(), deleted ? 15 : 16);
    out.PasteSong();
    QCOMPARE(rig.editor.SongCount(), deleted ? 16 : 17);
    QCOMPARE(rig.editor.Boxes().SongName, title);
}

void SongPrintAndCopyTest::windowEntries() {
    EditorRig rig;
    FakeClipboard clipboard;
    RecordingPrinter printer;
    RecordingFormatWindow format;
    frmAddEdit window(rig.console, rig.console, format, NoNotesWindow());
    enter(window);
    const Ui::frmAddEdit& ui = window.Form();
    // The captions are compared in full, with the "&" that marks the access key, so a changed
    // letter shows up here as well.
    const QList<std::pair<QAction*, QString>> entries{
        {ui.mnuCopyQuick, QStringLiteral("Copy song to clipboard - &quick")},
        {ui.mnuPrintSong, QStringLiteral("&Print song - quick...")},
        {ui.mnuFormattedCopy, QStringLiteral("Copy song to clipboard - &formatted. . .")},
        {ui.mnuPrintFormatted, QStringLiteral("Print song - &formatted...")},
        {ui.SongCopy, QStringLiteral("&Copy song (special)")},
        {ui.CutSong, QStringLiteral("C&ut song (special)")},
        {ui.PasteSong, QStringLiteral("Paste song (special)")}};
    for (const auto& [entry, caption] : entries)
        QCOMPARE(entry->text(), caption);
    VERIFY_ACCESS_KEYS_UNIQUE(&window);
    // Alt+H opens the Help menu, not a box whose label took the letter.
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(&window);
    VERIFY_WHATS_THIS_TEXTS(&window);

    // Paste stays disabled until a song has been copied with the special copy; the quick copy to
    // the clipboard comes before that and is a separate path.
    QVERIFY(!ui.PasteSong->isEnabled());
    ui.mnuCopyQuick->trigger();
    QVERIFY(clipboard.text.section(QStringLiteral("\r\n"), 0, 0)
                .contains(window.Editor().Boxes().SongName));
    ui.SongCopy->trigger();
    QVERIFY(ui.PasteSong->isEnabled());
    const int songs = window.Editor().SongCount();
    ui.PasteSong->trigger();
    QCOMPARE(window.Editor().SongCount(), songs + 1);

    rig.prompter.AnswerPrint(1);
    ui.mnuPrintSong->trigger();
    QCOMPARE(printer.EndedJobs(), 1);

    // The formatted copy goes to the format window, asking nothing here.
    ui.mnuFormattedCopy->trigger();
    QCOMPARE(format.asked.size(), 1);
    QVERIFY(format.asked.first().startsWith(QStringLiteral("copy ")));
    // Titles lists message boxes and not the print dialog answered above, so it must still be
    // empty after all these entries.
    QVERIFY(rig.prompter.Titles().isEmpty());
}

// Supplies main for this test program. The moc file has to be included by hand because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(SongPrintAndCopyTest)
#include "tst_songprintandcopy.moc"
