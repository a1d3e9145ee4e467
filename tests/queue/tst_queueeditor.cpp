#include "core/BibleVerseTexts.h"
#include "core/ConsoleRelays.h"
#include "core/FlashWindowLink.h"
#include "core/FormRegistry.h"
#include "core/MacroPlayState.h"
#include "core/PresentationLink.h"
#include "core/QueConsoleLink.h"
#include "core/VideoWindowLink.h"
#include "core/WindowLinkStandIns.h"
#include "editor/frmAddEdit.h"
#include "media/FlashWindowOpener.h"
#include "media/VideoForms.h"
#include "media/VideoWindowOpener.h"
#include "media/frmFlashWindow.h"
#include "media/frmVideo.h"
#include "platform/DbTable.h"
#include "platform/Services.h"
#include "queue/QueueEditor.h"
#include "queue/QueuePrintAndCopy.h"
#include "queue/QueueView.h"
#include "settings/clsOptions.h"
#include "songs/QueItemCode.h"
#include "songs/SongFile.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "songs/clsQue.h"
#include "tests/editor/EditorStandIns.h"
#include "tests/media/TestMovie.h"
#include "tests/media/VideoFakes.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/ProgramOnPath.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <functional>

namespace {
// What the window would show, with the echoes its controls give: a new song
// view text reports itself, moving the song list's current row chooses the
// song, emptying the type-ahead box looks again.
class FakeView : public QueueView {
public:
    QueueEditor* editor = nullptr;

    QString caption;
    QStringList queue;
    QStringList songs;
    QStringList categories;
    int category = -1;
    QString songView;
    bool pictureShown = false;
    bool insertableShown = false;
    std::array<bool, 6> enabled{true, true, true, true, true, true};
    bool editShown = false;
    bool queueMenus = false, printQueueMenu = false, songMenus = false, songListMenu = false,
         searchMenu = false;
    int row = -1;
    QList<int> selection;
    QString typeAhead;
    QString focus;
    int left = 0;

    bool Enabled(Button b) const { return enabled[size_t(b)]; }

    void SetCaption(const QString& text) override { caption = text; }
    void ShowQueue(const QueueList& list) override {
        queue.clear();
        for (const QueueList::Row& r : list.Rows())
            queue << r.text;
    }
    void ShowSongList(const QStringList& titles) override {
        songs = titles;
        row = -1;
        selection.clear();
    }
    void ShowCategories(const QStringList& entries) override {
        categories = entries;
        category = entries.isEmpty() ? -1 : 0;
    }
    QString Category() const override { return category >= 0 ? categories[category] : QString(); }
    void SetCategoryIndex(int index) override { category = index; }
    void SetSongView(const QString& text) override {
        songView = text;
        editor->SongViewChanged(!text.isEmpty());
    }
    void HidePicture() override { pictureShown = false; }
    void ShowPicture(const QImage&) override { pictureShown = true; }
    void HideInsertable() override { insertableShown = false; }
    void EnableButton(Button b, bool on) override { enabled[size_t(b)] = on; }
    void ShowEditButton(bool shown) override { editShown = shown; }
    void SetQueueMenus(bool on) override { queueMenus = printQueueMenu = on; }
    void SetPrintQueueMenu(bool on) override { printQueueMenu = on; }
    void SetSongMenus(bool on) override { songMenus = on; }
    void SetSongListMenu(bool on) override { songListMenu = on; }
    void SetSearchMenu(bool on) override { searchMenu = on; }
    int SongListRow() const override { return row; }
    QList<int> SongListSelection() const override { return selection; }
    void SelectSong(int r) override {
        selection = {r};
        if (r == row)
            return;
        row = r;
        editor->SongChosen();
    }
    void ClearSongListSelection() override { selection.clear(); }
    QString TypeAhead() const override { return typeAhead; }
    void ClearTypeAhead(bool quietly) override {
        const bool had = !typeAhead.isEmpty();
        typeAhead.clear();
        if (had && !quietly)
            editor->TypeAheadChanged();
    }
    void FocusFirstControl(bool withSongs) override {
        focus = withSongs ? QStringLiteral("txtZoom") : QStringLiteral("List2");
    }
    void FocusQueueList() override { focus = QStringLiteral("List2"); }
    void Leave() override { ++left; }
};

// The links of the windows these tests register: there is no console, and
// they are kept for the whole run as the factories are.
ConsoleRelays& NoConsole() {
    static ConsoleRelays relays;
    return relays;
}

// The live console as the editor's previews reach it; it plays no macro.
class FakeConsole : public QueConsoleLink, public MacroPlayState {
public:
    QStringList log;
    bool IsMacroPlaying() const override { return false; }
    void StopPlayback() override { log << "stop"; }
    void PlaySound(const QString& path) override { log << "play " + QFileInfo(path).fileName(); }
    void LaunchOtherProjDisplay(const QString& path, QWidget*) override {
        log << "launch program " + QFileInfo(path).fileName();
    }
    void LaunchPPTProjDisplay(const QString& path, QWidget*) override {
        log << "launch presentation " + QFileInfo(path).fileName();
    }
    void SlideResAutoDetect() override { log << "slide resolution"; }
};

// The editor on a program folder of its own whose default song file is the
// sample one, its questions scripted, and what a user does to its window.
class QueRig {
public:
    // choose: points some of the editor's links elsewhere before it is made.
    explicit QueRig(const std::function<void(WindowLinkStandIns&)>& choose = {})
        : editor(view, console, console, Chosen(choose)) {
        view.editor = &editor;
        clsOptions::Instance().ApplyBuiltInDefaults();
        clsOptions::Instance().Misc.DefaultSongFile = SongFile();
        clsQue::Instance().Clear();
        BibleVerseTexts::Clear();
    }
    ~QueRig() { clsQue::Instance().Clear(); }
    WindowLinksSet Chosen(const std::function<void(WindowLinkStandIns&)>& choose) {
        if (choose)
            choose(links);
        return links.Set();
    }
    QString SongFile() const { return home.File(QStringLiteral("data/Songs.mdb")); }
    QString Data(const QString& name) const { return home.File(QStringLiteral("data/") + name); }

