/*
 * Checks spelling from the splitting of a line into words and the reading of the custom word file
 * up to the marks and context menus of the two kinds of box. The boxes are not handed a checker:
 * they reach the one registered with Services, so a word added through one box is known to
 * another. Tests that need a checker in a special state build their own, and register it when a
 * box has to use it. The menu tests find a word by its place on screen or by the caret, then
 * trigger or read the entries.
 */
#include "platform/CustomDictionary.h"
#include "platform/Services.h"
#include "platform/SpellChecker.h"
#include "platform/SpellLineBox.h"
#include "platform/SpellTextBox.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>

// Spelling against the real en_US dictionary (hunspell-en-us is one of the
// program's packages), each test with a custom dictionary of its own.
class SpellCheckTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after each test function, and again for each row of a
    // data table, so custom words never carry over from one row to the next.
    void init();
    void cleanup();
    void words_data();
    void words();
    void parseCustomDictionary_data();
    void parseCustomDictionary();
    void missingLanguageFallsBack();
    void noDictionaryAtAll();
    void misspeltWordMarkedAndSuggested();
    void marksFollowTheSwitchAndTheDictionary();
    void suggestionReplacesTheWord();
    void addedWordSavedAndKnownToEveryBox();
    void removeWordTakesItAsTyped();
    void failedSaveKeepsTheWordUnknown();
    void lineBoxMarksToo();
    void dictionaryWaitsForTheFirstCheck();
    void keyboardMenuBelongsToTheWordAtTheCaret_data();
    void keyboardMenuBelongsToTheWordAtTheCaret();

private:
    // Valid only between init and cleanup, while m_dir exists. Nothing creates the file
    // beforehand, so Load in init also has to succeed without one.
    QString CustomPath() const { return m_dir->filePath(QStringLiteral("CHCUSTOM.CUD")); }
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<SpellChecker> m_checker;
};

void SpellCheckTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_prompter = std::make_unique<ScriptedPrompter>();
    m_checker = std::make_unique<SpellChecker>();
    QVERIFY(m_checker->Load(QStringLiteral("en_US"), CustomPath()));
    // Services is given a plain pointer; m_checker keeps the ownership, which is why cleanup has
    // to clear the registration.
    Services::SetSpeller(m_checker.get());
}

void SpellCheckTest::cleanup() {
    // The order matters: the registration goes before the checker it points to, and the checker
    // before the folder that holds its word file.
    Services::SetSpeller(nullptr);
    m_checker.reset();
    m_dir.reset();
    m_prompter.reset();
}

void SpellCheckTest::words_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("plain") << "Amazing grace, how sweet"
                           << QStringList{"Amazing", "grace", "how", "sweet"};
    // An apostrophe belongs to a word only between letters: the one in o'er stays, while the curly
    // one that opens ’tis is dropped like a quote mark.
    QTest::newRow("apostrophes inside") << "don't o'er ’tis" << QStringList{"don't", "o'er", "tis"};
    QTest::newRow("quotes round") << "'Holy' \"Lord\"" << QStringList{"Holy", "Lord"};
    // A run with a digit in it is passed over whole: 3b does not leave a b behind, though the lone
    // x does count as a word.
    QTest::newRow("digits left alone") << "Verse 3b 12 x" << QStringList{"Verse", "x"};
    QTest::newRow("hyphen splits") << "well-known" << QStringList{"well", "known"};
    QTest::newRow("accents") << "café naïve" << QStringList{"café", "naïve"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("trailing apostrophe") << "singin'" << QStringList{"singin"};
}

void SpellCheckTest::words() {
    QFETCH(QString, line);
    QFETCH(QStringList, words);
    QStringList found;
    // Words gives positions, not text, so cutting the line with them checks start and length too:
    // in 'Holy' the word must start at 1 and be 4 long.
    for (const SpellWord& w : SpellChecker::Words(line))
        found << line.mid(w.start, w.length);
    QCOMPARE(found, words);
}

