/*
 * Tests spell checking from the mark under a typed word, through SpellingCheck on a single text,
 * to the check of a whole song and the window that asks about each word. A check puts its
 * questions to a SpellCheckDialog. ScriptedSpellCheck answers them from a list, while the tests of
 * the real frmCheckSpelling queue their keys on a timer beforehand, because asking blocks until an
 * answer comes. The editor and the tests share the checker from Services::speller(), whose custom
 * words are kept in the test's own folder, so the rig is created before the checker is used.
 */
#include "tests/editor/EditorRig.h"
#include "tests/editor/EditorStandIns.h"
#include "tests/editor/EnterEditor.h"

#include "core/FormRegistry.h"
#include "editor/SpellingCheck.h"
#include "editor/frmAddEdit.h"
#include "editor/frmCheckSpelling.h"
#include "platform/CustomDictionary.h"
#include "platform/SpellChecker.h"
#include "songs/SongRecord.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/FakeClipboard.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>

namespace {
using Choice = SpellCheckDialog::Choice;

// A scripted answer: "change:<text>", "ignore", "add" or "close".
SpellCheckDialog::Answer Scripted(const QString& step) {
    // "change:" has 7 characters, so the replacement starts at 7. With nothing after the colon it
    // is empty, which asks for the word to be removed.
    if (step.startsWith(QLatin1String("change:")))
        return {Choice::Change, step.mid(7)};
    if (step == QLatin1String("ignore"))
        return {Choice::Ignore, {}};
    if (step == QLatin1String("add"))
        return {Choice::Add, {}};
    // "close" has no test of its own: whatever is none of the steps above ends up here.
    return {Choice::Close, {}};
}

// The spelling window of a test: answers each question from its script and
// keeps the questions. whileAsked runs at each question, to note what the
// editor shows then. A question the script does not answer fails the test.
class ScriptedSpellCheck : public SpellCheckDialog {
public:
    Answer Ask(const Question& question) override {
        // Kept before whileAsked runs, because that callback looks up the current question as the
        // last one in the list.
        asked << question;
        if (whileAsked)
            whileAsked();
        if (script.isEmpty()) {
            // qFail marks the test as failed but does not leave this method, so an answer has to
            // be returned all the same to let the check go on.
            QTest::qFail(
                qPrintable(QStringLiteral("unscripted spelling question: ") + question.word),
                __FILE__, __LINE__);
            return {};
        }
        // Answers are used up one by one. A script that is empty at the end shows that each of
        // them was asked for.
        return Scripted(script.takeFirst());
    }
    // Counts instead of setting a flag, so that a test can tell one call for the whole check from
    // one call for each box.
    void Finish() override { ++finished; }
    QStringList Words() const {
        QStringList words;
        for (const Question& q : asked)
            words << q.word;
        return words;
    }

    // Filled by the test before the check starts, in the order in which the questions will come.
    QStringList script;
    QList<Question> asked;
    std::function<void()> whileAsked;
    int finished = 0;
};

// The spelling window asked about question, with keys typed into it once it
// is up and active.
SpellCheckDialog::Answer AskTyping(frmCheckSpelling& window,
                                   const SpellCheckDialog::Question& question,
                                   const std::function<void()>& keys) {
    // Ask() blocks in its own event loop, so the keys are queued first and run once that loop is
    // turning. They are captured by copy because they are used later, and the window as context
    // cancels the call if it is destroyed.
    QTimer::singleShot(0, &window, [&window, keys] {
        // Focus and access keys work only in an active window; keys sent earlier could go nowhere.
        if (!QTest::qWaitForWindowActive(&window, 30000))
            QTest::qFail("the spelling window did not become active", __FILE__, __LINE__);
        keys();
        // An access key clicks its button a moment later. A key that
        // answered nothing must not leave the test waiting.
        if (!QTest::qWaitFor([&window] { return !window.Asking(); }, 30000))
            window.Form().cmdClose->click();
    });
    // Returns when the keys, or the click on Close after the wait, have answered. A test whose
    // keys did nothing therefore gets Close and fails in its own comparison.
    return window.Ask(question);
}
} // namespace

