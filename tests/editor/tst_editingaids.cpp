/*
 * Exercises the song editor's typing aids through a real frmAddEdit window: the gauges and red
 * text that warn of a line too wide for the projector, the projector width menu, the autodelete
 * confirmation, text drops and long pastes into the title. A window test builds an EditorRig, sets
 * the shared clsOptions and, where it matters, the monitor's width, and only then creates the
 * window and calls enter(), which acts on those settings. Results are read back from the form's
 * widgets and from the options. Several tests spoil the options in memory and call LoadMisc(), so
 * that a right value afterwards can only have come from the settings file.
 */
#include "tests/editor/EditorRig.h"
#include "tests/editor/EditorStandIns.h"
#include "tests/editor/EnterEditor.h"

#include "editor/frmAddEdit.h"
#include "projector/LineWidthCheck.h"
#include "projector/clsMonitor.h"
#include "projector/clsProjector.h"
#include "settings/SettingsFile.h"

#include <QFile>

#include "tests/support/FakeClipboard.h"

#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

namespace {
// Reads the colour from the box's own palette. The tests take the normal colour from here before
// anything is measured and compare with that, because the usual text colour depends on the
// platform's theme.
QColor TextColor(const QPlainTextEdit* box) {
    return box->palette().color(QPalette::Text);
}

// QColor compares exact components, so a box counts as warning only in this very red, not in a
// shade near it.
const QColor Red(255, 0, 0);

// The projected font the checks below measure in: large, so that a few words
// make a wide line.
// A fixed projector width, not the detected one.
void FixedWidth(int width) {
    // Detection has to be off before the window is entered, or entering would replace the given
    // width with the monitor's.
    clsOptions::Instance().Misc.ProjectorResAutoDetect = false;
    clsOptions::Instance().Misc.ProjectorWidth = width;
}

// Writes through a reference into the shared options, so it has to run before the window measures
// anything. measuresInTheProjectedFont works on a copy of the look instead.
void UseProjectorFont() {
    ProjectorLook& look = clsOptions::Instance().Look;
    look.DefaultFontName = QStringLiteral("Arial");
    look.DefaultFontBold = true;
    look.DefaultFontItalic = true; // the check never measures in italics
    look.PreferredFontSize = 40;
}

// The width entries ticked in the "Projector width" menu.
QStringList TickedWidths(const frmAddEdit& window) {
    QStringList names;
    // The auto-detect entry sits in the same menu and has a tick of its own, so it is passed over.
    // Separators carry no tick and drop out by themselves. An empty list means that no fixed width
    // matches.
    for (QAction* entry : window.Form().mnuProjectorWidth->actions())
        if (entry != window.Form().mnuProjResAutoDetect && entry->isChecked())
            names << entry->objectName();
    return names;
}

// Plays a whole drop: the drag has to enter the widget before the drop is delivered. sendEvent
// returns after the event is handled, so the data can live on the stack. The point lies in the top
// left corner, away from the caret, so text that went in at the mouse would not land where the
// tests expect it.
void Drop(QWidget* target, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPointF at(2, 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}
} // namespace

// Each slot is a test, and a slot ending in _data supplies the rows for the slot of the same name.
// A row gets its own rig and window, so rows do not hand widgets on to each other.
class EditingAidsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row, a failed one included, so that a monitor width given
    // to the projector is not carried into the next.
    void cleanup() { clsProjector::ReleaseInstance(); }
    void caretLine_data();
    void caretLine();
    void measuresInTheProjectedFont();
    void lineAtTheLimitKeepsItsColour();
    void onlyTheCaretLineCounts();
    void anotherSongEmptiesTheGauge();
    void detectedWidth_data();
    void detectedWidth();
    void autoDetect_data();
    void autoDetect();
    void untickingAutoDetectKeepsTheWidth();
    void widthEntries_data();
    void widthEntries();
    void storedWidths_data();
    void storedWidths();
    void wideProjectorPassesALongLine();
    void confirmAutodelete();
    void drops_data();
    void drops();
    void titleRefusesTypedStarOnly();
    void titlePasteTooLong_data();
    void titlePasteTooLong();
};