void SpellCheckTest::parseCustomDictionary_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("CR LF") << QByteArray("Canticorama\r\nYahweh\r\n")
                           << QStringList{"Canticorama", "Yahweh"};
    QTest::newRow("LF, CR, no final end") << QByteArray("a\nb\rc") << QStringList{"a", "b", "c"};
    // Blanks round a word are trimmed and the second x is dropped as a repeat; y z has a blank
    // inside, so that line gives no word at all, not two.
    QTest::newRow("blanks, empties, repeats")
        << QByteArray("  x \r\n\r\n\r\nx\r\ny z\r\n") << QStringList{"x"};
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the c
    // of caf would become part of \xBF.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF"
                                                  "caf\xC3\xA9\n")
                                    << QStringList{"café"};
    // A lone E9 before a line end is not valid UTF-8, so the bytes have to be read as
    // Windows-1252, where E9 is é.
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9\n") << QStringList{"café"};
    QTest::newRow("control bytes") << QByteArray("a\x01"
                                                 "b\nok\n")
                                   << QStringList{"ok"};
    // Only one byte order mark is taken off the front; the second stays in front of x and spoils
    // that word, as the soft hyphen (C2 AD) spoils the next.
    QTest::newRow("marks inside words")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\nsoft\xC2\xADhyphen\nok") << QStringList{"ok"};
    // A word of 101 letters is refused, yet the line after it is still read: a bad entry costs
    // only itself.
    QTest::newRow("over-long word") << QByteArray(101, 'a') + "\nok" << QStringList{"ok"};
    QTest::newRow("empty") << QByteArray() << QStringList{};
}

void SpellCheckTest::parseCustomDictionary() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    QCOMPARE(CustomDictionary::Parse(bytes), words);
    // What is written reads back the same.
    QCOMPARE(CustomDictionary::Parse(CustomDictionary::Format(words)), words);
}

// Load reports success for an unknown language, so DictionaryName is what tells which one is in
// use. The misspelt word proves that it really works, since a checker without a dictionary finds
// every word correct.
void SpellCheckTest::missingLanguageFallsBack() {
    SpellChecker checker;
    QVERIFY(checker.Load(QStringLiteral("xx_YY"), CustomPath()));
    QCOMPARE(checker.DictionaryName(), QStringLiteral("en_US.dic"));
    QVERIFY(!checker.IsCorrect(QStringLiteral("recieve")));
}

void SpellCheckTest::noDictionaryAtAll() {
    SpellChecker checker;
    // The third argument names the folders to search; the test's own folder holds no dictionary,
    // so the load fails even where en_US is installed. The name still tells which file was wanted.
    QVERIFY(!checker.Load(QStringLiteral("en_US"), CustomPath(), {m_dir->path()}));
    QVERIFY(!checker.Loaded());
    QCOMPARE(checker.DictionaryName(), QStringLiteral("en_US.dic"));
    // Without a dictionary nothing is marked and nothing suggested.
    QVERIFY(checker.IsCorrect(QStringLiteral("recieve")));
    QVERIFY(checker.Suggest(QStringLiteral("recieve")).isEmpty());
}

