/*
 * Checks how CCLI text files and pasted SongSelect text become songs in the editor, judged by what
 * the song file then holds and what the user is told. A test builds an EditorRig, enters the
 * editor and queues the answers to the coming dialogs in rig.prompter. It then runs a SongImports
 * method, which uses those answers up as it asks. Results are read back through a separate
 * connection, so a text that merely stands in the boxes does not pass for a stored one. The
 * options in clsOptions::Instance() are shared state, set after the rig is built and before the
 * import runs. The last test reaches the same imports through the menus and keys of the editor
 * window.
 */
#include "tests/editor/EditorRig.h"
#include "tests/editor/EditorStandIns.h"

#include "editor/SongImports.h"
#include "editor/frmAddEdit.h"
#include "platform/DbTable.h"
#include "songs/SongRecord.h"
#include "tests/editor/EnterEditor.h"
#include "tests/songs/SongFields.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/BrowserLauncher.h"
#include "tests/support/FakeClipboard.h"

#include <QDir>
#include <QMenu>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
using L = SongFileLayout;

// Written without the Text flag, so the line ends in bytes reach the disk as given on any
// platform. QFile closes, and so flushes, when the function returns. A failed QVERIFY here leaves
// this helper, not the test that called it.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The stored song of that title in the working copy, as the next reader of
// the file sees it.
SongRecord StoredSong(const QString& title) {
    // A connection of its own, opened read-only, sees what was written to the file and not what
    // the editor still holds in its boxes.
    DbConnection db;
    db.Open(SongEditor::WorkingSongFile(), DbConnection::ReadOnly);
    DbTable songs(db, L::SongTable(), DbTable::TitleOrder);
    // The first match in title order wins, so a test that looks a song up needs a title the sample
    // songs do not use.
    for (bool ok = songs.MoveFirst(); ok; ok = songs.MoveNext()) {
        if (songs.Text(L::Title) == title)
            return SongRecord::Read(songs);
    }
    // With no such title the caller gets a blank record, and the comparison that follows has to
    // show the failure.
    return SongRecord();
}

// One CCLI file imported with auto-delete on, in a fresh editor.
struct AutoDeleteImport {
    // Members are destroyed in reverse order, so the download folder goes before the rig. The
    // constructor body sets the option before Enter() and counts after it.
    EditorRig rig;
    QTemporaryDir downloads;
    QString path;
    // The count right after entering, before an import; the tests check the growth from here, not
    // a fixed number of songs.
    int before = 0;
    AutoDeleteImport() {
        clsOptions::Instance().Misc.AutoDeleteCCLI = true;
        rig.editor.Enter();
        before = rig.editor.SongCount();
        path = downloads.filePath("song.txt");
    }
    // Runs the import of the file at path; the closing box's words, "" for
    // none (answered only when expected).
    QString Run(bool boxExpected) {
        // Both answers are queued before the import starts, because ImportCCLIFiles() asks its
        // questions while it runs. The file dialog comes first, then the closing box if one is
        // due.
        SongImports imports(rig.editor);
        rig.prompter.AnswerFiles({path});
        if (boxExpected)
            rig.prompter.AnswerMsgBox(vbOK);
        imports.ImportCCLIFiles();
        // An answer left unused also gives an empty string, the same as no box at all. Callers
        // therefore check ScriptDone() themselves after Run() to tell the two apart.
        if (!rig.prompter.ScriptDone() || rig.prompter.Titles().isEmpty())
            return QString();
        // A box with another title gives a text that no row expects, so the caller's comparison
        // fails instead of taking the wrong box for the closing one.
        if (rig.prompter.Questions().back().title != SongImports::CCLITitle())
            return QStringLiteral("(another box)");
        return rig.prompter.Questions().back().text;
    }
};

// Keeps the pages the help entries would open.
class UrlLauncher : public BrowserLauncher {
public:
    // A second name for the list inherited as opened, so the test can read it once the menu entry
    // has run.
    QList<QUrl>& urls = opened;
};

const QByteArray kLyricFile = "Imported Hymn\r\nA, B\r\n\r\nVerse 1\r\nHoly, holy, holy\r\n\r\n"
                              "CCLI Song # 4242\r\n\xA9 1998 Some Music\r\n";
} // namespace