// The caret is an offset into the raw text, with line ends counted as they are stored. The rows
// put it on both sides of a line end, inside a line and beyond the text.
void EditingAidsTest::caretLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("line");
    QTest::newRow("empty") << QString() << 0 << QString();
    QTest::newRow("one line") << QStringLiteral("abc") << 1 << QStringLiteral("abc");
    QTest::newRow("first of two") << QStringLiteral("long line\nb") << 0
                                  << QStringLiteral("long line");
    // "long line" has 9 characters, so offset 9 stands just before the line end and still belongs
    // to the first line. Offset 10 is the first place of the second.
    QTest::newRow("end of first") << QStringLiteral("long line\nb") << 9
                                  << QStringLiteral("long line");
    QTest::newRow("start of second") << QStringLiteral("long line\nb") << 10 << QStringLiteral("b");
    // "one" and its two line end characters fill offsets 0 to 4, so "two" begins at 5 and offset 6
    // is inside it. Neither CR nor LF may show up in the result.
    QTest::newRow("CR LF") << QStringLiteral("one\r\ntwo\r\nthree") << 6 << QStringLiteral("two");
    // A final line end opens one more line, an empty one, and offset 4 is on it.
    QTest::newRow("after a last line end") << QStringLiteral("one\n") << 4 << QString();
    // An offset beyond the text counts as its end, which here gives the last line.
    QTest::newRow("caret past the end") << QStringLiteral("a\nbc") << 99 << QStringLiteral("bc");
}

void EditingAidsTest::caretLine() {
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, line);
    QCOMPARE(LineWidthCheck::CaretLine(text, caret), line);
}

// Bold is taken over from the look, while italic and underline are dropped even though both are
// set in it.
void EditingAidsTest::measuresInTheProjectedFont() {
    ProjectorLook look = clsOptions::Instance().Look;
    look.DefaultFontName = QStringLiteral("Arial");
    look.DefaultFontItalic = true;
    look.DefaultFontUnderline = true;
    look.PreferredFontSize = 30;
    LineWidthCheck check;
    look.DefaultFontBold = false;
    check.SetFont(look);
    QCOMPARE(check.Font().pointSize(), 30);
    QVERIFY(!check.Font().italic());
    QVERIFY(!check.Font().underline());
    // The plain width is kept to compare the bold one with. A comparison of the two holds whatever
    // exact glyph widths the machine's Arial has.
    const int plain = check.Width(QStringLiteral("Amazing grace"));
    look.DefaultFontBold = true;
    check.SetFont(look);
    QVERIFY(check.Font().bold());
    QVERIFY(check.Width(QStringLiteral("Amazing grace")) > plain);
    // 30 points at 96 dots an inch are 40 pixels: the line is far wider than
    // its 13 characters at a screen font size.
    QVERIFY(plain > 13 * 12);
}

