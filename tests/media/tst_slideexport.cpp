/*
 * Runs SlideExport::PPTSlideshow2jpegs on a scripted deck and checks what comes back: the number
 * of slides, or -1 when the import fails, is cancelled or the program is ending. A SlideRig
 * supplies the deck, a converter in the place of the LibreOffice launcher, a prompter with
 * prepared answers and a pacer that notes pauses. A test sets these up before the call; hooks such
 * as onRun and onSleep then act in the middle of the import. Afterwards the pictures in "temp",
 * the message boxes, the cursors and the progress window show how it ended. The last test puts a
 * real launcher in the converter's place to check that processes are ended.
 */
#include "core/FormRegistry.h"
#include "core/frmProgress.h"
#include "media/SlideExport.h"
#include "platform/ProgramEnd.h"
#include "tests/media/SlideRig.h"
#include "tests/support/ProcessState.h"
#include "tests/support/ProgramOnPath.h"
#include "tests/support/Waits.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace {
// Page sizes are in points, 72 to the inch. Normal is 4:3 like the fixed picture sizes, and at 96
// dots an inch it gives 720 * 96 / 72 = 960 by 720 pixels; Huge would give about 9333 by 6667.
const QSizeF Normal(720, 540);
// Drawn at 96 dots an inch it is beyond any picture the export makes.
const QSizeF Huge(7000, 5000);

// JPEG is lossy, so an exact comparison could fail on a good picture. Each channel may be off by
// up to 23.
bool NearColour(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
           qAbs(a.blue() - b.blue()) < 24;
}

// Looks at the import between the turns of its waits (LibreOffice's run,
// the progress window's updates).
class LookingPacer : public NotingPacer {
public:
    // Runs at each DoEventsFor call; left empty, the call does nothing. The override handles no Qt
    // events itself, so a test decides alone what happens during a wait.
    std::function<void()> onLook;
    void DoEventsFor(const QWidget*) override {
        if (onLook)
            onLook();
    }
};

// Sets the flag on the window without a click. The window is looked up at the moment of the call,
// so this does nothing before it exists or after it has gone.
void PressCancel() {
    if (auto* progress = dynamic_cast<frmProgress*>(FindForm(QStringLiteral("frmProgress"))))
        progress->SetCanceled(true);
}

// A file that is absent or unreadable gives an invalid colour, whose channels read as 0, instead
// of a pixel lookup in a null image.
QColor CentreOf(const QString& path) {
    const QImage image(path);
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}
} // namespace

// Qt Test runs each private slot as a test, and one with a matching _data slot once for each row.
// The tests share no fixture: each builds its own rig, so pages, answers and hooks do not carry
// over.
class SlideExportTest : public QObject {
    Q_OBJECT
private slots:
    void picturesAtTheSizeOfEachCode_data();
    void picturesAtTheSizeOfEachCode();
    void skippedSlideTakesNoNumber();
    void cancelAtAFailedSlideEndsTheExport();
    void conversionFailures_data();
    void conversionFailures();
    void eachRunHasItsOwnProfileAndHiddenSlides();
    void missingTempFolderIsMadeAgain();
    void progressShowsWhileLibreOfficeRuns();
    void endInTheImportStopsIt_data();
    void endInTheImportStopsIt();
    void stopsAtTheSlidesTheWindowTakes_data();
    void stopsAtTheSlidesTheWindowTakes();
    void cancelEndsTheImport();
    void libreOfficeEndedWithEverythingItStarted_data();
    void libreOfficeEndedWithEverythingItStarted();
};

void SlideExportTest::picturesAtTheSizeOfEachCode_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1") << 1 << QSize(640, 480);
    QTest::newRow("2") << 2 << QSize(800, 600);
    QTest::newRow("3") << 3 << QSize(1024, 768);
    // 1280 x 960 keeps the 4:3 shape of the page; 1280 x 1024 would be 5:4.
    QTest::newRow("4 is 1280 x 960, not 1024 high") << 4 << QSize(1280, 960);
    QTest::newRow("5") << 5 << QSize(1600, 1200);
    // 720 x 540 points at 96 dots an inch.
    QTest::newRow("0: the page's own size") << 0 << QSize(960, 720);
    // A code above the numbered sizes is treated like 0, not refused.
    QTest::newRow("7: the page's own size") << 7 << QSize(960, 720);
}