// Qt Test runs the private slots in the order declared and calls a slot once per row of the slot
// with the same name plus _data. The test bodies build their own rig, so songs added by one do not
// reach the next.
class SongImportsTest : public QObject {
    Q_OBJECT
private slots:
    void ccliFiles_data();
    void ccliFiles();
    void ccliAutoDelete_data();
    void ccliAutoDelete();
    void ccliTwoFilesWriteTheFirstCategory();
    void ccliKeepsEveryPart();
    void ccliCancelChangesNothing();
    void songSelectPaste_data();
    void songSelectPaste();
    void menusByKeyboard();
};

namespace {
// Today's SongSelect layout: the title over an empty line, the authors
// after the song number, two copyright lines and the licence.
const QByteArray kTodaysFile =
    "Today's Song\r\n\r\nVerse 1\r\nfirst a\r\nfirst b\r\n\r\nVerse 2\r\nsecond\r\n\r\n"
    "Chorus\r\nrefrain\r\n\r\nCCLI Song # 1234567\r\nA. Writer | B. Writer\r\n"
    "\xC2\xA9 2011 Some Music (Admin. by Other Music)\r\n\xC2\xA9 2013 Second Music\r\n"
    "For use solely with the SongSelect Terms of Use. All rights reserved. www.ccli.com\r\n"
    "CCLI License # 12345\r\n";

// The writers after the copyright line, "CCLI Song No.", public domain,
// and the lines of tabs between the blocks.
const QByteArray kWritersAfterCopyright =
    "Morning Hymn\r\n\r\n\r\nVerse 1\r\nWake, my soul, the night is past\r\nSing the light "
    "that comes at last\r\n\r\n\t\t\t\r\nVerse 2\r\nEvery hour the mercy new\r\n\r\n\t\t\t\r\n"
    "Misc 1\r\n(ENDING)\r\nWake and sing\r\n\r\n\t\t\t\r\n\r\nCCLI Song No. 1000001\r\n"
    "\xC2\xA9 Public Domain \r\nAda Example / Bert Sample / Cora P. Test \r\nFor use solely in "
    "accordance with the SongSelect Advanced Terms of Agreement.  All rights Reserved. \r\n"
    "CCLI Licence No. 1234\r\n";

// The 2023 layout: the writers on the line before "CCLI Song #N", line feeds.
const QByteArray k2023File =
    "Evening Song\n\n\nVerse 1\nLine one\nLine two\n\n\nChorus\nRefrain line\n\n\nVerse 2\n"
    "Third line\n\nAnn Writer, Ben Writer and Cy Writer\nCCLI Song #123456\n\xC2\xA9 2023 Example "
    "Music\nFor use solely with the SongSelect\xC2\xAE Terms of Use.  All rights reserved. "
    "www.ccli.com\nCCLI License #00000\n";

// More than the song keeps: a medley's title, five writers, a long publisher.
const QByteArray kTooLong =
    "Medley: Come Thou Fount of Every Blessing / Be Thou My Vision / Holy Holy\r\n\r\nVerse 1\r\n"
    "v\r\n\r\nCCLI Song # 5\r\nBenjamin Fielding | Edward Cashman | Jason Ingraham | Ann "
    "Long-Surname | Bob Another\r\n\xC2\xA9 2016 Some Very Long Publishing Name Songs (Admin. by "
    "Capitol CMG Publishing)\r\n";

// The seed is fixed, so each run gets the same bytes and a failure can be repeated. bounded(256)
// leaves out its upper limit and gives 0 to 255.
QByteArray RandomBytes(qsizetype size) {
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(96);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Writes the mark FF FE and then the low byte of each code unit before its high byte: "T", U+0054,
// becomes 54 00. Characters beyond U+FFFF are two QChars in a QString and come out as a surrogate
// pair.
QByteArray Utf16LE(const QString& text) {
    QByteArray bytes("\xFF\xFE");
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// The fields an import writes.
QList<int> ImportFields() {
    // The list covers the fields a row does not mention as well, so a text that lands in the wrong
    // place is noticed. With the 12 verses, 5 choruses and 5 bridges that the closing box speaks
    // of, it has 5 + 12 + 10 = 27 entries.
    QList<int> fields = {L::Title, L::Author, L::Copyright, L::Publisher, L::SongNumber};
    for (int n = 1; n <= L::Verses; ++n)
        fields.append(L::Verse(n));
    // One loop serves both kinds, which relies on there being as many bridges as choruses.
    for (int n = 1; n <= L::Choruses; ++n)
        fields += {L::Chorus(n), L::Bridge(n)};
    return fields;
}
} // namespace

// Each file as churches get them, through the whole import: what the song
// file keeps and what the closing box says.
void SongImportsTest::ccliFiles_data() {
    // Rows must stream their values in the order of these columns and with the same types, which
    // Qt Test checks at run time. That is why an empty text is written QString(); a plain literal
    // is accepted for a QString column.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<SongFields>("stored"); // empty: no song added
    // A song can be stored and still have something told. In the row with cut fields the title and
    // the publisher stop at exactly 50 characters. The authors stop at 49, after the third name,
    // since ", Ann Long-Surname" would bring them to 67.
    QTest::addColumn<QString>("told");      // the closing box, empty for none
    const SongFields today{{L::Title, "Today's Song"},
                           {L::Author, "A. Writer, B. Writer"},
                           {L::Verse(1), "first a\r\nfirst b"},
                           {L::Verse(2), "second"},
                           {L::Chorus(1), "refrain"},
                           {L::SongNumber, ":1234567"},
                           {L::Copyright, "2011"},
                           {L::Publisher, "Some Music (Admin. by Other Music)"}};
    // The file is listed by its name alone, without its folder, on a line below the sentence.
    const QString notImported =
        QStringLiteral("These files are empty or hold no verses, choruses or bridges, and were not "
                       "imported:\nsong.txt");
    QTest::newRow("today's SongSelect layout") << kTodaysFile << today << QString();
    // The same song must come out as in the row above, so the mark at the start has to settle how
    // the bytes are read.
    QTest::newRow("UTF-16 LE with its mark")
        << Utf16LE(QString::fromUtf8(kTodaysFile)) << today << QString();
    QTest::newRow("author under the title")
        << QByteArray("Old Layout\r\nThe Author\r\n\r\nVerse 1\r\nv\r\n\r\nChorus 1\r\nc\r\n\r\n"
                      "CCLI Song # 321\r\n\xA9 1998 Some Music\r\n")
        << SongFields{{L::Title, "Old Layout"},    {L::Author, "The Author"},
                      {L::Verse(1), "v"},          {L::Chorus(1), "c"},
                      {L::SongNumber, ":321"},     {L::Copyright, "1998"},
                      {L::Publisher, "Some Music"}}
        << QString();
    QTest::newRow("headings in capitals")
        << QByteArray(
               "Capitals\r\n\r\nVERSE 1\r\nv1\r\n\r\nCHORUS\r\nc\r\n\r\nVERSE 2\r\nv2\r\n\r\n"
               "CCLI SONG # 55\r\nW. Riter\r\n")
        << SongFields{{L::Title, "Capitals"}, {L::Author, "W. Riter"}, {L::Verse(1), "v1"},
                      {L::Chorus(1), "c"},    {L::Verse(2), "v2"},     {L::SongNumber, ":55"}}
        << QString();
    // "Pre Chorus" contains the word Chorus but must take a bridge, leaving chorus 1 to the real
    // one. The file also has no song number, which does not stop the import.
    QTest::newRow("Pre Chorus with a blank")
        << QByteArray("Pre\r\nA\r\n\r\nVerse 1\r\nv\r\n\r\nPre Chorus\r\np\r\n\r\nChorus\r\nc\r\n")
        << SongFields{{L::Title, "Pre"},
                      {L::Author, "A"},
                      {L::Verse(1), "v"},
                      {L::Bridge(1), "p"},
                      {L::Chorus(1), "c"}}
        << QString();
    // The colon belongs to the heading and must neither hide it nor end up in the text. A chorus
    // without a number becomes chorus 1.
    QTest::newRow("Chorus with a colon")
        << QByteArray("Colon\r\nA\r\n\r\nVerse 1:\r\nv\r\n\r\nChorus:\r\nc\r\n\r\n"
                      "CCLI Song # 7\r\n\xA9 2000 P\r\n")
        << SongFields{{L::Title, "Colon"}, {L::Author, "A"},      {L::Verse(1), "v"},
                      {L::Chorus(1), "c"}, {L::SongNumber, ":7"}, {L::Copyright, "2000"},
                      {L::Publisher, "P"}}
        << QString();
    // A heading the import does not know still starts a part of its own, which takes the next free
    // bridge: Refrain gets bridge 1 and Coda bridge 2. Otherwise their lines would run on into the
    // verse before them.
    QTest::newRow("unknown headings between verses")
        << QByteArray("Unknown\r\nA\r\n\r\nVerse 1\r\nv1\r\n\r\nRefrain\r\nr\r\n\r\n"
                      "Verse 2\r\nv2\r\n\r\nCoda\r\nend\r\n\r\nCCLI Song # 8\r\n")
        << SongFields{{L::Title, "Unknown"}, {L::Author, "A"},    {L::Verse(1), "v1"},
                      {L::Bridge(1), "r"},   {L::Verse(2), "v2"}, {L::Bridge(2), "end"},
                      {L::SongNumber, ":8"}}
        << QString();
    QTest::newRow("writers after the copyright line")
        << kWritersAfterCopyright
        << SongFields{{L::Title, "Morning Hymn"},
                      {L::Author, "Ada Example, Bert Sample, Cora P. Test"},
                      {L::Verse(1),
                       "Wake, my soul, the night is past\r\nSing the light that comes at last"},
                      {L::Verse(2), "Every hour the mercy new"},
                      {L::Bridge(1), "Wake and sing"},
                      {L::SongNumber, ":1000001"},
                      {L::Publisher, "Public Domain"}}
        << QString();
    // The line of writers stands right before the song number and must not become part of verse 2.
    // Its "and" separates names just as the comma does, and the bare line feeds inside a verse are
    // stored as "\r\n".
    QTest::newRow("the 2023 layout") << k2023File
                                     << SongFields{{L::Title, "Evening Song"},
                                                   {L::Author, "Ann Writer, Ben Writer, Cy Writer"},
                                                   {L::Verse(1), "Line one\r\nLine two"},
                                                   {L::Chorus(1), "Refrain line"},
                                                   {L::Verse(2), "Third line"},
                                                   {L::SongNumber, ":123456"},
                                                   {L::Copyright, "2023"},
                                                   {L::Publisher, "Example Music"}}
                                     << QString();
    QTest::newRow("public domain without the sign, a second publisher line")
        << QByteArray("Old Psalm\r\n\r\nVerse 1\r\nv\r\n\r\nCCLI Song # 42\r\nDee Writer | Eve "
                      "Writer\r\nPublic Domain\r\nArranged Music (Admin. by Other)\r\n"
                      "CCLI License # 1\r\n")
        << SongFields{{L::Title, "Old Psalm"},
                      {L::Author, "Dee Writer, Eve Writer"},
                      {L::Verse(1), "v"},
                      {L::SongNumber, ":42"},
                      {L::Publisher, "Public Domain"}}
        << QString();
    // Said once, with what was kept; the authors cut between two writers.
    QTest::newRow("fields cut to their size")
        << kTooLong
        << SongFields{{L::Title, "Medley: Come Thou Fount of Every Blessing / Be Tho"},
                      {L::Author, "Benjamin Fielding, Edward Cashman, Jason Ingraham"},
                      {L::Verse(1), "v"},
                      {L::SongNumber, ":5"},
                      {L::Copyright, "2016"},
                      {L::Publisher, "Some Very Long Publishing Name Songs (Admin. by Ca"}}
        << "A song keeps 50 characters of its title, authors and publisher. These were cut; "
           "their files were kept:\nsong.txt: title kept as \"Medley: Come Thou Fount of Every "
           "Blessing / Be Tho\"; authors kept as \"Benjamin Fielding, Edward Cashman, Jason "
           "Ingraham\" (left out: Ann Long-Surname, Bob Another); publisher kept as \"Some Very "
           "Long Publishing Name Songs (Admin. by Ca\"";
    // The file exists but has no bytes, so it is reported as empty. In ccliAutoDelete_data() empty
    // contents mean something else: there the file is not created at all.
    QTest::newRow("empty file") << QByteArray() << SongFields{} << notImported;
    // A title, a song number and authors do not make a song; without a verse, chorus or bridge
    // nothing is stored.
    QTest::newRow("no lyrics") << QByteArray("Title Only\r\n\r\nCCLI Song # 9\r\nA | B\r\n")
                               << SongFields{} << notImported;
    // Ends with the file name and a colon; the two rows below add their own reason to it.
    const QString notLyrics = QStringLiteral(
        "These files are not SongSelect lyrics files, and were not imported:\nsong.txt: ");
    // The bytes are written to song.txt like those of the other rows, so the content has to give
    // the format away, not the file's extension.
    QTest::newRow("a .usr file")
        << QByteArray("[File]\r\nType=SongSelect Import File\r\nVersion=3.0\r\n[S A1]\r\n"
                      "Title=T\r\nAuthor=A | B\r\nFields=Verse 1\r\nWords=a/nb/n/t\r\n")
        << SongFields{}
        << notLyrics + "a SongSelect .usr file (download the song's lyrics as a .txt file instead)";
    // 300 * 1024 is 307200 bytes, again under a .txt name, so the import has to find out from the
    // bytes that this is no text.
    QTest::newRow("random bytes") << RandomBytes(300 * 1024) << SongFields{}
                                  << notLyrics + "not a text file";
}

// Runs one row in a fixed order: write the file, import it, compare the box, the song count and
// the file's fate, and last the stored fields. The early checks thus show whether a song was added
// before one is looked up.
void SongImportsTest::ccliFiles() {
    QFETCH(QByteArray, file);
    QFETCH(SongFields, stored);
    QFETCH(QString, told);
    AutoDeleteImport import;
    QVERIFY(import.downloads.isValid());
    WriteFile(import.path, file);
    // Run() has to be told whether a box is due, since it queues the answer beforehand.
    QCOMPARE(import.Run(!told.isEmpty()), told);
    QVERIFY(import.rig.prompter.ScriptDone());
    QCOMPARE(import.rig.editor.SongCount(), import.before + (stored.isEmpty() ? 0 : 1));
    // Auto-delete is on: only a file whose song is stored whole, with nothing
    // to tell, goes.
    QCOMPARE(QFile::exists(import.path), !told.isEmpty());
    // A refused file has no stored song to look up, so the row ends with the count and the kept
    // file.
    if (stored.isEmpty())
        return;
    // The row's title is the stored one, after any cut, so the medley is looked up by its first 50
    // characters and not by the title in its file.
    const SongRecord song = StoredSong(stored.value(L::Title));
    // value() gives an empty text for a field the row leaves out, so such a field must be empty in
    // the song too. The row with capital headings, for one, fails if a publisher turns up.
    for (int field : ImportFields())
        QCOMPARE(song.Text(field), stored.value(field));
}

// Pairs what happened to the song with what happened to the file. The song may be added and the
// file kept all the same, as when a part had no place or the file is a link.
void SongImportsTest::ccliAutoDelete_data() {
    QTest::addColumn<QByteArray>("contents"); // empty: the file is missing
    QTest::addColumn<bool>("singleMode");     // the store is refused
    QTest::addColumn<bool>("added");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("message"); // its first line, empty for none
    QTest::addColumn<bool>("linked");     // the file chosen is a link to the lyrics
    const QString kept =
        QStringLiteral("These files were imported but could not be deleted, and were kept:");
    QTest::newRow("good file deleted") << kLyricFile << false << true << true << QString() << false;
    // The dialog answers with a path where no file was written, so reading fails before there are
    // any lyrics to judge.
    QTest::newRow("unreadable file kept, no song")
        << QByteArray() << false << false << false << "These files could not be imported:" << false;
    QTest::newRow("lyric-less file kept, no song")
        << QByteArray("Only a title\r\nAuthor\r\n") << false << false << false
        << "These files are empty or hold no verses, choruses or bridges, and were not imported:"
        << false;
    // The lyrics are good and the store itself fails. The file has to stay, because it is then the
    // one place that holds the song.
    QTest::newRow("failed store kept")
        << kLyricFile << true << false << false << "These files could not be imported:" << false;
    // kLyricFile contains "CCLI" once, so the replacement puts the extra block right before the
    // song number line. Verse 13 is one past the last place, so the song is stored without it and
    // the file stays as the full copy. replace() changes its object, hence the copy of the
    // constant.
    QTest::newRow("parts left out: the file kept, the parts named")
        << QByteArray(kLyricFile).replace("CCLI", "Verse 13\r\nlost\r\n\r\nCCLI") << false << true
        << false
        << "A song holds verses 1 to 12, choruses 1 to 5 and 5 bridges (bridges, pre-choruses, "
           "tags, intros, endings and the like take the bridges in turn). These parts had no "
           "place and were left out; their files were kept:\nsong.txt: Verse 13"
        << false;
    // Only the file read is removed: a link stays, and so does its file.
    QTest::newRow("a link to lyrics kept, its song added")
        << kLyricFile << false << true << false << kept << true;
}

void SongImportsTest::ccliAutoDelete() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, singleMode);
    QFETCH(bool, added);
    QFETCH(bool, deleted);
    QFETCH(QString, message);
    QFETCH(bool, linked);
    AutoDeleteImport import;
    EditorRig& rig = import.rig;
    QTemporaryDir& downloads = import.downloads;
    QVERIFY(downloads.isValid());
    const QString& path = import.path;
    // Three cases: a link named song.txt to lyrics.txt, a plain song.txt, or, with empty contents,
    // neither, which leaves the chosen path without a file.
    if (!contents.isEmpty() && linked) {
        WriteFile(downloads.filePath("lyrics.txt"), contents);
        QVERIFY(QFile::link(downloads.filePath("lyrics.txt"), path));
    } else if (!contents.isEmpty()) {
        WriteFile(path, contents);
    }
    // A category file of the same name is none of the import's business.
    WriteFile(downloads.filePath("song.cat"), "x");
    // Switched on after AutoDeleteImport has entered the editor and off again before the count, so
    // that it applies to the import alone.
    rig.editor.SingleMode = singleMode;
    const QString told = import.Run(!message.isEmpty());
    QVERIFY(rig.prompter.ScriptDone());
    // Most rows give just the sentence, and the box adds the file name below it. The row with a
    // part left out gives the whole text, "song.txt: Verse 13" included, and matches the first
    // comparison.
    QVERIFY2(told == message || told == message + QStringLiteral("\nsong.txt"), qPrintable(told));
    rig.editor.SingleMode = false;
    QCOMPARE(rig.editor.SongCount(), import.before + (added ? 1 : 0));
    // A file that was never written must not exist afterwards either, hence the second condition.
    // For a link exists() looks at the target, so this fails if either the link or its file has
    // gone.
    QCOMPARE(QFile::exists(path), !deleted && !contents.isEmpty());
    QVERIFY(QFile::exists(downloads.filePath("song.cat")));
    if (linked)
        QVERIFY(QFile::exists(downloads.filePath("lyrics.txt")));
    // The folder of the chosen file is remembered with a slash at its end, in the rows where the
    // import failed too.
    QCOMPARE(clsOptions::Instance().Misc.CCLIImportFolder, downloads.path() + QLatin1Char('/'));
    // The first 30 bytes run from the title to the end of "Verse 1". Comparing just these lets the
    // row with the added verse 13 through as well, since its change comes later in the file.
    if (added && contents.startsWith(kLyricFile.left(30))) {
        // Stored in one write, before any box was touched.
        const SongRecord song = StoredSong(QStringLiteral("Imported Hymn"));
        QCOMPARE(song.Text(L::Author), QStringLiteral("A, B"));
        QCOMPARE(song.Text(L::Verse(1)), QStringLiteral("Holy, holy, holy"));
        QCOMPARE(song.Text(L::SongNumber), QStringLiteral(":4242"));
        QCOMPARE(song.Text(L::Copyright), QStringLiteral("1998"));
        QCOMPARE(song.Text(L::Publisher), QStringLiteral("Some Music"));
        // The imported song is also the one on show, so the user sees what has just been stored.
        QCOMPARE(rig.editor.Boxes().SongName, QStringLiteral("Imported Hymn"));
    }
}

