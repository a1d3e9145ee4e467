/*
 * Tests the song merge utility, first its text and size helpers and then the real window over
 * generated song files. Each slot ending in _data fills a table, and Qt Test runs the slot of the
 * same name once for each of its rows. The window tests share no files: each writes a source and a
 * destination into its own temporary folder, shows the window and calls GetReady before it reads
 * the lists. Message boxes are answered by a scripted prompter in the one test that expects them.
 */
#include "platform/Prompter.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileLayout.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Waits.h"
#include "tests/utilities/UtilityFiles.h"
#include "utilities/common/frmBackdrop.h"
#include "utilities/merge/FileNameFit.h"
#include "utilities/merge/SongView.h"
#include "utilities/merge/frmMerge.h"

#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

using namespace UtilityFiles;

class FrmMergeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Prompter::SetDefaultTitle(QStringLiteral("Merge")); }
    void songView_data();
    void songView();
    void removeMarkerChars_data();
    void removeMarkerChars();
    void fileNameFit_data();
    void fileNameFit();
    void backdropTitleSize_data();
    void backdropTitleSize();
    void windowShowsBothFiles();
    void selectAllAndClearAll();
    void listsCutMergeTakesEverySong();
};

// Each row pairs a full-length field list with the exact text expected of it. Fields not set stay
// invalid variants, so a heading can come only from a field the row fills.
void FrmMergeTest::songView_data() {
    QTest::addColumn<QVariantList>("fields");
    QTest::addColumn<QString>("view");
    QVariantList info(SongFileLayout::FieldCount);
    info[SongFileLayout::Verse(1)] = QStringLiteral("First");
    info[SongFileLayout::ShowInfoOn] = QStringLiteral("Info");
    info[SongFileLayout::SongNumber] = QStringLiteral("12:3456");
    // Headings follow the field's position, not a running count: the unset verses 2 to 12 leave no
    // heading and no gap, yet the next two values still come out under 13 and 14.
    QTest::newRow("fields 18 and 19 as verses 13 and 14")
        << info
        << QStringLiteral(
               "Verse 1\r\nFirst\r\n\r\nVerse 13\r\nInfo\r\n\r\nVerse 14\r\n12:3456\r\n\r\n");
    QVariantList parts(SongFileLayout::FieldCount);
    parts[SongFileLayout::Chorus(1)] = QStringLiteral("C1");
    parts[SongFileLayout::Chorus(2)] = QStringLiteral("C2");
    parts[SongFileLayout::Bridge(1)] = QStringLiteral("B1");
    parts[SongFileLayout::Verse(2)] = QString(); // empty counts as no part
    // The order goes by number first, chorus before bridge: Chorus 1, Bridge 1, Chorus 2. Bridge 2
    // is unset and is passed over.
    QTest::newRow("choruses and bridges alternate")
        << parts
        << QStringLiteral("Chorus 1\r\nC1\r\n\r\nBridge 1\r\nB1\r\n\r\nChorus 2\r\nC2\r\n\r\n");
    QVariantList marker(SongFileLayout::FieldCount);
    // The slash goes together with the \r\n after it, so the two lines close up with no blank line
    // between them.
    marker[SongFileLayout::Verse(1)] = QStringLiteral("Line one\r\n/\r\nLine two");
    QTest::newRow("a marker line between two lines")
        << marker << QStringLiteral("Verse 1\r\nLine one\r\nLine two\r\n\r\n");
    QVariantList slash(SongFileLayout::FieldCount);
    // The same rule applies inside a word: the slash takes the two characters after it, so "and/or
    // peace" becomes "and peace".
    slash[SongFileLayout::Verse(1)] = QStringLiteral("Joy and/or peace");
    QTest::newRow("and/or loses /o too")
        << slash << QStringLiteral("Verse 1\r\nJoy and peace\r\n\r\n");
    // A null QString compares equal to an empty one, so this row asks only that no text comes out.
    QTest::newRow("no parts") << QVariantList(SongFileLayout::FieldCount) << QString();
}

void FrmMergeTest::songView() {
    QFETCH(QVariantList, fields);
    QFETCH(QString, view);
    QCOMPARE(SongView::Text(fields), view);
}

// The rows fix one rule: a marker character goes, and takes the next two characters with it when
// at least three follow. In the marker line rows those two are the \r\n.
void FrmMergeTest::removeMarkerChars_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("marker line") << "a\r\n\\\r\nb"
                                 << "a\r\nb";
    QTest::newRow("angle marker line") << "a\r\n<\r\nb"
                                       << "a\r\nb";
    // Three characters follow the marker, so "a" and "b" go with it and "c" stays. The next row
    // has one character fewer, and there both must survive.
    QTest::newRow("three after: two go with it") << "x>abc"
                                                 << "xc";
    QTest::newRow("two after: the marker alone") << "x>ab"
                                                 << "xab";
    QTest::newRow("marker last") << "ab/"
                                 << "ab";
    QTest::newRow("no marker") << "Holy, holy"
                               << "Holy, holy";
}