void SpellCheckTest::misspeltWordMarkedAndSuggested() {
    SpellTextBox box;
    box.setPlainText(QStringLiteral("I will recieve\r\nthe crown")
                         .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const QList<SpellWord> marked = box.MarkedWords(0);
    QCOMPARE(marked.size(), 1);
    QCOMPARE(marked[0].start, 7);
    QCOMPARE(marked[0].length, 7);
    QVERIFY(box.MarkedWords(1).isEmpty());
    // The mark leaves the text colour alone.
    const QTextBlock first = box.document()->firstBlock();
    // The marks are extra formats on the block's layout, not part of the document's own
    // formatting; with no foreground brush set, the text keeps its usual colour.
    QVERIFY(!first.layout()->formats().at(0).format.hasProperty(QTextFormat::ForegroundBrush));

    QTextCursor inWord(box.document());
    inWord.setPosition(9);
    // Position 9 lies inside the word, which spans 7 to 14. The menu is asked for by a point, so
    // the cursor's rectangle turns that position into one. The caller owns the menu.
    std::unique_ptr<QMenu> menu(box.CreateSpellMenu(box.cursorRect(inWord).center()));
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    QVERIFY2(texts.contains(QStringLiteral("receive")), qPrintable(texts.join(u'|')));
    QVERIFY(texts.contains(QStringLiteral("Add to dictionary")));
    // The spelling entries come before the standard ones.
    QVERIFY(texts.indexOf(QStringLiteral("receive")) <
            texts.indexOf(QStringLiteral("Add to dictionary")));
    // More than index + 2 entries means that at least two follow "Add to dictionary", so the
    // standard menu has not been lost.
    QVERIFY(menu->actions().size() > texts.indexOf(QStringLiteral("Add to dictionary")) + 2);

    // A word spelt right gets the standard menu alone.
    QTextCursor onCrown(box.document());
    // The second line is "the crown": crown starts at 4, so 5 stands just after its c.
    onCrown.setPosition(box.document()->findBlockByNumber(1).position() + 5);
    std::unique_ptr<QMenu> plain(box.CreateSpellMenu(box.cursorRect(onCrown).center()));
    for (QAction* a : plain->actions())
        QVERIFY(a->text() != QStringLiteral("Add to dictionary"));
}

void SpellCheckTest::marksFollowTheSwitchAndTheDictionary() {
    SpellTextBox box;
    box.setPlainText(QStringLiteral("recieve"));
    QCOMPARE(box.MarkedWords(0).size(), 1);
    // Set by name to go through the Qt property. Were it not declared, setProperty would only make
    // a dynamic one and the getter below would still say true.
    box.setProperty("AutoSpellCheck", false);
    QVERIFY(!box.AutoSpellCheck());
    QVERIFY(box.MarkedWords(0).isEmpty());
    box.setProperty("AutoSpellCheck", true);
    QCOMPARE(box.MarkedWords(0).size(), 1);

    // Typing re-marks the line it changes.
    QTextCursor end(box.document());
    end.movePosition(QTextCursor::End);
    // Typing is judged as it stands, not only once a word is finished: giv is marked beside
    // recieve, which makes two, and the e that turns it into give takes that mark away again.
    end.insertText(QStringLiteral(" and giv"));
    QCOMPARE(box.MarkedWords(0).size(), 2);
    end.insertText(QStringLiteral("e"));
    QCOMPARE(box.MarkedWords(0).size(), 1);
}

void SpellCheckTest::suggestionReplacesTheWord() {
    SpellTextBox box;
    box.setPlainText(QStringLiteral("first\nwe recieve it"));
    // The spy is set up after the text, so only a change made by the menu entry is counted.
    QSignalSpy changed(&box, &QPlainTextEdit::textChanged);
    QTextCursor inWord(box.document());
    // The word is on the second line on purpose: the 6 characters of "first" and its line end come
    // before it, so a place in the block (4) and one in the document (10) differ, and mixing them
    // up would replace the wrong text.
    inWord.setPosition(box.document()->findBlockByNumber(1).position() + 4);
    std::unique_ptr<QMenu> menu(box.CreateSpellMenu(box.cursorRect(inWord).center()));
    QAction* receive = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("receive"))
            receive = a;
    QVERIFY(receive);
    receive->trigger();
    QCOMPARE(box.toPlainText(), QStringLiteral("first\nwe receive it"));
    QVERIFY(box.MarkedWords(1).isEmpty());
    // The replacement is an edit like typing: the editor hears of it.
    QVERIFY(!changed.isEmpty());
}