void SongImportsTest::ccliTwoFilesWriteTheFirstCategory() {
    EditorRig rig;
    // The test does not set AutoDeleteCCLI and counts on it being off once the rig is built,
    // although AutoDeleteImport switches it on in the tests before. The category is set here
    // without the blank that the stored text has in front.
    clsOptions::Instance().Misc.DefaultImportCategory = QStringLiteral("Faith : Prayer");
    rig.editor.Enter();
    const int before = rig.editor.SongCount();
    QTemporaryDir downloads;
    QVERIFY(downloads.isValid());
    WriteFile(downloads.filePath("a.txt"), "First Import\r\nX\r\n\r\nChorus 1\r\nc\r\n");
    WriteFile(downloads.filePath("b.txt"), "Second Import\r\nY\r\n\r\nVerse 1\r\nv\r\n");
    SongImports imports(rig.editor);
    // The order of the paths matters: a.txt has to be imported first, so that the New Song for
    // b.txt writes its boxes.
    rig.prompter.AnswerFiles({downloads.filePath("a.txt"), downloads.filePath("b.txt")});
    imports.ImportCCLIFiles();
    QVERIFY(rig.prompter.ScriptDone());
    QCOMPARE(rig.editor.SongCount(), before + 2);
    // Auto-delete is off: both stay.
    QVERIFY(QFile::exists(downloads.filePath("a.txt")));
    // The second file's song shows with the category preselected; the first
    // song got its category when the second New Song wrote the boxes.
    QCOMPARE(rig.editor.Boxes().SongName, QStringLiteral("Second Import"));
    QCOMPARE(rig.editor.Boxes().Category, QStringLiteral(" Faith : Prayer"));
    QCOMPARE(StoredSong(QStringLiteral("First Import")).Text(L::Category),
             QStringLiteral(" Faith : Prayer"));
    QCOMPARE(StoredSong(QStringLiteral("First Import")).Text(L::Chorus(1)), QStringLiteral("c"));
    // The preselected category of the last song stands in the boxes and is not in the file yet,
    // since no later step has written them back.
    QCOMPARE(StoredSong(QStringLiteral("Second Import")).Text(L::Category), QString());
    const FileDialogRequest& asked = rig.prompter.FileDialogs().back();
    QCOMPARE(asked.Title, QStringLiteral("Select file(s) to import"));
    QCOMPARE(asked.NameFilters,
             QStringList{QStringLiteral("CCLI Lyric Service downloaded text files (*.txt)")});
}

