#include "tests/queue/QueueEditorRig.h"

#include "core/FormRegistry.h"
#include "core/UnsavedWork.h"
#include "editor/frmAddEdit.h"
#include "platform/DbTable.h"
#include "songs/QueItemCode.h"
#include "songs/SongFile.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileLayout.h"
#include "tests/editor/EditorStandIns.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cstdio>

namespace {
// Reads the shared model through its own cursor, since Text() and RecordID() speak for the current
// index. After a call the index therefore rests on the last item; with an empty queue the loop
// does not run and the index is left as it was.
QList<std::pair<QString, QString>> ModelItems() {
    clsQue& queue = clsQue::Instance();
    QList<std::pair<QString, QString>> items;
    for (qint16 i = 0; i < queue.QueCount(); ++i) {
        queue.SetQueIndex(i);
        items.append({queue.Text(), queue.RecordID()});
    }
    return items;
}

using Command = void (QueueEditor::*)();

// Another program's queue of one item written over path: in place, through
// a renamed copy, or only its modification time moved.
void changeQueueFile(const QString& how, const QString& path) {
    // A local clsQue, not the shared instance, so the editor under test sees nothing but the file
    // change. A QVERIFY that fails in this helper marks the test failed but returns from the
    // helper alone; the calling test goes on.
    clsQue other;
    other.SetFileName(path + QStringLiteral(".new"));
    other.AddItem(QStringLiteral("Written elsewhere"), QStringLiteral("-4/elsewhere.jpg"));
    QVERIFY(other.Save());
    if (how == QLatin1String("in place")) {
        QFile file(path);
        // Truncating and rewriting keeps the same file on disk and changes its contents and times,
        // whereas the rename below puts a different file under the old name. A check for outside
        // changes has to notice both.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(other.Bytes());
        QVERIFY(QFile::remove(path + QStringLiteral(".new")));
    } else if (how == QLatin1String("renamed over")) {
        // POSIX rename replaces an existing target in one step. QFile::rename refuses when the
        // target exists, so it could not stand in here.
        QVERIFY(::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                         QFile::encodeName(path).constData()) == 0);
    } else {
        // Any other value of how ends here. The contents stay as they were, so the item queue
        // written above is not needed and is removed again.
        QVERIFY(QFile::remove(path + QStringLiteral(".new")));
        QFile file(path);
        // ReadWrite opens the file without truncating it, and setFileTime needs an open file.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The time goes back by a full minute, so it differs even where a file system stores times
        // coarsely.
        QVERIFY(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(-60),
                                 QFileDevice::FileModificationTime));
    }
}
// A file that cannot be opened gives an empty array, the same as a file with nothing in it.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Lets the pointer to a member function travel through a test data column, which holds its values
// by meta type. The macro has to stand at global scope, outside the namespace that declares the
// alias.
Q_DECLARE_METATYPE(Command)

// The queue list editor's file commands, its lists and its song view.
class QueueEditorTest : public QObject {
    Q_OBJECT
private slots:
    // QTest runs the private slots in the order declared here. A slot whose name ends in _data is
    // not a test of its own: it fills the table for the slot with the same name before the suffix.
    void activationOpensTheDefaultSongFile();
    void threeSongsSavedAndOpenedAgain();
    void doneAnsweredNoKeepsTheQueueUnNamed();
    void cancelLeavesTheModel();
    void failedSaveKeepsChangesAndCaption();
    void saveOverAnOutsideChange_data();
    void saveOverAnOutsideChange();
    void saveFirstWhoseSaveIsCancelledEndsTheCommand_data();
    void saveFirstWhoseSaveIsCancelledEndsTheCommand();
    void mergeSetsChangedAndAFailedMergeChangesNothing();
    void mergeThenSaveWritesTheOpenQueue();
    void keptQueueAskedByEveryReplacement_data();
    void keptQueueAskedByEveryReplacement();
    void recoveryCopyOfferedBack_data();
    void recoveryCopyOfferedBack();
    void verseItemsListedBySlotAndStoredBackByDone();
    void verseButtonRefusesWhenSlotsAreTaken_data();
    void verseButtonRefusesWhenSlotsAreTaken();
    void verseDoneFillsTheLastSlotThenRefuses();
    void verseEditKeepsSlotAndCode();
    void overNinetyNineItemsSaysSo();
    void songViewFollowsTheQueueAndTheSongList();
    void notesWrittenForTheSongInView();
    void searchedSongFromAnotherCategory();
    void removingTheLastItemShowsTheChosenSongAgain();
    void activationDetectsTheProjectorWidth();
    void typeAheadBySongNumber();
    void oldSongFileIsOfferedToConvert_data();
    void oldSongFileIsOfferedToConvert();
    void queueWithoutSongFileOpensWithoutQuestions();
};

void QueueEditorTest::activationOpensTheDefaultSongFile() {
    QueRig rig;
    rig.Enter();
    QCOMPARE(rig.editor.Caption, QStringLiteral("Canticorama  Editing queue: UnNamed"));
    QCOMPARE(rig.view.caption, rig.editor.Caption);
    // The sample song file gives 16 entries under "All songs"; the test of the 99 item limit
    // builds its sums on this number.
    QCOMPARE(rig.view.songs.size(), 16);
    QCOMPARE(rig.view.categories.value(0), QStringLiteral("All songs"));
    QCOMPARE(clsQue::Instance().SongFilename(), rig.SongFile());
    QVERIFY(!rig.editor.AddItemEnabled);
    QVERIFY(!rig.view.Enabled(QueueView::Button::AddItem));
    QVERIFY(!rig.view.printQueueMenu);
    QVERIFY(rig.view.searchMenu);
    QCOMPARE(rig.view.focus, QStringLiteral("txtZoom"));
    // Activation with a default song file and an empty queue must put no question to the operator.
    QVERIFY(rig.prompter.Questions().empty());
}