// The song editor's spell-checking boxes, with the checker every box shares
// (the en_US dictionary, the custom dictionary in the test's program folder).
class EditorSpellingTest : public QObject {
    Q_OBJECT
private slots:
    void typedMisspellingIsMarked();
    void switchActsOnTheLyricBoxesOnly();
    void removeWord_data();
    void removeWord();
    void switchSurvivesARestart_data();
    void switchSurvivesARestart();
    void spellCheckWithWord_data();
    void spellCheckWithWord();
    void checkSpellingNowWalksThePartsByKeyboard();
    void missingDictionaryDisablesTheEntryForTheRun();
    void checkSpellingNowAsksInTheSpellingWindow();
    void spellingWindowShowsTheWordWithCaptionsWhole();
    void spellingWindowAnswersByKeyboard_data();
    void spellingWindowAnswersByKeyboard();
};

void EditorSpellingTest::typedMisspellingIsMarked() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    SpellTextBox* verse = window.Form().txtStanzas;
    // The keys below are sent to this box, and the caret is moved to the end so that they extend
    // the last line, the one examined afterwards.
    verse->setFocus();
    verse->moveCursor(QTextCursor::End);
    // The leading space separates the new words from the sample's last one. No key follows
    // "recieve", so a word is marked even while the caret still stands right behind it.
    QTest::keyClicks(verse, QStringLiteral(" we recieve"));
    QVERIFY(window.Editor().DataEntered);
    // Marks are kept by block, that is by line of the text, counted from 0. The last line is count
    // minus one.
    const int last = verse->document()->blockCount() - 1;
    const QString line = verse->document()->findBlockByNumber(last).text();
    // The sample's old words may be marked too; the typed one is.
    QStringList marked;
    // A mark holds a start and a length within its line, and the word is cut out with them.
    // Comparing words instead of positions keeps the test free of what the sample song contains.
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
    // Set before the window exists, because the editor takes over its menu tick and the state of
    // its boxes from the option.
    clsOptions::Instance().Misc.EnableAutoSpellCheck = true;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    QVERIFY(window.Form().mnuSpellCheck->isChecked());
    window.Form().txtBridges->setPlainText(QStringLiteral("recieve"));
    // One mark has to be there first; otherwise the empty list after switching off would prove
    // nothing.
    QCOMPARE(window.Form().txtBridges->MarkedWords(0).size(), 1);

    window.Form().mnuSpellCheck->trigger();
    QVERIFY(!clsOptions::Instance().Misc.EnableAutoSpellCheck);
    for (SpellTextBox* box :
         {window.Form().txtStanzas, window.Form().txtRefrains, window.Form().txtBridges})
        QVERIFY(!box->AutoSpellCheck());
    // The text has not changed since it was marked, so switching off has to clear marks that are
    // already there, not just stop new ones.
    QVERIFY(window.Form().txtBridges->MarkedWords(0).isEmpty());
    QVERIFY(window.Form().txtSongName->AutoSpellCheck());

    // Stored at once: a new start reads it back.
    clsOptions::Instance().ApplyBuiltInDefaults();
    // The defaults were put back just before, so the value checked next is the one the file holds.
    clsOptions::Instance().LoadMisc();
    QVERIFY(!clsOptions::Instance().Misc.EnableAutoSpellCheck);
}

// The custom dictionary tells letter case apart: removing "zorp" leaves "Zorp" and the other way
// round. Cancelling, an empty answer and a word it does not hold change nothing.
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
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    SpellChecker& checker = Services::speller();
    // Both spellings are added, so each row can show that only the one typed goes.
    QVERIFY(checker.AddWord(QStringLiteral("Zorp")));
    QVERIFY(checker.AddWord(QStringLiteral("zorp")));
    // Cancel and an empty answer are different replies of the input box, so each has a row,
    // although both leave the list alone.
    if (cancel)
        rig.prompter.AnswerCancel();
    else
        rig.prompter.AnswerText(answer);
    window.Form().mnuSpellRemoveWord->trigger();
    QCOMPARE(rig.prompter.Questions().back().title,
             QStringLiteral("Remove word from spell check dictionary"));
    QCOMPARE(checker.CustomWords(), left);
    // The file is parsed as well as the list in memory, since a word removed only in memory would
    // be back at the next start.
    QFile file(checker.CustomPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(CustomDictionary::Parse(file.readAll()), left);
}