void FrmMergeTest::removeMarkerChars() {
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QCOMPARE(SongView::RemoveMarkerChars(text), kept);
}

void FrmMergeTest::fileNameFit_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("extra"); // the list's width less the name's width
    QTest::newRow("narrower than the list") << "Hymns" << 1;
    QTest::newRow("exactly as wide") << "Hymns of the ages" << 0;
    // The list is 60 pixels narrower than the name, so several characters have to give way to the
    // dots.
    QTest::newRow("wider") << "Hymns of the ages and of the church" << -60;
}

void FrmMergeTest::fileNameFit() {
    QFETCH(QString, name);
    QFETCH(int, extra);
    // Names and fitted texts are measured with the same metrics, and the list width is derived
    // from them, so the test does not depend on which font the machine puts in for Arial.
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 8));
    const int listWidth = metrics.horizontalAdvance(name) + extra;
    const QString fitted = FileNameFit::Fit(name, metrics, listWidth);
    // Only a name strictly narrower than the list comes back whole. With an extra of 0 the name is
    // exactly as wide as the list and must already be cut.
    if (extra > 0) {
        QCOMPARE(fitted, name);
        return;
    }
    QVERIFY(fitted.endsWith(QLatin1String("...")));
    QVERIFY(metrics.horizontalAdvance(fitted) < listWidth);
    QVERIFY(name.startsWith(fitted.chopped(3)));
    // One character longer would not fit: the cut is the smallest one.
    const QString longer = name.left(fitted.size() - 2) + QStringLiteral("...");
    // A fitted text as long as the name has given up only its last three characters for the dots.
    // That is the longest cut there is, so nothing longer is tried.
    QVERIFY(fitted.size() == name.size() || metrics.horizontalAdvance(longer) >= listWidth);
}

void FrmMergeTest::backdropTitleSize_data() {
    QTest::addColumn<int>("width");
    // Far wider than the title at any permitted size, so the upper limit of 79 decides and not the
    // width.
    QTest::newRow("a wide screen: 79 points") << 100000;
    QTest::newRow("a narrow screen") << 640;
}

void FrmMergeTest::backdropTitleSize() {
    QFETCH(int, width);
    const QString title = QStringLiteral("Canticorama! song file merge utility");
    const int size = frmBackdrop::TitlePointSize(title, width);
    QVERIFY(size <= 79);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(size);
    QVERIFY(QFontMetrics(font).horizontalAdvance(title) <= width);
    // Below the limit the size must be the largest that fits, so one point more has to overflow
    // the width. The limit itself may be reached only in the wide row; at 640 the width must have
    // decided.
    if (size < 79) {
        font.setPointSize(size + 1);
        QVERIFY(QFontMetrics(font).horizontalAdvance(title) > width);
    } else {
        QCOMPARE(width, 100000);
    }
}