void SpellCheckTest::addedWordSavedAndKnownToEveryBox() {
    SpellTextBox one;
    SpellTextBox two;
    one.setPlainText(QStringLiteral("Canticorama sings"));
    two.setPlainText(QStringLiteral("Canticorama"));
    // Makes sure the second box starts out marked; without this, finding it unmarked later would
    // prove nothing.
    QCOMPARE(two.MarkedWords(0).size(), 1);
    std::unique_ptr<QMenu> menu(
        one.CreateSpellMenu(one.cursorRect(QTextCursor(one.document())).center()));
    // Found by its object name, so this does not depend on the wording of the label. The menu is
    // for the first word, as a new cursor stands at position 0.
    QAction* add = menu->findChild<QAction*>(QStringLiteral("actAddToDictionary"));
    QVERIFY(add);
    add->trigger();
    QVERIFY(one.MarkedWords(0).isEmpty());
    // Nothing was done to this box: the news has to reach it through the checker that both share.
    QVERIFY(two.MarkedWords(0).isEmpty());
    QFile file(CustomPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The word is on disk as soon as the entry has been triggered, with CR LF after it.
    QCOMPARE(file.readAll(), QByteArray("Canticorama\r\n"));

    // A new start reads it back.
    SpellChecker again;
    QVERIFY(again.Load(QStringLiteral("en_US"), CustomPath()));
    QVERIFY(again.IsCorrect(QStringLiteral("Canticorama")));
}

void SpellCheckTest::removeWordTakesItAsTyped() {
    QVERIFY(m_checker->AddWord(QStringLiteral("Chicagoan")));
    QVERIFY(m_checker->AddWord(QStringLiteral("zorp")));
    SpellTextBox box;
    box.setPlainText(QStringLiteral("zorp Chicagoan house"));
    QVERIFY(box.MarkedWords(0).isEmpty());
    // Another letter case is another word: nothing is removed.
    box.RemoveWord(QStringLiteral("Zorp"));
    QVERIFY(box.MarkedWords(0).isEmpty());
    box.RemoveWord(QStringLiteral("zorp"));
    // Only zorp loses its place; Chicagoan, also known only from the custom words, stays unmarked.
    QCOMPARE(box.MarkedWords(0).size(), 1);
    QCOMPARE(m_checker->CustomWords(), QStringList{QStringLiteral("Chicagoan")});
    // A word the dictionary itself knows stays known.
    box.RemoveWord(QStringLiteral("house"));
    // Removing touches the custom words alone, so a word from the en_US dictionary cannot be taken
    // out this way.
    QVERIFY(m_checker->IsCorrect(QStringLiteral("house")));
    QVERIFY(m_checker->IsCorrect(QStringLiteral("Chicagoan")));
}

void SpellCheckTest::failedSaveKeepsTheWordUnknown() {
    // The custom dictionary's folder is a file: no save can succeed.
    QFile blocker(m_dir->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SpellChecker checker;
    // An unreachable custom file does not fail the load; the trouble shows only when a word has to
    // be saved.
    QVERIFY(checker.Load(QStringLiteral("en_US"),
                         m_dir->filePath(QStringLiteral("blocker/CHCUSTOM.CUD"))));
    QString error;
    QVERIFY(!checker.AddWord(QStringLiteral("zorp"), &error));
    QVERIFY(!error.isEmpty());
    // A word that could not be saved must not be kept in memory either, or it would pass as
    // correct until the program ends and be marked again at the next start.
    QVERIFY(!checker.IsCorrect(QStringLiteral("zorp")));
    QVERIFY(checker.CustomWords().isEmpty());

    // From a box's menu the user is told, naming the file.
    Services::SetSpeller(&checker);
    SpellTextBox box;
    box.setPlainText(QStringLiteral("zorp"));
    // The answer is laid ready before the trigger, because the message box is asked for while the
    // trigger runs.
    m_prompter->AnswerMsgBox(vbOK);
    std::unique_ptr<QMenu> menu(
        box.CreateSpellMenu(box.cursorRect(QTextCursor(box.document())).center()));
    menu->findChild<QAction*>(QStringLiteral("actAddToDictionary"))->trigger();
    QCOMPARE(m_prompter->Titles(), QStringList{QStringLiteral("Save error!")});
    QVERIFY(m_prompter->Questions().back().text.contains(QStringLiteral("blocker/CHCUSTOM.CUD")));
    QCOMPARE(box.MarkedWords(0).size(), 1);
    // checker is a local, so the fixture's own goes back into Services before the local one is
    // destroyed.
    Services::SetSpeller(m_checker.get());
}

void SpellCheckTest::lineBoxMarksToo() {
    SpellLineBox box;
    box.setText(QStringLiteral("Amazing grase"));
    QCOMPARE(box.MarkedWords().size(), 1);
    QCOMPARE(box.MarkedWords()[0].start, 8);
    // Marking edits nothing: the text, the cursor and the undo stay.
    QCOMPARE(box.text(), QStringLiteral("Amazing grase"));
    box.setCursorPosition(3);
    box.setText(QStringLiteral("Amazing grace"));
    QVERIFY(box.MarkedWords().isEmpty());
    box.SetAutoSpellCheck(false);
    box.setText(QStringLiteral("recieve"));
    QVERIFY(box.MarkedWords().isEmpty());
    box.SetAutoSpellCheck(true);
    // Switching the check on marks the text already there, although it was set while the check was
    // off; no further edit is needed.
    QCOMPARE(box.MarkedWords().size(), 1);
}

void SpellCheckTest::dictionaryWaitsForTheFirstCheck() {
    TestHome home(false);
    // The checkers below are not told to Load anything, so the word file has to lie in the test's
    // home under the name they look for themselves.
    QFile custom(home.File(QString::fromLatin1(CustomDictionary::FileName)));
    QVERIFY(custom.open(QIODevice::WriteOnly));
    custom.write("zorp\r\nblimp\r\n");
    custom.close();
    SpellChecker checker;
    Services::SetSpeller(&checker);

    // Boxes are built (the song editor is, at start-up) long before anyone
    // types: building them loads nothing.
    SpellLineBox line;
    SpellTextBox text;
    QVERIFY(!checker.Loaded());
    // The first check loads the dictionary and the user's words before it
    // marks anything.
    line.setText(QStringLiteral("zorp recieve"));
    QVERIFY(checker.Loaded());
    // zorp comes from the user's file and recieve starts at 5. Had the dictionary been loaded
    // without the custom words, zorp would be marked as well and the count would be 2.
    QCOMPARE(line.MarkedWords().size(), 1);
    QCOMPARE(line.MarkedWords()[0].start, 5);
    text.setPlainText(QStringLiteral("recieve blimp"));
    QCOMPARE(text.MarkedWords(0).size(), 1);
    QCOMPARE(text.MarkedWords(0)[0].start, 0);

    // Removing a word before any check still edits the user's own file.
    SpellChecker fresh;
    Services::SetSpeller(&fresh);
    SpellTextBox untouched;
    // This box holds no text, so nothing has been checked and no words are loaded yet. The removal
    // has to read the file first: written back from an empty list, it would lose blimp too.
    untouched.RemoveWord(QStringLiteral("zorp"));
    QVERIFY(m_prompter->Questions().empty());
    QCOMPARE(fresh.CustomWords(), QStringList{QStringLiteral("blimp")});
    QVERIFY(custom.open(QIODevice::ReadOnly));
    QCOMPARE(custom.readAll(), QByteArray("blimp\r\n"));
}

namespace {
// The entries of the context menu that open() brings up; the menu is closed
// as soon as it is read. None when no menu came.
QStringList MenuEntries(const std::function<void()>& open) {
    QStringList entries;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // Stopped before the entries are read, so that a later tick cannot add them a second
            // time. Until a menu is up, the timer just tries again every 10 ms.
            watch.stop();
            for (QAction* action : menu->actions())
                entries << action->text();
            menu->close();
        }
    });
    watch.start();
    open();
    return entries;
}
} // namespace

