#include "core/BibleVerseTexts.h"
#include "core/FormRegistry.h"
#include "editor/frmAddEdit.h"
#include "platform/Launcher.h"
#include "platform/Services.h"
#include "queue/frmQue.h"
#include "settings/clsOptions.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/clsQue.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
class RecordingLauncher : public Launcher {
public:
    bool OpenFile(const QString& path) override {
        opened << path;
        return true;
    }
    bool StartProgram(const QString& program, const QStringList& arguments,
                      const QString&) override {
        started << program;
        startedArguments << arguments;
        return works;
    }
    QStringList opened, started;
    QList<QStringList> startedArguments;
    bool works = true;
};

// The editor on a program folder of its own whose default song file is the
// sample one, its questions scripted.
class QueRig {
public:
    QueRig() {
        Services::SetLauncher(&launcher);
        clsOptions::Instance().ApplyBuiltInDefaults();
        clsOptions::Instance().Misc.DefaultSongFile = SongFile();
        clsQue::Instance().Clear();
        BibleVerseTexts::Clear();
    }
    ~QueRig() {
        Services::SetLauncher(nullptr);
        clsQue::Instance().Clear();
    }
    QString SongFile() const { return home.File(QStringLiteral("data/Songs.mdb")); }
    QString Data(const QString& name) const { return home.File(QStringLiteral("data/") + name); }

    TestHome home;
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
};

// The window as the navigation window shows it.
void Enter(frmQue& window) {
    window.FirstActivate = true;
    window.show();
    QTRY_VERIFY(!window.FirstActivate);
}

QStringList Shown(const frmQue& window) {
    QStringList texts;
    for (int i = 0; i < window.List2->topLevelItemCount(); ++i)
        texts << window.List2->topLevelItem(i)->text(0);
    return texts;
}

QStringList Codes(const frmQue& window) {
    QStringList codes;
    for (const auto& row : window.Queue.Rows())
        codes << row.code;
    return codes;
}

// Types the start of a title into the type-ahead box and presses Enter.
void AddByKeyboard(frmQue& window, const QString& typed) {
    window.txtZoom->setFocus();
    QTest::keyClicks(window.txtZoom, typed);
    QTest::keyClick(window.txtZoom, Qt::Key_Return);
}

QList<std::pair<QString, QString>> ModelItems() {
    clsQue& queue = clsQue::Instance();
    QList<std::pair<QString, QString>> items;
    for (qint16 i = 0; i < queue.QueCount(); ++i) {
        queue.SetQueIndex(i);
        items.append({queue.Text(), queue.RecordID()});
    }
    return items;
}
} // namespace

class frmQueTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheDefaultSongFileWithCaptionsWhole();
    void threeSongsSavedAndOpenedAgain();
    void doneAnsweredNoKeepsTheQueueUnNamed();
    void cancelLeavesTheModel();
    void failedSaveKeepsChangesAndCaption();
    void saveFirstWhoseSaveIsCancelledEndsTheCommand();
    void mergeSetsChangedAndAFailedMergeChangesNothing();
    void verseItemsListedBySlotAndStoredBackByDone();
    void verseButtonRefusesWhenSlotsAreTaken();
    void overNinetyNineItemsSaysSo();
    void previewOfAQueuedProgramAsksFirst();
    void songViewFollowsTheQueueAndTheSongList();
    void laterEntriesSayNotBuilt();
    void activationDetectsTheProjectorWidth();
    void typeAheadBySongNumber();
    void oldSongFileIsOfferedToConvert_data();
    void oldSongFileIsOfferedToConvert();
    void queueWithoutSongFileOpensWithoutQuestions();
};