    // The first activation, as the navigation window shows the window.
    void Enter() { editor.Activate(); }
    void ChooseSong(int row) {
        view.row = row;
        view.selection = {row};
        editor.SongChosen();
    }
    // Types into the type-ahead box a character at a time.
    void Type(const QString& text) {
        for (QChar c : text) {
            view.typeAhead += c;
            editor.TypeAheadChanged();
        }
    }
    // Enter in the type-ahead box.
    void PressEnterInTypeAhead() {
        if (editor.AddItemEnabled)
            editor.AddSongs();
    }
    void AddByKeyboard(const QString& typed) {
        Type(typed);
        PressEnterInTypeAhead();
    }
    void ClickQueueRow(int row) {
        editor.Queue.SelectOnly(row);
        editor.QueueClicked();
    }
    QStringList Codes() const {
        QStringList codes;
        for (const auto& r : editor.Queue.Rows())
            codes << r.code;
        return codes;
    }

    TestHome home;
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    FakeView view;
    FakeConsole console;
    WindowLinkStandIns links;
    QueueEditor editor;
    QueuePrintAndCopy output{editor, view, *links.Format};
};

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

// A song file of songs by title with their number fields and keys, record
// IDs from 1 in the order given.
void MakeSongFile(const QString& path, const QList<QStringList>& songs) {
    SongFileLayout::CreateEmpty(path, SongFileLayout::Version15);
    ::SongFile file;
    file.Open(path);
    for (const QStringList& s : songs) {
        SongRecord song;
        song.SetField(SongFileLayout::Title, s.value(0));
        song.SetField(SongFileLayout::SongNumber, s.value(1));
        song.SetField(SongFileLayout::Key, s.value(2));
        song.SetField(SongFileLayout::Verse(1), QStringLiteral("line one\r\nline two"));
        file.AddSong(song);
    }
}

// The usage records of a song file: kind and count of each.
QStringList UsageOf(const QString& path) {
    ::SongFile file;
    file.Open(path, DbConnection::ReadOnly);
    DbTable usage(file.Connection(), SongFileLayout::UsageTable());
    QStringList records;
    for (bool more = usage.MoveFirst(); more; more = usage.MoveNext())
        records << usage.Text(SongFileLayout::UsageKind) + QLatin1Char(' ') +
                       usage.Text(SongFileLayout::UsageCount);
    return records;
}

// Songs "A ten" 10, "B two" 2 (key G), "C none" and "D two" 2:3456.
QString NumberedSongFile(QueRig& rig) {
    const QString path = rig.Data(QStringLiteral("Numbered.mdb"));
    MakeSongFile(path, {{"A ten", "10"}, {"B two", "2", "G"}, {"C none", ""}, {"D two", "2:3456"}});
    clsOptions::Instance().Misc.DefaultSongFile = path;
    return path;
}
} // namespace

Q_DECLARE_METATYPE(Command)

class QueueEditorTest : public QObject {
    Q_OBJECT
private slots:
    void activationOpensTheDefaultSongFile();
    void threeSongsSavedAndOpenedAgain();
    void doneAnsweredNoKeepsTheQueueUnNamed();
    void cancelLeavesTheModel();
    void failedSaveKeepsChangesAndCaption();
    void saveFirstWhoseSaveIsCancelledEndsTheCommand_data();
    void saveFirstWhoseSaveIsCancelledEndsTheCommand();
    void mergeSetsChangedAndAFailedMergeChangesNothing();
    void verseItemsListedBySlotAndStoredBackByDone();
    void verseButtonRefusesWhenSlotsAreTaken_data();
    void verseButtonRefusesWhenSlotsAreTaken();
    void verseDoneFillsTheLastSlotThenRefuses();
    void verseEditKeepsSlotAndCode();
    void overNinetyNineItemsSaysSo();
    void previewOfAQueuedProgramAsksFirst();
    void presentationInsertAndPreview_data();
    void presentationInsertAndPreview();
    void previewOfAPicture_data();
    void previewOfAPicture();
    void soundPreviewPlaysOnTheConsole();
    void previewOfAVideoAndAFlashMovie();
    void songViewFollowsTheQueueAndTheSongList();
    void notesWrittenForTheSongInView();
    void searchedSongFromAnotherCategory();
    void removingTheLastItemShowsTheChosenSongAgain();
    void activationDetectsTheProjectorWidth();
    void typeAheadBySongNumber();
    void oldSongFileIsOfferedToConvert_data();
    void oldSongFileIsOfferedToConvert();
    void queueWithoutSongFileOpensWithoutQuestions();
    void songListByNumber();
    void songListCancelledPutsTheFontBack_data();
    void songListCancelledPutsTheFontBack();
    void quickPrintAndCopyRecordOneUse();
    void queueListCopiedAndPrinted();
    void emailArgumentsThroughTheLauncher_data();
    void emailArgumentsThroughTheLauncher();
    void emailThroughAFakeMailProgramOnPath();
    void emailThatCannotBeSentSaysWhy_data();
    void emailThatCannotBeSentSaysWhy();
    void emailWithoutMailProgramSaysSo();
    void emailStopsWhenTheSaveFails();
    void emailOfASavedQueueWritesItAgain();
};