// The limit is inclusive: a line exactly as wide as the projector fits, and one pixel more turns
// it red. If the line measured 900, a projector of 900 would leave the colour alone and one of 899
// would not.
void EditingAidsTest::lineAtTheLimitKeepsItsColour() {
    EditorRig rig;
    UseProjectorFont();
    FixedWidth(800);
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    // Taken before any line is too long; read later, it might be the warning colour itself.
    const QColor normal = TextColor(window.Form().txtStanzas);
    window.Form().txtStanzas->setFocus();
    window.Form().txtStanzas->setPlainText(QStringLiteral("Amazing grace how sweet"));
    // The width comes from the window's own check, so the limit set below fits the font of the
    // machine that runs the test.
    const int width = window.LineWidth().Width(QStringLiteral("Amazing grace how sweet"));
    clsOptions::Instance().Misc.ProjectorWidth = width;
    // End leaves the text as it is; the key only makes the editor measure again. The new limit
    // counts although the option was set without the menu, so the width is read when measuring.
    QTest::keyClick(window.Form().txtStanzas, Qt::Key_End);
    QCOMPARE(TextColor(window.Form().txtStanzas), normal);
    // No line has been too long yet, so the timer that takes the red away must not be running.
    QVERIFY(!window.findChild<QTimer*>(QStringLiteral("tmrLineTooLong"))->isActive());

    clsOptions::Instance().Misc.ProjectorWidth = width - 1;
    QTest::keyClick(window.Form().txtStanzas, Qt::Key_End);
    QCOMPARE(TextColor(window.Form().txtStanzas), Red);
    QCOMPARE(window.findChild<QTimer*>(QStringLiteral("tmrLineTooLong"))->interval(), 350);
    // The 30 seconds only bound a slow machine. The wait ends as soon as the colour is back, which
    // at an interval of 350 ms is normally at once.
    QTRY_COMPARE_WITH_TIMEOUT(TextColor(window.Form().txtStanzas), normal, 30000);
    // The timer goes on ticking; the next key on the line turns it red again.
    QVERIFY(window.findChild<QTimer*>(QStringLiteral("tmrLineTooLong"))->isActive());
    QTest::keyClick(window.Form().txtStanzas, Qt::Key_Home);
    QCOMPARE(TextColor(window.Form().txtStanzas), Red);
    // A click measures too.
    QTRY_COMPARE_WITH_TIMEOUT(TextColor(window.Form().txtStanzas), normal, 30000);
    // The click goes to the viewport, the widget in which a QPlainTextEdit receives its mouse
    // events. The colour is normal again by now, so red afterwards can only come from this click.
    QTest::mouseClick(window.Form().txtStanzas->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(TextColor(window.Form().txtStanzas), Red);
}

// A long line elsewhere in the box does not count while the caret is on a short one, and a warning
// in one box leaves the other boxes alone.
void EditingAidsTest::onlyTheCaretLineCounts() {
    EditorRig rig;
    UseProjectorFont();
    FixedWidth(640);
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    const QColor normal = TextColor(window.Form().txtRefrains);
    window.Form().txtRefrains->setFocus();
    window.Form().txtRefrains->setPlainText(
        QStringLiteral("A line far too long for any projector at forty points\nShort"));
    // Ctrl+End goes to the end of the whole text, so the caret is on "Short" and not on the long
    // line above it.
    QTest::keyClick(window.Form().txtRefrains, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(TextColor(window.Form().txtRefrains), normal);
    // The gauge runs up to the projector's width, so its value can be read as pixels.
    QCOMPARE(window.Form().ProgressBarRefrains->maximum(), 640);
    const int shortWidth = window.Form().ProgressBarRefrains->value();
    QVERIFY(shortWidth > 0 && shortWidth < 640);
    // An arrow key onto the long line measures that line.
    QTest::keyClick(window.Form().txtRefrains, Qt::Key_Up);
    QCOMPARE(TextColor(window.Form().txtRefrains), Red);
    // QProgressBar ignores a value above its maximum. A full gauge therefore shows that the width
    // was cut to 640 before it was set; otherwise the short line's value would still stand here.
    QCOMPARE(window.Form().ProgressBarRefrains->value(), 640);
    QCOMPARE(TextColor(window.Form().txtStanzas), normal);
}

// The gauge shows the box's own text: after a chorus line, a new song's
// empty chorus shows nothing.
void EditingAidsTest::anotherSongEmptiesTheGauge() {
    EditorRig rig;
    UseProjectorFont();
    FixedWidth(640);
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    QProgressBar* gauge = window.Form().ProgressBarRefrains;
    window.Form().txtRefrains->setFocus();
    // Emptied first, so that the typed word is the whole line. It is typed rather than set,
    // because keys make the editor measure.
    window.Form().txtRefrains->setPlainText(QString());
    QTest::keyClicks(window.Form().txtRefrains, QStringLiteral("Short"));
    const int measured = gauge->value();
    // Both bounds matter: at 0 the later check for an empty gauge would prove nothing, and at 640
    // the line would have been cut to the limit.
    QVERIFY2(measured > 0 && measured < 640, qPrintable(QString::number(measured)));
    window.Form().cmdNewSong->click();
    QVERIFY(rig.prompter.ScriptDone());
    QCOMPARE(window.Form().txtRefrains->toPlainText(), QString());
    QCOMPARE(gauge->value(), 0);
    // The emptied gauge has to come back to life with the first key in the new song.
    QTest::keyClicks(window.Form().txtRefrains, QStringLiteral("x"));
    QVERIFY(gauge->value() > 0);
}

// The detected width is the monitor's own, listed in the menu or not. Only a monitor without a
// width yet gives another number.
void EditingAidsTest::detectedWidth_data() {
    QTest::addColumn<int>("monitor");
    QTest::addColumn<int>("width");
    for (int width : {640, 800, 1024, 1280, 1366, 1600, 1920, 2560, 3840})
        QTest::addRow("%d", width) << width << width;
    // A width the menu does not list is measured against all the same.
    QTest::newRow("1152, not listed") << 1152 << 1152;
    QTest::newRow("1680, not listed") << 1680 << 1680;
    // A width of 0 means the monitor is not known yet. Measuring against 0 would make any text too
    // wide, so 800 takes its place.
    QTest::newRow("not set up yet") << 0 << 800;
}

void EditingAidsTest::detectedWidth() {
    QFETCH(int, monitor);
    QFETCH(int, width);
    QCOMPARE(LineWidthCheck::DetectedWidth(monitor), width);
}

void EditingAidsTest::autoDetect_data() {
    QTest::addColumn<int>("monitor");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("ticked");
    QTest::newRow("640") << 640 << 640 << QStringLiteral("mnuProj640X480");
    QTest::newRow("1600") << 1600 << 1600 << QStringLiteral("mnuProj1600X1200");
    QTest::newRow("1920") << 1920 << 1920 << QStringLiteral("mnuProj1920X1080");
    QTest::newRow("3840") << 3840 << 3840 << QStringLiteral("mnuProj3840X2160");
    // An empty name stands for no tick at all: the width is used, but the menu has no entry to
    // show it.
    QTest::newRow("1680, not listed: none ticked") << 1680 << 1680 << QString();
    QTest::newRow("not set up yet") << 0 << 800 << QStringLiteral("mnuProj800X600");
}

void EditingAidsTest::autoDetect() {
    QFETCH(int, monitor);
    QFETCH(int, width);
    QFETCH(QString, ticked);
    EditorRig rig;
    // No row expects 1024, so a right width afterwards must come from ticking auto-detect and not
    // from this start.
    FixedWidth(1024);
    // Set before the window is entered. Detection is still off at that point, so the width is
    // first used when the entry is triggered.
    clsProjector::Instance().ProjectorMonitor()->SetWidth(monitor);
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    QVERIFY(!window.Form().mnuProjResAutoDetect->isChecked());
    window.Form().mnuProjResAutoDetect->trigger();
    QVERIFY(window.Form().mnuProjResAutoDetect->isChecked());
    QCOMPARE(clsOptions::Instance().Misc.ProjectorWidth, width);
    QVERIFY(clsOptions::Instance().Misc.ProjectorResAutoDetect);
    // With no name given, the expected list is empty. A list holding one empty name would not
    // equal it.
    QCOMPARE(TickedWidths(window), ticked.isEmpty() ? QStringList() : QStringList{ticked});
    // While detection is on, the fixed widths cannot be chosen. Separators are let through, as an
    // action's enabled state means nothing for them.
    for (QAction* entry : window.Form().mnuProjectorWidth->actions())
        if (entry != window.Form().mnuProjResAutoDetect)
            QVERIFY(!entry->isEnabled() || entry->isSeparator());
    // The gauge gets its new range from the menu choice itself, before any key is pressed in the
    // box.
    QCOMPARE(window.Form().ProgressBarStanzas->maximum(), width);
    // Saved at once.
    clsOptions::Instance().Misc.ProjectorWidth = 0;
    // Both values are spoiled in memory before loading, so the checks below cannot pass on what
    // the menu left there.
    clsOptions::Instance().Misc.ProjectorResAutoDetect = false;
    clsOptions::Instance().LoadMisc();
    QCOMPARE(clsOptions::Instance().Misc.ProjectorWidth, width);
    QVERIFY(clsOptions::Instance().Misc.ProjectorResAutoDetect);
}

// Switching detection off freezes the last detected width: 1280 stays, its entry is ticked and the
// fixed widths can be chosen again.
void EditingAidsTest::untickingAutoDetectKeepsTheWidth() {
    EditorRig rig;
    clsOptions::Instance().Misc.ProjectorResAutoDetect = true;
    // The monitor has to have its width before enter(), which is where detection happens in this
    // test.
    clsProjector::Instance().ProjectorMonitor()->SetWidth(1280);
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    // Entering detects the width.
    QCOMPARE(clsOptions::Instance().Misc.ProjectorWidth, 1280);
    QVERIFY(window.Form().mnuProjResAutoDetect->isChecked());
    QVERIFY(!window.Form().mnuProj1280X960->isEnabled());
    // Triggering a ticked entry takes its tick away, so this is the user switching detection off.
    window.Form().mnuProjResAutoDetect->trigger();
    QVERIFY(!window.Form().mnuProjResAutoDetect->isChecked());
    QCOMPARE(clsOptions::Instance().Misc.ProjectorWidth, 1280);
    QVERIFY(window.Form().mnuProj1280X960->isChecked());
    for (QAction* entry : window.Form().mnuProjectorWidth->actions())
        QVERIFY(entry->isEnabled());
    clsOptions::Instance().LoadMisc();
    QVERIFY(!clsOptions::Instance().Misc.ProjectorResAutoDetect);
    QCOMPARE(clsOptions::Instance().Misc.ProjectorWidth, 1280);
}

// The rows leave out 800, the width the test starts from, so that each choice is a real change.
void EditingAidsTest::widthEntries_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("width");
    QTest::newRow("1024") << QStringLiteral("mnuProj1024X768") << 1024;
    QTest::newRow("1920") << QStringLiteral("mnuProj1920X1080") << 1920;
    QTest::newRow("3840") << QStringLiteral("mnuProj3840X2160") << 3840;
}

void EditingAidsTest::widthEntries() {
    QFETCH(QString, entry);
    QFETCH(int, width);
    EditorRig rig;
    FixedWidth(800);
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    // The entry is looked up by object name, so the names in the rows have to match the form's. A
    // name not found stops the test at the next line.
    auto* chosen = window.findChild<QAction*>(entry);
    QVERIFY(chosen);
    chosen->trigger();
    // The list must hold this entry alone, so the tick of the former width has to go when another
    // is chosen.
    QCOMPARE(TickedWidths(window), QStringList{entry});
    QCOMPARE(window.Form().ProgressBarBridges->maximum(), width);
    // Saved at once.
    clsOptions::Instance().Misc.ProjectorWidth = 0;
    clsOptions::Instance().LoadMisc();
    QCOMPARE(clsOptions::Instance().Misc.ProjectorWidth, width);
}

void EditingAidsTest::storedWidths_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("ticked");
    // The five widths of older settings files mean what they always meant.
    QTest::newRow("640") << QByteArray(" 640") << 640 << QStringLiteral("mnuProj640X480");
    QTest::newRow("1280") << QByteArray(" 1280") << 1280 << QStringLiteral("mnuProj1280X960");
    QTest::newRow("1600") << QByteArray(" 1600") << 1600 << QStringLiteral("mnuProj1600X1200");
    QTest::newRow("1920") << QByteArray(" 1920") << 1920 << QStringLiteral("mnuProj1920X1080");
    // A stored width without a menu entry is kept as it is and not moved to the nearest listed
    // one.
    QTest::newRow("1152: none ticked") << QByteArray(" 1152") << 1152 << QString();
}

