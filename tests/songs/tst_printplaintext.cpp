/*
 * Tests PrintPlainText by what reaches a RecordingPrinter: the number of jobs, the lines and font
 * of each, and the font the printer is left with. Neither the printer nor the prompter is passed
 * to the call, so each test constructs them first and keeps them until its checks are done. The
 * licence number comes from the shared clsOptions instance, which copies() sets and init()
 * empties.
 */
#include "platform/LongLines.h"
#include "platform/Prompter.h"
#include "settings/clsOptions.h"
#include "songs/PrintPlainText.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedPrompter.h"

#include <QGuiApplication>
#include <QTest>

class PrintPlainTextTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void copies_data();
    void copies();
    void fontSetAndPutBack_data();
    void fontSetAndPutBack();
    void failure_data();
    void failure();
    void longLineCut();
};

// QTest calls this before each test function and each data row, so a licence number left in the
// shared options by one row of copies() can't add a line to a later test.
void PrintPlainTextTest::init() {
    clsOptions::Instance().Misc.CCLINumber.clear();
}

void PrintPlainTextTest::copies_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("licence");
    QTest::addColumn<QStringList>("lines"); // of each copy
    const QString song = QStringLiteral("Amazing Grace\r\n\r\nVerse 1\r\nHow sweet the sound");
    // The empty first string is a line that each job starts with, ahead of the text. The empty
    // third one is the blank line within the song itself.
    const QStringList songLines{"", "Amazing Grace", "", "Verse 1", "How sweet the sound"};
    QTest::newRow("no copies") << song << 0 << QString() << QStringList();
    QTest::newRow("three copies, three jobs")
        << song << 3 << QStringLiteral("12345")
        << songLines + QStringList{QStringLiteral("CCLI License: 12345")};
    // From here to "None", the number counts as absent: an empty text, 0 and none in three
    // spellings all leave the licence line out.
    QTest::newRow("no licence number") << song << 1 << QString() << songLines;
    QTest::newRow("licence 0") << song << 1 << QStringLiteral("0") << songLines;
    QTest::newRow("licence none") << song << 1 << QStringLiteral("none") << songLines;
    QTest::newRow("licence NONE") << song << 1 << QStringLiteral("NONE") << songLines;
    QTest::newRow("licence None") << song << 1 << QStringLiteral("None") << songLines;
    // The text is compared untrimmed, so " 0" is not the 0 that means no licence. Its blank is
    // kept, which puts two blanks after the colon.
    QTest::newRow("licence ' 0' is a number, printed as it stands")
        << song << 1 << QStringLiteral(" 0")
        << songLines + QStringList{QStringLiteral("CCLI License:  0")};
    QTest::newRow("licence 'none ' is a number")
        << song << 1 << QStringLiteral("none ")
        << songLines + QStringList{QStringLiteral("CCLI License: none ")};
    QTest::newRow("final line end: an empty line before the licence")
        << song + QStringLiteral("\r\n") << 1 << QStringLiteral("12345")
        << songLines + QStringList{QString(), QStringLiteral("CCLI License: 12345")};
    // The licence number is itself a marker character here, so dropping marker lines must not
    // reach the licence line.
    QTest::newRow("marker lines left out, the licence line never")
        << QStringLiteral("a\r\n<\r\nb\r\n/\r\nc") << 1 << QStringLiteral("<")
        << QStringList{"", "a", "b", "c", "CCLI License: <"};
    QTest::newRow("a marker on a last line without line end stays")
        << QStringLiteral("a\r\n>") << 1 << QString() << QStringList{"", "a", ">"};
    QTest::newRow("lines joined by LF alone break too")
        << QStringLiteral("12  Title\nVerse 1\nline") << 1 << QStringLiteral("12345")
        << QStringList{"", "12  Title", "Verse 1", "line", "CCLI License: 12345"};
    // An empty text still counts as one empty line, which follows the empty line that starts the
    // job.
    QTest::newRow("empty text") << QString() << 1 << QStringLiteral("12345")
                                << QStringList{"", "", "CCLI License: 12345"};
}