// Checks size, order and content of the pictures together with the cursor. Each page has a colour
// of its own, so a picture written under the wrong number shows up even when its size is right.
void SlideExportTest::picturesAtTheSizeOfEachCode() {
    QFETCH(int, code);
    QFETCH(QSize, size);
    SlideRig rig;
    QWidget console;
    // The export is not handed this widget; the object name is what ties it to the console whose
    // cursor changes.
    console.setObjectName(QStringLiteral("frmDisplayManager"));
    rig.converter.Pages(3);
    // The pause before the conversion holds keys and clicks back, under the
    // hourglass.
    bool hourglassDuringPause = false;
    // The cursor has to be read inside the pause: by the time the export returns it is the arrow
    // again, and the hourglass would go unseen.
    rig.pacer.onSleep = [&](int) {
        hourglassDuringPause = console.cursor().shape() == Qt::WaitCursor;
    };

    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, code), 3);

    // value(0) gives 0 on an empty list, so an import without a pause fails the comparison instead
    // of reading past the end.
    QCOMPARE(rig.pacer.pauses.value(0), 2000);
    QVERIFY(hourglassDuringPause);
    QCOMPARE(console.cursor().shape(), Qt::ArrowCursor);
    // Files are numbered from 1 and page colours from 0, so "slide 1.jpg" carries PageColor(0).
    for (int i = 0; i < 3; ++i) {
        const QString file = rig.Temp(QStringLiteral("slide %1.jpg").arg(i + 1));
        QCOMPARE(QImage(file).size(), size);
        QVERIFY2(NearColour(CentreOf(file), PageColor(i)), qPrintable(file));
    }
    QVERIFY(!QFileInfo::exists(rig.Temp(QStringLiteral("slide 4.jpg"))));
    QVERIFY(rig.prompter.Questions().empty());
    QVERIFY(!FindForm(QStringLiteral("frmProgress")));
}

// A slide that fails is reported and, after OK, left out. Pages 1, 3 and 4 of the four become
// slides 1, 2 and 3, and the result counts the pictures written, not the pages.
void SlideExportTest::skippedSlideTakesNoNumber() {
    SlideRig rig;
    rig.converter.pages = {Normal, Huge, Normal, Normal};
    rig.prompter.AnswerMsgBox(vbOK);

    // Code 0 draws a page at its own size, which is what puts the Huge page beyond the limit.
    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 0), 3);

    // A failed QCOMPARE returns from the test, so Questions()[0] below is read only when a box was
    // shown. The text names the slide by its place in the deck, 2, not by the number of a file.
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Slide import error!")});
    QCOMPARE(rig.prompter.Questions()[0].text,
             QStringLiteral("An error occurred importing slide# 2. This slide could not be "
                            "imported. Click OK to continue, or Cancel to abort"));
    QCOMPARE(rig.prompter.Questions()[0].style, int(vbOKCancel));
    // The slides after the failed one move up a number: no gap.
    QVERIFY(NearColour(CentreOf(rig.Temp(QStringLiteral("slide 1.jpg"))), PageColor(0)));
    // The third page, index 2, has taken the number the failed one would have had.
    QVERIFY(NearColour(CentreOf(rig.Temp(QStringLiteral("slide 2.jpg"))), PageColor(2)));
    QVERIFY(NearColour(CentreOf(rig.Temp(QStringLiteral("slide 3.jpg"))), PageColor(3)));
    QVERIFY(!QFileInfo::exists(rig.Temp(QStringLiteral("slide 4.jpg"))));
}