// Saves a complete settings file, exchanges the digits of the width in it and loads it again, so
// that the rest of the file stays valid whatever the row puts in.
void EditingAidsTest::storedWidths() {
    QFETCH(QByteArray, line);
    QFETCH(int, width);
    QFETCH(QString, ticked);
    EditorRig rig;
    FixedWidth(1024);
    clsOptions::Instance().SaveMisc();
    // The width's line of the settings file as an older version wrote it.
    QFile file(SettingsFile::Path(MiscSettings::FileName()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Splitting and joining at the same character gives back the same bytes; a CR before it stays
    // with its line.
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    // The width is the file's 18th line.
    QVERIFY(lines.size() > 17);
    // Guards the position. If the order of the file changed, the replacement below would find no
    // 1024 and do nothing, or would alter another setting.
    QCOMPARE(lines[17].trimmed(), QByteArray("1024"));
    // Only the digits are exchanged, with the row's leading space trimmed off, so the blanks and
    // line end around them stay as saved.
    lines[17].replace("1024", line.trimmed());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n'));
    file.close();
    // Set to 0 so that the width compared below must have been read from the file.
    clsOptions::Instance().Misc.ProjectorWidth = 0;
    clsOptions::Instance().LoadMisc();
    QCOMPARE(clsOptions::Instance().Misc.ProjectorWidth, width);
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    QCOMPARE(TickedWidths(window), ticked.isEmpty() ? QStringList() : QStringList{ticked});
    QCOMPARE(window.Form().ProgressBarStanzas->maximum(), width);
}

// With the projector on a 1920-pixel monitor and its text in the automatic
// size of such a monitor, a line of 60 characters fits: the check measures
// against the projector's own width.
void EditingAidsTest::wideProjectorPassesALongLine() {
    EditorRig rig;
    clsOptions::Instance().Misc.ProjectorResAutoDetect = true;
    // A width from an earlier setup. Entering the window has to replace it with the monitor's 1920
    // before anything is measured.
    clsOptions::Instance().Misc.ProjectorWidth = 800;
    clsProjector::Instance().ProjectorMonitor()->SetWidth(1920);
    ProjectorLook& look = clsOptions::Instance().Look;
    look.DefaultFontName = QStringLiteral("Arial");
    look.DefaultFontBold = true;
    look.PreferredFontSize = 36;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    QCOMPARE(clsOptions::Instance().Misc.ProjectorWidth, 1920);
    const QColor normal = TextColor(window.Form().txtStanzas);
    const QString line =
        QStringLiteral("Through many dangers, toils and snares, I have already come;");
    QCOMPARE(line.size(), 60);
    window.Form().txtStanzas->setFocus();
    window.Form().txtStanzas->setPlainText(line);
    QTest::keyClick(window.Form().txtStanzas, Qt::Key_End);
    QCOMPARE(TextColor(window.Form().txtStanzas), normal);
    const int measured = window.Form().ProgressBarStanzas->value();
    // The line has to be wider than 800, or it would have fitted the old width too and the
    // unchanged colour would prove nothing.
    QVERIFY2(measured > 800 && measured < 1920, qPrintable(QString::number(measured)));
}

// Switching on needs a Yes, and the answer decides about both the tick and the option. A No has to
// take back the tick that the click has already set.
void EditingAidsTest::confirmAutodelete() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    QVERIFY(!window.Form().mnuAutoDeleteCCLIImport->isChecked());
    // The answer is laid ready before the click, because the question is asked while trigger() is
    // still running.
    rig.prompter.AnswerMsgBox(vbNo);
    window.Form().mnuAutoDeleteCCLIImport->trigger();
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Confirm autodelete")});
    QVERIFY(!window.Form().mnuAutoDeleteCCLIImport->isChecked());
    QVERIFY(!clsOptions::Instance().Misc.AutoDeleteCCLI);
    rig.prompter.AnswerMsgBox(vbYes);
    window.Form().mnuAutoDeleteCCLIImport->trigger();
    QVERIFY(window.Form().mnuAutoDeleteCCLIImport->isChecked());
    // Cleared in memory, so that the Yes must come back from the file.
    clsOptions::Instance().Misc.AutoDeleteCCLI = false;
    clsOptions::Instance().LoadMisc();
    QVERIFY(clsOptions::Instance().Misc.AutoDeleteCCLI);
    // Switching it off asks nothing.
    window.Form().mnuAutoDeleteCCLIImport->trigger();
    // Two titles stand for the two attempts to switch on; switching off has added none.
    QCOMPARE(rig.prompter.Titles().size(), 2);
    QVERIFY(!clsOptions::Instance().Misc.AutoDeleteCCLI);
}

// Five boxes with two starting states each make ten rows, which cover both line boxes and lyric
// boxes.
void EditingAidsTest::drops_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("selectRest");
    for (const char* box :
         {"txtSongName", "txtAuthor", "txtSongNumber", "txtStanzas", "txtBridges"}) {
        QTest::addRow("%s, caret", box) << QString::fromLatin1(box) << false;
        QTest::addRow("%s, selection after the caret", box) << QString::fromLatin1(box) << true;
    }
}