void SpellCheckTest::keyboardMenuBelongsToTheWordAtTheCaret_data() {
    QTest::addColumn<bool>("lineBox");
    QTest::addColumn<bool>("shiftF10");
    QTest::newRow("lyric box, Menu key") << false << false;
    QTest::newRow("lyric box, Shift+F10") << false << true;
    QTest::newRow("title box, Menu key") << true << false;
    QTest::newRow("title box, Shift+F10") << true << true;
}

void SpellCheckTest::keyboardMenuBelongsToTheWordAtTheCaret() {
    QFETCH(bool, lineBox);
    QFETCH(bool, shiftF10);
    // The caret stands in the misspelt word; the point the menu event
    // carries lies on a word spelt right.
    SpellTextBox text;
    SpellLineBox line;
    // The two boxes are of different classes, so one side needs the cast for the choice to have a
    // common type.
    QWidget* box = lineBox ? static_cast<QWidget*>(&line) : &text;
    if (lineBox) {
        line.setText(QStringLiteral("we recieve it"));
        // In "we recieve it" the word spans 3 to 10, so 5 is well inside it.
        line.setCursorPosition(5);
    } else {
        text.setPlainText(QStringLiteral("we recieve it"));
        QTextCursor caret(text.document());
        caret.setPosition(5);
        // A QTextCursor made from the document moves on its own; the box's caret follows only when
        // the cursor is set on it.
        text.setTextCursor(caret);
    }
    box->resize(300, 60);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box, 30000));
    const QStringList entries = MenuEntries([box, shiftF10] {
        // Shift+F10 is sent as a plain key press, so the box itself has to bring up the menu; the
        // Menu key's case sends the ready-made context menu event instead.
        if (shiftF10) {
            QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
            return;
        }
        // The point (2, 2) lies near the start of the line, over "we". A menu made for that point
        // would not offer receive, so the entries show whether the caret was used.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                  box->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(box, &menuKey);
    });
    QVERIFY2(entries.contains(QStringLiteral("receive")), qPrintable(entries.join(u'|')));
    QVERIFY(entries.contains(QStringLiteral("Add to dictionary")));
}

QTEST_MAIN(SpellCheckTest)
#include "tst_spellcheck.moc"
