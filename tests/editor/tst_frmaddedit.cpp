#include "tests/editor/EditorRig.h"
#include "tests/editor/EnterEditor.h"

#include "editor/frmAddEdit.h"
#include "songs/clsCategories.h"
#include "tests/support/CaptionCheck.h"

#include <QSignalSpy>
#include <QTest>

class frmAddEditTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheSongWithCaptionsWhole();
    void typingAndDoneByKeyboard();
    void closeBoxRunsDone();
    void partKeysFollowTheFocusMark();
    void fullScreenView();
    void laterPartsSayNotBuilt();
    void singleModeDisablesTheNavigation();
};

void frmAddEditTest::showsTheSongWithCaptionsWhole() {
    EditorRig rig;
    frmAddEdit window;
    enter(window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Canticorama  Add/Edit songs in: Songs"));
    QCOMPARE(window.txtSongName->text(), QStringLiteral("A Mighty Fortress Is Our God"));
    QVERIFY(window.txtStanzas->toPlainText().contains(QLatin1Char('\n')));
    QVERIFY(!window.txtStanzas->toPlainText().contains(QLatin1Char('\r')));
    QCOMPARE(window.cboCategories->itemText(0), QStringLiteral("Praise"));
    QCOMPARE(window.lblStanza->text(), QStringLiteral("Verse 1"));
    QVERIFY(!window.Editor.DataEntered);
    QVERIFY(window.cmdDone->isEnabled());
    VERIFY_CAPTIONS_FIT(&window);
}

void frmAddEditTest::typingAndDoneByKeyboard() {
    EditorRig rig;
    frmAddEdit window;
    QSignalSpy closed(&window, &frmAddEdit::Closed);
    enter(window);
    window.activateWindow();
    window.txtSongName->setFocus();
    window.txtSongName->selectAll();
    QTest::keyClicks(window.txtSongName, QStringLiteral("A new*song"));
    QCOMPARE(window.txtSongName->text(), QStringLiteral("A newsong"));
    QVERIFY(window.Editor.DataEntered);
    // Keys typed into the category box change nothing.
    const QString category = window.cboCategories->currentText();
    QTest::keyClicks(window.cboCategories, QStringLiteral("xyz"));
    QCOMPARE(window.cboCategories->currentText(), category);
    // Esc is Done: it asks, and Cancel keeps the window.
    rig.prompter.AnswerMsgBox(vbCancel);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    rig.prompter.AnswerMsgBox(vbYes);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QCOMPARE(closed.size(), 1);
    QVERIFY(EditorRig::Titles(rig.SongFile()).contains(QStringLiteral("A newsong")));
    // Opened again, the saved song is still there.
    enter(window);
    QCOMPARE(window.txtSongName->text(), QStringLiteral("A newsong"));
    QVERIFY(rig.prompter.ScriptDone());
}

void frmAddEditTest::closeBoxRunsDone() {
    EditorRig rig;
    frmAddEdit window;
    enter(window);
    window.txtKey->setText(QStringLiteral("G"));
    rig.prompter.AnswerMsgBox(vbCancel);
    window.close();
    QVERIFY(window.isVisible());
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Save changes first?")});
    rig.prompter.AnswerMsgBox(vbNo);
    window.close();
    QVERIFY(!window.isVisible());
    QCOMPARE(EditorRig::Titles(rig.SongFile()).size(), 16);
}

void frmAddEditTest::partKeysFollowTheFocusMark() {
    EditorRig rig;
    frmAddEdit window;
    enter(window);
    window.activateWindow();
    // Before any lyric box had the focus, F6 does nothing.
    window.txtAuthor->setFocus();
    QTest::keyClick(window.txtAuthor, Qt::Key_F6);
    QCOMPARE(window.Editor.CurrentChorus, 1);
    window.txtRefrains->setFocus();
    QTRY_COMPARE(window.FocusedLyricBox(), window.txtRefrains);
    window.txtAuthor->setFocus();
    QTest::keyClick(window.txtAuthor, Qt::Key_F6);
    QCOMPARE(window.Editor.CurrentChorus, 2);
    QCOMPARE(window.lblRefrain->text(), QStringLiteral("Chorus 2"));
    QCOMPARE(window.Editor.CurrentVerse, 1);
    QTest::keyClick(window.txtRefrains, Qt::Key_F5);
    QCOMPARE(window.Editor.CurrentChorus, 1);
    QVERIFY(!window.Editor.DataEntered);
}

void frmAddEditTest::fullScreenView() {
    EditorRig rig;
    frmAddEdit window;
    enter(window);
    window.cmdViewEntire->click();
    QVERIFY(window.txtViewEntire->isVisible());
    QVERIFY(window.txtViewEntire->toPlainText()
                .section(QLatin1Char('\n'), 0, 0)
                .contains(QStringLiteral("A Mighty Fortress Is Our God")));
    QVERIFY(window.txtViewEntire->toPlainText().contains(QStringLiteral("\nVerse 1\n")));
    QTest::keyClick(window.txtViewEntire, Qt::Key_A);
    QVERIFY(!window.txtViewEntire->isVisible());
}

void frmAddEditTest::laterPartsSayNotBuilt() {
    EditorRig rig;
    frmAddEdit window;
    enter(window);
    for (QAction* entry : {window.mnuSearch, window.mnuCCLIImport, window.mnuVisualPrefs}) {
        rig.prompter.AnswerMsgBox(vbOK);
        entry->trigger();
    }
    QCOMPARE(rig.prompter.Titles(), QStringList(3, QStringLiteral("Not available yet")));
}

void frmAddEditTest::singleModeDisablesTheNavigation() {
    EditorRig rig;
    FakeConsole console;
    frmAddEdit window;
    window.Editor.SingleMode = true;
    window.Editor.SingleSongRecord = 3;
    enter(window);
    QCOMPARE(window.Editor.CurrentRecordId(), qint64(3));
    const QList<QWidget*> locked = {
        window.cmdNextSong, window.cmdPrevSong,     window.cmdLastSong,      window.cmdFirstSong,
        window.cmdNewSong,  window.cmdSpecificSong, window.cboSpecCategories};
    const QList<QMenu*> lockedMenus = {window.mnuFile, window.mnuEdit, window.mnuCategories,
                                       window.mnuOptions, window.mnuView};
    for (QWidget* control : locked)
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    for (QMenu* menu : lockedMenus)
        QVERIFY2(!menu->menuAction()->isEnabled(), qPrintable(menu->objectName()));
    QVERIFY(!window.mnuSearch->isEnabled());
    for (QPushButton* control :
         {window.cmdNextStanza, window.cmdPlayOrder, window.cmdViewEntire, window.cmdDone})
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    QVERIFY(window.mnuHelp->menuAction()->isEnabled());
    window.txtKey->setText(QStringLiteral("B"));
    rig.prompter.AnswerMsgBox(vbNo);
    window.cmdDone->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(console.reset, QList<qint64>{3});
    for (QWidget* control : locked)
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    for (QMenu* menu : lockedMenus)
        QVERIFY(menu->menuAction()->isEnabled());
}

QTEST_MAIN(frmAddEditTest)
#include "tst_frmaddedit.moc"