void EditorSpellingTest::switchSurvivesARestart_data() {
    QTest::addColumn<bool>("before");
    // "before" is the state at the start, so true is the row in which the click switches checking
    // off.
    QTest::newRow("switched off") << true;
    QTest::newRow("switched on") << false;
}

void EditorSpellingTest::switchSurvivesARestart() {
    QFETCH(bool, before);
    EditorRig rig;
    clsOptions::Instance().Misc.EnableAutoSpellCheck = before;
    // The file has to hold the old state too, or the test could not tell a saved click from a file
    // that happened to be right.
    clsOptions::Instance().SaveMisc();
    {
        // The first editor lives in this inner block only, so it is gone before the options are
        // reloaded, as it would be after a restart.
        frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
        enter(window);
        QCOMPARE(window.Form().mnuSpellCheck->isChecked(), before);
        window.Form().mnuSpellCheck->trigger();
    }
    // The next start reads the settings file and makes a new editor.
    clsOptions::Instance().ApplyBuiltInDefaults();
    // The old state is put into memory, so the opposite one expected below can come only from the
    // file.
    clsOptions::Instance().Misc.EnableAutoSpellCheck = before;
    clsOptions::Instance().LoadMisc();
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    const Ui::frmAddEdit& form = window.Form();
    QCOMPARE(form.mnuSpellCheck->isChecked(), !before);
    for (SpellTextBox* box : {form.txtStanzas, form.txtRefrains, form.txtBridges}) {
        QCOMPARE(box->AutoSpellCheck(), !before);
        box->setPlainText(QStringLiteral("we recieve"));
        // "we" is a known word and "recieve" is not, so a checking box has one mark. A start with
        // checking on ends with it off, hence 0.
        QCOMPARE(box->MarkedWords(0).size(), before ? 0 : 1);
    }
    // The title box checks as you type whatever the switch says.
    QVERIFY(form.txtSongName->AutoSpellCheck());
    form.txtSongName->setText(QStringLiteral("we recieve"));
    QCOMPARE(form.txtSongName->MarkedWords().size(), 1);
}

