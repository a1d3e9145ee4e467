/*
 * Tests the song search window as its openers use it: loaded through the form registry, shown with
 * ShowFor, searched, previewed, printed from and unloaded. ShowFor gets the parent widget, the
 * song file to search and the receiver of the chosen song; an empty file name means the editor's
 * working copy. SearchRig registers the window and removes it again, so no window carries over to
 * the next test. Some tests use a plain widget as opener, others a real frmAddEdit whose search
 * entry opens the window. The first activation finishes after ShowFor returns, so tests that press
 * keys or read the title wait for FirstActivatePending() to end.
 */
#include "core/ConsoleRelays.h"
#include "tests/editor/EditorRig.h"
#include "tests/editor/EditorStandIns.h"
#include "tests/editor/EnterEditor.h"

#include "core/FormRegistry.h"
#include "core/SearchedSongReceiver.h"
#include "core/SongSearchWindow.h"
#include "core/WindowLookup.h"
#include "editor/frmAddEdit.h"
#include "editor/frmSearch.h"
#include "platform/LongLines.h"
#include "songs/SongByRecordId.h"
#include "songs/SongFile.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/Waits.h"
#include "tests/support/WhatsThisCheck.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
// Reads the titles through the model in row order, so the position of a title in the returned list
// is also its row in the view. The tests rely on this when they turn indexOf into a row.
QStringList Titles(const QListView* list) {
    QStringList titles;
    const QAbstractItemModel* model = list->model();
    for (int i = 0; i < model->rowCount(); ++i)
        titles << model->index(i, 0).data().toString();
    return titles;
}

int Count(const QListView* list) {
    return list->model()->rowCount();
}

// Changes the current row through the view, as the arrow keys do, but sends no click. Tests that
// need the click handler call it themselves.
void SetCurrentRow(QListView* list, int row) {
    list->setCurrentIndex(list->model()->index(row, 0));
}

// An opener's receiver of the chosen songs.
struct TakenSongs : SearchedSongReceiver {
    void TakeSearchedSong(const QString&, const QString& recordId) override { ids << recordId; }
    QStringList ids;
};

// The search window registered as the program registers it, and gone
// after each test.
struct SearchRig : EditorRig {
    // Load() can create the window only after this registration. The registered function returns a
    // new window without a parent; ShowFor makes it a child of the opener.
    SearchRig() {
        RegisterForm(SongSearchWindow::FormName(), [] { return new frmSearch; });
    }
    // Runs before the EditorRig part is destroyed, so the window goes while the rig's files and
    // prompter still exist. An opener declared after the rig is destroyed earlier and takes its
    // child window along, which is why there may be none left to delete. The empty function then
    // replaces the registration.
    ~SearchRig() {
        if (QWidget* w = FindForm(SongSearchWindow::FormName()))
            delete w;
        RegisterForm(SongSearchWindow::FormName(), {});
    }
    // Gives null when no window is loaded, because qobject_cast passes a null pointer through.
    frmSearch* Window() const {
        return qobject_cast<frmSearch*>(FindForm(SongSearchWindow::FormName()));
    }
};

// Waits until the window is gone from the registry and destroyed.
#define VERIFY_UNLOADED(window)                                                                    \
    do {                                                                                           \
        QVERIFY(!IsFormLoaded(SongSearchWindow::FormName()));                                      \
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), EventTimeoutMs);                                 \
    } while (false)
} // namespace

class frmSearchTest : public QObject {
    Q_OBJECT
private slots:
    void captionsFitAndFirstCaption();
    void searchPreviewAndSelectByKeyboard();
    void previewOfAPartOfMillionsOfLinesIsCut();
    void editorSearchesTheSavedFileAndTakesTheSong();
    void editorDoneUnloadsTheWindow();
    void clearAndReopening();
    void printListByNumber();
};