// A round trip: three songs are added, saved under a name, and read back by a second editor that
// starts from a cleared model. The list from before the save is the yardstick for the one after
// opening.
void QueueEditorTest::threeSongsSavedAndOpenedAgain() {
    const QString name = QStringLiteral("Sunday.que");
    QStringList added;
    QueRig rig;
    const QString path = rig.Data(name);
    rig.Enter();
    for (const QString& typed : {QStringLiteral("A"), QStringLiteral("H"), QStringLiteral("O")}) {
        rig.view.typeAhead.clear();
        rig.AddByKeyboard(typed);
    }
    added = rig.view.queue;
    QCOMPARE(added.size(), 3);
    QVERIFY(rig.editor.Queue.Changed);
    QVERIFY(rig.view.printQueueMenu);
    QVERIFY(rig.view.typeAhead.isEmpty());
    rig.prompter.AnswerText(path);
    QVERIFY(rig.editor.SaveAs());
    // The comparison is case sensitive: the caption after Save as has "Queue" with a capital,
    // while activation and Open write "queue".
    QCOMPARE(rig.view.caption, QStringLiteral("Canticorama  Editing Queue: Sunday.que"));
    QVERIFY(!rig.editor.Queue.Changed);
    // Done asks nothing once saved.
    rig.editor.Done();
    QCOMPARE(rig.view.left, 1);

    // The program started again: nothing in memory.
    clsQue::Instance().Clear();
    // With no default song file left, the second editor starts without one, so the 16 songs
    // checked further down have to come by way of the song file named in the opened queue.
    clsOptions::Instance().Misc.DefaultSongFile.clear();
    FakeView view;
    // The editor takes the view by reference, so the view is declared first and outlives it; the
    // pointer back to the editor can be set only once both exist.
    QueueEditor editor(view, rig.console, rig.console, rig.links.Set());
    view.editor = &editor;
    editor.Activate();
    QVERIFY(view.queue.isEmpty());
    rig.prompter.AnswerText(path);
    editor.Open();
    QCOMPARE(view.queue, added);
    QCOMPARE(view.caption, QStringLiteral("Canticorama  Editing queue: Sunday.que"));
    QCOMPARE(view.songs.size(), 16);
    QVERIFY(!editor.Queue.Changed);
    QVERIFY(rig.prompter.ScriptDone());
}

// Answering No to Done's question means no file is written, yet the rows still go into the model
// under the name "UnNamed". The test then re-enters the editor to see that the item is there
// again.
void QueueEditorTest::doneAnsweredNoKeepsTheQueueUnNamed() {
    QueRig rig;
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("A"));
    const QStringList shown = rig.view.queue;
    rig.prompter.AnswerMsgBox(vbNo);
    rig.editor.Done();
    QCOMPARE(rig.view.left, 1);
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Save First?")});
    QCOMPARE(clsQue::Instance().FileName(), QStringLiteral("UnNamed"));
    // The count is a qint16, so the number is cast to give QCOMPARE the same type on both sides.
    QCOMPARE(clsQue::Instance().QueCount(), qint16(1));
    rig.Enter();
    QCOMPARE(rig.view.caption, QStringLiteral("Canticorama  Editing queue: UnNamed"));
    QCOMPARE(rig.view.queue, shown);
    // Save treats "UnNamed" as no name: it asks for one.
    rig.prompter.AnswerCancel();
    QVERIFY(!rig.editor.Save());
    // Cancel in Done's question keeps the editor open.
    rig.AddByKeyboard(QStringLiteral("H"));
    rig.prompter.AnswerMsgBox(vbCancel);
    rig.editor.Done();
    // Still 1 from the first Done: a cancelled Done must not count as leaving.
    QCOMPARE(rig.view.left, 1);
    QVERIFY(rig.editor.Queue.Changed);
}

void QueueEditorTest::cancelLeavesTheModel() {
    QueRig rig;
    clsQue& queue = clsQue::Instance();
    // The model is filled before Enter because entering is what copies its items into the editor's
    // rows.
    queue.SetFileName(QStringLiteral("UnNamed"));
    queue.SetSongFilename(rig.SongFile());
    queue.AddItem(QStringLiteral("picture.jpg"), QStringLiteral("-4/pictures/picture.jpg"));
    rig.Enter();
    QCOMPARE(rig.view.queue, QStringList{QStringLiteral("picture.jpg")});
    rig.AddByKeyboard(QStringLiteral("A"));
    QCOMPARE(rig.view.queue.size(), 2);
    // No to "Discard changes?" keeps the editor open, so the count of leavings is still 0. The
    // second Cancel asks again, and Yes lets it leave.
    rig.prompter.AnswerMsgBox(vbNo);
    rig.editor.Cancel();
    QCOMPARE(rig.view.left, 0);
    rig.prompter.AnswerMsgBox(vbYes);
    rig.editor.Cancel();
    QCOMPARE(rig.view.left, 1);
    // This constructor makes a list of two equal strings: the same question was asked both times.
    QCOMPARE(rig.prompter.Titles(), QStringList(2, QStringLiteral("Discard changes?")));
    // The song added by keyboard lived only in the editor's rows, so the model still has its one
    // picture, and entering again shows that picture alone.
    QCOMPARE(queue.QueCount(), qint16(1));
    rig.Enter();
    QCOMPARE(rig.view.queue, QStringList{QStringLiteral("picture.jpg")});
}

void QueueEditorTest::failedSaveKeepsChangesAndCaption() {
    QueRig rig;
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("A"));
    const QString caption = rig.view.caption;
    // A folder stands where the file should go.
    const QString blocked = rig.Data(QStringLiteral("Blocked.que"));
    // The subfolder x keeps the blocking folder from being empty. A file can be neither written
    // nor renamed over a folder, and one with something in it cannot simply be removed as an empty
    // one could.
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/x")));
    rig.prompter.AnswerText(blocked);
    rig.prompter.AnswerMsgBox(vbYes); // "File exists!"
    rig.prompter.AnswerMsgBox(vbOK);  // "Save error!"
    QVERIFY(!rig.editor.SaveAs());
    QCOMPARE(rig.prompter.Titles(),
             (QStringList{QStringLiteral("File exists!"), QStringLiteral("Save error!")}));
    QVERIFY(rig.editor.Queue.Changed);
    QCOMPARE(rig.view.caption, caption);
    // The path that could not be written must not stay behind as the queue's name. The model's
    // name is empty here while the caption goes on reading as it did before the attempt.
    QCOMPARE(clsQue::Instance().FileName(), QString());
}