// Each row gives the text, the answers, the words expected to be asked about in order and the text
// that comes back. firstLine and firstColumn describe the first question and mean nothing where
// none is asked.
void EditorSpellingTest::spellCheckWithWord_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<int>("firstColumn");
    QTest::newRow("nothing unknown")
        << "Amazing grace\r\nhow sweet" << QStringList() << QStringList()
        << "Amazing grace\r\nhow sweet" << QString() << 0;
    // The question carries the line without its line end, as it was before the change, and
    // "recieve" starts at column 3, behind "we ". The result has to keep both CR LF pairs, the
    // last one included.
    QTest::newRow("changes keep the line ends")
        << "we recieve\r\nteh love\r\n"
        << QStringList{"change:receive", "change:the"} << QStringList{"recieve", "teh"}
        << "we receive\r\nthe love\r\n"
        << "we recieve" << 3;
    // One answer covers all three occurrences, on the same line and on the next.
    QTest::newRow("ignored for the rest of the check")
        << "zorpish and zorpish\r\nzorpish" << QStringList{"ignore"} << QStringList{"zorpish"}
        << "zorpish and zorpish\r\nzorpish"
        << "zorpish and zorpish" << 0;
    QTest::newRow("ignored in any letter case")
        << "Zorpish and zorpish\r\nZORPISH" << QStringList{"ignore"} << QStringList{"Zorpish"}
        << "Zorpish and zorpish\r\nZORPISH"
        << "Zorpish and zorpish" << 0;
    // "glorp" starts at column 4, behind "the ". Adding it makes the second one known, so a single
    // question is asked.
    QTest::newRow("added, known from then on") << "the glorp\r\nglorp" << QStringList{"add"}
                                               << QStringList{"glorp"} << "the glorp\r\nglorp"
                                               << "the glorp" << 4;
    // The second "teh" is asked about and closed, so it stays, while the change already made to
    // the first is kept.
    QTest::newRow("close ends the box and keeps the changes")
        << "teh cat\r\nteh dog" << QStringList{"change:the", "close"} << QStringList{"teh", "teh"}
        << "the cat\r\nteh dog"
        << "teh cat" << 0;
    // Only the word goes, and the blank behind it stays, so the result is " cat" with 4
    // characters. That is enough for the result to count, unlike in the two rows with one
    // character or none left.
    QTest::newRow("a change to nothing removes the word")
        << "teh cat" << QStringList{"change:"} << QStringList{"teh"} << " cat"
        << "teh cat" << 0;
    // The check goes on behind the replacement, so "tehh" is taken as the user typed it. Looking
    // at it again could keep asking for as long as the user insists.
    QTest::newRow("a change to another unknown word is not asked again")
        << "teh" << QStringList{"change:tehh"} << QStringList{"teh"} << "tehh"
        << "teh" << 0;
    // A result of a single character is not taken: "a" is thrown away and the caller gets its
    // "zzqx" back.
    QTest::newRow("one character left: the text sent stays")
        << "zzqx" << QStringList{"change:a"} << QStringList{"zzqx"} << "zzqx"
        << "zzqx" << 0;
    QTest::newRow("nothing left: the text sent stays")
        << "zzqx" << QStringList{"change:"} << QStringList{"zzqx"} << "zzqx"
        << "zzqx" << 0;
    // "4th" raises no question because of its digit. It still counts for the position, so "verze"
    // is at column 4.
    QTest::newRow("words with digits are left alone")
        << "4th verze" << QStringList{"change:verse"} << QStringList{"verze"} << "4th verse"
        << "4th verze" << 4;
    QTest::newRow("empty") << QString() << QStringList() << QStringList() << QString() << QString()
                           << 0;
}

void EditorSpellingTest::spellCheckWithWord() {
    QFETCH(QString, text);
    QFETCH(QStringList, script);
    QFETCH(QStringList, asked);
    QFETCH(QString, result);
    QFETCH(QString, firstLine);
    QFETCH(int, firstColumn);
    EditorRig rig;
    SpellChecker& checker = Services::speller();
    // The rows mean something only with a dictionary loaded. Without one the test stops here
    // rather than failing in each comparison.
    QVERIFY(SpellingCheck::WordAvailable(checker));
    ScriptedSpellCheck dialog;
    dialog.script = script;
    SpellingCheck check(checker, dialog);
    // Taken before the check: an added word has no suggestions afterwards.
    const QStringList suggestions =
        asked.isEmpty() ? QStringList() : checker.Suggest(asked.front());
    QCOMPARE(check.SpellCheckWithWord(text), result);
    QCOMPARE(dialog.Words(), asked);
    // An answer left over would mean that the check ended sooner than the row expects.
    QVERIFY(dialog.script.isEmpty());
    if (!asked.isEmpty()) {
        // Only the first question is compared in full; the words of the later ones were checked
        // above.
        QCOMPARE(dialog.asked.front().line, firstLine);
        QCOMPARE(dialog.asked.front().column, firstColumn);
        QCOMPARE(dialog.asked.front().suggestions, suggestions);
    }
    // An added word is in the custom dictionary file; no other is.
    QCOMPARE(checker.CustomWords(),
             script.contains(QStringLiteral("add")) ? asked.mid(0, 1) : QStringList());
}