void QueueEditorTest::activationOpensTheDefaultSongFile() {
    QueRig rig;
    rig.Enter();
    QCOMPARE(rig.editor.Caption, QStringLiteral("Canticorama  Editing queue: UnNamed"));
    QCOMPARE(rig.view.caption, rig.editor.Caption);
    QCOMPARE(rig.view.songs.size(), 16);
    QCOMPARE(rig.view.categories.value(0), QStringLiteral("All songs"));
    QCOMPARE(clsQue::Instance().SongFilename(), rig.SongFile());
    QVERIFY(!rig.editor.AddItemEnabled);
    QVERIFY(!rig.view.Enabled(QueueView::Button::AddItem));
    QVERIFY(!rig.view.printQueueMenu);
    QVERIFY(rig.view.searchMenu);
    QCOMPARE(rig.view.focus, QStringLiteral("txtZoom"));
    QVERIFY(rig.prompter.Questions().empty());
}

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
    QCOMPARE(rig.view.caption, QStringLiteral("Canticorama  Editing Queue: Sunday.que"));
    QVERIFY(!rig.editor.Queue.Changed);
    // Done asks nothing once saved.
    rig.editor.Done();
    QCOMPARE(rig.view.left, 1);

    // The program started again: nothing in memory.
    clsQue::Instance().Clear();
    clsOptions::Instance().Misc.DefaultSongFile.clear();
    FakeView view;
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
    QCOMPARE(rig.view.left, 1);
    QVERIFY(rig.editor.Queue.Changed);
}

void QueueEditorTest::cancelLeavesTheModel() {
    QueRig rig;
    clsQue& queue = clsQue::Instance();
    queue.SetFileName(QStringLiteral("UnNamed"));
    queue.SetSongFilename(rig.SongFile());
    queue.AddItem(QStringLiteral("picture.jpg"), QStringLiteral("-4/pictures/picture.jpg"));
    rig.Enter();
    QCOMPARE(rig.view.queue, QStringList{QStringLiteral("picture.jpg")});
    rig.AddByKeyboard(QStringLiteral("A"));
    QCOMPARE(rig.view.queue.size(), 2);
    rig.prompter.AnswerMsgBox(vbNo);
    rig.editor.Cancel();
    QCOMPARE(rig.view.left, 0);
    rig.prompter.AnswerMsgBox(vbYes);
    rig.editor.Cancel();
    QCOMPARE(rig.view.left, 1);
    QCOMPARE(rig.prompter.Titles(), QStringList(2, QStringLiteral("Discard changes?")));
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
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/x")));
    rig.prompter.AnswerText(blocked);
    rig.prompter.AnswerMsgBox(vbYes); // "File exists!"
    rig.prompter.AnswerMsgBox(vbOK);  // "Save error!"
    QVERIFY(!rig.editor.SaveAs());
    QCOMPARE(rig.prompter.Titles(),
             (QStringList{QStringLiteral("File exists!"), QStringLiteral("Save error!")}));
    QVERIFY(rig.editor.Queue.Changed);
    QCOMPARE(rig.view.caption, caption);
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
    QVERIFY(QFile::copy(rig.SongFile(), otherSongs));
    for (const auto& [path, songFile] :
         {std::pair{merged, rig.SongFile()}, std::pair{foreign, otherSongs}}) {
        clsQue queue;
        queue.SetFileName(path);
        queue.SetSongFilename(songFile);
        queue.AddItem(QStringLiteral("b.jpg"), QStringLiteral("-4/pictures/b.jpg"));
        QVERIFY(queue.Save());
    }
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("A"));
    rig.editor.Queue.Changed = false;
    rig.prompter.AnswerText(merged);
    rig.editor.Merge();
    QCOMPARE(rig.view.queue.size(), 2);
    QVERIFY(rig.editor.Queue.Changed);
    QCOMPARE(rig.view.caption, QStringLiteral("Canticorama  Editing queue: Merged.que"));
    // A merge that fails leaves the list, the flag and the caption.
    const QStringList shown = rig.view.queue;
    const QStringList codes = rig.Codes();
    rig.prompter.AnswerMsgBox(vbNo); // "Save changes first?"
    rig.prompter.AnswerText(foreign);
    rig.prompter.AnswerMsgBox(vbOK); // "Can't merge"
    rig.editor.Merge();
    QVERIFY(rig.editor.Queue.Changed);
    QCOMPARE(rig.view.queue, shown);
    QCOMPARE(rig.Codes(), codes);
    QCOMPARE(rig.view.caption, QStringLiteral("Canticorama  Editing queue: Merged.que"));
    QCOMPARE(clsQue::Instance().SongFilename(), rig.SongFile());
    QCOMPARE(clsQue::Instance().FileName(), merged);
    // The model rolled back to the rows: both items, as Done would store them.
    QCOMPARE(clsQue::Instance().QueCount(), qint16(2));
}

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
    rig.prompter.AnswerMsgBox(vbNo);
    rig.editor.Done();
    QCOMPARE(ModelItems(),
             (QList<std::pair<QString, QString>>{
                 {QStringLiteral("*John 3:16"), QStringLiteral("John 3:16\r\nFor God")},
                 {QStringLiteral("*Psalm 23:1"),
                  QStringLiteral("Psalm 23:1\r\nThe Lord\r\nis my shepherd")}}));
}

void QueueEditorTest::verseButtonRefusesWhenSlotsAreTaken_data() {
    QTest::addColumn<int>("nextSlot");
    QTest::addColumn<QString>("title");
    QTest::newRow("all 51 taken") << 51 << "Too many Bible verses";
    // The verse window opens, which is not installed here: nothing is asked.
    QTest::newRow("the last one free") << 50 << "";
}

