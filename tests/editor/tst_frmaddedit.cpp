/*
 * Drives the song editor window through its real controls, shortcuts and close box, and checks the
 * window's state, the questions asked and the song file on disk. Each test builds its own
 * EditorRig, then a frmAddEdit on the rig's console, and calls enter() before it acts on the
 * controls. Controls are reached through Form(), the editing state through Editor(). Answers to
 * questions are queued on rig.prompter before the action that asks, because the question comes up
 * while the key press, click or close is still being handled. The rig is declared first, so it
 * outlives the window that uses it.
 */
#include "tests/editor/EditorRig.h"
#include "tests/editor/EditorStandIns.h"
#include "tests/editor/EnterEditor.h"

#include "editor/frmAddEdit.h"
#include "songs/clsCategories.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/TabReach.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class frmAddEditTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheSongWithCaptionsWhole();
    void typingAndDoneByKeyboard();
    void tabReachesEveryControl();
    // Qt Test runs the slot with the _data suffix first and then calls the slot of the same name
    // once for each row. The two are paired by name alone, so rename them together.
    void accessKeysReachTheirControls_data();
    void accessKeysReachTheirControls();
    void keysReachTheirControls_data();
    void keysReachTheirControls();
    void escapeOnTheOpenCategoryListOnlyClosesIt();
    void closeBoxRunsDone();
    void typedNotesChangeTheSong();
    void partKeysFollowTheFocusMark();
    void fullScreenView();
    void entriesWithoutTheirWindowsAskNothing();
    void singleModeDisablesTheNavigation();
};

void frmAddEditTest::showsTheSongWithCaptionsWhole() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Canticorama  Add/Edit songs in: Songs"));
    QCOMPARE(window.Form().txtSongName->text(), QStringLiteral("A Mighty Fortress Is Our God"));
    // The lyrics must arrive as several lines parted by a bare line feed. A carriage return left
    // in the box would be part of the text that the editor reads back.
    QVERIFY(window.Form().txtStanzas->toPlainText().contains(QLatin1Char('\n')));
    QVERIFY(!window.Form().txtStanzas->toPlainText().contains(QLatin1Char('\r')));
    QCOMPARE(window.Form().cboCategories->itemText(0), QStringLiteral("Praise"));
    QCOMPARE(window.Form().lblStanza->text(), QStringLiteral("Verse 1"));
    // Filling the boxes on entry must not count as typing, or Done would ask about changes to a
    // song that nobody touched.
    QVERIFY(!window.Editor().DataEntered);
    QVERIFY(window.Form().cmdDone->isEnabled());
    VERIFY_CAPTIONS_FIT(&window);
}

void frmAddEditTest::typingAndDoneByKeyboard() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    // The spy has to exist before the first Escape. It ends with a count of 1 after two presses,
    // which shows that the cancelled Done emits nothing.
    QSignalSpy closed(&window, &frmAddEdit::Closed);
    enter(window);
    window.activateWindow();
    window.Form().txtSongName->setFocus();
    // With the whole title selected, the first typed key replaces it, so the box ends with the
    // typed text alone.
    window.Form().txtSongName->selectAll();
    // The asterisk is dropped as it is typed while the keys around it go in: "A new*song" leaves
    // "A newsong".
    QTest::keyClicks(window.Form().txtSongName, QStringLiteral("A new*song"));
    QCOMPARE(window.Form().txtSongName->text(), QStringLiteral("A newsong"));
    QVERIFY(window.Editor().DataEntered);
    // Keys typed into the category box change nothing.
    const QString category = window.Form().cboCategories->currentText();
    QTest::keyClicks(window.Form().cboCategories, QStringLiteral("xyz"));
    QCOMPARE(window.Form().cboCategories->currentText(), category);
    // Esc is Done: it asks, and Cancel keeps the window.
    rig.prompter.AnswerMsgBox(vbCancel);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    // The same key with Yes saves and closes. keyClick returns only after the key has been
    // handled, so the next line can check the result without waiting.
    rig.prompter.AnswerMsgBox(vbYes);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QCOMPARE(closed.size(), 1);
    // This reads the titles from the song file, so it proves that the save reached the disk and
    // not just the boxes.
    QVERIFY(EditorRig::Titles(rig.SongFile()).contains(QStringLiteral("A newsong")));
    // Opened again, the saved song is still there.
    enter(window);
    QCOMPARE(window.Form().txtSongName->text(), QStringLiteral("A newsong"));
    // Both queued answers, Cancel and Yes, must have been used. One left over would mean that a
    // question was not asked.
    QVERIFY(rig.prompter.ScriptDone());
}