void QueueEditorTest::saveFirstWhoseSaveIsCancelledEndsTheCommand_data() {
    QTest::addColumn<Command>("command");
    QTest::newRow("Open queue file") << &QueueEditor::Open;
    QTest::newRow("New") << &QueueEditor::New;
    QTest::newRow("merge") << &QueueEditor::Merge;
    // Open song file asks its own question about a queue that holds songs.
    QTest::newRow("Open song file") << &QueueEditor::OpenSongFile;
}

// Each command must stop as a whole when the save it offered is not carried out: going on would
// replace a queue the operator had just asked to keep. List, changed flag and song file are
// therefore all checked afterwards.
void QueueEditorTest::saveFirstWhoseSaveIsCancelledEndsTheCommand() {
    QFETCH(Command, command);
    QueRig rig;
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("A"));
    const QStringList shown = rig.view.queue;
    // Yes to save, then Cancel in Save as.
    rig.prompter.AnswerMsgBox(vbYes);
    rig.prompter.AnswerCancel();
    (rig.editor.*command)();
    // Titles() lists the message boxes but not the prompts for a file name, so the cancelled Save
    // as leaves no entry here. ScriptDone() below shows that its answer was used up.
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Save changes first?")});
    QCOMPARE(rig.view.queue, shown);
    QVERIFY(rig.editor.Queue.Changed);
    QCOMPARE(clsQue::Instance().SongFilename(), rig.SongFile());
    QVERIFY(rig.prompter.ScriptDone());
}

void QueueEditorTest::mergeSetsChangedAndAFailedMergeChangesNothing() {
    QueRig rig;
    // A saved queue of one picture on the sample song file, and one on
    // another song file.
    const QString merged = rig.Data(QStringLiteral("Merged.que"));
    const QString foreign = rig.Data(QStringLiteral("Foreign.que"));
    const QString otherSongs = rig.Data(QStringLiteral("Other.mdb"));
    // The copy holds the very same songs, so what sets the foreign queue apart is the path of its
    // song file. That alone is enough for the merge to be refused.
    QVERIFY(QFile::copy(rig.SongFile(), otherSongs));
    for (const auto& [path, songFile] :
         {std::pair{merged, rig.SongFile()}, std::pair{foreign, otherSongs}}) {
        // A local queue object writes each file, so the shared model that the editor works on
        // stays untouched by the preparation.
        clsQue queue;
        queue.SetFileName(path);
        queue.SetSongFilename(songFile);
        queue.AddItem(QStringLiteral("b.jpg"), QStringLiteral("-4/pictures/b.jpg"));
        QVERIFY(queue.Save());
    }
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("A"));
    // Cleared by hand so that the merge does not begin with "Save changes first?", and so that the
    // flag found set afterwards must have been set by the merge itself.
    rig.editor.Queue.Changed = false;
    rig.prompter.AnswerText(merged);
    rig.editor.Merge();
    QCOMPARE(rig.view.queue.size(), 2);
    QVERIFY(rig.editor.Queue.Changed);
    // The queue open had no name: it is still the one edited.
    QCOMPARE(rig.view.caption, QStringLiteral("Canticorama  Editing queue: UnNamed"));
    // A merge that fails leaves the list, the flag and the caption.
    const QStringList shown = rig.view.queue;
    const QStringList codes = rig.Codes();
    // The first merge left the queue changed, so the second one asks before anything else. No goes
    // on without saving, the foreign file is chosen, and the refusal needs its own answer: three
    // answers in exactly this order.
    rig.prompter.AnswerMsgBox(vbNo); // "Save changes first?"
    rig.prompter.AnswerText(foreign);
    rig.prompter.AnswerMsgBox(vbOK); // "Can't merge"
    rig.editor.Merge();
    QVERIFY(rig.editor.Queue.Changed);
    QCOMPARE(rig.view.queue, shown);
    // Codes are compared as well as texts, because a row could keep its text and still lose what
    // it refers to.
    QCOMPARE(rig.Codes(), codes);
    QCOMPARE(rig.view.caption, QStringLiteral("Canticorama  Editing queue: UnNamed"));
    QCOMPARE(clsQue::Instance().SongFilename(), rig.SongFile());
    QCOMPARE(clsQue::Instance().FileName(), QStringLiteral("UnNamed"));
    // The model rolled back to the rows: both items, as Done would store them.
    QCOMPARE(clsQue::Instance().QueCount(), qint16(2));
}

// A queue merged into the open one stays the open one: the caption names
// it, and Save writes the combined items into its file, not into the file
// merged in.
void QueueEditorTest::mergeThenSaveWritesTheOpenQueue() {
    QueRig rig;
    const QString open = rig.Data(QStringLiteral("q60.que"));
    const QString mergedIn = rig.Data(QStringLiteral("q41.que"));
    for (const auto& [path, items] : {std::pair{open, 2}, std::pair{mergedIn, 1}}) {
        clsQue queue;
        queue.SetFileName(path);
        queue.SetSongFilename(rig.SongFile());
        // Item texts are the file's base name followed by the index: q60.que gets "q600" and
        // "q601", q41.que gets "q410". The origin and order of every merged row can be read from
        // its text.
        for (int i = 0; i < items; ++i)
            queue.AddItem(QFileInfo(path).baseName() + QString::number(i),
                          QStringLiteral("-4/pictures/p.jpg"));
        QVERIFY(queue.Save());
    }
    // Taken before the merge, so the comparison after Save shows whether a single byte of the
    // merged file was touched.
    const QByteArray mergedInBytes = FileBytes(mergedIn);
    rig.Enter();
    rig.prompter.AnswerText(open);
    rig.editor.Open();
    rig.prompter.AnswerText(mergedIn);
    rig.editor.Merge();
    QCOMPARE(rig.view.caption, QStringLiteral("Canticorama  Editing queue: q60.que"));
    QCOMPARE(rig.view.queue, (QStringList{"q600", "q601", "q410"}));
    QVERIFY(rig.editor.Save());
    QVERIFY(rig.prompter.ScriptDone());
    // Opening and merging asked for file names, but no message box appeared: the opened queue had
    // no changes, and saving it under its known name needs no question.
    QCOMPARE(rig.prompter.Titles(), QStringList());
    QCOMPARE(FileBytes(mergedIn), mergedInBytes);
    // A fresh queue object reads the file back, so the count of three, two of its own and one
    // merged in, comes from disk and not from the editor's memory.
    clsQue written;
    written.SetFileName(open);
    QVERIFY(written.Load(false));
    QCOMPARE(written.QueCount(), qint16(3));
}