void QueueEditorTest::verseButtonRefusesWhenSlotsAreTaken() {
    QFETCH(int, nextSlot);
    QFETCH(QString, title);
    QueRig rig;
    rig.Enter();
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
    QCOMPARE(rig.editor.AddVerseItem(QStringLiteral("Psalm 1:1\r\nBlessed is the man")), 50);
    QCOMPARE(rig.view.queue, QStringList{QStringLiteral("Psalm 1:1")});
    QCOMPARE(rig.Codes(), QStringList{QStringLiteral("-7 50")});
    QCOMPARE(BibleVerseTexts::Text(50), QStringLiteral("Psalm 1:1\r\nBlessed is the man"));
    QVERIFY(rig.editor.Queue.Changed);
    QVERIFY(rig.view.printQueueMenu);
    QVERIFY(rig.prompter.Titles().isEmpty());

    rig.prompter.AnswerMsgBox(vbOK);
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
    rig.ClickQueueRow(1);
    QVERIFY(rig.editor.EditVerseItem(QStringLiteral("John 3:17\r\nFor God sent")));
    QCOMPARE(rig.view.queue,
             (QStringList{QStringLiteral("Psalm 23:1"), QStringLiteral("John 3:17")}));
    QCOMPARE(rig.Codes(), (QStringList{QStringLiteral("-7 0"), QStringLiteral("-7 1")}));
    QCOMPARE(BibleVerseTexts::Text(1), QStringLiteral("John 3:17\r\nFor God sent"));
    QCOMPARE(BibleVerseTexts::Text(0), QStringLiteral("Psalm 23:1\r\nThe Lord"));
    QVERIFY(rig.editor.Queue.Changed);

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
    for (int i = 0; i < rig.view.songs.size(); ++i)
        rig.view.selection << i;
    for (int i = 0; i < 7; ++i)
        rig.editor.AddSongs();
    QCOMPARE(rig.view.queue.size(), 112);
    const QString path = rig.Data(QStringLiteral("Long.que"));
    rig.prompter.AnswerText(path);
    rig.prompter.AnswerMsgBox(vbOK);
    QVERIFY(rig.editor.Save());
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Queue list too long")});
    clsQue read;
    read.SetFileName(path);
    QVERIFY(read.Load(false));
    QCOMPARE(read.QueCount(), qint16(99));
}

void QueueEditorTest::previewOfAQueuedProgramAsksFirst() {
    QueRig rig;
    const QString program = rig.Data(QStringLiteral("start-slides"));
    {
        QFile f(program);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    }
    rig.Enter();
    rig.view.insertableShown = true;
    rig.prompter.AnswerText(program);
    rig.editor.InsertOther();
    QVERIFY(!rig.view.insertableShown);
    QCOMPARE(rig.Codes(), QStringList{QStringLiteral("-3") + program});
    QVERIFY(rig.view.Enabled(QueueView::Button::Preview));
    rig.prompter.AnswerMsgBox(vbNo);
    rig.editor.Preview();
    QVERIFY(rig.prompter.Questions().back().text.contains(program));
    QVERIFY(rig.launcher.started.isEmpty());
    // A file that is gone is named.
    QFile::remove(program);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.Preview();
    QCOMPARE(rig.prompter.Titles().back(), QStringLiteral("File not found!"));
}

namespace {
// The slide windows as the editor sees them.
class QueuePresentations : public PresentationLink {
public:
    Choice choice = Choice::Cancelled;
    bool impressOpen = false;
    QStringList log;
    void ImportPowerPointShow(const QString&, QWidget*) override { log << "import"; }
    Choice AskPresentationChoice(const QString& fileName, const QString& caption,
                                 QWidget*) override {
        log << QStringLiteral("ask %1 %2").arg(fileName, caption);
        return choice;
    }
    bool ClosePowerPointWindows() override {
        log << "close shows";
        return impressOpen;
    }
};
} // namespace

// "PowerPoint" stores the choice as the item's kind; Preview carries it out,
// a launch only once the running slide shows are closed.
void QueueEditorTest::presentationInsertAndPreview_data() {
    using C = PresentationLink::Choice;
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("impressOpen");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("previewCalls");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("consoleCalls");
    QTest::newRow("cancelled: nothing added")
        << int(C::Cancelled) << false << "" << QStringList{} << false << QStringList{};
    QTest::newRow("import") << int(C::Import) << false << "-1" << QStringList{"import"} << false
                            << QStringList{"slide resolution"};
    QTest::newRow("primary display") << int(C::PrimaryDisplay) << false << "-2"
                                     << QStringList{"close shows"} << true << QStringList{};
    QTest::newRow("primary display, Impress open")
        << int(C::PrimaryDisplay) << true << "-2" << QStringList{"close shows"} << false
        << QStringList{};
    QTest::newRow("projector display") << int(C::ProjectorDisplay) << true << "-6"
                                       << QStringList{"close shows"} << false << QStringList{};
    QTest::newRow("projector display, Impress closed")
        << int(C::ProjectorDisplay) << false << "-6" << QStringList{"close shows"} << false
        << QStringList{"launch presentation Sunday.pps"};
}