void frmAddEditTest::tabReachesEveryControl() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    window.activateWindow();
    // Qt gives keyboard focus only to widgets of the active window, and activation comes from the
    // platform some time after the request. Without the wait the Tab walk could start with no
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
    window.Form().txtSongName->setFocus();
    VERIFY_TAB_REACHES_EVERY_CONTROL(&window);
}

// There are more captions than letters: New Song (Ctrl+G) and Done (Esc)
// keep their keys without one, and the arrows between songs have no letter.
void frmAddEditTest::accessKeysReachTheirControls_data() {
    // The column names and types must match the QFETCH lines of the test. The first column holds
    // object names, because the test finds its control with findChild.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QChar>("letter");
    QTest::newRow("Song name") << "txtSongName" << QChar(u'a');
    QTest::newRow("Category") << "cboCategories" << QChar(u't');
    QTest::newRow("< Prev verse") << "cmdPreviousStanza" << QChar(u's');
    QTest::newRow("Next verse >") << "cmdNextStanza" << QChar(u'n');
    QTest::newRow("< Prev chorus") << "cmdPreviousRefrain" << QChar(u'r');
    QTest::newRow("Next chorus >") << "cmdNextRefrain" << QChar(u'x');
    QTest::newRow("< Prev bridge") << "cmdPreviousBridge" << QChar(u'd');
    QTest::newRow("Next bridge >") << "cmdNextBridge" << QChar(u'i');
    QTest::newRow("Select song...") << "cmdSpecificSong" << QChar(u'g');
    QTest::newRow("Edit play Order") << "cmdPlayOrder" << QChar(u'y');
    QTest::newRow("View full screen") << "cmdViewEntire" << QChar(u'w');
}

void frmAddEditTest::accessKeysReachTheirControls() {
    QFETCH(QString, control);
    QFETCH(QChar, letter);
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
    // The focus starts in a box that is no target in the table, so a row cannot pass because its
    // control already had the focus.
    window.Form().txtKey->setFocus();
    // The play order window is modal: it goes as soon as it shows.
    QTimer closer;
    // The lambda captures nothing and asks for the modal widget at each tick, so a tick with no
    // such window open does nothing. The timer is local and stops when the test returns, also
    // after a failed check.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    // The timer must run before the key is sent. A modal window that holds up the key press still
    // handles timer events in its own loop, and that is what lets it be closed. It repeats, so a
    // tick that comes too early does no harm.
    closer.start(50);
    // A name in the table that matches no object gives null here, and the check below stops the
    // row before the pointer is used.
    auto* target = window.findChild<QWidget*>(control);
    QVERIFY(target);
    QVERIFY(AccessKeyReaches(&window, letter, target));
    // Reaching a control on an unchanged song must not raise a question, whichever button the
    // letter presses.
    QVERIFY(rig.prompter.Titles().isEmpty());
}

// The controls without a letter: the moves between songs by their View
// menu entries' keys, New Song by the File menu's Ctrl+G, Done by Escape.
void frmAddEditTest::keysReachTheirControls_data() {
    // The second column is text that the test hands to QKeySequence, so a key must be spelled as
    // that class reads it, such as PgUp or Esc. Qt Test stores the plain literals as QString,
    // which is what QFETCH asks for.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("keys");
    QTest::newRow("<< first song") << "cmdFirstSong"
                                   << "Alt+Home";
    QTest::newRow("< previous song") << "cmdPrevSong"
                                     << "Alt+PgUp";
    QTest::newRow("> next song") << "cmdNextSong"
                                 << "Alt+PgDown";
    QTest::newRow(">> last song") << "cmdLastSong"
                                  << "Alt+End";
    QTest::newRow("New Song") << "cmdNewSong"
                              << "Ctrl+G";
    QTest::newRow("Done") << "cmdDone"
                          << "Esc";
}