void QueueEditorTest::keptQueueAskedByEveryReplacement_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    // Four commands with three answers each give twelve rows. Only No lets a command go on; Yes
    // counts as staying because the save it leads to is cancelled. Text streamed into a row as
    // char data is stored as a QString, which matches the column.
    for (const char* command : {"Open queue file", "New", "merge", "the console's replacing"}) {
        QTest::addRow("%s, Cancel stays", command) << command << int(vbCancel) << false;
        QTest::addRow("%s, No lets it go", command) << command << int(vbNo) << true;
        QTest::addRow("%s, Yes whose save is cancelled stays", command)
            << command << int(vbYes) << false;
    }
}

// A queue Done kept "UnNamed" without a save is unsaved work until it is
// saved or let go: every command that would put another queue in its place
// asks first, and No lets it go for good.
void QueueEditorTest::keptQueueAskedByEveryReplacement() {
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    QueRig rig;
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("A"));
    rig.prompter.AnswerMsgBox(vbNo); // Done's "Save First?": kept unsaved
    rig.editor.Done();
    QVERIFY(rig.editor.HoldsUnsavedQueue());
    // The three editor commands need the editor open again on the kept queue. The console's
    // replacing is asked for while the editor is closed, right after Done.
    if (command != QLatin1String("the console's replacing"))
        rig.Enter();
    const QStringList kept = rig.view.queue;
    // Done has already asked one question. Remembering the count here makes the entry at this
    // index the first question asked by the command under test.
    const int asked = int(rig.prompter.Questions().size());
    rig.prompter.AnswerMsgBox(answer);
    // What follows the first question depends on command and answer. Yes leads to Save as; No
    // leads Open and merge to their file prompt, and New to a second box about the song file. The
    // console's replacing asks nothing more after No, and Cancel ends every command at once.
    if (answer == vbYes)
        rig.prompter.AnswerCancel(); // Save as
    else if (answer == vbNo && command != QLatin1String("New") &&
             command != QLatin1String("the console's replacing"))
        rig.prompter.AnswerCancel(); // the file to open
    else if (answer == vbNo && command == QLatin1String("New"))
        rig.prompter.AnswerMsgBox(vbNo); // the song file stays
    // Only the console's branch returns a result. For the editor commands this stays true and is
    // not looked at.
    bool wentOn = true;
    if (command == QLatin1String("Open queue file"))
        rig.editor.Open();
    else if (command == QLatin1String("New"))
        rig.editor.New();
    else if (command == QLatin1String("merge"))
        rig.editor.Merge();
    else
        wentOn = UnsavedWork::AskBeforeReplacing(UnsavedWorkHolder::Kind::Queue);
    QVERIFY(rig.prompter.ScriptDone());
    const QString title = rig.prompter.Questions()[size_t(asked)].title;
    // Either wording will do; the title is handed to QVERIFY2 so that a failure shows what was
    // asked instead.
    QVERIFY2(title == QLatin1String("Save changes first?") || title == QLatin1String("Save First?"),
             qPrintable(title));
    // No is final even when the file prompt after it is cancelled: the old queue is then no longer
    // held as unsaved work, although no other queue has taken its place.
    QCOMPARE(rig.editor.HoldsUnsavedQueue(), !goesOn);
    if (command == QLatin1String("the console's replacing"))
        QCOMPARE(wentOn, goesOn);
    if (!goesOn)
        QCOMPARE(rig.view.queue, kept);
    // Let go, it is not asked about again at the end.
    const int before = int(rig.prompter.Questions().size());
    if (goesOn) {
        // No answer is lined up for this call. It has to return true without asking, which the
        // unchanged number of questions confirms.
        QVERIFY(UnsavedWork::AskBeforeEnd());
        QCOMPARE(int(rig.prompter.Questions().size()), before);
    }
}

void QueueEditorTest::recoveryCopyOfferedBack_data() {
    QTest::addColumn<bool>("recover");
    QTest::addColumn<bool>("editing");
    QTest::newRow("kept UnNamed, Yes") << true << false;
    QTest::newRow("kept UnNamed, No") << false << false;
    QTest::newRow("being edited, Yes") << true << true;
}

// An end that cannot ask (SIGTERM, a lost display) leaves the unsaved queue
// in a recovery copy; the editor's next preparation offers it back by name:
// Yes brings every item back as unsaved work, No removes the copy.
void QueueEditorTest::recoveryCopyOfferedBack() {
    QFETCH(bool, recover);
    QFETCH(bool, editing);
    QueRig rig;
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("A"));
    rig.view.typeAhead.clear();
    rig.AddByKeyboard(QStringLiteral("H"));
    // Without this step the queue exists only as rows of an open editor; with it, Done has put the
    // queue into the model. The recovery copy must hold both items in either case.
    if (!editing) {
        rig.prompter.AnswerMsgBox(vbNo);
        rig.editor.Done();
    }
    const QStringList shown = rig.view.queue;
    const QStringList codes = rig.Codes();
    QCOMPARE(shown.size(), 2);
    UnsavedWork::WriteRecoveryCopies();
    QVERIFY(QueueUnsaved::Copy().Exists());

    // The next start: nothing in memory.
    clsQue::Instance().Clear();
    FakeView view;
    QueueEditor editor(view, rig.console, rig.console, rig.links.Set());
    view.editor = &editor;
    // The offer is made during Activate, so its answer has to be waiting before that call.
    rig.prompter.AnswerMsgBox(recover ? vbYes : vbNo);
    editor.Activate();
    QCOMPARE(rig.prompter.Questions().back().text,
             QStringLiteral("Recover the queue 'UnNamed' edited before the program last ended?"));
    // Either answer uses the copy up. If it stayed, the same queue would be offered once more at
    // the next preparation.
    QVERIFY(!QueueUnsaved::Copy().Exists());
    QVERIFY(rig.prompter.ScriptDone());
    if (!recover) {
        QVERIFY(view.queue.isEmpty());
        QVERIFY(!editor.HoldsUnsavedQueue());
        return;
    }
    QCOMPARE(view.queue, shown);
    // The codes are gathered from the second editor's own rows and compared with those taken from
    // the first editor, since equal texts alone would not prove that each row still refers to the
    // same song.
    QStringList restored;
    for (const auto& r : editor.Queue.Rows())
        restored << r.code;
    QCOMPARE(restored, codes);
    QCOMPARE(view.caption, QStringLiteral("Canticorama  Editing queue: UnNamed"));
    QVERIFY(editor.Queue.Changed);
}