// Cancel at the same box gives -1 rather than the count so far, although the picture already
// written stays in the folder.
void SlideExportTest::cancelAtAFailedSlideEndsTheExport() {
    SlideRig rig;
    // Three windows are put up because the hourglass must be gone from each of them after an
    // abort, not from the console alone.
    QWidget console, queue, slideshow;
    console.setObjectName(QStringLiteral("frmDisplayManager"));
    queue.setObjectName(QStringLiteral("frmQue"));
    slideshow.setObjectName(QStringLiteral("frmMouseOnly"));
    rig.converter.pages = {Normal, Huge, Normal};
    rig.prompter.AnswerMsgBox(vbCancel);

    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 0), -1);

    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Slide import error!")});
    // Slide 3 was never drawn.
    QVERIFY(QFileInfo::exists(rig.Temp(QStringLiteral("slide 1.jpg"))));
    // Had the export gone on, page 3 would have been written as "slide 2.jpg", since numbers close
    // up over a failed page. That makes this the file to look for, not "slide 3.jpg".
    QVERIFY(!QFileInfo::exists(rig.Temp(QStringLiteral("slide 2.jpg"))));
    for (const QWidget* w : {&console, &queue, &slideshow})
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!FindForm(QStringLiteral("frmProgress")));
}

void SlideExportTest::conversionFailures_data() {
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("hangs");
    QTest::addColumn<bool>("writesPdf");
    QTest::addColumn<QByteArray>("pdfBytes");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("reason");
    // The start itself fails here, so the other columns play no part in the message.
    QTest::newRow("no soffice") << false << false << true << QByteArray() << QString() << true
                                << "LibreOffice (soffice), which turns slideshows into slides, "
                                   "could not be started. Is it installed?";
    QTest::newRow("killed at the time limit")
        << true << true << true << QByteArray() << QString() << true
        << "LibreOffice did not finish opening \"Sunday.pps\" within 120 seconds and was "
           "stopped.";
    // An exit code of 0 does not prove a conversion: soffice can return it for a file it could not
    // load. The absence of the PDF decides.
    QTest::newRow("exit 0 without a PDF, nothing said")
        << true << false << false << QByteArray() << QString() << true
        << "LibreOffice could not open \"Sunday.pps\": it may be damaged, or of a kind "
           "LibreOffice does not read.";
    // Of the two lines LibreOffice prints, only the second is quoted. The javaldx line is a
    // warning about Java and would hide the real cause.
    QTest::newRow("LibreOffice's own words")
        << true << false << false << QByteArray()
        << "javaldx: Could not find a Java Runtime Environment!\nError: source file could not be "
           "loaded\n"
        << true
        << "LibreOffice could not open \"Sunday.pps\". LibreOffice said: Error: source file "
           "could not be loaded";
    // The mention of a password is recognised and replaced by a plain sentence; the rest of the
    // output is not quoted.
    QTest::newRow("a password")
        << true << false << false << QByteArray()
        << "Error: Please verify input parameters... "
           "(the document is password protected)\n"
        << true << "LibreOffice could not open \"Sunday.pps\": it is protected by a password.";
    // LibreOffice says the same as in the row about its own words, but here the deck has no read
    // permission. That cause takes precedence, because LibreOffice's sentence would not tell the
    // operator what is wrong.
    QTest::newRow("a deck it cannot read")
        << true << false << false << QByteArray() << "Error: source file could not be loaded\n"
        << false << "LibreOffice could not open \"Sunday.pps\": the file cannot be read.";
    // The bytes begin like a PDF but hold no document, so the conversion passes and the failure
    // comes only when the slides are read. The message therefore speaks of the slides, not of
    // opening the deck.
    QTest::newRow("a PDF poppler cannot read")
        << true << false << true << QByteArray("%PDF-1.4\nnot really") << QString() << true
        << "The slides LibreOffice made of \"Sunday.pps\" could not be read.";
}