// A song with verses 1 and 3 and bridge 5 filled, checked by Ctrl+H while
// the editor shows verse 3 and bridge 5: the title, verse 1, verse 3 and
// bridge 5 are checked, each red meanwhile, with the editor disabled; the
// corrections reach the record and the editor ends on the first parts.
void EditorSpellingTest::checkSpellingNowWalksThePartsByKeyboard() {
    EditorRig rig;
    FakeClipboard board;
    // A text the check has no use for. It is compared at the end to show that nothing was copied
    // over it.
    board.text = QStringLiteral("kept on the clipboard");
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    // Ctrl+H is a shortcut, and Qt delivers shortcuts only in an active window.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
    const Ui::frmAddEdit& form = window.Form();
    SongEditor& editor = window.Editor();
    QCOMPARE(form.MnuCheckSpellingNow->text(), QStringLiteral("&Check spelling now..."));
    QCOMPARE(form.mnuSpellChecking->actions().mid(0, 2),
             (QList<QAction*>{form.mnuSpellCheck, form.MnuCheckSpellingNow}));
    form.cmdNewSong->click();
    form.txtSongName->setText(QStringLiteral("Amazing Grase"));
    // Two misspelt words, one of them twice. "zorpish" will be ignored, so its second occurrence
    // must raise no question.
    form.txtStanzas->setPlainText(QStringLiteral("we recieve his love\nzorpish and zorpish"));
    // Two clicks lead from verse 1 to verse 3 and pass verse 2, which stays empty. The check must
    // skip it, and the record must still have it empty afterwards.
    form.cmdNextStanza->click();
    form.cmdNextStanza->click();
    form.txtStanzas->setPlainText(QStringLiteral("the glorp of the Lord"));
    for (int i = 0; i < 4; ++i)
        form.cmdNextBridge->click();
    // Four clicks from bridge 1 lead to bridge 5. It is still on the screen when the check starts,
    // so its text has to reach the record before the check reads the parts.
    form.txtBridges->setPlainText(QStringLiteral("teh end"));
    QCOMPARE(editor.CurrentVerse, 3);
    QCOMPARE(editor.CurrentBridge, 5);

    ScriptedSpellCheck dialog;
    // One answer for each question, in the order of the walk: the title, two words in verse 1, one
    // in verse 3 and one in bridge 5.
    dialog.script = {"change:Grace", "change:receive", "ignore", "add", "change:the"};
    QStringList seen;
    const QColor red(255, 0, 0);
    // Runs in the middle of the check and notes which parts are shown, which boxes are red and
    // whether the title is enabled. It captures by reference, which is sound because the check
    // ends before these locals do.
    dialog.whileAsked = [&] {
        QStringList redBoxes;
        for (QWidget* box : std::initializer_list<QWidget*>{form.txtSongName, form.txtStanzas,
                                                            form.txtRefrains, form.txtBridges})
            if (box->palette().color(QPalette::Text) == red)
                redBoxes << box->objectName();
        seen << QStringLiteral("%1 verse %2 chorus %3 bridge %4 %5 %6")
                    .arg(dialog.asked.back().word)
                    .arg(editor.CurrentVerse)
                    .arg(editor.CurrentChorus)
                    .arg(editor.CurrentBridge)
                    .arg(redBoxes.join(u','))
                    .arg(form.txtSongName->isEnabled() ? "enabled" : "disabled");
    };
    // Has to be set before the key; otherwise the editor would ask in its own window and nobody
    // would answer.
    editor.SetSpellCheckDialog(&dialog);
    // The scripted dialog answers without waiting, so the whole check is over when keyClick
    // returns.
    QTest::keyClick(form.txtSongName, Qt::Key_H, Qt::ControlModifier);
    // The title's question comes before any verse is turned to, so verse 3 still shows. At "teh"
    // it is verse 1 again: the verse box is back on its first part before the bridges are checked.
    // The choruses are empty and raise no question.
    QCOMPARE(seen, QStringList({
                       "Grase verse 3 chorus 1 bridge 5 txtSongName disabled",
                       "recieve verse 1 chorus 1 bridge 5 txtStanzas disabled",
                       "zorpish verse 1 chorus 1 bridge 5 txtStanzas disabled",
                       "glorp verse 3 chorus 1 bridge 5 txtStanzas disabled",
                       "teh verse 1 chorus 1 bridge 5 txtBridges disabled",
                   }));
    QVERIFY(dialog.script.isEmpty());
    // One call ends the whole song. A call for each box would take the window down and put it up
    // again between the parts.
    QCOMPARE(dialog.finished, 1);

    // The editor is back, on the first parts, its boxes in their own colours.
    QVERIFY(form.txtSongName->isEnabled());
    QCOMPARE(editor.SpellCheckedBox(), SongEditor::SpellBox::None);
    QCOMPARE(form.lblStanza->text(), QStringLiteral("Verse 1"));
    QCOMPARE(form.lblRefrain->text(), QStringLiteral("Chorus 1"));
    QCOMPARE(form.lblBridge->text(), QStringLiteral("Bridge 1"));
    for (QWidget* box : std::initializer_list<QWidget*>{form.txtSongName, form.txtStanzas,
                                                        form.txtRefrains, form.txtBridges})
        QVERIFY2(box->palette().color(QPalette::Text) != red, qPrintable(box->objectName()));
    // The boxes show the corrected text. Verse 1 was last shown during the check, so it has to be
    // loaded again from the record or have kept the change.
    QCOMPARE(form.txtSongName->text(), QStringLiteral("Amazing Grace"));
    QCOMPARE(form.txtStanzas->toPlainText(),
             QStringLiteral("we receive his love\nzorpish and zorpish"));
    QVERIFY(editor.DataEntered);

    // Every correction is in the record, the last bridge's too.
    const SongRecord song = SongRecord::Read(*editor.Songs());
    using L = SongFileLayout;
    QCOMPARE(song.Text(L::Title), QStringLiteral("Amazing Grace"));
    // The record keeps CR LF where the box gives a bare \n, so the same verse is compared in two
    // forms.
    QCOMPARE(song.Text(L::Verse(1)), QStringLiteral("we receive his love\r\nzorpish and zorpish"));
    QCOMPARE(song.Text(L::Verse(2)), QString());
    QCOMPARE(song.Text(L::Verse(3)), QStringLiteral("the glorp of the Lord"));
    QCOMPARE(song.Text(L::Bridge(5)), QStringLiteral("the end"));
    // Only the answer "add" writes to the custom dictionary; the ignored word must not get into
    // it.
    QCOMPARE(Services::speller().CustomWords(), QStringList({QStringLiteral("glorp")}));
    // The clipboard is not the check's way to its text.
    QCOMPARE(board.text, QStringLiteral("kept on the clipboard"));
    // The check has no message of its own when all goes well, neither at its start nor at its end.
    QVERIFY(rig.prompter.Questions().empty());
}