void QueueEditorTest::presentationInsertAndPreview() {
    QFETCH(int, choice);
    QFETCH(bool, impressOpen);
    QFETCH(QString, code);
    QFETCH(QStringList, previewCalls);
    QFETCH(bool, opened);
    QFETCH(QStringList, consoleCalls);
    QueuePresentations slides;
    QueRig rig([&slides](WindowLinkStandIns& links) { links.Presentations = &slides; });
    slides.choice = PresentationLink::Choice(choice);
    slides.impressOpen = impressOpen;
    clsOptions::Instance().Misc.PPTLaunchMode = QStringLiteral("Open");
    clsOptions::Instance().Misc.SlideExportResAutodetect = true;
    const QString deck = rig.Data(QStringLiteral("Sunday.pps"));
    {
        QFile f(deck);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    rig.Enter();
    rig.prompter.AnswerText(deck);
    rig.editor.InsertPresentation();
    QCOMPARE(slides.log, QStringList{"ask Sunday.pps Done"});
    if (code.isEmpty()) {
        QVERIFY(rig.Codes().isEmpty());
        // The chosen deck's folder is not stored.
        QVERIFY(clsOptions::Instance().Misc.LaunchPPDirectory !=
                QFileInfo(deck).absolutePath() + QLatin1Char('/'));
        return;
    }
    QCOMPARE(rig.Codes(), QStringList{code + deck});
    QCOMPARE(rig.view.queue, QStringList{QStringLiteral("Sunday.pps")});
    QCOMPARE(clsOptions::Instance().Misc.LaunchPPDirectory,
             QFileInfo(deck).absolutePath() + QLatin1Char('/'));
    slides.log.clear();
    rig.console.log.clear();
    rig.editor.Preview();
    QCOMPARE(slides.log, previewCalls);
    QCOMPARE(rig.launcher.opened, opened ? QStringList{deck} : QStringList{});
    QCOMPARE(rig.console.log, consoleCalls);
}

void QueueEditorTest::previewOfAPicture_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shown");
    QTest::newRow("a picture") << QByteArray() << true;
    QTest::newRow("not a picture") << QByteArray("no picture here") << false;
}

void QueueEditorTest::previewOfAPicture() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shown);
    QueRig rig;
    const QString path = rig.Data(QStringLiteral("slide.png"));
    if (bytes.isEmpty()) {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    rig.Enter();
    rig.prompter.AnswerText(path);
    rig.editor.InsertImage();
    QCOMPARE(rig.view.queue, QStringList{QStringLiteral("slide.png")});
    // The program's own open dialog asked for it.
    QCOMPARE(rig.prompter.FileDialogs().size(), size_t(1));
    QCOMPARE(rig.prompter.FileDialogs().front().Title,
             QStringLiteral("Select image file to insert"));
    QCOMPARE(rig.prompter.FileDialogs().front().DialogMode, FileDialogRequest::Mode::Open);
    if (!shown)
        rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.Preview();
    QCOMPARE(rig.view.pictureShown, shown);
    QCOMPARE(rig.prompter.Titles(),
             shown ? QStringList() : QStringList{QStringLiteral("Picture error!")});
    // Choosing a song hides the preview.
    rig.ChooseSong(0);
    QVERIFY(!rig.view.pictureShown);
}