// A deck that cannot be made slides of is named, with the cause: what
// LibreOffice could not do and its reason where it gives one.
void SlideExportTest::conversionFailures() {
    QFETCH(bool, installed);
    QFETCH(bool, hangs);
    QFETCH(bool, writesPdf);
    QFETCH(QByteArray, pdfBytes);
    QFETCH(QString, errors);
    QFETCH(bool, readable);
    QFETCH(QString, reason);
    SlideRig rig;
    QWidget console;
    console.setObjectName(QStringLiteral("frmDisplayManager"));
    rig.converter.installed = installed;
    rig.converter.hangs = hangs;
    rig.converter.writesPdf = writesPdf;
    rig.converter.pdfBytes = pdfBytes;
    rig.converter.errors = errors;
    rig.converter.Pages(2);
    // Leaving only the owner's write permission takes reading away. Root can read the file
    // regardless, so the row could not produce its error there and is skipped.
    if (!readable) {
        QVERIFY(QFile::setPermissions(rig.deck, QFileDevice::WriteOwner));
        if (QFileInfo(rig.deck).isReadable())
            QSKIP("The test runs where every file can be read (as root).");
    }
    rig.prompter.AnswerMsgBox(vbOK);

    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 2), -1);

    // One box covers all these causes: title and opening words are fixed and only the reason after
    // them varies.
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Powerpoint error!")});
    QCOMPARE(rig.prompter.Questions()[0].text,
             QStringLiteral("An error occurred running Powerpoint.\r\nCanticorama was unable to "
                            "import your slideshow. ") +
                 reason);
    // vbExclamation alone means a single OK button: nothing is left to decide, unlike the box for
    // one failed slide.
    QCOMPARE(rig.prompter.Questions()[0].style, int(vbExclamation));
    QVERIFY(QDir(rig.Temp(QString())).entryList(QDir::Files).isEmpty());
    QCOMPARE(console.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!FindForm(QStringLiteral("frmProgress")));
}

// Two exports in a row, so that the arguments of the second can be compared with those of the
// first.
void SlideExportTest::eachRunHasItsOwnProfileAndHiddenSlides() {
    SlideRig rig;
    rig.converter.Pages(1);
    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 1), 1);
    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 1), 1);

    QCOMPARE(rig.converter.runPrograms,
             (QStringList{QStringLiteral("soffice"), QStringLiteral("soffice")}));
    const QStringList first = rig.converter.runArguments[0];
    const QStringList second = rig.converter.runArguments[1];
    QVERIFY(first.contains(QStringLiteral("--headless")));
    const int convert = first.indexOf(QStringLiteral("--convert-to"));
    // Without this check a missing option would give index -1, and the lines below would examine
    // the first argument instead.
    QVERIFY(convert >= 0);
    QVERIFY(first[convert + 1].startsWith(QStringLiteral("pdf:impress_pdf_Export:")));
    // LibreOffice leaves hidden slides out of a PDF unless told otherwise; without this option the
    // deck would come out with slides missing.
    QVERIFY(first[convert + 1].contains(
        QStringLiteral("\"ExportHiddenSlides\":{\"type\":\"boolean\",\"value\":\"true\"}")));
    QCOMPARE(first.last(), QFileInfo(rig.deck).absoluteFilePath());
    // A profile of its own each run, as a file address, outside "temp".
    const QString profile = first.filter(QStringLiteral("-env:UserInstallation=")).value(0);
    QVERIFY(profile.startsWith(QStringLiteral("-env:UserInstallation=file:///")));
    // Two soffice processes cannot share a profile: a second start hands its work to the instance
    // already using it, and the export would not be waiting for its own process.
    QVERIFY(profile != second.filter(QStringLiteral("-env:UserInstallation=")).value(0));
    // The PDF is made outside the program's folder, so it cannot turn up among the pictures.
    const QString outdir = first[first.indexOf(QStringLiteral("--outdir")) + 1];
    QVERIFY(!outdir.startsWith(rig.home.Path()));
}

// The export creates the folder itself and does not rely on an earlier step having done so.
void SlideExportTest::missingTempFolderIsMadeAgain() {
    SlideRig rig;
    QVERIFY(QDir(rig.Temp(QString())).removeRecursively());
    rig.converter.Pages(2);
    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 1), 2);
    QVERIFY(QFileInfo::exists(rig.Temp(QStringLiteral("slide 2.jpg"))));
}

