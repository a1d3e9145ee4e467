/*
 * Tests how a formatted song reaches the clipboard and the printer, and what usage records each
 * route leaves in the song file. The layout test calls CopyText and PrintedLines on records built
 * in memory. The others call MakeFiles first, open the song through FormatSong, run Print or Copy,
 * and read the result from the test printers, the fake clipboard or the files on disk. The options
 * are one shared instance, reset around each test, so a test changes them after init and before it
 * prints or copies.
 */
#include "queue/FormatSong.h"
#include "queue/FormattedSongOutput.h"
#include "settings/clsOptions.h"
#include "songs/SongFile.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/PdfPrinter.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <poppler-qt6.h>

using L = SongFileLayout;
// addColumn and QFETCH carry values in a QVariant, so the "song" column needs the type declared to
// Qt.
Q_DECLARE_METATYPE(SongRecord)

namespace {
const QString CRLF = QStringLiteral("\r\n");

// All six fields are set even when the argument is empty, so a row with "" tests a field that is
// present but blank.
SongRecord Song(const QString& number, const QString& title, const QString& key,
                const QString& author, const QString& year, const QString& publisher) {
    SongRecord song;
    song.SetField(L::SongNumber, number);
    song.SetField(L::Title, title);
    song.SetField(L::Key, key);
    song.SetField(L::Author, author);
    song.SetField(L::Copyright, year);
    song.SetField(L::Publisher, publisher);
    return song;
}

// Gives one string per usage record, in the order the table yields them: kind "Printout" with
// count "3" becomes "Printout 3". Reopening the file read-only checks what was really stored.
QStringList UsageOf(const QString& path) {
    SongFile file;
    file.Open(path, DbConnection::ReadOnly);
    DbTable usage(file.Connection(), L::UsageTable());
    QStringList records;
    // MoveFirst decides whether the body runs at all, so an empty table gives an empty list and no
    // field is read.
    for (bool more = usage.MoveFirst(); more; more = usage.MoveNext())
        records << usage.Text(L::UsageKind) + QLatin1Char(' ') + usage.Text(L::UsageCount);
    return records;
}
} // namespace

class FormattedOutputTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void headingFooterLicence_data();
    void headingFooterLicence();
    void threeCopiesThreeJobsThreeRecords_data();
    void threeCopiesThreeJobsThreeRecords();
    void copyRecordsOnceInBothFilesForTheEditor();
    void printedInThePrinterFontAndPutBackAfterAFailure();
    void printedCopyReadBack();

private:
    // A song file with one song, record ID 1, and the working copy beside.
    void MakeFiles();
    // A pointer, so that init can destroy one test's folder before it builds the next.
    std::unique_ptr<TestHome> m_home;
    QString m_songFile;
};

void FormattedOutputTest::init() {
    // Without this reset, make_unique would build the new home while the old one still exists.
    m_home.reset();
    m_home = std::make_unique<TestHome>(false);
    clsOptions::Instance().ApplyBuiltInDefaults();
}

// Runs after a failed test too, where a failing QVERIFY has already left the test function and a
// reset at its end would be skipped.
void FormattedOutputTest::cleanup() {
    clsOptions::Instance().ApplyBuiltInDefaults();
}

void FormattedOutputTest::MakeFiles() {
    m_songFile = m_home->File(QStringLiteral("songs.mdb"));
    // Both files hold the same song under the same ID, so the tests can tell from the records
    // alone which of the two was written to.
    for (const QString& path : {m_songFile, FormatSong::WorkingCopy()}) {
        L::CreateEmpty(path, L::Version15);
        SongFile file;
        file.Open(path);
        SongRecord song =
            Song(QStringLiteral("12:3456"), QStringLiteral("Morning Hymn"), QStringLiteral("G"),
                 QStringLiteral("Ann"), QStringLiteral("1999"), QStringLiteral("Pub"));
        song.SetField(L::Verse(1), QStringLiteral("one\r\ntwo"));
        file.AddSong(song);
    }
}

