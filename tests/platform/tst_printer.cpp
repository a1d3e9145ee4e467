/*
 * Checks printing from the line printer down to the finished PDF. Layout, fonts and failures are
 * read from a recording printer that keeps each job's lines, positions and pages, while file
 * output goes through the real printer and is read back with Poppler. Questions to the user are
 * answered by a scripted prompter, whose answers must be queued before the call that asks. Tests
 * of the real printer through the line printer first register it with Services and take it out
 * again at their end. Qt Test runs a slot once per row of its _data table, if it has one.
 */
#include "platform/LinePrinter.h"
#include "platform/PrintSetupDialog.h"
#include "platform/Printer.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/PdfPrinter.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <poppler-qt6.h>
#include <sys/stat.h>

namespace {
// One job of lines through the line printer.
void PrintJob(const std::function<void(LinePrinter&)>& lines) {
    // The line printer is handed no printer: it finds the one in place, so a test sets up its
    // recorder before calling this.
    LinePrinter printer;
    // A failed QVERIFY returns from this helper only. The lines are then not printed, and the
    // calling test goes on to its own checks.
    QVERIFY(printer.BeginJob());
    lines(printer);
    QVERIFY(printer.EndJob());
}

// Numbered words tell a lost, doubled or swapped word apart when a wrapped line is put together
// again: Words(3) is "word1 word2 word3", Words(0) is empty.
QString Words(int count) {
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << QStringLiteral("word%1").arg(i);
    return words.join(QLatin1Char(' '));
}
} // namespace

class PrinterTest : public QObject {
    Q_OBJECT
private slots:
    void lineEnds_data();
    void lineEnds();
    void plainAndCentredLines();
    void newPageWhenALineDoesNotFit();
    void longLinesWrap_data();
    void longLinesWrap();
    void fontKeptBetweenPrintouts();
    void copies_data();
    void copies();
    void printDialogGivesCopies();
    void printDialogStartsOnTheLastChoice();
    void printDialogCopiesByKeyboard();
    void pdfPagesAndText();
    void chosenPdfFileTakesOneJobNamedAfterIt();
    void noPrinterOffersAPdfFile_data();
    void noPrinterOffersAPdfFile();
    void pdfFileNoRegularFileCanTake_data();
    void pdfFileNoRegularFileCanTake();
    void pdfFileWrittenWholeOrNotAtAll();
    void printDialogGivenAFifo();
};

void PrinterTest::lineEnds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("one line") << QStringLiteral("a") << QStringList{QStringLiteral("a")};
    // Text without any line end still takes up a line, so printing an empty string moves the next
    // line down.
    QTest::newRow("empty text: one empty line") << QString() << QStringList{QString()};
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("LF alone") << QStringLiteral("a\nb") << QStringList{"a", "b"};
    QTest::newRow("CR alone") << QStringLiteral("a\rb") << QStringList{"a", "b"};
    QTest::newRow("final line end: an empty last line")
        << QStringLiteral("a\r\n") << QStringList{"a", ""};
    QTest::newRow("empty line kept") << QStringLiteral("a\r\n\r\nb") << QStringList{"a", "", "b"};
    // CR LF counts as one end, not two: LF ends "a", CR LF ends an empty line, CR ends "b", and
    // "c" is what remains.
    QTest::newRow("mixed") << QStringLiteral("a\n\r\nb\rc") << QStringList{"a", "", "b", "c"};
}

void PrinterTest::lineEnds() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    RecordingPrinter recorder;
    PrintJob([&](LinePrinter& p) { p.Print(text); });
    QCOMPARE(recorder.EndedJobs(), 1);
    QCOMPARE(recorder.Lines(0), lines);
    // One under the other, a line's height apart.
    const qreal height = recorder.Metrics(recorder.Font).lineSpacing();
    const auto& drawn = recorder.Ended(0).lines;
    // The first line stands at the very top, so line i has i line heights above it: the third
    // starts at twice the height. The page must hold all lines of a row, or the count would start
    // again from 0.
    for (size_t i = 0; i < drawn.size(); ++i)
        QCOMPARE(drawn[i].at, QPointF(0, height * qreal(i)));
}