// The conversion is the long wait: the progress window shows through it,
// naming the deck, and goes when the export ends.
void SlideExportTest::progressShowsWhileLibreOfficeRuns() {
    SlideRig rig;
    rig.converter.Pages(2);
    bool shown = false;
    QString info;
    // onRun is called while the conversion is under way. Visibility and text are copied out at
    // that point because the window is gone once the import is over.
    rig.converter.onRun = [&] {
        auto* progress = dynamic_cast<frmProgress*>(FindForm(QStringLiteral("frmProgress")));
        shown = progress && progress->isVisible();
        info = progress ? progress->Info() : QString();
    };
    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 1), 2);
    QVERIFY(shown);
    QCOMPARE(info, QStringLiteral("Opening Sunday.pps in LibreOffice..."));
    QTRY_VERIFY_WITH_TIMEOUT(!FindForm(QStringLiteral("frmProgress")), 30000);
}

void SlideExportTest::endInTheImportStopsIt_data() {
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("hangs");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("written");
    QTest::newRow("the pause before LibreOffice") << "pause" << false << 0 << 0;
    // Its run ends early, as the wait for it returns.
    QTest::newRow("LibreOffice running") << "run" << true << 1 << 0;
    // The end is noted during the run here too, but this run finishes and leaves a PDF. The import
    // then stops after the first picture, so 1 of the 3 pages is written.
    QTest::newRow("the slides being written") << "run" << false << 1 << 1;
}

// The program asked to end while a deck is imported: the import stops as an
// aborted one does, says nothing and leaves no progress window, whatever it
// was waiting for.
void SlideExportTest::endInTheImportStopsIt() {
    QFETCH(QString, when);
    QFETCH(bool, hangs);
    QFETCH(int, runs);
    QFETCH(int, written);
    // The request to end is state of the whole process, and a failed check returns early. Clearing
    // it in a destructor keeps it from stopping the imports of later tests, however this one ends.
    const struct Cleared {
        ~Cleared() { ProgramEnd::Clear(); }
    } cleared;
    SlideRig rig;
    rig.converter.Pages(3);
    rig.converter.hangs = hangs;
    if (when == QLatin1String("pause"))
        rig.pacer.onSleep = [](int) { ProgramEnd::NoteFromSignal(); };
    else
        rig.converter.onRun = [] { ProgramEnd::NoteFromSignal(); };
    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 2), -1);
    // Tells the stages apart: 0 means the pause was cut short before LibreOffice was started.
    QCOMPARE(rig.converter.runPrograms.size(), runs);
    QCOMPARE(rig.prompter.Titles(), QStringList());
    QCOMPARE(QDir(rig.Temp(QString())).entryList(QDir::Files).size(), written);
    QVERIFY(!FindForm(QStringLiteral("frmProgress")));
}

void SlideExportTest::stopsAtTheSlidesTheWindowTakes_data() {
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("result");
    // Exactly full: no slide is left out, so the result is the plain count.
    QTest::newRow("50") << 50 << 50;
    // One more than the window takes: it then says only 50 are loaded.
    QTest::newRow("300") << 300 << 51;
}

// The slide window takes 50 slides: the rest of a long deck is neither drawn
// nor written.
void SlideExportTest::stopsAtTheSlidesTheWindowTakes() {
    QFETCH(int, pages);
    QFETCH(int, result);
    SlideRig rig;
    // Small pages, each drawn at its own size.
    rig.converter.Pages(pages, QSizeF(72, 54));
    // Code 0 keeps the many pictures small: 72 x 54 points become 96 x 72 pixels.
    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 0), result);
    // For 300 pages there are 50 files although the result is 51. The extra one only signals that
    // the deck was longer, and must not be taken for the number of a picture.
    QCOMPARE(QDir(rig.Temp(QString())).entryList(QDir::Files).size(), qMin(pages, 50));
    QVERIFY(rig.prompter.Questions().empty());
    QVERIFY(!FindForm(QStringLiteral("frmProgress")));
}