void EditorSpellingTest::missingDictionaryDisablesTheEntryForTheRun() {
    EditorRig rig;
    // An empty folder as the only place to look, so loading fails even on a machine that has
    // dictionaries installed.
    QTemporaryDir noDictionaries;
    QVERIFY(noDictionaries.isValid());
    SpellChecker missing;
    QVERIFY(!missing.Load(QStringLiteral("en_US"),
                          rig.home.File(QString::fromLatin1(CustomDictionary::FileName)),
                          {noDictionaries.path()}));
    // Put in place before the window exists, so that its boxes and its check meet the checker
    // without a dictionary.
    Services::SetSpeller(&missing);
    // Locals are destroyed in reverse order: first the window, then this guard, which takes the
    // pointer back, and then the checker itself. Services is thus not left pointing at a destroyed
    // checker, even when a check fails and returns early.
    const auto restore = qScopeGuard([] { Services::SetSpeller(nullptr); });
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    ScriptedSpellCheck dialog;
    window.Editor().SetSpellCheckDialog(&dialog);
    const QString title = window.Form().txtSongName->text();
    // The entry starts out enabled: the failure shows only when a check is asked for.
    QVERIFY(window.Form().MnuCheckSpellingNow->isEnabled());

    rig.prompter.AnswerMsgBox(vbOK);
    window.Form().MnuCheckSpellingNow->trigger();
    QCOMPARE(rig.prompter.Questions().size(), size_t(1));
    const ScriptedPrompter::Asked& asked = rig.prompter.Questions().front();
    QCOMPARE(asked.title, QStringLiteral("Can't open dictionary"));
    QCOMPARE(asked.style, vbInformation);
    QVERIFY2(asked.text.contains(QStringLiteral("en_US.dic")), qPrintable(asked.text));
    // The dictionary is tested before any word is, so the spelling dialog must not have been asked
    // at all.
    QVERIFY(dialog.asked.isEmpty());
    QVERIFY(!window.Form().MnuCheckSpellingNow->isEnabled());
    // A check that cannot start must leave the editor usable, although a running one disables its
    // boxes.
    QVERIFY(window.Form().txtSongName->isEnabled());
    QCOMPARE(window.Form().txtSongName->text(), title);

    // Disabled for the rest of the run: entering the editor again keeps it
    // so, and the rules refuse the check without a word.
    window.hide();
    enter(window);
    QVERIFY(!window.Form().MnuCheckSpellingNow->isEnabled());
    // Called directly, because a disabled action ignores trigger(). The refusal therefore has to
    // be in the method as well as in the menu.
    window.Editor().MnuCheckSpellingNow();
    // Still the one message from the first try. A second one would have found no answer laid
    // ready.
    QCOMPARE(rig.prompter.Questions().size(), size_t(1));
    QVERIFY(dialog.asked.isEmpty());
}