void EditingAidsTest::drops() {
    QFETCH(QString, box);
    QFETCH(bool, selectRest);
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    QWidget* target = window.findChild<QWidget*>(box);
    if (auto* line = qobject_cast<QLineEdit*>(target)) {
        line->setText(QStringLiteral("abcdef"));
        // Selecting from 2 over 4 characters covers "cdef". Both starts expect the same text, so
        // the drop goes in at the selection's start and replaces none of it.
        if (selectRest)
            line->setSelection(2, 4);
        else
            line->setCursorPosition(2);
        Drop(line, QStringLiteral("XY"));
        QCOMPARE(line->text(), QStringLiteral("abXYcdef"));
    } else {
        auto* lyric = qobject_cast<QPlainTextEdit*>(target);
        lyric->setPlainText(QStringLiteral("abcdef"));
        // textCursor() returns a copy, so the moves below take effect only when it is given back
        // with setTextCursor.
        QTextCursor cursor = lyric->textCursor();
        cursor.setPosition(2);
        if (selectRest)
            cursor.setPosition(6, QTextCursor::KeepAnchor);
        lyric->setTextCursor(cursor);
        // A text edit takes its drops in the viewport. CR and LF together have to make one line
        // break, not two, hence the single \n in the expected text.
        Drop(lyric->viewport(), QStringLiteral("X\r\nY"));
        QCOMPARE(lyric->toPlainText(), QStringLiteral("abX\nYcdef"));
    }
    // A drop has to count as an edit just as typing does, or the change would go unnoticed by the
    // editor.
    QVERIFY(window.Editor().DataEntered);
    // A drop without text changes nothing.
    QMimeData empty;
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &empty, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QVERIFY(!drop.isAccepted());
}