void PrinterTest::plainAndCentredLines() {
    RecordingPrinter recorder;
    const QString heading = QStringLiteral("Performance queue for: Sunday");
    PrintJob([&](LinePrinter& p) {
        p.PrintCentred(heading);
        p.Print(QStringLiteral("  indented"));
        p.PrintCentred(QString());
    });
    const auto& lines = recorder.Ended(0).lines;
    QCOMPARE(recorder.Lines(0), (QStringList{heading, "  indented", ""}));
    const qreal width = recorder.Metrics(recorder.Font).horizontalAdvance(heading);
    // What the text leaves free is split evenly on both sides: on a page 500 wide, a heading of
    // 200 starts at (500 - 200) / 2 = 150.
    QCOMPARE(lines[0].at.x(), (recorder.pageSize.width() - width) / 2);
    // The blanks are part of the drawn text, so an indented line starts at 0 like any other.
    QCOMPARE(lines[1].at.x(), 0.0);
    // An empty text has no width, which leaves its start at the middle of the page. It is still
    // recorded as a line and not skipped.
    QCOMPARE(lines[2].at.x(), recorder.pageSize.width() / 2);
}

void PrinterTest::newPageWhenALineDoesNotFit() {
    RecordingPrinter recorder;
    const qreal height = recorder.Metrics(recorder.Font).lineSpacing();
    // Room for three lines and a bit.
    recorder.pageSize.setHeight(height * 3.5);
    // Exactly three lines fill the page without opening a second one: a new page is due only when
    // a further line needs it, never after the last line.
    PrintJob([](LinePrinter& p) { p.Print(QStringLiteral("1\r\n2\r\n3")); });
    // Lines end at 1, 2 and 3 heights; a fourth would end at 4, beyond 3.5, and moves on. Seven
    // lines thus take 3 + 3 + 1 on three pages.
    PrintJob([](LinePrinter& p) { p.Print(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7")); });
    QCOMPARE(recorder.Ended(0).pages, 1);
    const RecordingPrinter::Job& job = recorder.Ended(1);
    QCOMPARE(job.pages, 3);
    QList<int> pages;
    for (const auto& line : job.lines)
        pages << line.page;
    // Pages count from 1, and the second job starts again at page 1 whatever the job before it
    // used.
    QCOMPARE(pages, (QList<int>{1, 1, 1, 2, 2, 2, 3}));
    // The fourth line opens page 2 at its top: the height used on page 1 is not carried over.
    QCOMPARE(job.lines[3].at, QPointF(0, 0));
}

void PrinterTest::longLinesWrap_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("atBlanks");
    // The gap is what a break swallows. Put back between the pieces, it must give the original
    // line again.
    QTest::addColumn<QString>("gap"); // between the words
    QTest::newRow("words") << Words(60) << true << " ";
    // The leading blanks are no gap between words: they count towards the first piece's width and
    // must survive in it, or the joined pieces would lack them.
    QTest::newRow("leading blanks stay on the first piece")
        << QStringLiteral("    ") + Words(60) << true << " ";
    // A break takes the whole run of three blanks, so no piece ends or begins with a leftover one.
    QTest::newRow("blanks between words") << Words(30).replace(" ", "   ") << true << "   ";
    // With no blank to break at, the line is cut between characters and nothing is dropped, hence
    // the empty gap.
    QTest::newRow("one word wider than the page")
        << QString(300, QLatin1Char('x')) << false << QString();
}

void PrinterTest::longLinesWrap() {
    QFETCH(QString, line);
    QFETCH(bool, atBlanks);
    QFETCH(QString, gap);
    RecordingPrinter recorder;
    PrintJob([&](LinePrinter& p) { p.Print(line); });
    const QStringList pieces = recorder.Lines(0);
    // A single piece would pass the checks below without having tested any wrapping, so the line
    // must really be too wide.
    QVERIFY(pieces.size() > 1);
    const QFontMetricsF metrics = recorder.Metrics(recorder.Font);
    for (const QString& piece : pieces) {
        QVERIFY2(metrics.horizontalAdvance(piece) <= recorder.pageSize.width(), qPrintable(piece));
        QVERIFY2(!piece.endsWith(' '), qPrintable(piece));
    }
    // Each piece takes as much as fits: the next piece's first word (or
    // character) would not have fitted.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        // The last piece has no follower and is left out, as it may be of any width. For words,
        // the next piece's text up to its first blank is tried; for one long word, its first
        // character.
        const QString next = atBlanks ? pieces[i + 1].section(' ', 0, 0) : pieces[i + 1].left(1);
        const QString longer = pieces[i] + gap + next;
        QVERIFY2(metrics.horizontalAdvance(longer) > recorder.pageSize.width(), qPrintable(longer));
    }
    if (atBlanks) {
        // Only one gap per break may be missing: a word lost, repeated or moved, or a blank
        // dropped inside a piece, makes the joined text differ.
        QCOMPARE(pieces.join(gap), line);
    } else {
        QCOMPARE(pieces.join(QString()), line);
    }
}

void PrinterTest::fontKeptBetweenPrintouts() {
    RecordingPrinter recorder;
    // A fresh recorder stands on the starting font, which the first line below relies on.
    QCOMPARE(recorder.Font.family(), QStringLiteral("Arial"));
    QCOMPARE(recorder.Font.pointSize(), 12);
    QFont courier(QStringLiteral("Courier New"), 10);
    courier.setBold(true);
    PrintJob([&](LinePrinter& p) {
        p.Print(QStringLiteral("in Arial"));
        // Font() gives access to the font itself, so assigning to it changes what the following
        // lines are drawn with, not those already drawn.
        p.Font() = courier;
        p.Print(QStringLiteral("in Courier New"));
        p.Print(QStringLiteral("still in Courier New"));
    });
    PrintJob([](LinePrinter& p) { p.Print(QStringLiteral("the next printout")); });
    const auto& first = recorder.Ended(0).lines;
    QCOMPARE(first[0].font.family(), QStringLiteral("Arial"));
    QCOMPARE(first[1].font, courier);
    // The line after a change of font stands a line of the new font lower.
    QCOMPARE(first[2].at.y() - first[1].at.y(), recorder.Metrics(courier).lineSpacing());
    // The second job has a line printer of its own, so the font can only have come from the
    // printer, which outlives the jobs.
    QCOMPARE(recorder.Ended(1).lines[0].font, courier);
    QCOMPARE(recorder.Font, courier);
}

void PrinterTest::copies_data() {
    QTest::addColumn<int>("copies");
    // The first job that fails, counted from 1; the jobs after it would fail too. With 0 none
    // fails, and failAt has no effect.
    QTest::addColumn<int>("failFromJob");
    QTest::addColumn<int>("failAt");
    QTest::addColumn<int>("copyFails"); // printCopy cannot make this copy
    // Copies that came out whole, which is also the number PrintCopies returns.
    QTest::addColumn<int>("ended");
    // The stage passes through the table as a plain int and is turned back into the enum in the
    // test.
    const int begin = int(RecordingPrinter::FailAt::Begin);
    const int draw = int(RecordingPrinter::FailAt::Draw);
    const int end = int(RecordingPrinter::FailAt::End);
    // Asking for no copies is no failure: no job is started and no message shown.
    QTest::newRow("no copies") << 0 << 0 << draw << 0 << 0;
    QTest::newRow("three copies, three jobs") << 3 << 0 << draw << 0 << 3;
    QTest::newRow("job 2 of 3 cannot start") << 3 << 2 << begin << 0 << 1;
    QTest::newRow("job 2 of 3 fails drawing") << 3 << 2 << draw << 0 << 1;
    QTest::newRow("job 2 of 3 fails at its end") << 3 << 2 << end << 0 << 1;
    QTest::newRow("every job fails") << 3 << 1 << draw << 0 << 0;
    // Here the printer works, but the caller's function returns false for copy 2. That ends the
    // run just as a printer failure does, with the one copy before it counted.
    QTest::newRow("copy 2 cannot be made") << 3 << 0 << draw << 2 << 1;
}

void PrinterTest::copies() {
    QFETCH(int, copies);
    QFETCH(int, failFromJob);
    QFETCH(int, failAt);
    QFETCH(int, copyFails);
    QFETCH(int, ended);
    RecordingPrinter recorder;
    recorder.failFromJob = failFromJob;
    recorder.failAt = RecordingPrinter::FailAt(failAt);
    ScriptedPrompter prompter;
    // A message is expected only when fewer copies ended than were asked for. Scripting an answer
    // in the other rows would leave it unused, and ScriptDone() would tell.
    const bool fails = ended < copies;
    if (fails)
        prompter.AnswerMsgBox(vbOK);
    // Copies are numbered from 1, and each is a job of its own. The function's result says whether
    // the copy could be made.
    const int result = LinePrinter::PrintCopies(copies, [&](LinePrinter& p, int copy) {
        p.Print(QStringLiteral("copy %1").arg(copy));
        return copy != copyFails;
    });
    QCOMPARE(result, ended);
    QCOMPARE(recorder.EndedJobs(), ended);
    // Only the ended jobs are read here, and job i holds copy i + 1, so the copies came out in
    // order and none was repeated.
    for (int i = 0; i < ended; ++i)
        QCOMPARE(recorder.Lines(i), QStringList{QStringLiteral("copy %1").arg(i + 1)});
    // Nothing is attempted after the failure, and the failed job is cancelled.
    QCOMPARE(int(recorder.jobs.size()), fails ? ended + 1 : ended);
    // With job 2 of 3 failing, two jobs are on record: the first ended, the second aborted. Job 3
    // was not begun, and the user is told once, not once per copy.
    if (fails) {
        QVERIFY(recorder.jobs.back().aborted);
        QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Printer error!")});
        QCOMPARE(prompter.Questions().front().text,
                 QStringLiteral("Printer error. make sure printer is on, connected,\r\nand has "
                                "paper, then try again."));
        QCOMPARE(prompter.Questions().front().style, int(vbExclamation));
    }
    QVERIFY(prompter.ScriptDone());
    // An override cursor belongs to the whole application, so one left behind on the way out would
    // stay over every window, after a failure as well.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void PrinterTest::printDialogGivesCopies() {
    ScriptedPrompter prompter;
    // Answers are used in the order given: the first Show() gets three copies, the second a
    // cancel.
    prompter.AnswerPrint(3);
    prompter.AnswerCancel();
    PrintSetupDialog dialog;
    QCOMPARE(dialog.Copies(), 1);
    QVERIFY(dialog.Show(nullptr));
    QCOMPARE(dialog.Copies(), 3);
    // A cancel leaves the last number.
    QVERIFY(!dialog.Show(nullptr));
    QCOMPARE(dialog.Copies(), 3);
    // The cancelled dialog counts as a question too.
    QCOMPARE(prompter.Questions().size(), size_t(2));
    QCOMPARE(prompter.Questions().front().kind, QStringLiteral("Print"));
}

// The print dialog starts on what it chose last in this run: a PDF file
// keeps its name for the next dialog after it took its document. The dialog
// is shown as it comes, never run.
void PrinterTest::printDialogStartsOnTheLastChoice() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Printer printer;
    Services::SetPrinter(&printer);
    // Runs even when a failed check returns early. Declared after the printer, it is destroyed
    // before it, so Services does not keep a pointer to a printer that is gone.
    const auto restore = qScopeGuard([] { Services::SetPrinter(nullptr); });
    // Gives the PDF file a new dialog starts on, or an empty string when it starts on anything
    // else. Each call makes its own dialog, so what one call finds comes from the printer, not
    // from an earlier dialog.
    const auto dialogFile = [&printer] {
        // Declared before the dialog that works on it, so that it is destroyed after it.
        QPrinter scratch;
        const std::unique_ptr<QPrintDialog> dialog = printer.MakeDialog(scratch, nullptr);
        // What the dialog chooses on the way to the screen counts.
        dialog->show();
        // The controls are those of Qt's own dialog, found by object name. A missing one gives
        // null, which the test below reads as no PDF file chosen.
        const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        const auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        // The file is the dialog's choice only with the PDF entry, its last,
        // and then it can be edited.
        if (!name || !printers || printers->currentIndex() != printers->count() - 1 ||
            !name->isEnabled() || scratch.outputFormat() != QPrinter::PdfFormat)
            return QString();
        return name->text();
    };
    ScriptedPrompter prompter;
    const QString file = folder.filePath(QStringLiteral("order.pdf"));
    // Without a choice the dialog must not show this file already, or the comparison after
    // Choose() would prove nothing.
    QVERIFY(dialogFile() != file);
    // An empty printer name with a file chooses the PDF file; a printer name with an empty file,
    // further down, chooses that printer.
    printer.Choose(QString(), file);
    QCOMPARE(dialogFile(), file);
    QCOMPARE(LinePrinter::PrintCopies(1, QStringLiteral("Order"),
                                      [](LinePrinter& p, int) {
                                          p.Print(QStringLiteral("Amazing Grace"));
                                          return true;
                                      }),
             1);
    QVERIFY(QFileInfo::exists(file));
    // The job above has used the file for its document, yet a new dialog still offers it.
    QCOMPARE(dialogFile(), file);
    // A printer chosen since takes its place; one unknown here leaves the
    // dialog on its own default.
    printer.Choose(QStringLiteral("No such printer"), QString());
    QPrinter scratch;
    // The settings alone are looked at here, without a dialog: an empty file name shows that the
    // earlier PDF choice is not carried along.
    printer.PrepareDialog(scratch);
    QCOMPARE(scratch.outputFileName(), QString());
}