void frmQueTest::opensOnTheDefaultSongFileWithCaptionsWhole() {
    QueRig rig;
    frmQue window;
    Enter(window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Canticorama  Editing queue: UnNamed"));
    QCOMPARE(window.List1->count(), 16);
    QCOMPARE(window.cboCategories->itemText(0), QStringLiteral("All songs"));
    QCOMPARE(clsQue::Instance().SongFilename(), rig.SongFile());
    QVERIFY(!window.cmdAddItem->isEnabled());
    QVERIFY(!window.mnuPrintQue->isEnabled());
    QVERIFY(window.mnuSearch->isEnabled());
    window.fraInsertable->show();
    VERIFY_CAPTIONS_FIT(&window);
    VERIFY_ACCESS_KEYS_UNIQUE(&window);
    QCOMPARE(window.List2->headerItem()->text(0), QStringLiteral("Queue list"));
}

void frmQueTest::threeSongsSavedAndOpenedAgain() {
    QueRig rig;
    const QString path = rig.Data(QStringLiteral("Sunday.que"));
    QStringList added;
    {
        frmQue window;
        QSignalSpy closed(&window, &frmQue::Closed);
        Enter(window);
        for (const QString& typed :
             {QStringLiteral("A"), QStringLiteral("H"), QStringLiteral("O")}) {
            window.txtZoom->clear();
            AddByKeyboard(window, typed);
        }
        added = Shown(window);
        QCOMPARE(added.size(), 3);
        QVERIFY(window.Queue.Changed);
        QVERIFY(window.mnuPrintQue->isEnabled());
        QVERIFY(window.txtZoom->text().isEmpty());
        rig.prompter.AnswerText(path);
        QVERIFY(window.mnuSaveAs_Click());
        QCOMPARE(window.windowTitle(), QStringLiteral("Canticorama  Editing Queue: Sunday.que"));
        QVERIFY(!window.Queue.Changed);
        // Done asks nothing once saved.
        window.cmdOK->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(closed.size(), 1);
    }
    // The program started again: nothing in memory.
    clsQue::Instance().Clear();
    clsOptions::Instance().Misc.DefaultSongFile.clear();
    frmQue window;
    Enter(window);
    QCOMPARE(window.List2->topLevelItemCount(), 0);
    rig.prompter.AnswerText(path);
    window.mnuLoad->trigger();
    QCOMPARE(Shown(window), added);
    QCOMPARE(window.windowTitle(), QStringLiteral("Canticorama  Editing queue: Sunday.que"));
    QCOMPARE(window.List1->count(), 16);
    QVERIFY(!window.Queue.Changed);
    QVERIFY(rig.prompter.ScriptDone());
}

void frmQueTest::doneAnsweredNoKeepsTheQueueUnNamed() {
    QueRig rig;
    frmQue window;
    Enter(window);
    AddByKeyboard(window, QStringLiteral("A"));
    const QStringList shown = Shown(window);
    rig.prompter.AnswerMsgBox(vbNo);
    window.close();
    QVERIFY(!window.isVisible());
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Save First?")});
    QCOMPARE(clsQue::Instance().FileName(), QStringLiteral("UnNamed"));
    QCOMPARE(clsQue::Instance().QueCount(), qint16(1));
    Enter(window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Canticorama  Editing queue: UnNamed"));
    QCOMPARE(Shown(window), shown);
    // Save treats "UnNamed" as no name: it asks for one.
    rig.prompter.AnswerCancel();
    QVERIFY(!window.mnuSave_Click());
}

void frmQueTest::cancelLeavesTheModel() {
    QueRig rig;
    clsQue& queue = clsQue::Instance();
    queue.SetFileName(QStringLiteral("UnNamed"));
    queue.SetSongFilename(rig.SongFile());
    queue.AddItem(QStringLiteral("picture.jpg"), QStringLiteral("-4/pictures/picture.jpg"));
    frmQue window;
    Enter(window);
    QCOMPARE(Shown(window), QStringList{QStringLiteral("picture.jpg")});
    AddByKeyboard(window, QStringLiteral("A"));
    QCOMPARE(window.List2->topLevelItemCount(), 2);
    rig.prompter.AnswerMsgBox(vbNo);
    window.cmdCancel->click();
    QVERIFY(window.isVisible());
    rig.prompter.AnswerMsgBox(vbYes);
    window.cmdCancel->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(rig.prompter.Titles(), QStringList(2, QStringLiteral("Discard changes?")));
    QCOMPARE(queue.QueCount(), qint16(1));
    Enter(window);
    QCOMPARE(Shown(window), QStringList{QStringLiteral("picture.jpg")});
}

void frmQueTest::failedSaveKeepsChangesAndCaption() {
    QueRig rig;
    frmQue window;
    Enter(window);
    AddByKeyboard(window, QStringLiteral("A"));
    const QString caption = window.windowTitle();
    // A folder stands where the file should go.
    const QString blocked = rig.Data(QStringLiteral("Blocked.que"));
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/x")));
    rig.prompter.AnswerText(blocked);
    rig.prompter.AnswerMsgBox(vbYes); // "File exists!"
    rig.prompter.AnswerMsgBox(vbOK);  // "Save error!"
    QVERIFY(!window.mnuSaveAs_Click());
    QCOMPARE(rig.prompter.Titles(),
             (QStringList{QStringLiteral("File exists!"), QStringLiteral("Save error!")}));
    QVERIFY(window.Queue.Changed);
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(clsQue::Instance().FileName(), QString());
}

void frmQueTest::saveFirstWhoseSaveIsCancelledEndsTheCommand() {
    QueRig rig;
    frmQue window;
    Enter(window);
    AddByKeyboard(window, QStringLiteral("A"));
    const QStringList shown = Shown(window);
    // Open queue file, New and merge: Yes to save, then Cancel in Save as.
    for (QAction* command : {window.mnuLoad, window.mnuNew, window.mnuMerge}) {
        rig.prompter.AnswerMsgBox(vbYes);
        rig.prompter.AnswerCancel();
        command->trigger();
        QCOMPARE(Shown(window), shown);
        QVERIFY(window.Queue.Changed);
    }
    // Open song file asks its own question about a queue that holds songs.
    rig.prompter.AnswerMsgBox(vbYes);
    rig.prompter.AnswerCancel();
    window.mnuOpenSongFile->trigger();
    QCOMPARE(Shown(window), shown);
    QCOMPARE(clsQue::Instance().SongFilename(), rig.SongFile());
    QVERIFY(rig.prompter.ScriptDone());
}

void frmQueTest::mergeSetsChangedAndAFailedMergeChangesNothing() {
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
    frmQue window;
    Enter(window);
    AddByKeyboard(window, QStringLiteral("A"));
    window.Queue.Changed = false;
    rig.prompter.AnswerText(merged);
    window.mnuMerge->trigger();
    QCOMPARE(window.List2->topLevelItemCount(), 2);
    QVERIFY(window.Queue.Changed);
    QCOMPARE(window.windowTitle(), QStringLiteral("Canticorama  Editing queue: Merged.que"));
    // A merge that fails leaves the list, the flag and the caption.
    const QStringList shown = Shown(window);
    rig.prompter.AnswerMsgBox(vbNo); // "Save changes first?"
    rig.prompter.AnswerText(foreign);
    rig.prompter.AnswerMsgBox(vbOK); // "Can't merge"
    window.mnuMerge->trigger();
    QVERIFY(window.Queue.Changed);
    QCOMPARE(Shown(window), shown);
    QCOMPARE(window.windowTitle(), QStringLiteral("Canticorama  Editing queue: Merged.que"));
    QCOMPARE(clsQue::Instance().SongFilename(), rig.SongFile());
    QCOMPARE(clsQue::Instance().FileName(), merged);
}

void frmQueTest::verseItemsListedBySlotAndStoredBackByDone() {
    QueRig rig;
    clsQue& queue = clsQue::Instance();
    queue.SetFileName(QStringLiteral("UnNamed"));
    queue.SetSongFilename(rig.SongFile());
    queue.AddItem(QStringLiteral("*Psalm 23:1"),
                  QStringLiteral("Psalm 23:1\r\nThe Lord\r\nis my shepherd"));
    queue.AddItem(QStringLiteral("*John 3:16"), QStringLiteral("John 3:16\r\nFor God"));
    frmQue window;
    Enter(window);
    QCOMPARE(Shown(window),
             (QStringList{QStringLiteral("Psalm 23:1"), QStringLiteral("John 3:16")}));
    QCOMPARE(Codes(window), (QStringList{QStringLiteral("-7 0"), QStringLiteral("-7 1")}));
    // Select the second and move it up: a change Done stores back.
    window.List2->setCurrentItem(window.List2->topLevelItem(1));
    QVERIFY(window.cmdEdit->isVisible());
    window.cmdUp->click();
    rig.prompter.AnswerMsgBox(vbNo);
    window.cmdOK->click();
    QCOMPARE(ModelItems(),
             (QList<std::pair<QString, QString>>{
                 {QStringLiteral("*John 3:16"), QStringLiteral("John 3:16\r\nFor God")},
                 {QStringLiteral("*Psalm 23:1"),
                  QStringLiteral("Psalm 23:1\r\nThe Lord\r\nis my shepherd")}}));
}

void frmQueTest::verseButtonRefusesWhenSlotsAreTaken() {
    QueRig rig;
    frmQue window;
    Enter(window);
    window.Queue.BverseIndex = 51;
    rig.prompter.AnswerMsgBox(vbOK);
    window.cmdInsertBible->click();
    window.Queue.BverseIndex = 50;
    rig.prompter.AnswerMsgBox(vbOK);
    window.cmdInsertBible->click();
    QCOMPARE(rig.prompter.Titles(), (QStringList{QStringLiteral("Too many Bible verses"),
                                                 QStringLiteral("Not available yet")}));
}

void frmQueTest::overNinetyNineItemsSaysSo() {
    QueRig rig;
    frmQue window;
    Enter(window);
    window.List1->selectAll();
    window.List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    for (int i = 0; i < 7; ++i)
        window.cmdAddItem->click();
    QCOMPARE(window.List2->topLevelItemCount(), 112);
    const QString path = rig.Data(QStringLiteral("Long.que"));
    rig.prompter.AnswerText(path);
    rig.prompter.AnswerMsgBox(vbOK);
    QVERIFY(window.mnuSave_Click());
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Queue list too long")});
    clsQue read;
    read.SetFileName(path);
    QVERIFY(read.Load(false));
    QCOMPARE(read.QueCount(), qint16(99));
}

void frmQueTest::previewOfAQueuedProgramAsksFirst() {
    QueRig rig;
    const QString program = rig.Data(QStringLiteral("start-slides"));
    {
        QFile f(program);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    }
    frmQue window;
    Enter(window);
    window.cmdInsertable->click();
    QVERIFY(window.fraInsertable->isVisible());
    rig.prompter.AnswerText(program);
    window.cmdInsertOther->click();
    QVERIFY(!window.fraInsertable->isVisible());
    QCOMPARE(Codes(window), QStringList{QStringLiteral("-3") + program});
    QVERIFY(window.cmdPreview->isEnabled());
    rig.prompter.AnswerMsgBox(vbNo);
    window.List2->setFocus();
    QTest::keyClick(window.List2, Qt::Key_Return);
    QCOMPARE(rig.prompter.Questions().back().text.contains(program), true);
    QVERIFY(rig.launcher.started.isEmpty());
    // A file that is gone is named.
    QFile::remove(program);
    rig.prompter.AnswerMsgBox(vbOK);
    window.cmdPreview->click();
    QCOMPARE(rig.prompter.Titles().back(), QStringLiteral("File not found!"));
}

void frmQueTest::songViewFollowsTheQueueAndTheSongList() {
    QueRig rig;
    frmQue window;
    Enter(window);
    window.List1->setCurrentRow(0);
    QVERIFY(window.txtPreview->toPlainText().contains(window.List1->item(0)->text()));
    QVERIFY(window.mnuPrintSong->isEnabled());
    QVERIFY(window.cmdAddItem->isEnabled());
    // A song whose record ID has lost its leading blank is the same song.
    window.cboCategories->setCurrentIndex(0);
    emit window.cboCategories->activated(0);
    QVERIFY(!window.Songs.recordIds[0].startsWith(QLatin1Char(' ')));
    window.List1->setCurrentRow(1);
    QVERIFY(window.txtPreview->toPlainText().contains(window.List1->item(1)->text()));
    window.cmdAddItem->click();
    window.txtPreview->clear();
    QVERIFY(!window.mnuPrintSong->isEnabled());
    window.List2->setCurrentItem(window.List2->topLevelItem(0));
    window.List2_Click();
    QVERIFY(window.txtPreview->toPlainText().contains(window.List1->item(1)->text()));
    QVERIFY(!window.cmdPreview->isEnabled());
    // A song the file does not hold.
    window.Queue.AppendItem(QStringLiteral("Lost"), 9, QStringLiteral(" 9999"));
    rig.prompter.AnswerMsgBox(vbOK);
    window.List2_Click();
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Song not found!")});
    QVERIFY(window.txtPreview->toPlainText().isEmpty());
}

void frmQueTest::laterEntriesSayNotBuilt() {
    QueRig rig;
    frmQue window;
    Enter(window);
    for (QAction* entry :
         {window.mnuPrintQue, window.mnuSearch, window.mnuVisualPrefs, window.mnuCopyQuick}) {
        rig.prompter.AnswerMsgBox(vbOK);
        entry->setEnabled(true);
        entry->trigger();
    }
    QCOMPARE(rig.prompter.Titles(), QStringList(4, QStringLiteral("Not available yet")));
}

void frmQueTest::activationDetectsTheProjectorWidth() {
    QueRig rig;
    RegisterForm(QStringLiteral("frmAddEdit"), [] { return new frmAddEdit; });
    MiscSettings& misc = clsOptions::Instance().Misc;
    misc.ProjectorWidth = 1600;
    misc.ProjectorResAutoDetect = false;
    frmQue window;
    Enter(window);
    QCOMPARE(misc.ProjectorWidth, 1600);
    window.hide();
    misc.ProjectorResAutoDetect = true;
    Enter(window);
    // The offscreen screen is 800 pixels wide.
    QCOMPARE(misc.ProjectorWidth, 800);
    delete FindForm(QStringLiteral("frmAddEdit"));
    RegisterForm(QStringLiteral("frmAddEdit"), {});
}

void frmQueTest::typeAheadBySongNumber() {
    QueRig rig;
    frmQue window;
    Enter(window);
    const int row = int(window.Songs.numbers.indexOf(QStringLiteral("45")));
    QVERIFY(row >= 0);
    window.txtZoom->setFocus();
    QTest::keyClicks(window.txtZoom, QStringLiteral("45"));
    QCOMPARE(window.List1->currentRow(), row);
    QVERIFY(window.txtPreview->toPlainText().startsWith(QStringLiteral("45  ") +
                                                        window.Songs.titles[row]));
    // Nothing matches: the selection stays.
    QTest::keyClicks(window.txtZoom, QStringLiteral("x"));
    QCOMPARE(window.List1->currentRow(), row);
    QTest::keyClick(window.txtZoom, Qt::Key_Return);
    QCOMPARE(Shown(window), QStringList{window.Songs.titles[row]});
}

void frmQueTest::oldSongFileIsOfferedToConvert_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("launchWorks");
    QTest::newRow("no") << int(vbNo) << true;
    QTest::newRow("yes") << int(vbYes) << true;
    QTest::newRow("yes, convert program missing") << int(vbYes) << false;
}

void frmQueTest::oldSongFileIsOfferedToConvert() {
    QFETCH(int, answer);
    QFETCH(bool, launchWorks);
    QueRig rig;
    rig.launcher.works = launchWorks;
    const QString old = rig.Data(QStringLiteral("Old.mdb"));
    SongFileGenerator::Write(old, 3, SongFileLayout::Version10);
    frmQue window;
    Enter(window);
    const int songs = window.List1->count();
    rig.prompter.AnswerText(old);
    rig.prompter.AnswerMsgBox(answer);
    if (answer == vbYes && !launchWorks)
        rig.prompter.AnswerMsgBox(vbOK);
    window.mnuOpenSongFile->trigger();
    QStringList titles{QStringLiteral("Old version song file!")};
    if (answer == vbYes && !launchWorks)
        titles << QStringLiteral("Convert error!");
    QCOMPARE(rig.prompter.Titles(), titles);
    QCOMPARE(rig.launcher.started.size(), answer == vbYes ? 1 : 0);
    if (answer == vbYes)
        QVERIFY(rig.launcher.startedArguments[0].contains(old));
    // Refused: the song file and its list stay.
    QCOMPARE(window.List1->count(), songs);
    QCOMPARE(clsQue::Instance().SongFilename(), rig.SongFile());
}

void frmQueTest::queueWithoutSongFileOpensWithoutQuestions() {
    QueRig rig;
    const QString path = rig.Data(QStringLiteral("Pictures.que"));
    clsQue queue;
    queue.SetFileName(path);
    queue.AddItem(QStringLiteral("a.jpg"), QStringLiteral("-4/pictures/a.jpg"));
    queue.AddItem(QStringLiteral("bell.wav"), QStringLiteral("-10/clips/bell.wav"));
    QVERIFY(queue.Save());
    frmQue window;
    Enter(window);
    rig.prompter.AnswerText(path);
    window.mnuLoad->trigger();
    QCOMPARE(Shown(window), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("bell.wav")}));
    QCOMPARE(window.List1->count(), 0);
    QCOMPARE(rig.prompter.Titles(), QStringList());
    QVERIFY(!window.QueueHasSongs());
    // Another song file keeps a queue of other items and marks it changed.
    rig.prompter.AnswerText(rig.SongFile());
    window.mnuOpenSongFile->trigger();
    QCOMPARE(window.List2->topLevelItemCount(), 2);
    QCOMPARE(window.List1->count(), 16);
    QVERIFY(window.Queue.Changed);
}

QTEST_MAIN(frmQueTest)
#include "tst_frmque.moc"