// In the model a verse has a text beginning with "*" and a record ID holding the whole verse,
// reference line first. In the editor the star is gone, the text lies in a numbered slot, and the
// code names that slot: the first verse gets "-7 0", the second "-7 1". Done has to turn this back
// into the model's form.
void QueueEditorTest::verseItemsListedBySlotAndStoredBackByDone() {
    QueRig rig;
    clsQue& queue = clsQue::Instance();
    queue.SetFileName(QStringLiteral("UnNamed"));
    queue.SetSongFilename(rig.SongFile());
    queue.AddItem(QStringLiteral("*Psalm 23:1"),
                  QStringLiteral("Psalm 23:1\r\nThe Lord\r\nis my shepherd"));
    queue.AddItem(QStringLiteral("*John 3:16"), QStringLiteral("John 3:16\r\nFor God"));
    rig.Enter();
    QCOMPARE(rig.view.queue,
             (QStringList{QStringLiteral("Psalm 23:1"), QStringLiteral("John 3:16")}));
    QCOMPARE(rig.Codes(), (QStringList{QStringLiteral("-7 0"), QStringLiteral("-7 1")}));
    // Select the second and move it up: a change Done stores back.
    rig.ClickQueueRow(1);
    QVERIFY(rig.view.editShown);
    rig.editor.MoveUp();
    // No declines writing a file; the rows are stored in the model all the same, which is what the
    // comparison below reads.
    rig.prompter.AnswerMsgBox(vbNo);
    rig.editor.Done();
    // Moving a row changes the order of the codes, not the slots. The row with "-7 1" now comes
    // first and must still bring its own John text with it, not the text of slot 0.
    QCOMPARE(ModelItems(),
             (QList<std::pair<QString, QString>>{
                 {QStringLiteral("*John 3:16"), QStringLiteral("John 3:16\r\nFor God")},
                 {QStringLiteral("*Psalm 23:1"),
                  QStringLiteral("Psalm 23:1\r\nThe Lord\r\nis my shepherd")}}));
}

void QueueEditorTest::verseButtonRefusesWhenSlotsAreTaken_data() {
    QTest::addColumn<int>("nextSlot");
    QTest::addColumn<QString>("title");
    // Slots run from 0 to 50, which makes 51. A next slot of 51 is therefore past the end and
    // refused, while 50 is the last one that can still be given out.
    QTest::newRow("all 51 taken") << 51 << "Too many Bible verses";
    // The verse window opens, which is not installed here: nothing is asked.
    QTest::newRow("the last one free") << 50 << "";
}

void QueueEditorTest::verseButtonRefusesWhenSlotsAreTaken() {
    QFETCH(int, nextSlot);
    QFETCH(QString, title);
    QueRig rig;
    rig.Enter();
    // The counter is set directly, which spares adding dozens of verses to reach the limit.
    rig.editor.Queue.BverseIndex = nextSlot;
    if (!title.isEmpty())
        rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.InsertVerse();
    QCOMPARE(rig.prompter.Titles(), title.isEmpty() ? QStringList() : QStringList{title});
}

// The verse window's Done in mode 2: slot 50 is the last; past it the
// operator is told before the list changes.
void QueueEditorTest::verseDoneFillsTheLastSlotThenRefuses() {
    QueRig rig;
    rig.Enter();
    rig.editor.Queue.BverseIndex = 50;
    // The return value is the slot used. The row shows just the first line, "Psalm 1:1", while
    // slot 50 keeps both lines.
    QCOMPARE(rig.editor.AddVerseItem(QStringLiteral("Psalm 1:1\r\nBlessed is the man")), 50);
    QCOMPARE(rig.view.queue, QStringList{QStringLiteral("Psalm 1:1")});
    QCOMPARE(rig.Codes(), QStringList{QStringLiteral("-7 50")});
    QCOMPARE(BibleVerseTexts::Text(50), QStringLiteral("Psalm 1:1\r\nBlessed is the man"));
    QVERIFY(rig.editor.Queue.Changed);
    QVERIFY(rig.view.printQueueMenu);
    QVERIFY(rig.prompter.Titles().isEmpty());

    rig.prompter.AnswerMsgBox(vbOK);
    // The slot counter has moved past 50, so the result is -1. The checks below see to it that the
    // refusal comes before any change: list, codes and the text in slot 50 are those of the first
    // verse.
    QCOMPARE(rig.editor.AddVerseItem(QStringLiteral("Psalm 2:1\r\nWhy do the heathen rage")), -1);
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Too many Bible verses")});
    QCOMPARE(rig.view.queue, QStringList{QStringLiteral("Psalm 1:1")});
    QCOMPARE(rig.Codes(), QStringList{QStringLiteral("-7 50")});
    QCOMPARE(BibleVerseTexts::Text(50), QStringLiteral("Psalm 1:1\r\nBlessed is the man"));
}