// The number of copies is reached by keyboard: Alt+O shows the options,
// Alt+C goes to the number, a key no other control of the dialog takes.
void PrinterTest::printDialogCopiesByKeyboard() {
    Printer printer;
    QPrinter scratch;
    const std::unique_ptr<QPrintDialog> dialog = printer.MakeDialog(scratch, nullptr);
    dialog->show();
    // Focus is given only within an active window, so without this wait the focus check below
    // could fail for reasons outside the dialog.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
    QVERIFY(copies);
    QTest::keyClick(dialog.get(), Qt::Key_O, Qt::AltModifier);
    // The number sits among the options and must be visible before Alt+C can reach it, so the
    // second key waits for the first to take effect.
    QTRY_VERIFY_WITH_TIMEOUT(copies->isVisible(), EventTimeoutMs);
    QTest::keyClick(dialog.get(), Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), copies, EventTimeoutMs);
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(dialog.get());
    // The choice the dialog passes on.
    QTest::keyClick(copies, Qt::Key_Up);
    // One step up from the single copy the dialog starts with: 1 becomes 2.
    QCOMPARE(copies->value(), 2);
}

void PrinterTest::pdfPagesAndText() {
    // The real printer's drawing, read back from the PDF files it writes.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Each job becomes a PDF file in the folder, listed in files, so two copies give two files to
    // read.
    PdfPrinter printer(folder.path());
    printer.Font = QFont(QStringLiteral("Courier New"), 12);
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    const int ended = LinePrinter::PrintCopies(2, [&](LinePrinter& p, int) {
        p.PrintCentred(QStringLiteral("Heading"));
        // All 150 lines go in as one text, so the line printer itself must split it and turn the
        // pages. With the heading that makes 151 lines.
        p.Print(lines.join(QStringLiteral("\r\n")));
        return true;
    });
    QCOMPARE(ended, 2);
    QCOMPARE(printer.files.size(), 2);
    for (const QString& file : printer.files) {
        const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(file);
        QVERIFY2(pdf, qPrintable(file));
        // A lower bound and not an exact count, as the number of lines on a page follows from the
        // font's metrics and the page's size.
        QVERIFY(pdf->numPages() >= 3);
        // Poppler counts pages from 0, and an empty rectangle asks for the text of the whole page.
        const QString first = pdf->page(0)->text(QRectF());
        QVERIFY(first.contains(QStringLiteral("Heading")));
        QVERIFY(first.contains(QStringLiteral("Line 1")));
        const QString last = pdf->page(pdf->numPages() - 1)->text(QRectF());
        QVERIFY(last.contains(QStringLiteral("Line 150")));
        QVERIFY(!last.contains(QStringLiteral("Line 1\n")));
    }
}