// A queued sound clip plays through the console; a click in the queue list
// stops what plays.
void QueueEditorTest::soundPreviewPlaysOnTheConsole() {
    QueRig rig;
    const QString clip = rig.Data(QStringLiteral("bell.wav"));
    {
        QFile f(clip);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    clsQue& queue = clsQue::Instance();
    queue.SetFileName(QStringLiteral("UnNamed"));
    queue.SetSongFilename(rig.SongFile());
    queue.AddItem(QStringLiteral("bell.wav"), QStringLiteral("-10") + clip);
    rig.Enter();
    rig.console.log.clear();
    rig.ClickQueueRow(0);
    QCOMPARE(rig.console.log, QStringList{"stop"});
    rig.editor.Preview();
    QCOMPARE(rig.console.log, (QStringList{"stop", "play bell.wav"}));
}

// A video item opens the video panel with its clip, closing the one shown
// first. A Flash item opens the Flash window in the primary screen's top left
// quarter with its movie, and a second preview closes it; a Director movie is
// refused naming its file and leaves no movie marked as showing. The console
// closing the Flash window clears the editor's mark too.
void QueueEditorTest::previewOfAVideoAndAFlashMovie() {
    // The program's panel and window, as the program hands them to the editor.
    VideoWindowOpener video;
    FlashWindowOpener flashWindow;
    QueRig rig([&](WindowLinkStandIns& links) {
        links.Video = &video;
        links.Flash = &flashWindow;
    });
    RegisterVideoForms(NoConsole(), NoConsole());
    VideoPlayer::SetMaker([](QWidget*) { return std::make_unique<FakeVideoPlayer>(FakeClip{}); });
    const QString clip = rig.Data(QStringLiteral("clip.avi"));
    const QString movie = rig.Data(QStringLiteral("intro.swf"));
    const QString director = rig.Data(QStringLiteral("intro.dcr"));
    for (const QString& path : {clip, director}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(TestMovie::Write(movie));
    rig.Enter();
    rig.prompter.AnswerText(clip);
    rig.editor.InsertThroughDialog(QueItemCode::Video);
    rig.editor.Preview();
    QPointer<frmVideo> panel = qobject_cast<frmVideo*>(FindForm(QStringLiteral("frmVideo")));
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->Form().Label1->text(), QStringLiteral("Loaded - clip.avi"));
    rig.editor.Preview();
    QTRY_VERIFY_WITH_TIMEOUT(panel.isNull(), 30000);
    QVERIFY(FindForm(QStringLiteral("frmVideo")));

    rig.prompter.AnswerText(movie);
    rig.editor.InsertThroughDialog(QueItemCode::Flash);
    const size_t asked = rig.prompter.Questions().size();
    rig.editor.Preview();
    QVERIFY(rig.editor.PlayFlash);
    QPointer<frmFlashWindow> flash =
        qobject_cast<frmFlashWindow*>(FindForm(QStringLiteral("frmFlashWindow")));
    QVERIFY(flash);
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(flash->geometry(), QRect(primary.topLeft(), primary.size() / 4));
    QCOMPARE(flash->ShockwaveFlash1->Movie(), movie);
    rig.editor.Preview();
    QVERIFY(!rig.editor.PlayFlash);
    QTRY_VERIFY_WITH_TIMEOUT(flash.isNull(), 30000);
    QCOMPARE(rig.prompter.Questions().size(), asked);

    rig.prompter.AnswerText(director);
    rig.editor.InsertThroughDialog(QueItemCode::Flash);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.Preview();
    QVERIFY(rig.prompter.Questions().back().text.contains(QStringLiteral("\"intro.dcr\"")));
    QVERIFY(!rig.editor.PlayFlash);
    QVERIFY(!flashWindow.IsLoaded());

    rig.editor.PlayFlash = true;
    flashWindow.Load();
    flashWindow.Unload();
    QVERIFY(!rig.editor.PlayFlash);

    UnloadForm(QStringLiteral("frmVideo"));
    VideoPlayer::SetMaker(nullptr);
}

void QueueEditorTest::searchedSongFromAnotherCategory() {
    QueRig rig;
    rig.Enter();
    const QStringList all = rig.view.songs;
    const int grace = int(all.indexOf(QStringLiteral("Amazing Grace")));
    QVERIFY(grace >= 0);
    const QString id = rig.editor.Songs.recordIds[grace].trimmed();
    rig.view.category = int(rig.view.categories.indexOf(QStringLiteral("Worship")));
    QVERIFY(rig.view.category > 0);
    rig.editor.CategoryChosen();
    QVERIFY(!rig.view.songs.contains(QStringLiteral("Amazing Grace")));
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
    rig.view.SetSongView(QString());
    QVERIFY(!rig.view.songMenus);
    rig.ClickQueueRow(0);
    QVERIFY(rig.view.songView.contains(rig.view.songs[1]));
    QVERIFY(!rig.view.Enabled(QueueView::Button::Preview));
    // A song the file does not hold.
    rig.editor.Queue.AppendItem(QStringLiteral("Lost"), 9, QStringLiteral(" 9999"));
    rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.QueueClicked();
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Song not found!")});
    QVERIFY(rig.view.songView.isEmpty());
}

// The notes typed for the song in the song view go into its record at once;
// with no song in view nothing is written.
void QueueEditorTest::notesWrittenForTheSongInView() {
    QueRig rig;
    rig.Enter();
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
    QVERIFY(rig.editor.WriteOperatorNotes(QStringLiteral("nowhere")));
    QCOMPARE(notesOf(), before);
    rig.ChooseSong(1);
    QVERIFY(!rig.editor.SongViewText.isEmpty());
    QVERIFY(rig.editor.WriteOperatorNotes(QStringLiteral("Capo 3\r\nslow")));
    QStringList expected = before;
    expected[1] = QStringLiteral("Capo 3\r\nslow");
    QCOMPARE(notesOf(), expected);
}

void QueueEditorTest::removingTheLastItemShowsTheChosenSongAgain() {
    QueRig rig;
    rig.Enter();
    rig.ChooseSong(2);
    rig.editor.AddSongs();
    rig.ClickQueueRow(0);
    rig.view.SetSongView(QString());
    rig.editor.RemoveItems();
    QVERIFY(rig.view.queue.isEmpty());
    using B = QueueView::Button;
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
    misc.ProjectorWidth = 1600;
    misc.ProjectorResAutoDetect = false;
    rig.Enter();
    QCOMPARE(misc.ProjectorWidth, 1600);
    misc.ProjectorResAutoDetect = true;
    rig.Enter();
    // The offscreen screen is 800 pixels wide.
    QCOMPARE(misc.ProjectorWidth, 800);
    delete FindForm(QStringLiteral("frmAddEdit"));
    RegisterForm(QStringLiteral("frmAddEdit"), {});
}

void QueueEditorTest::typeAheadBySongNumber() {
    QueRig rig;
    rig.Enter();
    const int row = int(rig.editor.Songs.numbers.indexOf(QStringLiteral("45")));
    QVERIFY(row >= 0);
    rig.Type(QStringLiteral("45"));
    QCOMPARE(rig.view.row, row);
    QVERIFY(rig.view.songView.startsWith(QStringLiteral("45  ") + rig.editor.Songs.titles[row]));
    // Nothing matches: the selection stays.
    rig.Type(QStringLiteral("x"));
    QCOMPARE(rig.view.row, row);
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
    if (answer == vbYes && !launchWorks)
        rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.OpenSongFile();
    QStringList titles{QStringLiteral("Old version song file!")};
    if (answer == vbYes && !launchWorks)
        titles << QStringLiteral("Convert error!");
    QCOMPARE(rig.prompter.Titles(), titles);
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
    clsQue queue;
    queue.SetFileName(path);
    queue.AddItem(QStringLiteral("a.jpg"), QStringLiteral("-4/pictures/a.jpg"));
    queue.AddItem(QStringLiteral("bell.wav"), QStringLiteral("-10/clips/bell.wav"));
    QVERIFY(queue.Save());
    rig.Enter();
    rig.prompter.AnswerText(path);
    rig.editor.Open();
    QCOMPARE(rig.view.queue, (QStringList{QStringLiteral("a.jpg"), QStringLiteral("bell.wav")}));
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

void QueueEditorTest::songListByNumber() {
    QueRig rig;
    NumberedSongFile(rig);
    rig.Enter();
    RecordingPrinter printer;
    rig.prompter.AnswerMsgBox(vbYes); // by number
    rig.prompter.AnswerPrint(2);
    rig.output.PrintSongList();
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Select sort option")});
    QCOMPARE(printer.EndedJobs(), 2);
    const QStringList songs{"C none", "2  B two  (G)", "2  D two", "10  A ten"};
    const QStringList first = printer.Lines(0);
    QVERIFY(first[0].startsWith(QStringLiteral("Canticorama song list. Printed on: ")));
    QCOMPARE(first.mid(1, 3), (QStringList{"Category: All songs  Song file: Numbered", "", ""}));
    QCOMPARE(first.mid(4), songs);
    // The second copy is the whole list again, without the heading.
    QCOMPARE(printer.Lines(1), songs);
    QCOMPARE(printer.Ended(0).lines.front().font.pointSize(), 12);
    // Alphabetically, one copy.
    rig.prompter.AnswerMsgBox(vbNo);
    rig.prompter.AnswerPrint(1);
    rig.output.PrintSongList();
    QCOMPARE(printer.Lines(2).mid(4),
             (QStringList{"10  A ten", "2  B two  (G)", "C none", "2  D two"}));
    QVERIFY(rig.prompter.ScriptDone());
}

void QueueEditorTest::songListCancelledPutsTheFontBack_data() {
    QTest::addColumn<bool>("atQuestion");
    QTest::newRow("cancel at the sort question") << true;
    QTest::newRow("cancel in the print dialog") << false;
}

void QueueEditorTest::songListCancelledPutsTheFontBack() {
    QFETCH(bool, atQuestion);
    QueRig rig;
    rig.Enter();
    RecordingPrinter printer;
    printer.Font.setPointSizeF(10.5);
    rig.prompter.AnswerMsgBox(atQuestion ? vbCancel : vbNo);
    if (!atQuestion)
        rig.prompter.AnswerCancel();
    rig.output.PrintSongList();
    QVERIFY(printer.jobs.empty());
    QCOMPARE(printer.Font.pointSizeF(), 11.0);
    QVERIFY(rig.prompter.ScriptDone());
}

void QueueEditorTest::quickPrintAndCopyRecordOneUse() {
    QueRig rig;
    const QString path = NumberedSongFile(rig);
    clsOptions::Instance().Tracking.CCLITrackingEnable = true;
    clsOptions::Instance().Misc.CCLINumber = QStringLiteral("4321");
    rig.Enter();
    rig.ChooseSong(1); // B two
    RecordingPrinter printer;
    FakeClipboard clipboard;
    rig.prompter.AnswerPrint(3);
    rig.output.PrintSongQuick();
    QCOMPARE(printer.EndedJobs(), 3);
    QCOMPARE(printer.Lines(2).mid(0, 2), (QStringList{"", "2  B two  (G)"}));
    QCOMPARE(printer.Lines(2).last(), QStringLiteral("CCLI License: 4321"));
    rig.output.CopySongQuick();
    QVERIFY(clipboard.text.startsWith(QStringLiteral("2  B two  (G)\r\n\r\nVerse 1\r\n")));
    QVERIFY(clipboard.text.endsWith(QStringLiteral("CCLI License: 4321\r\n")));
    QCOMPARE(UsageOf(path), (QStringList{"Printout 1", "Copy to clipboard 1"}));
    // A cancelled print dialog prints and records nothing.
    rig.prompter.AnswerCancel();
    rig.output.PrintSongQuick();
    QCOMPARE(printer.EndedJobs(), 3);
    QCOMPARE(UsageOf(path).size(), 2);
    clsOptions::Instance().Tracking.CCLITrackingEnable = false;
    clsOptions::Instance().Misc.CCLINumber.clear();
}

void QueueEditorTest::queueListCopiedAndPrinted() {
    QueRig rig;
    NumberedSongFile(rig);
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("B"));
    rig.AddByKeyboard(QStringLiteral("D"));
    FakeClipboard clipboard;
    rig.output.CopyQueueList();
    QVERIFY(clipboard.text.startsWith(QStringLiteral("2  (G)  B two\r\n2  D two\r\n\r\n\r\n"
                                                     "Created on: ")));
    RecordingPrinter printer;
    printer.Font.setUnderline(true);
    printer.Font.setPointSize(9);
    rig.output.PrintQueueList(3, QStringLiteral("Sunday"), QStringLiteral("Ann"));
    QCOMPARE(printer.EndedJobs(), 3);
    for (int job = 0; job < 3; ++job) {
        const QStringList lines = printer.Lines(job);
        QCOMPARE(lines.mid(0, 7),
                 (QStringList{"", "Performance queue for: Sunday", "Rozadid Leader is: Ann", "", "",
                              "2  B two  (G)", ""}));
        QVERIFY(lines.last().startsWith(QStringLiteral("Printed on: ")));
        const auto& drawn = printer.Ended(job).lines;
        QVERIFY(drawn[1].font.underline());
        QVERIFY(!drawn.back().font.underline());
        // The heading is centred: it starts right of the left edge.
        QVERIFY(drawn[1].at.x() > 0);
        QCOMPARE(drawn[5].at.x(), 0.0);
        QCOMPARE(drawn[5].font.pointSize(), 12);
    }
    QVERIFY(printer.Font.underline());
    QCOMPARE(printer.Font.pointSize(), 9);
}

void QueueEditorTest::emailArgumentsThroughTheLauncher_data() {
    QTest::addColumn<bool>("attachment");
    QTest::newRow("in the message body") << false;
    QTest::newRow("as an attachment") << true;
}

void QueueEditorTest::emailArgumentsThroughTheLauncher() {
    QFETCH(bool, attachment);
    QueRig rig;
    NumberedSongFile(rig);
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("D"));
    const QString queueFile = rig.Data(QStringLiteral("Sunday.que"));
    rig.prompter.AnswerMsgBox(vbYes); // "Changes not saved."
    rig.prompter.AnswerText(queueFile);
    QVERIFY(rig.output.SaveBeforeEmail());
    QVERIFY(QFileInfo::exists(queueFile));
    rig.output.EmailQueueList(attachment, QStringLiteral("Sunday"), QStringLiteral("Ann"));
    QCOMPARE(rig.launcher.started, QStringList{QStringLiteral("xdg-email")});
    const QStringList arguments = rig.launcher.startedArguments.value(0);
    QCOMPARE(arguments.mid(0, 4),
             (QStringList{"--utf8", "--subject", "Canticorama queue list", "--body"}));
    const QString body = arguments.value(4);
    QVERIFY(body.startsWith(attachment ? QStringLiteral(".\nPerformance queue list for: Sunday")
                                       : QStringLiteral("Performance queue list for: Sunday")));
    QCOMPARE(body.contains(QStringLiteral("2  D two\n")), !attachment);
    const QStringList attached =
        attachment ? QStringList{QStringLiteral("--attach"), queueFile} : QStringList{};
    QCOMPARE(arguments.mid(5), attached);
    // The mail program ended well: nothing more is said.
    QCoreApplication::processEvents();
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Changes not saved.")});
}