// The verse window's Done in mode 5: the row shows the new first line, the
// slot takes the text, the code stays; a row without a slot is refused.
void QueueEditorTest::verseEditKeepsSlotAndCode() {
    QueRig rig;
    clsQue& queue = clsQue::Instance();
    queue.SetFileName(QStringLiteral("UnNamed"));
    queue.SetSongFilename(rig.SongFile());
    queue.AddItem(QStringLiteral("*Psalm 23:1"), QStringLiteral("Psalm 23:1\r\nThe Lord"));
    queue.AddItem(QStringLiteral("*John 3:16"), QStringLiteral("John 3:16\r\nFor God"));
    rig.Enter();
    // The click makes row 1 the current one, and the edit applies to the current row.
    rig.ClickQueueRow(1);
    QVERIFY(rig.editor.EditVerseItem(QStringLiteral("John 3:17\r\nFor God sent")));
    QCOMPARE(rig.view.queue,
             (QStringList{QStringLiteral("Psalm 23:1"), QStringLiteral("John 3:17")}));
    QCOMPARE(rig.Codes(), (QStringList{QStringLiteral("-7 0"), QStringLiteral("-7 1")}));
    QCOMPARE(BibleVerseTexts::Text(1), QStringLiteral("John 3:17\r\nFor God sent"));
    // The neighbouring slot is checked too, to catch a text written under the wrong number.
    QCOMPARE(BibleVerseTexts::Text(0), QStringLiteral("Psalm 23:1\r\nThe Lord"));
    QVERIFY(rig.editor.Queue.Changed);

    // No row is clicked between this and the next edit, so the refusal rests on the appended
    // picture being the current row. Its code names no verse slot that could take the text.
    rig.editor.Queue.AppendItem(QStringLiteral("a.jpg"), QueItemCode::Picture,
                                QStringLiteral("-4/a.jpg"));
    rig.prompter.AnswerMsgBox(vbOK);
    QVERIFY(!rig.editor.EditVerseItem(QStringLiteral("Genesis 1:1\r\nIn the beginning")));
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Bible verse")});
    QCOMPARE(rig.editor.Queue.Rows().last().text, QStringLiteral("a.jpg"));
    QCOMPARE(BibleVerseTexts::Text(1), QStringLiteral("John 3:17\r\nFor God sent"));
}

void QueueEditorTest::overNinetyNineItemsSaysSo() {
    QueRig rig;
    rig.Enter();
    rig.view.row = 0;
    // All 16 songs are selected, so each AddSongs adds 16 rows: six calls give 96, still within
    // 99, and the seventh gives 112 and brings the warning.
    for (int i = 0; i < rig.view.songs.size(); ++i)
        rig.view.selection << i;
    for (int i = 0; i < 6; ++i)
        rig.editor.AddSongs();
    QCOMPARE(rig.view.queue.size(), 96);
    QVERIFY(rig.prompter.Titles().isEmpty());
    // Told once, as the addition takes the list past 99.
    rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.AddSongs();
    QCOMPARE(rig.view.queue.size(), 112);
    QCOMPARE(rig.prompter.Questions().back().text,
             QStringLiteral("The queue list holds 112 items; a queue keeps at most 99. Only the "
                            "first 99 are kept when it is saved."));
    // An eighth addition starts from a list already past the limit, so it must add no second
    // warning; no answer is lined up for one.
    rig.editor.AddSongs();
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Queue list too long")});
    const QString path = rig.Data(QStringLiteral("Long.que"));
    // The queue has no name yet, so Save asks for one first. Then the warning comes again, because
    // this is the moment at which the rows after the 99th are dropped.
    rig.prompter.AnswerText(path);
    rig.prompter.AnswerMsgBox(vbOK);
    QVERIFY(rig.editor.Save());
    QCOMPARE(rig.prompter.Titles(), (QStringList{QStringLiteral("Queue list too long"),
                                                 QStringLiteral("Queue list too long")}));
    clsQue read;
    read.SetFileName(path);
    QVERIFY(read.Load(false));
    QCOMPARE(read.QueCount(), qint16(99));
}

void QueueEditorTest::searchedSongFromAnotherCategory() {
    QueRig rig;
    rig.Enter();
    const QStringList all = rig.view.songs;
    const int grace = int(all.indexOf(QStringLiteral("Amazing Grace")));
    QVERIFY(grace >= 0);
    // The record ID is passed without the blanks that pad it in the list, so the lookup must find
    // the song with or without them.
    const QString id = rig.editor.Songs.recordIds[grace].trimmed();
    rig.view.category = int(rig.view.categories.indexOf(QStringLiteral("Worship")));
    // indexOf gives -1 for a missing name, and 0 is "All songs"; a real category therefore lies
    // above 0.
    QVERIFY(rig.view.category > 0);
    rig.editor.CategoryChosen();
    QVERIFY(!rig.view.songs.contains(QStringLiteral("Amazing Grace")));
    // Leaves another song selected first, so the single selection checked below also proves that
    // the old one was taken away.
    rig.ChooseSong(0);
    // The list goes back to every song, and the searched one alone is selected.
    rig.editor.TakeSearchedSong(id);
    QCOMPARE(rig.view.category, 0);
    QCOMPARE(rig.view.songs, all);
    QCOMPARE(rig.view.selection, QList<int>{grace});
    QCOMPARE(rig.view.row, grace);
    // A song the list does not hold: every entry ends deselected.
    rig.editor.TakeSearchedSong(QStringLiteral(" 9999"));
    QVERIFY(rig.view.selection.isEmpty());
    QCOMPARE(rig.view.songs, all);
}

// Follows the song view through its sources: a choice in the song list, a click on a queue row,
// and a queue row whose song is not in the file.
void QueueEditorTest::songViewFollowsTheQueueAndTheSongList() {
    QueRig rig;
    rig.Enter();
    rig.ChooseSong(0);
    QVERIFY(rig.view.songView.contains(rig.view.songs[0]));
    QVERIFY(rig.view.songMenus);
    QVERIFY(rig.view.Enabled(QueueView::Button::AddItem));
    QVERIFY(rig.editor.AddItemEnabled);
    // A song whose record ID has lost its leading blank is the same song.
    rig.view.category = 0;
    rig.editor.CategoryChosen();
    QVERIFY(!rig.editor.Songs.recordIds[0].startsWith(QLatin1Char(' ')));
    rig.ChooseSong(1);
    QVERIFY(rig.view.songView.contains(rig.view.songs[1]));
    rig.editor.AddSongs();
    // Empties the song view, so the text found after the next click must have been put there by
    // that click and cannot be left over from the choice above.
    rig.view.SetSongView(ShownText());
    QVERIFY(!rig.view.songMenus);
    rig.ClickQueueRow(0);
    QVERIFY(rig.view.songView.contains(rig.view.songs[1]));
    QVERIFY(!rig.view.Enabled(QueueView::Button::Preview));
    // A song the file does not hold.
    rig.editor.Queue.AppendItem(QStringLiteral("Lost"), 9, QStringLiteral(" 9999"));
    rig.prompter.AnswerMsgBox(vbOK);
    // Called directly, without a click on a row, so it acts on the row just appended. When the
    // record is missing the operator is told and the view is left empty instead of showing the
    // previous song.
    rig.editor.QueueClicked();
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Song not found!")});
    QVERIFY(rig.view.songView.isEmpty());
}