// The star is refused as a key but taken in a drop: typing "Be*Thou" leaves "BeThou", and a star
// dropped at position 2 gives "Be*Thou" after all.
void EditingAidsTest::titleRefusesTypedStarOnly() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    window.Form().txtSongName->clear();
    QTest::keyClicks(window.Form().txtSongName, QStringLiteral("Be*Thou"));
    QCOMPARE(window.Form().txtSongName->text(), QStringLiteral("BeThou"));
    window.Form().txtSongName->setCursorPosition(2);
    Drop(window.Form().txtSongName, QStringLiteral("*"));
    QCOMPARE(window.Form().txtSongName->text(), QStringLiteral("Be*Thou"));
}

void EditingAidsTest::titlePasteTooLong_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("pasted");
    QTest::addColumn<QString>("told"); // empty: nothing said
    // The box holds 32,767 characters and already has the 5 of "Hymn!", which leaves room for
    // 32,762.
    const QString cut = QStringLiteral("The pasted text has 40,001 characters; the title box took "
                                       "its first 32,762 and left out the rest.");
    QTest::newRow("keys") << "keys" << 40001 << cut;
    QTest::newRow("menu") << "menu" << 40001 << cut;
    QTest::newRow("drop") << "drop" << 40001 << cut;
    // Exactly fills the room that is left, so nothing is cut and nothing may be said.
    QTest::newRow("a paste that fits") << "keys" << 32762 << QString();
}