void PrintPlainTextTest::copies() {
    QFETCH(QString, text);
    QFETCH(int, copies);
    QFETCH(QString, licence);
    QFETCH(QStringList, lines);
    RecordingPrinter printer;
    clsOptions::Instance().Misc.CCLINumber = licence;
    QCOMPARE(PrintPlainText(text, copies), copies);
    QCOMPARE(int(printer.jobs.size()), copies);
    QCOMPARE(printer.EndedJobs(), copies);
    // With no copies the loop body doesn't run, so the "no copies" row rests on the three counts
    // above.
    for (int copy = 0; copy < copies; ++copy) {
        QCOMPARE(printer.Lines(copy), lines);
        for (const RecordingPrinter::Line& line : printer.Ended(copy).lines) {
            QCOMPARE(line.font.family(), QStringLiteral("Courier New"));
            QCOMPARE(line.font.pointSize(), 12);
            QVERIFY(!line.font.bold() && !line.font.italic() && !line.font.underline() &&
                    !line.font.strikeOut());
        }
    }
    // Qt returns null when no override cursor is set, so a cursor set during printing must have
    // been taken off again.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void PrintPlainTextTest::fontSetAndPutBack_data() {
    QTest::addColumn<int>("copies");
    QTest::newRow("no copies") << 0;
    QTest::newRow("two copies") << 2;
}

void PrintPlainTextTest::fontSetAndPutBack() {
    QFETCH(int, copies);
    RecordingPrinter printer;
    printer.Font = QFont(QStringLiteral("Times New Roman"));
    // Halfway between two whole sizes, to show the direction of rounding: 10.5 comes back as 11.
    printer.Font.setPointSizeF(10.5);
    printer.Font.setBold(true);
    printer.Font.setUnderline(true);
    PrintPlainText(QStringLiteral("Amazing Grace"), copies);
    // Name and size come back, the size as a whole number; the rest stays as
    // the printout set it.
    QCOMPARE(printer.Font.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(printer.Font.pointSizeF(), 11.0);
    QVERIFY(!printer.Font.bold());
    QVERIFY(!printer.Font.underline());
}

void PrintPlainTextTest::failure_data() {
    QTest::addColumn<int>("failFromJob");
    QTest::addColumn<int>("ended");
    // Three copies are asked for: job 1 ends, job 2 fails, and the result is 1, the number of jobs
    // that ended.
    QTest::newRow("job 2 of 3 fails") << 2 << 1;
    QTest::newRow("every job fails") << 1 << 0;
}

void PrintPlainTextTest::failure() {
    QFETCH(int, failFromJob);
    QFETCH(int, ended);
    RecordingPrinter printer;
    printer.failFromJob = failFromJob;
    printer.Font = QFont(QStringLiteral("Arial"), 14);
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    QCOMPARE(PrintPlainText(QStringLiteral("Amazing Grace"), 3), ended);
    QCOMPARE(printer.EndedJobs(), ended);
    // The list holds a single title, so the user is told once, even when none of the three copies
    // comes out.
    QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Printer error!")});
    QCOMPARE(printer.Font.family(), QStringLiteral("Arial"));
    QCOMPARE(printer.Font.pointSize(), 14);
}

// A title of 200,000 characters is printed as far as a text box shows a
// line, an ellipsis marking the cut; wrapped whole it ran to a hundred pages
// and measured the rest of the line again for each of them.
void PrintPlainTextTest::longLineCut() {
    RecordingPrinter printer;
    const QString title(200000, QLatin1Char('x'));
    QCOMPARE(PrintPlainText(title + QStringLiteral("\r\nVerse 1"), 1), 1);
    QStringList lines = printer.Lines(0);
    // Taking off the empty starting line and the last line of the text leaves just the pieces of
    // the wrapped title.
    QCOMPARE(lines.takeFirst(), QString());
    QCOMPARE(lines.takeLast(), QStringLiteral("Verse 1"));
    QVERIFY(lines.size() > 1);
    // Wrapping must neither lose nor add a character: the joined pieces are the first
    // BoxLineLength characters and the ellipsis.
    QCOMPARE(lines.join(QString()), title.left(BoxLineLength) + QChar(0x2026));
}

QTEST_MAIN(PrintPlainTextTest)
#include "tst_printplaintext.moc"