// The editor's own spelling window: over the editor, typed into, gone when
// the check is over.
void EditorSpellingTest::checkSpellingNowAsksInTheSpellingWindow() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    const Ui::frmAddEdit& form = window.Form();
    form.cmdNewSong->click();
    form.txtSongName->setText(QStringLiteral("Amazing Grase"));
    // A QPointer turns null when its object is deleted, so the checks after the run also show that
    // the window is hidden and not destroyed.
    QPointer<frmCheckSpelling> asking;
    // trigger() does not return until the question is answered, and the window may not exist
    // before it. A timer that ticks inside that wait looks for the window and does the typing.
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, &window, [&] {
        auto* spelling = qobject_cast<frmCheckSpelling*>(FindForm("frmCheckSpelling"));
        // Each of these returns leaves the timer running, so the next tick tries again. Only an
        // active window that is waiting for an answer gets the keys.
        if (!spelling || !spelling->Asking() || !QTest::qWaitForWindowActive(spelling, 30000))
            return;
        // Stopped before the keys are sent, as handling them may run events and a further tick
        // would type a second time.
        watch.stop();
        asking = spelling;
        QTest::keyClicks(spelling->Form().txtChangeTo, QStringLiteral("Grace"));
        QTest::keyClick(spelling->Form().txtChangeTo, Qt::Key_Return);
    });
    watch.start();
    window.Form().MnuCheckSpellingNow->trigger();
    // The timer stops only where the keys are sent, so this shows that the answer came from there.
    QVERIFY(!watch.isActive());
    QVERIFY(asking);
    QCOMPARE(asking->parentWidget(), &window);
    QVERIFY(!asking->isVisible());
    QCOMPARE(form.txtSongName->text(), QStringLiteral("Amazing Grace"));
    QVERIFY(form.txtSongName->isEnabled());
    // Deleting a child takes it out of its parent's list, so the editor window does not delete it
    // a second time.
    delete asking;
}

void EditorSpellingTest::spellingWindowShowsTheWordWithCaptionsWhole() {
    TestHome home;
    // A plain widget in place of the editor: the spelling window needs only a parent to stand
    // over.
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    frmCheckSpelling* window = frmCheckSpelling::Load(&owner);
    QCOMPARE(window->parentWidget(), &owner);
    QCOMPARE(window->windowTitle(), QStringLiteral("Check spelling"));
    // The word, its line, the column where it starts and the suggestions. Column 3 is the length
    // of "we ", and the selection in the line box depends on it.
    const SpellCheckDialog::Question question{
        QStringLiteral("recieve"),
        QStringLiteral("we recieve his love"),
        3,
        {QStringLiteral("receive"), QStringLiteral("relieve")}};
    // The checks run while Ask() waits, the only time the question is on the screen. A failing
    // check leaves just this lambda; AskTyping then closes the window after its wait, and the
    // answer is no longer Ignore.
    const SpellCheckDialog::Answer answer = AskTyping(*window, question, [window] {
        const Ui::frmCheckSpelling& ui = window->Form();
        QVERIFY(window->isModal() || window->windowModality() == Qt::ApplicationModal);
        QCOMPARE(ui.txtWord->text(), QStringLiteral("recieve"));
        QCOMPARE(ui.txtLine->text(), QStringLiteral("we recieve his love"));
        QCOMPARE(ui.txtLine->selectedText(), QStringLiteral("recieve"));
        QCOMPARE(ui.lstSuggestions->count(), 2);
        // The first suggestion is already filled in and has the focus, so Enter alone accepts it.
        QCOMPARE(ui.txtChangeTo->text(), QStringLiteral("receive"));
        QCOMPARE(window->focusWidget(), ui.txtChangeTo);
        VERIFY_CAPTIONS_FIT(window);
        VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(window);
        // Answers the question and lets Ask() return; without it the window would wait until
        // AskTyping closes it.
        ui.cmdIgnore->click();
    });
    QCOMPARE(answer.choice, Choice::Ignore);
    // It stays up between questions and goes when the check is over.
    QVERIFY(window->isVisible());
    // Hiding is left to Finish(), so that the window does not flicker away between two words of
    // the same check.
    window->Finish();
    QVERIFY(!window->isVisible());
    // Deleted before the owner goes out of scope, which takes it out of the owner's children.
    delete window;
}