void frmSearchTest::captionsFitAndFirstCaption() {
    SearchRig rig;
    QWidget opener;
    opener.show();
    SongSearchWindow* search = SongSearchWindow::Load();
    QVERIFY(search);
    // The empty file name selects the working copy, and the null receiver means that nobody takes
    // a chosen song.
    search->ShowFor(&opener, QString(), nullptr);
    frmSearch* window = rig.Window();
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(!window->FirstActivatePending(), EventTimeoutMs);
    // The working copy is searched. The first activation showed its empty
    // name; a later one names the file.
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("Search songs in: ")));
    QCOMPARE(window->Search().SearchSongFileName, SongEditor::WorkingSongFile());
    window->Form_Activate();
    QCOMPARE(window->windowTitle(), QStringLiteral("Search songs in: Tempmdb.bak"));
    QCOMPARE(window->parentWidget(), &opener);
    // Before the first search there is no row to choose and no list to print, so both buttons
    // start disabled.
    QVERIFY(!window->Form().cmdSelect->isEnabled());
    QVERIFY(!window->Form().cmdPrintResults->isEnabled());
    // As the default button it answers Enter from the phrase box, which the keyboard test depends
    // on.
    QVERIFY(window->Form().cmdSearch->isDefault());
    VERIFY_CAPTIONS_FIT(window);
    VERIFY_ACCESS_KEYS_UNIQUE(window);
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(window);
    VERIFY_WHATS_THIS_TEXTS(window);
}