// The progress window's Cancel ends the import, while LibreOffice runs as
// while the slides are drawn, without a word.
void SlideExportTest::cancelEndsTheImport() {
    // The first turn cancels during the conversion, the second while pictures are being written;
    // each has a fresh rig and an empty folder.
    for (const bool converting : {true, false}) {
        SlideRig rig;
        LookingPacer pacer;
        // Set after the rig is built, so that this pacer is the one in use. It lives only for this
        // turn of the loop, which is why the rig's own is put back after the export.
        Services::SetPacer(&pacer);
        rig.converter.Pages(5);
        if (converting)
            rig.converter.onRun = PressCancel;
        else
            pacer.onLook = [] {
                // Waits for the second picture before cancelling. With five pages there are three
                // left to draw, so exactly 2 files show that the export stopped at once.
                if (QFileInfo::exists(SlideExport::SlideFile(2)))
                    PressCancel();
            };
        QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 1), -1);
        Services::SetPacer(&rig.pacer);
        QVERIFY(rig.prompter.Questions().empty());
        QCOMPARE(QDir(rig.Temp(QString())).entryList(QDir::Files).size(), converting ? 0 : 2);
        QVERIFY(!FindForm(QStringLiteral("frmProgress")));
    }
}

void SlideExportTest::libreOfficeEndedWithEverythingItStarted_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("the program's end") << "end";
    QTest::newRow("Cancel") << "cancel";
}

// LibreOffice's soffice script starts soffice.bin, which writes into its
// temporary folder: ended during the conversion, nothing of it is left
// running and its scratch folder goes, its temporary files with it.
void SlideExportTest::libreOfficeEndedWithEverythingItStarted() {
    QFETCH(QString, how);
    const struct Cleared {
        ~Cleared() { ProgramEnd::Clear(); }
    } cleared;
    SlideRig rig;
    // The script's notes are kept apart from its scratch folder, which must be gone by the time
    // they are read.
    QTemporaryDir notes;
    const QString bin = notes.filePath(QStringLiteral("bin"));
    const QString scratch = notes.filePath(QStringLiteral("scratch"));
    // The background sleep plays soffice.bin. Ending only the script would leave it running for
    // ten minutes. Its process id is written last, after the scratch path and the temporary file,
    // so once that note can be read the rest is in place; the final wait keeps the script alive
    // until it is ended.
    ProgramOnPath soffice(QStringLiteral("soffice"),
                          QStringLiteral("echo \"$TMPDIR\" > '%1'\n"
                                         "echo work > \"$TMPDIR/lu1.tmp\"\n"
                                         "sleep 600 &\necho $! > '%2'\nwait")
                              .arg(scratch, bin));
    QVERIFY(soffice.IsReady());
    // The rig's converter starts no process, so the real launcher is needed for there to be a
    // process and a child to end.
    Launcher real;
    Services::SetLauncher(&real);
    LookingPacer pacer;
    Services::SetPacer(&pacer);
    // Called over and over during the wait; it holds off until the child's id is noted, so the end
    // never comes before there is something to stop.
    pacer.onLook = [&] {
        if (ProcessIdIn(bin).isEmpty())
            return;
        if (how == QLatin1String("end"))
            ProgramEnd::NoteFromSignal();
        else
            PressCancel();
    };

    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 1), -1);

    // The launcher and the pacer are locals that go before the rig does. They are taken out of the
    // services ahead of the checks, since a failing check returns at once.
    Services::SetLauncher(&rig.converter);
    Services::SetPacer(&rig.pacer);
    QVERIFY(!ProcessRunning(ProcessIdIn(bin)));
    // ProcessIdIn serves here just to read the note back: it holds the path of the temporary
    // folder, not a number.
    const QString tmp = ProcessIdIn(scratch);
    // An empty path would make the two checks below pass without showing anything.
    QVERIFY(!tmp.isEmpty());
    QVERIFY(!QFileInfo::exists(tmp));
    // The temporary folder lies inside the run's scratch folder, and that has to go as well.
    QVERIFY(!QFileInfo::exists(QFileInfo(tmp).path()));
    QCOMPARE(rig.prompter.Titles(), QStringList());
    QVERIFY(!FindForm(QStringLiteral("frmProgress")));
}

QTEST_MAIN(SlideExportTest)
#include "tst_slideexport.moc"