// The PDF file chosen in the print dialog gets the next job, titled with
// the job's name; the job after goes to a printer again.
void PrinterTest::chosenPdfFileTakesOneJobNamedAfterIt() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Printer printer;
    Services::SetPrinter(&printer);
    const auto restore = qScopeGuard([] { Services::SetPrinter(nullptr); });
    ScriptedPrompter prompter;
    const QString file = folder.filePath(QStringLiteral("chosen.pdf"));
    printer.Choose(QString(), file);
    // The name given here is the job's, not the file's: the two differ so that the title check can
    // tell which one was used.
    QCOMPARE(LinePrinter::PrintCopies(1, QStringLiteral("Amazing Grace"),
                                      [](LinePrinter& p, int) {
                                          p.Print(QStringLiteral("How sweet the sound"));
                                          return true;
                                      }),
             1);
    const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(file);
    QVERIFY2(pdf, qPrintable(file));
    // The job's name must arrive as the PDF's own title, while the file keeps the name that was
    // chosen.
    QCOMPARE(pdf->info(QStringLiteral("Title")), QStringLiteral("Amazing Grace"));
    QVERIFY(pdf->page(0)->text(QRectF()).contains(QStringLiteral("How sweet the sound")));
    QVERIFY(prompter.ScriptDone());
}

