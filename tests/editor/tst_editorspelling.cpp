#include "tests/editor/EditorRig.h"
#include "tests/editor/EnterEditor.h"

#include "editor/frmAddEdit.h"
#include "platform/CustomDictionary.h"
#include "platform/SpellChecker.h"

#include <QTest>
#include <QTextBlock>

// The song editor's spell-checking boxes, with the checker every box shares
// (the en_US dictionary, the custom dictionary in the test's program folder).
class EditorSpellingTest : public QObject {
    Q_OBJECT
private slots:
    void typedMisspellingIsMarked();
    void switchActsOnTheLyricBoxesOnly();
    void removeWord_data();
    void removeWord();
};

void EditorSpellingTest::typedMisspellingIsMarked() {
    EditorRig rig;
    frmAddEdit window;
    enter(window);
    SpellTextBox* verse = window.Form().txtStanzas;
    verse->setFocus();
    verse->moveCursor(QTextCursor::End);
    QTest::keyClicks(verse, QStringLiteral(" we recieve"));
    QVERIFY(window.Editor().DataEntered);
    const int last = verse->document()->blockCount() - 1;
    const QString line = verse->document()->findBlockByNumber(last).text();
    // The sample's old words may be marked too; the typed one is.
    QStringList marked;
    for (const SpellWord& word : verse->MarkedWords(last))
        marked << line.mid(word.start, word.length);
    QVERIFY2(marked.contains(QStringLiteral("recieve")), qPrintable(marked.join(u'|')));
    QVERIFY(!marked.contains(QStringLiteral("we")));
    QVERIFY(
        Services::speller().Suggest(QStringLiteral("recieve")).contains(QStringLiteral("receive")));
    // The custom dictionary lives in the program folder.
    QCOMPARE(Services::speller().CustomPath(),
             rig.home.File(QString::fromLatin1(CustomDictionary::FileName)));
}

void EditorSpellingTest::switchActsOnTheLyricBoxesOnly() {
    EditorRig rig;
    clsOptions::Instance().Misc.EnableAutoSpellCheck = true;
    frmAddEdit window;
    enter(window);
    QVERIFY(window.Form().mnuSpellCheck->isChecked());
    window.Form().txtBridges->setPlainText(QStringLiteral("recieve"));
    QCOMPARE(window.Form().txtBridges->MarkedWords(0).size(), 1);

    window.Form().mnuSpellCheck->trigger();
    QVERIFY(!clsOptions::Instance().Misc.EnableAutoSpellCheck);
    for (SpellTextBox* box :
         {window.Form().txtStanzas, window.Form().txtRefrains, window.Form().txtBridges})
        QVERIFY(!box->AutoSpellCheck());
    QVERIFY(window.Form().txtBridges->MarkedWords(0).isEmpty());
    QVERIFY(window.Form().txtSongName->AutoSpellCheck());

    // Stored at once: a new start reads it back.
    clsOptions::Instance().ApplyBuiltInDefaults();
    clsOptions::Instance().LoadMisc();
    QVERIFY(!clsOptions::Instance().Misc.EnableAutoSpellCheck);
}

void EditorSpellingTest::removeWord_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("left");
    const QStringList both{QStringLiteral("Zorp"), QStringLiteral("zorp")};
    QTest::newRow("cancel") << true << QString() << both;
    QTest::newRow("empty") << false << QString() << both;
    QTest::newRow("as typed") << false << QStringLiteral("zorp")
                              << QStringList{QStringLiteral("Zorp")};
    QTest::newRow("capital") << false << QStringLiteral("Zorp")
                             << QStringList{QStringLiteral("zorp")};
    QTest::newRow("not in it") << false << QStringLiteral("house") << both;
}

void EditorSpellingTest::removeWord() {
    QFETCH(bool, cancel);
    QFETCH(QString, answer);
    QFETCH(QStringList, left);
    EditorRig rig;
    frmAddEdit window;
    enter(window);
    SpellChecker& checker = Services::speller();
    QVERIFY(checker.AddWord(QStringLiteral("Zorp")));
    QVERIFY(checker.AddWord(QStringLiteral("zorp")));
    if (cancel)
        rig.prompter.AnswerCancel();
    else
        rig.prompter.AnswerText(answer);
    window.Form().mnuSpellRemoveWord->trigger();
    QCOMPARE(rig.prompter.Questions().back().title,
             QStringLiteral("Remove word from spell check dictionary"));
    QCOMPARE(checker.CustomWords(), left);
    QFile file(checker.CustomPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(CustomDictionary::Parse(file.readAll()), left);
}

QTEST_MAIN(EditorSpellingTest)
#include "tst_editorspelling.moc"