void FrmMergeTest::windowShowsBothFiles() {
    QTemporaryDir dir;
    const QString source = dir.filePath(
        QStringLiteral("A rather long source song file name that does not fit over its list.mdb"));
    SongFileGenerator::Write(source, 12);
    SongFileGenerator::Write(dir.filePath(QStringLiteral("Dest.mdb")), 4);
    // Declared before the window, so it is destroyed after it and the pointer handed over stays
    // valid for the window's whole life.
    frmBackdrop backdrop(QStringLiteral("Canticorama! song file merge utility"));
    frmMerge window(source, dir.filePath(QStringLiteral("Dest.mdb")), &backdrop);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    VERIFY_CAPTIONS_FIT(&window);
    VERIFY_ACCESS_KEYS_UNIQUE(&window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Merging Canticorama! song files"));
    window.GetReady();
    const Ui::frmMerge& ui = window.Form();
    QCOMPARE(ui.lstSource->count(), 12);
    QCOMPARE(ui.lstDest->count(), 4);
    QCOMPARE(window.Controller().lstSourceRecordID.size(), 12);
    // The source name was chosen too long for its label, so it must end in dots. The short
    // destination name is shown whole, without folder or extension.
    QVERIFY(ui.lblSource->text().endsWith(QLatin1String("...")));
    QCOMPARE(ui.lblDest->text(), QStringLiteral("Dest"));
    QVERIFY(!ui.ProgressBar1->isVisible());
    QCOMPARE(ui.lblProgress->text(), QString());
    QCOMPARE(ui.lblVersion->text(), QStringLiteral("Version: 1.0.0"));
    // A click shows the song; the about frame comes and goes.
    ui.lstDest->setCurrentRow(1);
    // The text widget gives its lines back with \n, where SongView::Text writes \r\n.
    QVERIFY(ui.txtSongView->toPlainText().startsWith(QLatin1String("Verse 1\n")));
    ui.mnuAbout->trigger();
    QVERIFY(ui.frmAbout->isVisible());
    QTest::mouseClick(ui.Label5, Qt::LeftButton);
    QVERIFY(!ui.frmAbout->isVisible());
    // Cancel (and Esc) end the program.
    bool exited = false;
    // The callback only sets a flag, so the test can go on after Escape and check that the
    // controller has ended too.
    window.Controller().OnExit = [&] { exited = true; };
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(exited);
    QVERIFY(window.Controller().Ended());
}

void FrmMergeTest::selectAllAndClearAll() {
    QTemporaryDir dir;
    SongFileGenerator::Write(dir.filePath(QStringLiteral("Src.mdb")), 25);
    SongFileGenerator::Write(dir.filePath(QStringLiteral("Dest.mdb")), 2);
    frmMerge window(dir.filePath(QStringLiteral("Src.mdb")),
                    dir.filePath(QStringLiteral("Dest.mdb")));
    window.show();
    window.GetReady();
    const Ui::frmMerge& ui = window.Form();
    ui.lstSource->setCurrentRow(3);
    // Makes sure that a song is showing, or the empty view after Select All would prove nothing.
    QVERIFY(!ui.txtSongView->toPlainText().isEmpty());
    QTest::mouseClick(ui.cmdSelectAll, Qt::LeftButton);
    QCOMPARE(window.SourceTicks(), QVector<bool>(25, true));
    QVERIFY(ui.txtSongView->toPlainText().isEmpty());
    QVERIFY(ui.txtSongView->isEnabled() && ui.lstSource->isEnabled());
    // Another row than before, because QListWidget reports a current row only when it changes.
    ui.lstSource->setCurrentRow(4);
    QVERIFY(!ui.txtSongView->toPlainText().isEmpty());
    QTest::mouseClick(ui.cmdClearAll, Qt::LeftButton);
    QCOMPARE(window.SourceTicks(), QVector<bool>(25, false));
    QVERIFY(ui.txtSongView->toPlainText().isEmpty());
    QTest::mouseClick(ui.Label3, Qt::LeftButton);
    QVERIFY(window.UsageTicked());
    // The same from the keyboard: access keys that clash with nothing.
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(&window);
    // Access keys are handled as shortcuts, which need the active window, so the test waits for
    // activation before it sends one.
    window.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(window.isActiveWindow(), EventTimeoutMs);
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    // A button pressed by its access key emits clicked a moment later, after its press animation,
    // so the ticks are polled and not compared at once.
    QTRY_COMPARE_WITH_TIMEOUT(window.SourceTicks(), QVector<bool>(25, true), EventTimeoutMs);
    QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(window.SourceTicks(), QVector<bool>(25, false), EventTimeoutMs);
    QTest::keyClick(&window, Qt::Key_U, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(ui.chkUsage->hasFocus(), EventTimeoutMs);
    // Merge! and Cancel by their letters; the steps behind them are not
    // what this checks.
    for (auto [button, letter] :
         {std::pair{ui.cmdMerge, QChar(u'm')}, {ui.cmdCancel, QChar(u'n')}}) {
        // Cuts every receiver off the button's clicked signal, so a key that gets through runs
        // none of the window's own steps during the loop.
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        QVERIFY2(AccessKeyReaches(&window, letter, button), qPrintable(button->text()));
    }
}

// A source of more songs than the lists show: each list shows the first of
// them and the window says so; Select All ticks the songs not listed too, and
// the merge takes every one of them.
void FrmMergeTest::listsCutMergeTakesEverySong() {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Src.mdb"));
    const QString destination = dir.filePath(QStringLiteral("Dest.mdb"));
    SongFileGenerator::Write(source, 30);
    SongFileGenerator::Write(destination, 2);
    ScriptedPrompter prompter;
    frmMerge window(source, destination);
    // Has to be lowered before GetReady, which compares the 30 songs with it and puts up the
    // message.
    window.Controller().MaxListed = 10;
    window.show();
    // Queued beforehand, because the box comes up inside GetReady, before the test has control
    // again.
    prompter.AnswerMsgBox(vbOK);
    window.GetReady();
    QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Song list cut!")});
    QVERIFY2(prompter.Questions().back().text.startsWith(
                 QStringLiteral("A song file holds 30 songs; the lists show the first 10")),
             qPrintable(prompter.Questions().back().text));
    const Ui::frmMerge& ui = window.Form();
    QCOMPARE(ui.lstSource->count(), 10);
    QCOMPARE(ui.lstDest->count(), 2);
    // The record IDs cover all 30 songs although the list widget holds 10 rows. The two counts
    // differ as soon as a list is cut.
    QCOMPARE(window.Controller().lstSourceRecordID.size(), 30);
    QTest::mouseClick(ui.cmdSelectAll, Qt::LeftButton);
    // Answers the one box the merge puts up. ScriptDone then shows that no queued answer was left
    // over.
    prompter.AnswerMsgBox(vbNo);
    window.Controller().Merge();
    QVERIFY(prompter.ScriptDone());
    QCOMPARE(prompter.Titles().back(), QStringLiteral("Merge successful!"));
    // The 2 songs already there and all 30 of the source, 20 of which were never listed.
    QCOMPARE(Rows(destination, SongFileLayout::SongTable()).size(), 32);
}

QTEST_MAIN(FrmMergeTest)
#include "tst_frmmerge.moc"