// The saved song holds every block of the file: the verse, the bridge and
// the chorus without a number.
void SongImportsTest::ccliKeepsEveryPart() {
    EditorRig rig;
    rig.editor.Enter();
    QTemporaryDir downloads;
    QVERIFY(downloads.isValid());
    // The bridge stands between the verse and a chorus without a number. A part that was skipped
    // or joined to its neighbour would show in one of the three comparisons below.
    WriteFile(downloads.filePath("parts.txt"),
              "Every Part\r\nX\r\n\r\nVerse 1\r\nv\r\n\r\nBridge 1\r\nb\r\n\r\nChorus\r\n"
              "c\r\n\r\nCCLI Song # 5\r\n");
    SongImports imports(rig.editor);
    rig.prompter.AnswerFiles({downloads.filePath("parts.txt")});
    imports.ImportCCLIFiles();
    QVERIFY(rig.prompter.ScriptDone());
    // No box may appear: each part found its place, so there is nothing to tell.
    QCOMPARE(rig.prompter.Titles(), QStringList());
    const SongRecord song = StoredSong(QStringLiteral("Every Part"));
    QCOMPARE(song.Text(L::Verse(1)), QStringLiteral("v"));
    QCOMPARE(song.Text(L::Bridge(1)), QStringLiteral("b"));
    QCOMPARE(song.Text(L::Chorus(1)), QStringLiteral("c"));
}