// The notes typed for the song in the song view go into its record at once;
// with no song in view nothing is written.
void QueueEditorTest::notesWrittenForTheSongInView() {
    QueRig rig;
    rig.Enter();
    // Opens the song file anew at each call and reads the notes of all songs from it, so the test
    // sees what was stored and not what the editor remembers. Title order makes the index of a
    // note match the row of its song in the list.
    const auto notesOf = [&rig] {
        SongFile file;
        file.Open(rig.SongFile(), DbConnection::ReadOnly);
        DbTable songs = file.Songs(DbTable::TitleOrder);
        QStringList notes;
        for (const QVariant& v : songs.FieldValues(SongFileLayout::OperatorNotes))
            notes << v.toString();
        return notes;
    };
    const QStringList before = notesOf();
    QVERIFY(rig.editor.SongViewText.isEmpty());
    // Having no song in view is not an error: the call returns true and the file keeps its notes.
    QVERIFY(rig.editor.WriteOperatorNotes(QStringLiteral("nowhere")));
    QCOMPARE(notesOf(), before);
    rig.ChooseSong(1);
    QVERIFY(!rig.editor.SongViewText.isEmpty());
    QVERIFY(rig.editor.WriteOperatorNotes(QStringLiteral("Capo 3\r\nslow")));
    QStringList expected = before;
    // One entry of the earlier list is replaced and the whole list compared, so notes written into
    // another song's record would show up as well.
    expected[1] = QStringLiteral("Capo 3\r\nslow");
    QCOMPARE(notesOf(), expected);
}

void QueueEditorTest::removingTheLastItemShowsTheChosenSongAgain() {
    QueRig rig;
    rig.Enter();
    rig.ChooseSong(2);
    rig.editor.AddSongs();
    rig.ClickQueueRow(0);
    // Empties the view before the removal. The text of song 2 checked at the end can then have
    // been put there only by RemoveItems.
    rig.view.SetSongView(ShownText());
    rig.editor.RemoveItems();
    QVERIFY(rig.view.queue.isEmpty());
    using B = QueueView::Button;
    // With no rows left there is nothing for these buttons to act on, so all five must be
    // disabled.
    for (B b : {B::RemoveItem, B::Insert, B::Up, B::Down, B::Preview})
        QVERIFY(!rig.view.Enabled(b));
    QVERIFY(rig.view.songView.contains(rig.view.songs[2]));
}

void QueueEditorTest::activationDetectsTheProjectorWidth() {
    QueRig rig;
    RegisterForm(QStringLiteral("frmAddEdit"), [] {
        return new frmAddEdit(NoConsole(), NoConsole(), NoFormatWindow(), NoNotesWindow());
    });
    MiscSettings& misc = clsOptions::Instance().Misc;
    // Differs from the width of the offscreen screen, so a detection that ran while switched off
    // would be seen at once. misc is a reference into the shared options, so the editor meets
    // these values on entering.
    misc.ProjectorWidth = 1600;
    misc.ProjectorResAutoDetect = false;
    rig.Enter();
    QCOMPARE(misc.ProjectorWidth, 1600);
    misc.ProjectorResAutoDetect = true;
    rig.Enter();
    // The offscreen screen is 800 pixels wide.
    QCOMPARE(misc.ProjectorWidth, 800);
    // The registry is shared by all tests in this program. The form is deleted and its maker
    // replaced by an empty one, so that later tests do not meet either of them.
    delete FindForm(QStringLiteral("frmAddEdit"));
    RegisterForm(QStringLiteral("frmAddEdit"), {});
}

void QueueEditorTest::typeAheadBySongNumber() {
    QueRig rig;
    rig.Enter();
    const int row = int(rig.editor.Songs.numbers.indexOf(QStringLiteral("45")));
    // Guards the lookups by row below, since indexOf gives -1 when no song has this number.
    QVERIFY(row >= 0);
    rig.Type(QStringLiteral("45"));
    QCOMPARE(rig.view.row, row);
    QVERIFY(rig.view.songView.startsWith(QStringLiteral("45  ") + rig.editor.Songs.titles[row]));
    // Nothing matches: the selection stays.
    rig.Type(QStringLiteral("x"));
    QCOMPARE(rig.view.row, row);
    // Enter adds the song that is still selected, even though the last text typed matched nothing.
    rig.PressEnterInTypeAhead();
    QCOMPARE(rig.view.queue, QStringList{rig.editor.Songs.titles[row]});
}

void QueueEditorTest::oldSongFileIsOfferedToConvert_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("launchWorks");
    QTest::newRow("no") << int(vbNo) << true;
    QTest::newRow("yes") << int(vbYes) << true;
    QTest::newRow("yes, convert program missing") << int(vbYes) << false;
}

void QueueEditorTest::oldSongFileIsOfferedToConvert() {
    QFETCH(int, answer);
    QFETCH(bool, launchWorks);
    QueRig rig;
    rig.launcher.works = launchWorks;
    const QString old = rig.Data(QStringLiteral("Old.mdb"));
    SongFileGenerator::Write(old, 3, SongFileLayout::Version10);
    rig.Enter();
    const int songs = int(rig.view.songs.size());
    rig.prompter.AnswerText(old);
    rig.prompter.AnswerMsgBox(answer);
    // A third box appears only when the operator agrees and the convert program cannot be started.
    if (answer == vbYes && !launchWorks)
        rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.OpenSongFile();
    QStringList titles{QStringLiteral("Old version song file!")};
    if (answer == vbYes && !launchWorks)
        titles << QStringLiteral("Convert error!");
    QCOMPARE(rig.prompter.Titles(), titles);
    // The attempt is recorded even when it fails, so both rows answered Yes expect one start, with
    // the old file among its arguments, and No expects none.
    QCOMPARE(rig.launcher.started.size(), answer == vbYes ? 1 : 0);
    if (answer == vbYes)
        QVERIFY(rig.launcher.startedArguments[0].contains(old));
    // Refused: the song file and its list stay.
    QCOMPARE(rig.view.songs.size(), songs);
    QCOMPARE(clsQue::Instance().SongFilename(), rig.SongFile());
}