void QueueEditorTest::emailThroughAFakeMailProgramOnPath() {
    QueRig rig;
    NumberedSongFile(rig);
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("B"));
    rig.prompter.AnswerMsgBox(vbYes);
    rig.prompter.AnswerText(rig.Data(QStringLiteral("Mail.que")));
    QVERIFY(rig.output.SaveBeforeEmail());
    // A mail program of the test's own that records its arguments.
    ProgramOnPath mailer(QStringLiteral("xdg-email"));
    QVERIFY(mailer.IsReady());
    Services::SetLauncher(nullptr);
    rig.output.EmailQueueList(true, QStringLiteral("Sunday"), QStringLiteral("Ann"));
    mailer.RestorePath();
    QTRY_VERIFY_WITH_TIMEOUT(mailer.Ran(), 30000);
    const QList<QByteArray> arguments = mailer.Arguments();
    QCOMPARE(arguments.size(), 7);
    QCOMPARE(arguments[2], QByteArray("Canticorama queue list"));
    QVERIFY(
        arguments[4].startsWith(".\nPerformance queue list for: Sunday\n\nRozadid leader is: Ann"));
    QCOMPARE(arguments[6], rig.Data(QStringLiteral("Mail.que")).toLocal8Bit());
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Changes not saved.")});
}