// A cancelled file dialog must leave both the song count and the remembered folder alone, unlike a
// chosen file, whose folder replaces the old one.
void SongImportsTest::ccliCancelChangesNothing() {
    EditorRig rig;
    clsOptions::Instance().Misc.CCLIImportFolder = QStringLiteral("/somewhere/");
    rig.editor.Enter();
    const int before = rig.editor.SongCount();
    SongImports imports(rig.editor);
    rig.prompter.AnswerCancel();
    imports.ImportCCLIFiles();
    QVERIFY(rig.prompter.ScriptDone());
    // The remembered folder is passed on to the dialog as it stands, with its slash, so the user
    // starts where the last import was.
    QCOMPARE(rig.prompter.FileDialogs().back().Folder, QStringLiteral("/somewhere/"));
    QCOMPARE(rig.editor.SongCount(), before);
    QCOMPARE(clsOptions::Instance().Misc.CCLIImportFolder, QStringLiteral("/somewhere/"));
}

void SongImportsTest::songSelectPaste_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message"); // the box's title, empty for none
    // The line after the label "Song Title" is the title. The labels themselves do not appear in
    // the stored fields.
    QTest::newRow("a song") << "Song Title\nPasted Song\n\nVerse 1\na\nb\n\nChorus\nc\n"
                            << QString();
    // Stands for a clipboard without text: the user gets a different message from the one for a
    // text without labels.
    QTest::newRow("a picture") << QString() << "No song found";
    QTest::newRow("no labels") << "just\nsome\ntext\n"
                               << "No verse and/or title labels in song";
}