// Copy and printout space the same body differently. After a heading the copy has one empty line
// and the printout two; before a footer the copy has two and the printout one.
void FormattedOutputTest::headingFooterLicence_data() {
    QTest::addColumn<SongRecord>("song");
    QTest::addColumn<QString>("licence");
    QTest::addColumn<QStringList>("copied");  // lines of the copy, each ended by CR LF
    QTest::addColumn<QStringList>("printed"); // lines of the printout
    // Of the number "12:3456" just the part before the colon is shown. The heading's parts are
    // joined by two spaces.
    QTest::newRow("all four, year and publisher, licence")
        << Song("12:3456", "Morning Hymn", "G", "Ann", "1999", "Pub") << "4321"
        << QStringList{"12  Morning Hymn  (G)  By: Ann",
                       "",
                       "Verse 1",
                       "one",
                       "",
                       "",
                       "Copyright 1999 Pub",
                       "CCLI License: 4321"}
        << QStringList{"12  Morning Hymn  (G)  By: Ann",
                       "",
                       "",
                       "Verse 1",
                       "one",
                       "",
                       "Copyright 1999 Pub",
                       "CCLI License: 4321"};
    // Licence "0" gives no licence line.
    QTest::newRow("no heading: the printout starts with an empty line")
        << Song("", "", "", "", "", "") << "0" << QStringList{"Verse 1", "one", "", ""}
        << QStringList{"", "Verse 1", "one", "", ""};
    QTest::newRow("title alone, publisher without year, licence NoNe")
        << Song("", "Hymn", "", "", "", "Pub") << "NoNe"
        << QStringList{"Hymn", "", "Verse 1", "one", "", "", " Pub"}
        << QStringList{"Hymn", "", "", "Verse 1", "one", "", " Pub"};
    // A licence of one blank still counts as a licence, so its line ends in two spaces.
    QTest::newRow("number without colon whole, year alone, licence a blank")
        << Song("7", "Hymn", "", "", "2001", "") << " "
        << QStringList{"7  Hymn", "", "Verse 1", "one", "", "", "Copyright 2001", "CCLI License:  "}
        << QStringList{"7  Hymn",        "", "", "Verse 1", "one", "", "Copyright 2001",
                       "CCLI License:  "};
}

void FormattedOutputTest::headingFooterLicence() {
    QFETCH(SongRecord, song);
    QFETCH(QString, licence);
    QFETCH(QStringList, copied);
    QFETCH(QStringList, printed);
    const QString body = QStringLiteral("Verse 1\r\none\r\n");
    // join puts CR LF between the lines and the last one is added here: {"one", ""} becomes
    // "one\r\n\r\n".
    QCOMPARE(FormattedSongOutput::CopyText(song, body, licence), copied.join(CRLF) + CRLF);
    QStringList lines;
    for (const auto& line : FormattedSongOutput::PrintedLines(song, body, false, licence))
        lines << line.text;
    QCOMPARE(lines, printed);
    // Centred, line by line: the same lines.
    lines.clear();
    for (const auto& line : FormattedSongOutput::PrintedLines(song, body, true, licence)) {
        // Centring is a mark on the line, not padding in its text, which is why the same expected
        // list serves both passes.
        QVERIFY(line.centred);
        lines << line.text;
    }
    QCOMPARE(lines, printed);
}

// Tracking governs the records alone: with it off, three jobs are still expected.
void FormattedOutputTest::threeCopiesThreeJobsThreeRecords_data() {
    QTest::addColumn<bool>("fromSongEditor");
    QTest::addColumn<bool>("tracking");
    QTest::newRow("queue list editor") << false << true;
    QTest::newRow("song editor: the working copy too") << true << true;
    QTest::newRow("tracking off") << false << false;
}

void FormattedOutputTest::threeCopiesThreeJobsThreeRecords() {
    QFETCH(bool, fromSongEditor);
    QFETCH(bool, tracking);
    MakeFiles();
    clsOptions::Instance().Tracking.CCLITrackingEnable = tracking;
    FormatSong song;
    QVERIFY(song.Open(m_songFile, 1));
    // Print is given no printer, so the recording one has to exist before the call.
    RecordingPrinter printer;
    QCOMPARE(FormattedSongOutput::Print(song, QStringLiteral("Verse 1\r\none"), 3, fromSongEditor,
                                        false),
             3);
    QCOMPARE(printer.EndedJobs(), 3);
    // Three equal entries: each copy leaves a record of its own, and each carries the number of
    // copies asked for, not 1, 2, 3.
    const QStringList three =
        tracking ? QStringList(3, QStringLiteral("Printout 3")) : QStringList();
    QCOMPARE(UsageOf(m_songFile), three);
    QCOMPARE(UsageOf(FormatSong::WorkingCopy()), fromSongEditor ? three : QStringList());
}