void QueueEditorTest::queueWithoutSongFileOpensWithoutQuestions() {
    QueRig rig;
    const QString path = rig.Data(QStringLiteral("Pictures.que"));
    // SetSongFilename is not called on this queue, so its file names no song file. Both items are
    // media with record IDs of their own and need none.
    clsQue queue;
    queue.SetFileName(path);
    queue.AddItem(QStringLiteral("a.jpg"), QStringLiteral("-4/pictures/a.jpg"));
    queue.AddItem(QStringLiteral("bell.wav"), QStringLiteral("-10/clips/bell.wav"));
    QVERIFY(queue.Save());
    rig.Enter();
    rig.prompter.AnswerText(path);
    rig.editor.Open();
    QCOMPARE(rig.view.queue, (QStringList{QStringLiteral("a.jpg"), QStringLiteral("bell.wav")}));
    // Entering had loaded the default song file; opening this queue must empty the song list again
    // instead of leaving songs that do not belong to it.
    QVERIFY(rig.view.songs.isEmpty());
    QVERIFY(!rig.view.searchMenu);
    QCOMPARE(rig.prompter.Titles(), QStringList());
    QVERIFY(!rig.editor.QueueHasSongs());
    // Another song file keeps a queue of other items and marks it changed.
    rig.prompter.AnswerText(rig.SongFile());
    rig.editor.OpenSongFile();
    QCOMPARE(rig.view.queue.size(), 2);
    QCOMPARE(rig.view.songs.size(), 16);
    QVERIFY(rig.editor.Queue.Changed);
}

void QueueEditorTest::saveOverAnOutsideChange_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer");
    // An answer of 0 stands for no question at all; the vb button values used here are all
    // different from 0.
    QTest::newRow("unchanged") << QString() << 0;
    QTest::newRow("rewritten in place, overwrite") << "in place" << int(vbYes);
    QTest::newRow("renamed over, overwrite") << "renamed over" << int(vbYes);
    // This row changes the modification time and no contents, and the question is expected all the
    // same.
    QTest::newRow("times only, overwrite") << "times" << int(vbYes);
    QTest::newRow("rewritten, another name") << "in place" << int(vbNo);
    QTest::newRow("rewritten, cancel") << "in place" << int(vbCancel);
}

void QueueEditorTest::saveOverAnOutsideChange() {
    QFETCH(QString, change);
    QFETCH(int, answer);
    QueRig rig;
    const QString path = rig.Data(QStringLiteral("Sunday.que"));
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("A"));
    rig.prompter.AnswerText(path);
    // This save puts the file on disk in a state the editor knows. A difference found by the later
    // Save then comes from changeQueueFile.
    QVERIFY(rig.editor.SaveAs());
    rig.view.typeAhead.clear();
    rig.AddByKeyboard(QStringLiteral("H"));
    const QStringList ours = rig.view.queue;
    if (!change.isEmpty())
        changeQueueFile(change, path);
    // Read after the outside change and before Save, as these are the bytes that must survive,
    // either in place or in the copy put aside.
    const QByteArray theirs = FileBytes(path);
    const QString other = rig.Data(QStringLiteral("Other.que"));
    if (answer != 0)
        rig.prompter.AnswerMsgBox(answer);
    if (answer == vbNo)
        rig.prompter.AnswerText(other);
    // Save reports success for both ways of storing the queue, over the file or under another
    // name; only Cancel gives false.
    QCOMPARE(rig.editor.Save(), answer != vbCancel);
    QVERIFY(rig.prompter.ScriptDone());
    QCOMPARE(rig.prompter.Titles(),
             answer ? QStringList{QStringLiteral("Queue list changed!")} : QStringList());
    // Overwriting first puts the other version aside in the same folder under a name beginning
    // "Sunday before save". With any answer but Yes nothing is overwritten against a change, so no
    // such file may appear.
    const QStringList kept =
        QDir(rig.Data(QString())).entryList({QStringLiteral("Sunday before save *.que")});
    QCOMPARE(kept.size(), answer == vbYes ? 1 : 0);
    // Gives an empty list when the file cannot be loaded. That can never equal ours, which holds
    // two songs, so a missing file fails the comparison.
    const auto itemsOf = [](const QString& file) {
        clsQue read;
        read.SetFileName(file);
        QStringList items;
        if (read.Load(false))
            for (qint16 i = 0; i < read.QueCount(); ++i) {
                read.SetQueIndex(i);
                items << read.Text();
            }
        return items;
    };
    if (answer == vbYes) {
        // The question itself names the copy, so the operator knows where the other version went;
        // the copy must match that version byte for byte.
        QVERIFY(rig.prompter.Questions().back().text.contains(kept.value(0)));
        QCOMPARE(FileBytes(rig.Data(kept.value(0))), theirs);
    }
    if (answer == 0 || answer == vbYes) {
        QCOMPARE(itemsOf(path), ours);
    } else {
        // After No and after Cancel the file still belongs to the other program and must not have
        // been touched.
        QCOMPARE(FileBytes(path), theirs);
    }
    if (answer == vbNo)
        QCOMPARE(itemsOf(other), ours);
    // Both ways of saving clear the flag. After Cancel the second song is stored nowhere, so the
    // queue has to stay marked as changed.
    QCOMPARE(rig.editor.Queue.Changed, answer == vbCancel);
}

// Supplies main(), which creates the application object and runs the slots. The .moc file is
// included below because a class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(QueueEditorTest)
#include "tst_queueeditor.moc"