void SongImportsTest::songSelectPaste() {
    QFETCH(QString, clipboard);
    QFETCH(QString, message);
    EditorRig rig;
    FakeClipboard board;
    board.text = clipboard;
    clsOptions::Instance().Misc.DefaultImportCategory = QStringLiteral("Faith : Prayer");
    rig.editor.Enter();
    const int before = rig.editor.SongCount();
    if (!message.isEmpty())
        rig.prompter.AnswerMsgBox(vbOK);
    SongImports imports(rig.editor);
    imports.PasteSongSelect();
    QVERIFY(rig.prompter.ScriptDone());
    // A refused paste must not leave a new, empty song behind, so the count has to be the old one.
    if (!message.isEmpty()) {
        QCOMPARE(rig.prompter.Titles(), QStringList{message});
        QCOMPARE(rig.editor.SongCount(), before);
        return;
    }
    QCOMPARE(rig.editor.SongCount(), before + 1);
    QCOMPARE(rig.editor.Boxes().SongName, QStringLiteral("Pasted Song"));
    QCOMPARE(rig.editor.Boxes().Category, QStringLiteral(" Faith : Prayer"));
    const SongRecord song = StoredSong(QStringLiteral("Pasted Song"));
    // The clipboard's line feeds become "\r\n" in the stored verse, as with files: "a\nb" is kept
    // as "a\r\nb".
    QCOMPARE(song.Text(L::Verse(1)), QStringLiteral("a\r\nb"));
    QCOMPARE(song.Text(L::Chorus(1)), QStringLiteral("c"));
    // The clipboard is read, never changed.
    QCOMPARE(board.text, clipboard);
}