// xdg-email with no mail program set up exits 3: the user hears why, once
// it has ended.
void QueueEditorTest::emailThatCannotBeSentSaysWhy_data() {
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no mail program")
        << "echo \"xdg-email: no method available for opening 'mailto:?body=...'\" >&2; exit 3"
        << "no mail program is set up on this desktop.\r\n(xdg-email: no method available";
    QTest::newRow("mail program failed") << "exit 4"
                                         << "could not open the message.\r\nSet up";
}

void QueueEditorTest::emailThatCannotBeSentSaysWhy() {
    QFETCH(QString, then);
    QFETCH(QString, reason);
    QueRig rig;
    rig.Enter();
    ProgramOnPath mailer(QStringLiteral("xdg-email"), then);
    QVERIFY(mailer.IsReady());
    Services::SetLauncher(nullptr);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.output.EmailQueueList(false, QString(), QString());
    mailer.RestorePath();
    QTRY_VERIFY_WITH_TIMEOUT(mailer.Ran(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.prompter.Titles().isEmpty(), 30000);
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("E-mail error!")});
    const QString text = rig.prompter.Questions().back().text;
    QVERIFY2(text.startsWith(QStringLiteral("The queue list was not e-mailed: ")),
             qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
}

void QueueEditorTest::emailWithoutMailProgramSaysSo() {
    QueRig rig;
    rig.Enter();
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", empty.path().toLocal8Bit());
    Services::SetLauncher(nullptr);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.output.EmailQueueList(false, QString(), QString());
    qputenv("PATH", path);
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("E-mail error!")});
}

void QueueEditorTest::emailStopsWhenTheSaveFails() {
    QueRig rig;
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("A"));
    // A folder stands where the file should go.
    const QString blocked = rig.Data(QStringLiteral("Blocked.que"));
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/x")));
    rig.prompter.AnswerMsgBox(vbYes); // "Changes not saved."
    rig.prompter.AnswerText(blocked);
    rig.prompter.AnswerMsgBox(vbYes); // "File exists!"
    rig.prompter.AnswerMsgBox(vbOK);  // "Save error!"
    QVERIFY(!rig.output.SaveBeforeEmail());
    QVERIFY(rig.editor.Queue.Changed);
    // Declined: nothing saved either.
    rig.prompter.AnswerMsgBox(vbNo);
    QVERIFY(!rig.output.SaveBeforeEmail());
    QCOMPARE(rig.prompter.Titles().first(), QStringLiteral("Changes not saved."));
    QCOMPARE(rig.prompter.Titles().last(), QStringLiteral("Changes not saved."));
    QVERIFY(rig.launcher.started.isEmpty());
    QVERIFY(rig.prompter.ScriptDone());
}

void QueueEditorTest::emailOfASavedQueueWritesItAgain() {
    QueRig rig;
    rig.Enter();
    rig.AddByKeyboard(QStringLiteral("A"));
    const QString queueFile = rig.Data(QStringLiteral("Saved.que"));
    rig.prompter.AnswerText(queueFile);
    QVERIFY(rig.editor.SaveAs());
    QFile::remove(queueFile);
    // Saved and unchanged: no question, and the file is written again.
    QVERIFY(rig.output.SaveBeforeEmail());
    QVERIFY(QFileInfo::exists(queueFile));
    QVERIFY(rig.prompter.ScriptDone());
}

QTEST_MAIN(QueueEditorTest)
#include "tst_queueeditor.moc"