// Where no printer is set up, a printout offers a PDF file instead: taken,
// the printout lands there; declined, nothing more is said.
void PrinterTest::noPrinterOffersAPdfFile_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("fileChosen");
    QTest::newRow("yes, file chosen") << int(vbYes) << true;
    // Saying yes and then cancelling the file dialog counts as declining: no copy, no file and no
    // further message.
    QTest::newRow("yes, file dialog cancelled") << int(vbYes) << false;
    QTest::newRow("no") << int(vbNo) << false;
}

void PrinterTest::noPrinterOffersAPdfFile() {
    QFETCH(int, answer);
    QFETCH(bool, fileChosen);
    // The offer comes only where no printer is set up, so on other machines there is nothing to
    // check and the test is skipped.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("This machine has a printer set up.");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Printer printer;
    Services::SetPrinter(&printer);
    const auto restore = qScopeGuard([] { Services::SetPrinter(nullptr); });
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(answer);
    const QString file = folder.filePath(QStringLiteral("saved.pdf"));
    // Only a yes leads on to the file dialog and needs a second answer. After a no, a scripted one
    // would stay unused.
    if (answer == vbYes) {
        if (fileChosen)
            prompter.AnswerText(file);
        else
            prompter.AnswerCancel();
    }
    const int ended =
        LinePrinter::PrintCopies(1, QStringLiteral("Be Thou My Vision"), [](LinePrinter& p, int) {
            p.Print(QStringLiteral("verse"));
            return true;
        });
    // A declined offer gives 0 copies just as a failed job does; the messages checked below tell
    // the two apart.
    QCOMPARE(ended, fileChosen ? 1 : 0);
    QCOMPARE(prompter.Titles().front(), QStringLiteral("No printer!"));
    // No "Printer error!" after the user's own choice.
    QVERIFY(!prompter.Titles().contains(QStringLiteral("Printer error!")));
    QVERIFY(prompter.ScriptDone());
    // Declining must not leave an empty file under the name either.
    QCOMPARE(QFileInfo::exists(file), fileChosen);
    if (fileChosen) {
        const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(file);
        QVERIFY(pdf);
        QCOMPARE(pdf->info(QStringLiteral("Title")), QStringLiteral("Be Thou My Vision"));
    }
}