void FormattedOutputTest::copyRecordsOnceInBothFilesForTheEditor() {
    MakeFiles();
    clsOptions::Instance().Tracking.CCLITrackingEnable = true;
    FormatSong song;
    QVERIFY(song.Open(m_songFile, 1));
    FakeClipboard clipboard;
    FormattedSongOutput::Copy(song, QStringLiteral("Verse 1\r\n"), true, false);
    QVERIFY(clipboard.text.startsWith(QStringLiteral("12  Morning Hymn  (G)  By: Ann\r\n\r\n")));
    QCOMPARE(UsageOf(m_songFile), QStringList{QStringLiteral("Copy to clipboard 1")});
    QCOMPARE(UsageOf(FormatSong::WorkingCopy()),
             QStringList{QStringLiteral("Copy to clipboard 1")});
}

// Three copies are asked for and the second fails. Print then returns 1, the number that came out,
// while the record of that copy still says 3, the number asked for.
void FormattedOutputTest::printedInThePrinterFontAndPutBackAfterAFailure() {
    MakeFiles();
    clsOptions::Instance().Tracking.CCLITrackingEnable = true;
    MiscSettings& misc = clsOptions::Instance().Misc;
    misc.PrinterFontName = QStringLiteral("Courier New");
    misc.PrinterFontSize = 14;
    misc.PrinterFontBold = true;
    misc.PrinterFontItalic = true;
    misc.PrinterCentering = true;
    FormatSong song;
    QVERIFY(song.Open(m_songFile, 1));
    RecordingPrinter printer;
    printer.Font = QFont(QStringLiteral("Arial"));
    printer.Font.setPointSizeF(10.5);
    printer.failFromJob = 2;
    ScriptedPrompter prompter;
    // The message box opens inside Print, so its answer is queued beforehand.
    prompter.AnswerMsgBox(vbOK);
    QCOMPARE(FormattedSongOutput::Print(song, QStringLiteral("one"), 3, false, false), 1);
    QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Printer error!")});
    const RecordingPrinter::Line& first = printer.Ended(0).lines.front();
    QCOMPARE(first.font.family(), QStringLiteral("Courier New"));
    QCOMPARE(first.font.pointSize(), 14);
    QVERIFY(first.font.bold() && first.font.italic());
    QVERIFY(first.at.x() > 0); // centred
    // The copy that came out keeps its record; the font is the printer's again.
    QCOMPARE(UsageOf(m_songFile), QStringList{QStringLiteral("Printout 3")});
    QCOMPARE(printer.Font.family(), QStringLiteral("Arial"));
    // The size comes back in whole points: the 10.5 set above is 11.0 after printing.
    QCOMPARE(printer.Font.pointSizeF(), 11.0);
    QVERIFY(!printer.Font.bold() && !printer.Font.italic());
}

void FormattedOutputTest::printedCopyReadBack() {
    MakeFiles();
    FormatSong song;
    QVERIFY(song.Open(m_songFile, 1));
    // Declared before the printer, so the folder and the PDF in it are removed after the printer
    // is gone.
    QTemporaryDir folder;
    PdfPrinter printer(folder.path());
    QCOMPARE(FormattedSongOutput::Print(song, QStringLiteral("Verse 1\r\nMorning has broken"), 1,
                                        false, false),
             1);
    QCOMPARE(printer.files.size(), 1);
    const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(printer.files[0]);
    // load returns null for a file it cannot open, so this comes before the first page is used.
    QVERIFY(pdf);
    const QString text = pdf->page(0)->text(QRectF());
    // One phrase each from heading, body and footer. They are searched for, not compared whole,
    // because text extraction decides the spaces and line breaks around them.
    for (const char* expected : {"Morning Hymn", "Morning has broken", "Copyright 1999 Pub"})
        QVERIFY2(text.contains(QString::fromLatin1(expected)), expected);
}

QTEST_MAIN(FormattedOutputTest)
#include "tst_formattedoutput.moc"