void EditorSpellingTest::spellingWindowAnswersByKeyboard_data() {
    QTest::addColumn<QString>("keys");
    // Kept as an int, so that the enum need not be made known to Qt's meta type system for the
    // data table.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("changeTo");
    QTest::newRow("Enter changes to the first suggestion")
        << "enter" << int(Choice::Change) << "receive";
    // Tab leads from the change box to the suggestions, and Down moves to the second of them.
    // Alt+C then has to use "relieve" and not the first suggestion that was filled in.
    QTest::newRow("a suggestion chosen, then Alt+C")
        << "tab down alt+c" << int(Choice::Change) << "relieve";
    // "receive" is already in the box, and the typed text replaces it. That works because the
    // filled-in text is selected when the question appears.
    QTest::newRow("typed, then Enter") << "type:recede enter" << int(Choice::Change) << "recede";
    // The answers other than a change carry no text, even though a suggestion stood in the box.
    QTest::newRow("Alt+I ignores") << "alt+i" << int(Choice::Ignore) << QString();
    QTest::newRow("Alt+A adds") << "alt+a" << int(Choice::Add) << QString();
    QTest::newRow("Esc closes") << "esc" << int(Choice::Close) << QString();
}

void EditorSpellingTest::spellingWindowAnswersByKeyboard() {
    QFETCH(QString, keys);
    QFETCH(int, choice);
    QFETCH(QString, changeTo);
    TestHome home;
    frmCheckSpelling window;
    const SpellCheckDialog::Question question{
        QStringLiteral("recieve"),
        QStringLiteral("we recieve"),
        3,
        {QStringLiteral("receive"), QStringLiteral("relieve")}};
    const SpellCheckDialog::Answer answer = AskTyping(window, question, [&window, &keys] {
        // Steps are separated by blanks, so a typed text cannot contain one. For "alt+c" the
        // character at index 4 is raised to "C", whose code is also the value of Qt::Key_C.
        for (const QString& key : keys.split(u' ')) {
            // Looked up anew for each step, because Tab moves the focus. The window itself takes
            // the key when no control has it.
            QWidget* at = window.focusWidget() ? window.focusWidget() : &window;
            if (key.startsWith(QLatin1String("type:")))
                QTest::keyClicks(at, key.mid(5));
            else if (key == QLatin1String("enter"))
                QTest::keyClick(at, Qt::Key_Return);
            else if (key == QLatin1String("esc"))
                QTest::keyClick(at, Qt::Key_Escape);
            else if (key == QLatin1String("tab"))
                QTest::keyClick(at, Qt::Key_Tab);
            else if (key == QLatin1String("down"))
                QTest::keyClick(at, Qt::Key_Down);
            else if (key.startsWith(QLatin1String("alt+")))
                QTest::keyClick(at, Qt::Key(key.at(4).toUpper().unicode()), Qt::AltModifier);
        }
    });
    // Both sides are compared as int, to match the column of the data table.
    QCOMPARE(int(answer.choice), choice);
    QCOMPARE(answer.changeTo, changeTo);
}

QTEST_MAIN(EditorSpellingTest)
#include "tst_editorspelling.moc"