// A PDF file chosen in the print dialog where no regular file can be (a
// FIFO, a device, a folder) is said at once, never opened: the printout
// neither waits for a reader nor leaves anything beside it.
void PrinterTest::pdfFileNoRegularFileCanTake_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "FIFO";
    QTest::newRow("device") << "device";
    QTest::newRow("folder") << "folder";
}

void PrinterTest::pdfFileNoRegularFileCanTake() {
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The FIFO and the folder are made under this name. The device lies elsewhere, so in that row
    // the test's own folder starts and must stay empty.
    QString file = folder.filePath(QStringLiteral("order.pdf"));
    if (kind == QLatin1String("FIFO"))
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(file));
    else
        file = QStringLiteral("/dev/null");
    Printer printer;
    Services::SetPrinter(&printer);
    const auto restore = qScopeGuard([] { Services::SetPrinter(nullptr); });
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    // Choosing the file raises no question yet. The one answer scripted above is for the message
    // that printing brings.
    printer.Choose(QString(), file);
    QCOMPARE(LinePrinter::PrintCopies(1, QStringLiteral("Amazing Grace"),
                                      [](LinePrinter& p, int) {
                                          p.Print(QStringLiteral("How sweet the sound"));
                                          return true;
                                      }),
             0);
    // Said once, in its own words, not as a printer out of paper.
    QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Print to file")});
    QVERIFY(prompter.Questions()[0].text.contains(file));
    // System is needed to list a FIFO at all, and Hidden shows a dot file left beside the target.
    // Only what the test made may be there: the FIFO or the folder.
    QCOMPARE(QDir(folder.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             kind == QLatin1String("device") ? QStringList() : QStringList{"order.pdf"});
}