// A paste into the title that its box cannot hold whole is said, however
// it comes; the box keeps the start of the paste and what it held.
void EditingAidsTest::titlePasteTooLong() {
    QFETCH(QString, way);
    QFETCH(int, pasted);
    QFETCH(QString, told);
    EditorRig rig;
    FakeClipboard clipboard;
    QString text;
    // Numbered words keep the text from repeating itself, so a piece taken from the wrong place
    // would differ. The loop may run past the length wanted, and truncate() then makes it exact.
    for (int k = 0; text.size() < pasted; ++k)
        text += QStringLiteral("Word%1 ").arg(k);
    text.truncate(pasted);
    clipboard.text = text;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    SpellLineBox* title = window.Form().txtSongName;
    title->setText(QStringLiteral("Hymn!"));
    // The caret splits "Hymn!" into "Hym" and "n!", so the test sees that text on both sides of it
    // survives the paste.
    title->setCursorPosition(3);
    title->setFocus();
    // An answer is laid ready only where a message is due. ScriptDone() below then shows that it
    // was used.
    if (!told.isEmpty())
        rig.prompter.AnswerMsgBox(vbOK);
    if (way == QLatin1String("keys")) {
        QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QLatin1String("menu")) {
        // The caller owns the menu, and the unique_ptr deletes it. Paste is found by the start of
        // its text, in Qt's own translation, because the shortcut may follow in the same string.
        std::unique_ptr<QMenu> menu(title->CreateSpellMenu(QPoint(2, 2)));
        QAction* paste = nullptr;
        for (QAction* entry : menu->actions())
            if (entry->text().startsWith(QLineEdit::tr("&Paste")))
                paste = entry;
        QVERIFY(paste);
        paste->trigger();
    } else {
        Drop(title, text);
    }
    QVERIFY(rig.prompter.ScriptDone());
    QCOMPARE(rig.prompter.Titles(),
             told.isEmpty() ? QStringList() : QStringList{QStringLiteral("Text cut!")});
    if (!told.isEmpty())
        QCOMPARE(rig.prompter.Questions().front().text, told);
    // Holds for the cut paste and the fitting one alike: 3 characters before, 32,762 pasted and 2
    // after make 32,767.
    QCOMPARE(title->text().size(), 32767);
    QCOMPARE(title->text(), QStringLiteral("Hym") + text.left(32762) + QStringLiteral("n!"));
}

QTEST_MAIN(EditingAidsTest)
#include "tst_editingaids.moc"