void SongImportsTest::menusByKeyboard() {
    EditorRig rig;
    UrlLauncher urls;
    // Has to be in place before the help entry is triggered below, so that its address lands in
    // the list.
    Services::SetLauncher(&urls);
    FakeClipboard board;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    window.activateWindow();
    // Shortcuts are matched in the active window, so the key presses below would do nothing if
    // sent too early.
    QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
    const Ui::frmAddEdit& form = window.Form();
    VERIFY_ACCESS_KEYS_UNIQUE(&window);
    // The import entries: the CCLI submenu and the default category in File,
    // the Song Select entries side by side in Edit.
    const QList<QAction*> file = form.mnuFile->actions();
    // Compares two positions rather than fixed numbers, so entries added further up in the menu do
    // not break the test.
    QCOMPARE(file.indexOf(form.mnuDefaultImportCategory), file.indexOf(form.mnuIntegImport) + 1);
    QVERIFY(!form.mnuCategories->actions().contains(form.mnuDefaultImportCategory));
    const QList<QAction*> edit = form.mnuEdit->actions();
    const qsizetype paste = edit.indexOf(form.mnuSongSelect30Paste);
    // indexOf() gives -1 for a missing entry. Stopping here names that cause instead of comparing
    // a slice taken from a wrong start.
    QVERIFY(paste >= 0);
    QCOMPARE(edit.mid(paste, 3),
             (QList<QAction*>{form.mnuSongSelect30Paste, form.mnuSelectDefSS30PasteCat,
                              form.mnuSongSelect30Help}));
    QCOMPARE(form.mnuCCLIImport->text(),
             QStringLiteral("&Import from CCLI Lyric service .txt file"));
    QCOMPARE(form.mnuSongSelect30Paste->text(), QStringLiteral("&Paste from Song Select 3.0"));
    QCOMPARE(form.mnuIntegImport->text(), QStringLiteral("Integrity &Rozadid Software import..."));
    QCOMPARE(form.mnuIntegImport->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));

    QTemporaryDir downloads;
    QVERIFY(downloads.isValid());
    WriteFile(downloads.filePath("hymn.txt"), kLyricFile);
    // Queued before the key press, because the import opens its file dialog as soon as the
    // shortcut runs.
    rig.prompter.AnswerFiles({downloads.filePath("hymn.txt")});
    // The key is sent to the title box, so the menu's shortcut has to work while the user is in a
    // text field.
    QTest::keyClick(form.txtSongName, Qt::Key_I, Qt::ControlModifier);
    // Keeps handling events until the title changes or 30 seconds pass, so the test does not
    // depend on the import being done when keyClick() returns.
    QTRY_COMPARE_WITH_TIMEOUT(form.txtSongName->text(), QStringLiteral("Imported Hymn"), 30000);
    QCOMPARE(form.txtAuthor->text(), QStringLiteral("A, B"));
    QCOMPARE(form.txtStanzas->toPlainText(), QStringLiteral("Holy, holy, holy"));

    // The new text must be on the clipboard before Ctrl+P reads it. Its title differs from the
    // imported one, so the wait below cannot end on the old song.
    board.text = QStringLiteral("Song Title\nPasted Song\n\nVerse 1\nfirst\n");
    QTest::keyClick(form.txtSongName, Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(form.txtSongName->text(), QStringLiteral("Pasted Song"), 30000);
    QCOMPARE(form.txtStanzas->toPlainText(), QStringLiteral("first"));

    form.mnuSongSelect30Help->trigger();
    QCOMPARE(urls.urls.size(), 1);
    // toLocalFile() is empty for an address that is not a file, so this also checks that the help
    // page is opened from the disk.
    QVERIFY(urls.urls.front().toLocalFile().endsWith(QStringLiteral("/Song Select Paste.html")));
    QVERIFY(rig.prompter.ScriptDone());
}

// Supplies main() with a QApplication, which the window test needs. The .moc file is included
// after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SongImportsTest)
#include "tst_songimports.moc"