void frmAddEditTest::keysReachTheirControls() {
    QFETCH(QString, control);
    QFETCH(QString, keys);
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
    // From a lyric box too, which has keys of its own for the caret.
    window.Form().txtStanzas->setFocus();
    auto* target = window.findChild<QWidget*>(control);
    QVERIFY(target);
    // The keys go to the window as a whole sequence, and the target is the control that must
    // respond, although the focus stays in the lyrics.
    QVERIFY(KeysReach(&window, QKeySequence(keys), target));
    QVERIFY(rig.prompter.Titles().isEmpty());
}

// Escape on the category box's open list closes the list and reaches
// nothing else: no Done, no question.
void frmAddEditTest::escapeOnTheOpenCategoryListOnlyClosesIt() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
    // A changed author gives Done something to ask about. If Escape got past the list, the
    // question would show up in the prompter, where no answer is queued for it.
    SongBoxes boxes = window.Editor().Boxes();
    boxes.Author = QStringLiteral("Changed");
    window.Editor().SetBoxes(boxes);
    QComboBox* box = window.Form().cboCategories;
    box->setFocus();
    box->showPopup();
    // The list may open and close with a delay, so both states are waited for. The key goes to the
    // popup itself, since an open popup is what receives the keyboard.
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), 30000);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), 30000);
    // Handles events that are still queued, so that a Done set off late by the same Escape would
    // show before the checks below.
    QCoreApplication::processEvents();
    QVERIFY(window.isVisible());
    QVERIFY(rig.prompter.Titles().isEmpty());
}

// The song editor keeps typed notes with the song: a key in the notes
// window marks the song changed, and the notes window's close box unticks
// the entry.
void frmAddEditTest::typedNotesChangeTheSong() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    QVERIFY(!window.Editor().DataEntered);
    // The calls go through the base class that a notes window would use, so no notes window has to
    // be opened.
    OperatorNotesOpener& opener = window;
    QVERIFY(opener.WriteOperatorNotes(QStringLiteral("Capo 2")));
    QVERIFY(window.Editor().DataEntered);
    auto* entry = window.findChild<QAction*>(QStringLiteral("mnuOperatorNotes"));
    // setChecked changes the tick without emitting triggered, so the entry's command does not run
    // and only OperatorNotesClosed is tested.
    entry->setChecked(true);
    opener.OperatorNotesClosed();
    QVERIFY(!entry->isChecked());
}

// Closing the window must take the same path as Done: Cancel refuses the close and keeps the
// window, No lets it go. The changed key is what makes it ask at all.
void frmAddEditTest::closeBoxRunsDone() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    window.Form().txtKey->setText(QStringLiteral("G"));
    rig.prompter.AnswerMsgBox(vbCancel);
    window.close();
    QVERIFY(window.isVisible());
    // Exactly one question so far, so one close leads to one question and not to a second from
    // Done.
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Save changes first?")});
    rig.prompter.AnswerMsgBox(vbNo);
    window.close();
    QVERIFY(!window.isVisible());
    QCOMPARE(EditorRig::Titles(rig.SongFile()).size(), 16);
}

void frmAddEditTest::partKeysFollowTheFocusMark() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    window.activateWindow();
    // Before any lyric box had the focus, F6 does nothing.
    window.Form().txtAuthor->setFocus();
    QTest::keyClick(window.Form().txtAuthor, Qt::Key_F6);
    QCOMPARE(window.Editor().CurrentChorus, 1);
    window.Form().txtRefrains->setFocus();
    // The editor remembers the last lyric box that had the focus, and F5 and F6 act on that kind
    // of part. The mark follows a focus event, so it is waited for before the focus moves on.
    QTRY_COMPARE_WITH_TIMEOUT(window.FocusedLyricBox(), window.Form().txtRefrains, 30000);
    window.Form().txtAuthor->setFocus();
    QTest::keyClick(window.Form().txtAuthor, Qt::Key_F6);
    // The focus is back in the author box, yet the chorus goes from 1 to 2 because the mark still
    // names the chorus box. The verse stays at 1, and F5 then takes the chorus back to 1.
    QCOMPARE(window.Editor().CurrentChorus, 2);
    QCOMPARE(window.Form().lblRefrain->text(), QStringLiteral("Chorus 2"));
    QCOMPARE(window.Editor().CurrentVerse, 1);
    QTest::keyClick(window.Form().txtRefrains, Qt::Key_F5);
    QCOMPARE(window.Editor().CurrentChorus, 1);
    // Moving between parts reloads lyric boxes, which must not be taken for a change to the song.
    QVERIFY(!window.Editor().DataEntered);
}