void frmSearchTest::searchPreviewAndSelectByKeyboard() {
    SearchRig rig;
    QWidget opener;
    opener.show();
    SongSearchWindow::Load()->ShowFor(&opener, rig.SongFile(), nullptr);
    // A QPointer turns null when the window is destroyed. VERIFY_UNLOADED needs that, as it asks
    // the pointer whether the window is gone.
    QPointer<frmSearch> window = rig.Window();
    QTRY_VERIFY_WITH_TIMEOUT(!window->FirstActivatePending(), EventTimeoutMs);
    QCOMPARE(window->windowTitle(), QStringLiteral("Search songs in: Songs.mdb"));
    QTRY_VERIFY_WITH_TIMEOUT(window->Form().txtSearchPhrase->hasFocus(), EventTimeoutMs);

    // Enter presses "Begin search"; the list takes its rows in one reset.
    QAbstractItemModel* results = window->Form().lstResults->model();
    // Watches the model through every later change and reports a broken index, row count or signal
    // order as a failure of this test.
    QAbstractItemModelTester checked(results,
                                     QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Both spies are set before the search. One reset and no inserted rows means that the view is
    // told once about the whole result, not once for each song.
    QSignalSpy resets(results, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(results, &QAbstractItemModel::rowsInserted);
    QTest::keyClicks(window->Form().txtSearchPhrase, QStringLiteral("holy"));
    QTest::keyClick(window->Form().txtSearchPhrase, Qt::Key_Return);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserts.count(), 0);
    const QStringList found = Titles(window->Form().lstResults);
    QVERIFY2(found.contains(QStringLiteral("Holy, Holy, Holy")), qPrintable(found.join('|')));
    QVERIFY(!found.contains(QStringLiteral("Amazing Grace")));
    QVERIFY(window->Form().cmdPrintResults->isEnabled());
    // A search fills the list without making a row current, so there is nothing to select yet.
    QVERIFY(!window->Form().cmdSelect->isEnabled());

    // Moving through the list previews the song and enables Select.
    window->Form().lstResults->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(window->Form().lstResults->hasFocus(), EventTimeoutMs);
    SetCurrentRow(window->Form().lstResults,
                  int(found.indexOf(QStringLiteral("Holy, Holy, Holy"))));
    QCOMPARE(window->Form().txtSongText->toPlainText().section('\n', 0, 0),
             QStringLiteral("1  Holy, Holy, Holy  (D)"));
    QVERIFY(window->Form().txtSongText->toPlainText().contains(QStringLiteral("\nVerse 1\n")));
    QVERIFY(window->Form().cmdSelect->isEnabled());
    // Up and Down preview the row they reach.
    const int holyRow = int(found.indexOf(QStringLiteral("Holy, Holy, Holy")));
    // Steps to a neighbour that surely lies inside the list: from row 2 it goes Up to row 1, from
    // row 0 Down to row 1. With a single hit the next row would be 1 in a list of size 1, which
    // the check below catches.
    const int nextRow = holyRow > 0 ? holyRow - 1 : holyRow + 1;
    QVERIFY(nextRow < found.size());
    QTest::keyClick(window->Form().lstResults, holyRow > 0 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(window->CurrentResultRow(), nextRow);
    QVERIFY2(window->Form().txtSongText->toPlainText().contains(found.at(nextRow)),
             qPrintable(window->Form().txtSongText->toPlainText()));

    // A key that no song has: nothing found, nothing to print.
    window->Form().txtKey->setText(QStringLiteral("Q#"));
    window->Form().cmdSearch->click();
    QCOMPARE(Count(window->Form().lstResults), 0);
    QVERIFY(!window->Form().cmdPrintResults->isEnabled());
    // The preview of the song chosen before must go with its row, or it would show a song that is
    // no longer in the list.
    QVERIFY(window->Form().txtSongText->toPlainText().isEmpty());

    // Esc unloads the window.
    QTest::keyClick(window.data(), Qt::Key_Escape);
    VERIFY_UNLOADED(window);
}

// A song whose verse has four million lines, chosen in the list by keyboard:
// the preview reads it for showing and shows it cut, and says so; the song
// file keeps the whole verse.
void frmSearchTest::previewOfAPartOfMillionsOfLinesIsCut() {
    SearchRig rig;
    // Four characters repeated 4,000,000 times make 16,000,000; dropping the last line break
    // leaves 15,999,998 characters in exactly 4,000,000 lines, with no empty line at the end.
    const QString part = QStringLiteral("la\r\n").repeated(4000000).chopped(2);
    {
        // The inner block ends the life of this SongFile before the search window reads the same
        // file.
        SongFile file;
        file.Open(rig.SongFile());
        SongRecord song;
        song.SetField(SongFileLayout::Title, QStringLiteral("Zzq endless"));
        song.SetField(SongFileLayout::Verse(1), part);
        song.SetField(SongFileLayout::Verse(2), QStringLiteral("second verse"));
        file.AddSong(song);
    }
    QWidget opener;
    opener.show();
    SongSearchWindow::Load()->ShowFor(&opener, rig.SongFile(), nullptr);
    QPointer<frmSearch> window = rig.Window();
    QTRY_VERIFY_WITH_TIMEOUT(!window->FirstActivatePending(), EventTimeoutMs);
    // Typed in small letters, it must still find "Zzq endless", and that song alone, so the hit is
    // sure to be row 0.
    QTest::keyClicks(window->Form().txtSearchPhrase, QStringLiteral("zzq"));
    QTest::keyClick(window->Form().txtSearchPhrase, Qt::Key_Return);
    QCOMPARE(Titles(window->Form().lstResults), QStringList{QStringLiteral("Zzq endless")});

    // Tab into the list makes the hit current, which previews it.
    rig.prompter.AnswerMsgBox(vbOK);
    // The answer is queued first because the preview raises its message as soon as the row becomes
    // current. The Tab reason matters: the focus is given as if the user had tabbed into the list.
    window->Form().lstResults->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE_WITH_TIMEOUT(window->CurrentResultRow(), 0, EventTimeoutMs);
    // The row can be current before the message has been answered, so the used-up script is waited
    // for as well.
    QTRY_VERIFY_WITH_TIMEOUT(rig.prompter.ScriptDone(), EventTimeoutMs);
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Text cut!")});
    const QString told = rig.prompter.Questions().back().text;
    QVERIFY2(told.contains(QStringLiteral("The song has more than 10,000 lines")),
             qPrintable(told));
    const QPlainTextEdit* box = window->Form().txtSongText;
    // The stored line breaks show as single line feeds, and this song has neither number nor key,
    // so the first line is the bare title.
    QVERIFY(box->toPlainText().startsWith(QStringLiteral("Zzq endless\n\nVerse 1\nla\nla\n")));
    // The cut text ends in an ellipsis character, so the box itself also shows that something is
    // missing.
    QVERIFY(box->toPlainText().endsWith(QChar(0x2026)));
    // A plain text box keeps one block for each line, so this bounds the lines shown. The next
    // check bounds the characters, which a few very long lines could otherwise exceed.
    QVERIFY(box->document()->blockCount() <= ShownLineCount + 1);
    QVERIFY(box->toPlainText().size() <= SongRecord::ShownFieldLength);
    QVERIFY(window->Form().cmdSelect->isEnabled());
    // Read for showing, not cut where it is kept.
    const SongByRecordId kept =
        SongByRecordId::Read(rig.SongFile(), window->Search().Results.RecordIds[0]);
    // The stored verse still has all 15,999,998 characters, so cutting the preview did not write
    // back to the file.
    QCOMPARE(kept.Song().Text(SongFileLayout::Verse(1)).size(), part.size());
}

void frmSearchTest::editorSearchesTheSavedFileAndTakesTheSong() {
    SearchRig rig;
    // One object serves as both console arguments of the editor. It is declared before the editor
    // and so outlives it.
    ConsoleRelays noConsole;
    frmAddEdit editor(noConsole, noConsole, NoFormatWindow(), NoNotesWindow());
    enter(editor);
    // The song on screen is stored before the window opens.
    editor.Form().txtKey->setText(QStringLiteral("Bb"));
    editor.Form().mnuSearch->trigger();
    {
        // Opened read-only and in its own block, so the connection is closed again before the
        // search goes on.
        DbConnection db;
        db.Open(SongEditor::WorkingSongFile(), DbConnection::ReadOnly);
        DbTable songs(db, SongFileLayout::SongTable());
        // Finding the record also moves the table to it, so the key read next belongs to the song
        // on screen.
        QVERIFY(SongFile::FindRecordId(songs, editor.Editor().CurrentRecordId()));
        QCOMPARE(songs.Text(SongFileLayout::Key), QStringLiteral("Bb"));
    }
    frmSearch* window = rig.Window();
    QVERIFY(window);
    // The cast gives both sides the same pointer type, and it yields the address of the editor's
    // receiver part, which is what the search holds.
    QCOMPARE(window->Search().Receiver(), static_cast<SearchedSongReceiver*>(&editor));
    // Two files are in play: the changed key went to the working copy, while the search reads the
    // saved song file.
    QCOMPARE(window->Search().SearchSongFileName, rig.SongFile());
    QCOMPARE(window->parentWidget(), &editor);
    QTRY_VERIFY_WITH_TIMEOUT(!window->FirstActivatePending(), EventTimeoutMs);

    window->Form().txtSearchPhrase->setText(QStringLiteral("grace"));
    window->Form().cmdSearch->click();
    const QStringList found = Titles(window->Form().lstResults);
    const int row = int(found.indexOf(QStringLiteral("Amazing Grace")));
    // A missing title gives row -1. The message then lists what was found instead.
    QVERIFY2(row >= 0, qPrintable(found.join('|')));
    SetCurrentRow(window->Form().lstResults, row);
    window->lstResults_Click();
    window->Form().cmdSelect->click();
    QCOMPARE(editor.Editor().Boxes().SongName, QStringLiteral("Amazing Grace"));
    QVERIFY(!editor.PickerShown());
    // The window stays open for the next choice.
    QCOMPARE(rig.Window(), window);
    QVERIFY(window->isVisible());

    // A double-click on a title chooses that song as Select does.
    window->Form().txtSearchPhrase->setText(QStringLiteral("holy"));
    window->Form().cmdSearch->click();
    const int holy =
        int(Titles(window->Form().lstResults).indexOf(QStringLiteral("Holy, Holy, Holy")));
    QVERIFY(holy >= 0);
    QListView* list = window->Form().lstResults;
    const QModelIndex holyIndex = list->model()->index(holy, 0);
    // The title has to be in view, or the point taken from its rectangle would lie outside the
    // visible list and the mouse events would miss it.
    list->scrollTo(holyIndex);
    // As the platform gives a double-click: a click, then a second press
    // that also arrives as a double-click, then its release.
    const QPoint at = list->visualRect(holyIndex).center();
    // Item views take mouse events on their viewport, so all four are sent there and not to the
    // list widget.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QTRY_COMPARE_WITH_TIMEOUT(editor.Editor().Boxes().SongName, QStringLiteral("Holy, Holy, Holy"),
                              EventTimeoutMs);

    // Return or Enter on a title in the list chooses it too, and searches
    // nothing again: the list keeps its rows and its chosen row.
    const std::pair<Qt::Key, QString> keys[] = {{Qt::Key_Return, QStringLiteral("grace")},
                                                {Qt::Key_Enter, QStringLiteral("holy")}};
    // The phrases alternate so that each key press has to change the editor's song: it holds the
    // holy song from the double-click, Return brings "Amazing Grace", and Enter brings the holy
    // song back. A key that did nothing would fail.
    for (const auto& [key, phrase] : keys) {
        window->Form().txtSearchPhrase->setText(phrase);
        window->Form().cmdSearch->click();
        const QStringList titles = Titles(list);
        // The row found for the holy song earlier is used again, since the same phrase on the same
        // file gives the same list.
        const int row = phrase == QLatin1String("grace")
                            ? int(titles.indexOf(QStringLiteral("Amazing Grace")))
                            : holy;
        QVERIFY2(row >= 0, qPrintable(titles.join('|')));
        list->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(list->hasFocus(), EventTimeoutMs);
        SetCurrentRow(list, row);
        // Created after the search above, so that search's own reset is not counted. Any reset
        // seen here comes from the key, which could otherwise press the default search button.
        QSignalSpy resets(list->model(), &QAbstractItemModel::modelReset);
        // Qt reports the Enter key of the number pad with the keypad modifier, so the test sends
        // it that way.
        QTest::keyClick(list, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(editor.Editor().Boxes().SongName, titles.at(row));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(window->CurrentResultRow(), row);
    }
}

// Done only hides the editor, which lives on until the test returns. The search window must
// therefore be unloaded by Done itself and not by the destruction of its parent.
void frmSearchTest::editorDoneUnloadsTheWindow() {
    SearchRig rig;
    ConsoleRelays noConsole;
    frmAddEdit editor(noConsole, noConsole, NoFormatWindow(), NoNotesWindow());
    enter(editor);
    editor.Form().mnuSearch->trigger();
    QPointer<frmSearch> window = rig.Window();
    QVERIFY(window);
    editor.Form().cmdDone->click();
    QVERIFY(!editor.isVisible());
    VERIFY_UNLOADED(window);
}

void frmSearchTest::clearAndReopening() {
    SearchRig rig;
    QWidget opener;
    opener.show();
    SongSearchWindow::Load()->ShowFor(&opener, rig.SongFile(), nullptr);
    frmSearch* window = rig.Window();
    // An empty phrase with no other condition lists more than one song, which gives Clear
    // something to remove.
    window->cmdSearch_Click();
    QVERIFY(Count(window->Form().lstResults) > 1);
    SetCurrentRow(window->Form().lstResults, 0);
    window->lstResults_Click();
    // Load() returns the window already loaded, so this clears the list, the preview and the
    // buttons checked below.
    SongSearchWindow::Load()->Clear();
    QCOMPARE(Count(window->Form().lstResults), 0);
    QVERIFY(window->Form().txtSongText->toPlainText().isEmpty());
    QVERIFY(!window->Form().cmdSelect->isEnabled());
    QVERIFY(!window->Form().cmdPrintResults->isEnabled());
    // An opener shows the same window again with its own values.
    TakenSongs taker;
    // ShowFor on a loaded window replaces its file and receiver: the file goes from the rig's song
    // file to the working copy, and the receiver from none to taker.
    SongSearchWindow::Load()->ShowFor(&opener, QString(), &taker);
    QCOMPARE(rig.Window(), window);
    QCOMPARE(window->Search().Receiver(), &taker);
    QTRY_VERIFY_WITH_TIMEOUT(!window->FirstActivatePending(), EventTimeoutMs);
    QCOMPARE(window->Search().SearchSongFileName, SongEditor::WorkingSongFile());
}

void frmSearchTest::printListByNumber() {
    SearchRig rig;
    RecordingPrinter printer;
    QWidget opener;
    opener.show();
    SongSearchWindow::Load()->ShowFor(&opener, rig.SongFile(), nullptr);
    frmSearch* window = rig.Window();
    window->Form().txtSearchPhrase->setText(QStringLiteral("holy"));
    window->cmdSearch_Click();
    const QStringList found = Titles(window->Form().lstResults);
    // A row is chosen first, so that the later check for a disabled Select shows that printing has
    // cleared the choice.
    SetCurrentRow(window->Form().lstResults, 0);
    window->lstResults_Click();
    // Text typed after the search changes neither the heading nor the list.
    window->Form().txtSearchPhrase->setText(QStringLiteral("typed later"));
    rig.prompter.AnswerMsgBox(vbYes);
    rig.prompter.AnswerPrint(1);
    window->Form().cmdPrintResults->click();
    QCOMPARE(printer.EndedJobs(), 1);
    const QStringList lines = printer.Lines(0);
    // The second printed line gives the conditions of the search that was run: the phrase is still
    // "holy", and an empty key box is printed as "Blank". value() returns an empty string if the
    // page is too short, so the comparison fails without a crash.
    QCOMPARE(lines.value(1),
             QStringLiteral("Search phrase: holy  Song Key: Blank  Song file: Songs"));
    // Each title takes one line and the rest of the page four, so three hits would print seven
    // lines.
    QCOMPARE(lines.size(), found.size() + 4);
    // The list is built again, with nothing chosen.
    QCOMPARE(Titles(window->Form().lstResults), found);
    QVERIFY(!window->Form().cmdSelect->isEnabled());
    QVERIFY(window->Form().txtSongText->toPlainText().isEmpty());
    QVERIFY(window->Form().cmdPrintResults->isEnabled());
}

// Supplies main() with an application object and runs the slots. The moc include after it is
// needed because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(frmSearchTest)
#include "tst_frmsearch.moc"