// The PDF file takes the printout's name only once the printout ended
// whole: one cancelled leaves an older file of that name as it was.
void PrinterTest::pdfFileWrittenWholeOrNotAtAll() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("order.pdf"));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Recognisable content that is no PDF, so both an untouched file and a replaced one can be
    // told from it.
    old.write("last week's order");
    old.close();
    Printer printer;
    ScriptedPrompter prompter;
    printer.Choose(QString(), file);
    // The printer is driven directly, without the line printer, so that the job can be cancelled
    // in the middle. Services is not needed for that.
    QVERIFY(printer.BeginDocument(QStringLiteral("Amazing Grace")));
    QVERIFY(printer.DrawText(QPointF(0, 0), QStringLiteral("How sweet"), printer.Font));
    // Going on to a second page means a full page was already drawn when the job is cancelled, not
    // merely begun.
    QVERIFY(printer.NewPage());
    printer.AbortDocument();
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("last week's order"));
    old.close();
    // The folder holds the old file alone: what the cancelled job had written is gone, hidden
    // files included.
    QCOMPARE(QDir(folder.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"order.pdf"});
    // Chosen anew, so the second job does not depend on whether the cancelled one used up the
    // choice.
    printer.Choose(QString(), file);
    QVERIFY(printer.BeginDocument(QStringLiteral("Amazing Grace")));
    QVERIFY(printer.DrawText(QPointF(0, 0), QStringLiteral("How sweet"), printer.Font));
    // The same job ended instead of cancelled: now the name must hold the new document, with the
    // old text replaced.
    QVERIFY(printer.EndDocument());
    const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(file);
    QVERIFY2(pdf, qPrintable(file));
    QVERIFY(pdf->page(0)->text(QRectF()).contains(QStringLiteral("How sweet")));
    QCOMPARE(QDir(folder.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"order.pdf"});
    // Neither cancelling nor replacing an older file asks or tells the user anything at this
    // level.
    QVERIFY(prompter.Questions().empty());
}

// The print dialog given a FIFO as its PDF file says so when OK is pressed
// and stays open, rather than open the FIFO to try it (which waits for a
// reader for good); the choice stays as it was.
void PrinterTest::printDialogGivenAFifo() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fifo = folder.filePath(QStringLiteral("order.pdf"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Printer printer;
    ScriptedPrompter prompter;
    // The FIFO gets into the dialog as the last choice, which spares the test from typing it; the
    // dialog shows it without complaint until OK is pressed.
    printer.Choose(QString(), fifo);
    QPrinter scratch;
    const std::unique_ptr<QPrintDialog> dialog = printer.MakeDialog(scratch, nullptr);
    dialog->show();
    const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    QVERIFY(name && name->isEnabled());
    QCOMPARE(name->text(), fifo);
    // OK, as the user presses it.
    QPushButton* ok = nullptr;
    // The dialog may hold several button boxes, so the one that has an OK button is looked for.
    // button() gives null for a box without one.
    for (const QDialogButtonBox* buttons : dialog->findChildren<QDialogButtonBox*>())
        if (buttons->button(QDialogButtonBox::Ok))
            ok = buttons->button(QDialogButtonBox::Ok);
    QVERIFY(ok);
    // Scripted before the click, as click() runs the dialog's answer at once and the message comes
    // up inside that call.
    prompter.AnswerMsgBox(vbOK);
    ok->click();
    QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Print to file")});
    QVERIFY(prompter.Questions()[0].text.contains(fifo));
    QVERIFY(dialog->isVisible());
    // Rejected is also a dialog's result before it has been closed, so this says only that OK was
    // not accepted; that the dialog is still open is told by its being visible.
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // A regular file in its place is the dialog's to take.
    QVERIFY(QFile::remove(fifo));
    ok->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // The accepted file reaches the printer object the dialog was made for, which is where the
    // caller reads the choice.
    QCOMPARE(scratch.outputFileName(), fifo);
    // The second OK raised no message: the one on record is still that about the FIFO.
    QCOMPARE(prompter.Questions().size(), size_t(1));
}

// The dialogs are widgets and need a QApplication, which this makes. One application serves all
// the tests in turn, so what a test changes in it must be put back.
QTEST_MAIN(PrinterTest)
#include "tst_printer.moc"