void frmAddEditTest::fullScreenView() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    window.Form().cmdViewEntire->click();
    QVERIFY(window.Form().txtViewEntire->isVisible());
    QVERIFY(window.Form()
                .txtViewEntire->toPlainText()
                .section(QLatin1Char('\n'), 0, 0)
                .contains(QStringLiteral("A Mighty Fortress Is Our God")));
    QVERIFY(window.Form().txtViewEntire->toPlainText().contains(QStringLiteral("\nVerse 1\n")));
    // An ordinary letter is enough to leave the full screen view. No button has to be pressed.
    QTest::keyClick(window.Form().txtViewEntire, Qt::Key_A);
    QVERIFY(!window.Form().txtViewEntire->isVisible());
}

// The windows these entries open are not registered here: an unscripted
// question would fail the test.
void frmAddEditTest::entriesWithoutTheirWindowsAskNothing() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    for (QAction* entry :
         {window.Form().mnuSearch, window.Form().mnuPrintFormatted, window.Form().mnuVisualPrefs})
        entry->trigger();
    QVERIFY(rig.prompter.Titles().isEmpty());
}

void frmAddEditTest::singleModeDisablesTheNavigation() {
    EditorRig rig;
    FakeConsole& console = rig.console;
    frmAddEdit window(console, console, NoFormatWindow(), NoNotesWindow());
    // Both values must be set before enter(), which then opens record 3 and locks the controls
    // that lead to other songs.
    window.Editor().SingleMode = true;
    window.Editor().SingleSongRecord = 3;
    enter(window);
    QCOMPARE(window.Editor().CurrentRecordId(), qint64(3));
    const QList<QWidget*> locked = {window.Form().cmdNextSong,      window.Form().cmdPrevSong,
                                    window.Form().cmdLastSong,      window.Form().cmdFirstSong,
                                    window.Form().cmdNewSong,       window.Form().cmdSpecificSong,
                                    window.Form().cboSpecCategories};
    // A menu is switched off through its menuAction, so that is the state to read here and after
    // closing.
    const QList<QMenu*> lockedMenus = {window.Form().mnuFile, window.Form().mnuEdit,
                                       window.Form().mnuCategories, window.Form().mnuOptions,
                                       window.Form().mnuView};
    for (QWidget* control : locked)
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    for (QMenu* menu : lockedMenus)
        QVERIFY2(!menu->menuAction()->isEnabled(), qPrintable(menu->objectName()));
    // Checked by itself, since switching off a menu does not switch off the entries in it.
    QVERIFY(!window.Form().mnuSearch->isEnabled());
    // What concerns the one open song, its parts, play order, full view and Done, stays usable.
    for (QPushButton* control : {window.Form().cmdNextStanza, window.Form().cmdPlayOrder,
                                 window.Form().cmdViewEntire, window.Form().cmdDone})
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    QVERIFY(window.Form().mnuHelp->menuAction()->isEnabled());
    window.Form().txtKey->setText(QStringLiteral("B"));
    rig.prompter.AnswerMsgBox(vbNo);
    window.Form().cmdDone->click();
    QVERIFY(!window.isVisible());
    // The console is told once, with the id of the song that was edited, even though the change
    // was answered with No.
    QCOMPARE(console.reset, QList<qint64>{3});
    // Closing undoes the locks, so the same window can be entered again for normal editing.
    for (QWidget* control : locked)
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    for (QMenu* menu : lockedMenus)
        QVERIFY(menu->menuAction()->isEnabled());
}

QTEST_MAIN(frmAddEditTest)
#include "tst_frmaddedit.moc"
