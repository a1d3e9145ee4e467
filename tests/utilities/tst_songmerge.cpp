/*
 * Tests song merging at two levels: SongMerge::Run with requests built by hand, and
 * MergeController with a fake window and scripted message boxes. Each test function or data row
 * gets a new folder and a new prompter from init(). MakeFiles() then writes the two databases and
 * loads m_source, from which Request() is built, so it has to run before either is used. Results
 * are read back from the files themselves, and cleanup() fails a test that leaves answers unused.
 */
#include "core/CompanionPrograms.h"
#include "platform/Pacer.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileLayout.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/utilities/UtilityFiles.h"
#include "utilities/merge/MergeController.h"
#include "utilities/merge/MergeLists.h"
#include "utilities/merge/MergeView.h"
#include "utilities/merge/SongMerge.h"

#include <QTemporaryDir>
#include <QTest>

using namespace UtilityFiles;

namespace {
// Takes no time and notes each pause.
class CountingPacer : public Pacer {
public:
    // Registers itself for as long as it lives, so the object must be in scope while the
    // controller merges. The destructor withdraws the pointer before it can dangle.
    CountingPacer() { Services::SetPacer(this); }
    ~CountingPacer() override { Services::SetPacer(nullptr); }
    QList<int> pauses;
    void Sleep(int ms) override { pauses << ms; }
    void DoEvents() override {}
};

// The window as the controller sees it: the lists it was given and the
// ticks the test sets.
class FakeMergeView : public MergeView {
public:
    QStringList source, destination, progress;
    // Runs parallel to source: one flag for each title, at the same index.
    QVector<bool> ticks;
    bool usage = false;
    QString song;
    // Sizes the ticks to the new list and clears them. A test must therefore set its ticks after
    // GetReady(); before that the vector is empty and ticks[0] would be out of range.
    void ShowLists(const QStringList& s, const QStringList& d) override {
        source = s;
        destination = d;
        ticks = QVector<bool>(s.size(), false);
    }
    void ShowFileNames(const QString&, const QString&) override {}
    // Drops empty texts and immediate repeats, so a text reported again and again while a bar
    // advances is listed once. A text that returns after a different one is listed again.
    void ShowProgress(const QString& text, int) override {
        if (!text.isEmpty() && (progress.isEmpty() || progress.last() != text))
            progress << text;
    }
    void SetProgress(int) override {}
    QVector<bool> SourceTicks() const override { return ticks; }
    bool UsageTicked() const override { return usage; }
    void ShowSong(const QString& text) override { song = text; }
};

QList<QVariantList> Songs(const QString& path) {
    return Rows(path, SongFileLayout::SongTable());
}

// The first field of the first row. value() yields an invalid QVariant when the table is empty,
// where at() would assert.
QVariant Tracking(const QString& path) {
    return Rows(path, SongFileLayout::TrackingTable()).value(0).value(0);
}
} // namespace

class SongMergeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Prompter::SetDefaultTitle(QStringLiteral("Merge")); }
    void init();
    void cleanup();
    void backupNumberAndCategoryFile_data();
    void backupNumberAndCategoryFile();
    void newIdsInListOrder_data();
    void newIdsInListOrder();
    void usageOfTheTickedTitles_data();
    void usageOfTheTickedTitles();
    void nothingTickedKeepsTheWindow();
    void failedInsertLeavesTheDestination_data();
    void failedInsertLeavesTheDestination();
    void changedSourceWritesNothing();
    void successAsksForAnotherMerge_data();
    void successAsksForAnotherMerge();
    void getReadyRefusals();
    void songViewOfAClick();

private:
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    // Source "Src.mdb" of five songs, destination "Dest.mdb" of three.
    void MakeFiles();
    SongMerge::Request Request(const QVector<int>& tickedEntries, bool usage = false) const;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompter> m_prompter;
    // The source's titles and IDs as they were when last read. It doesn't follow later changes to
    // the file; a test that alters titles has to read it again, unless the stale list is what it
    // wants.
    SongList m_source;
};

void SongMergeTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_prompter = std::make_unique<ScriptedPrompter>();
}

// Runs after each data row as well as each plain test, so an answer nobody asked for fails the
// very row that queued it.
void SongMergeTest::cleanup() {
    QVERIFY(m_prompter->ScriptDone());
    m_prompter.reset();
    m_dir.reset();
}

void SongMergeTest::MakeFiles() {
    SongFileGenerator::Write(Path(QStringLiteral("Src.mdb")), 5);
    SongFileGenerator::Write(Path(QStringLiteral("Dest.mdb")), 3);
    m_source = MergeLists::ReadOne(Path(QStringLiteral("Src.mdb")));
}

// Turns entry numbers of m_source into one flag per title: {1, 3} with five songs gives false,
// true, false, true, false. The order of the numbers is lost, and each must be below the number of
// titles.
SongMerge::Request SongMergeTest::Request(const QVector<int>& tickedEntries, bool usage) const {
    SongMerge::Request r;
    r.source = Path(QStringLiteral("Src.mdb"));
    r.destination = Path(QStringLiteral("Dest.mdb"));
    r.titles = m_source.titles;
    r.ids = m_source.ids;
    r.ticked = QVector<bool>(m_source.titles.size(), false);
    for (int i : tickedEntries)
        r.ticked[i] = true;
    r.usage = usage;
    return r;
}

void SongMergeTest::backupNumberAndCategoryFile_data() {
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<bool>("categoryFile");
    QTest::addColumn<QString>("backup");
    QTest::newRow("none yet") << QStringList() << true << "Dest backup 0.mdb";
    QTest::newRow("0 there") << QStringList{"Dest backup 0.mdb"} << true << "Dest backup 1.mdb";
    // The lowest free number is taken, not the highest plus one: with 0 and 2 present the backup
    // becomes 1.
    QTest::newRow("0 and 2 there: the gap")
        << QStringList{"Dest backup 0.mdb", "Dest backup 2.mdb"} << true << "Dest backup 1.mdb";
    QTest::newRow("no category file") << QStringList() << false << "Dest backup 0.mdb";
}

void SongMergeTest::backupNumberAndCategoryFile() {
    QFETCH(QStringList, present);
    QFETCH(bool, categoryFile);
    QFETCH(QString, backup);
    MakeFiles();
    for (const QString& name : present)
        Put(Path(name), "older");
    if (categoryFile)
        Put(Path(QStringLiteral("Dest.cat")), "Hymns\r\n");
    // Taken before the run, because the backup must hold the destination as it was without the new
    // song.
    const QByteArray before = Bytes(Path(QStringLiteral("Dest.mdb")));
    const SongMerge::Result result = SongMerge::Run(Request({1}));
    QCOMPARE(result.outcome, SongMerge::Outcome::Merged);
    QCOMPARE(result.backupPath, Path(backup));
    QCOMPARE(Bytes(Path(backup)), before);
    // The category backup carries the same number as the song backup: "Dest backup 1.mdb" goes
    // with "Dest backup 1.cat".
    const QString backupCategory =
        Path(backup).replace(QStringLiteral(".mdb"), QStringLiteral(".cat"));
    // Checks both directions: a backup of the category file appears when there is one, and none is
    // made up when there isn't.
    QCOMPARE(QFileInfo::exists(backupCategory), categoryFile);
    if (categoryFile) {
        QCOMPARE(Bytes(backupCategory), QByteArray("Hymns\r\n"));
        QCOMPARE(Bytes(Path(QStringLiteral("Dest.cat"))), QByteArray("Hymns\r\n"));
    }
    // The older backups must keep their contents, so a used number may not be written over.
    for (const QString& name : present)
        QCOMPARE(Bytes(Path(name)), QByteArray("older"));
}

void SongMergeTest::newIdsInListOrder_data() {
    QTest::addColumn<QString>("tracking");
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<QString>("stored");
    // Three songs after 57 get 58, 59 and 60, and the last one issued is stored again as text with
    // its leading blank.
    QTest::newRow("tracking 57") << " 57" << QList<qint64>{58, 59, 60} << " 60";
    // Tracking below the largest ID issues from the largest on.
    QTest::newRow("tracking below the largest ID") << " 1" << QList<qint64>{4, 5, 6} << " 6";
}

void SongMergeTest::newIdsInListOrder() {
    QFETCH(QString, tracking);
    QFETCH(QList<qint64>, ids);
    QFETCH(QString, stored);
    MakeFiles();
    Sql(Path(QStringLiteral("Dest.mdb")),
        QStringLiteral("UPDATE \"Record ID tracking\" SET \"Last record ID\" = '%1'")
            .arg(tracking));
    // Fills the field in every source song, so that a value wrongly carried over to the
    // destination would show up as 'x' instead of null.
    Sql(Path(QStringLiteral("Src.mdb")),
        QStringLiteral("UPDATE \"Song list\" SET \"Spare\" = 'x'"));
    const QList<QVariantList> before = Songs(Path(QStringLiteral("Dest.mdb")));
    // The ticks are given out of order on purpose. Request() turns them into flags, and the songs
    // have to arrive as entries 0, 2 and 4.
    const SongMerge::Result result = SongMerge::Run(Request({4, 0, 2}));
    QCOMPARE(result.outcome, SongMerge::Outcome::Merged);
    QCOMPARE(result.songsCopied, 3);

    const QList<QVariantList> after = Songs(Path(QStringLiteral("Dest.mdb")));
    // The songs already there must stay unchanged and in front, which is also what lets the loop
    // below find the new ones from before.size() on.
    QCOMPARE(after.mid(0, before.size()), before);
    QCOMPARE(after.size(), before.size() + 3);
    const QList<QVariantList> sourceSongs = Songs(Path(QStringLiteral("Src.mdb")));
    const QList<int> entries{0, 2, 4}; // list order, whatever the order of the ticks
    for (int k = 0; k < 3; ++k) {
        const QVariantList& added = after[before.size() + k];
        QVariantList expected;
        // Looks the song up by its ID, because the rows of the table need not stand in the order
        // of the title list.
        for (const QVariantList& song : sourceSongs)
            if (song.at(SongFileLayout::RecordId).toString() == m_source.ids[entries[k]])
                expected = song;
        QCOMPARE(added.at(SongFileLayout::Title).toString(), m_source.titles[entries[k]]);
        QCOMPARE(added.at(SongFileLayout::RecordId), QVariant(ids[k]));
        // Field 32 takes what the destination gives a new record.
        QVERIFY(added.at(SongFileLayout::Spare).isNull());
        // Only these two fields may differ from the source. With them replaced, comparing whole
        // rows proves that every other field was copied as it was.
        expected[SongFileLayout::RecordId] = ids[k];
        expected[SongFileLayout::Spare] = QVariant();
        QCOMPARE(added, expected);
    }
    QCOMPARE(Tracking(Path(QStringLiteral("Dest.mdb"))), QVariant(stored));
}

void SongMergeTest::usageOfTheTickedTitles_data() {
    QTest::addColumn<QVector<int>>("ticked");
    QTest::addColumn<bool>("usage");
    QTest::addColumn<QStringList>("copied");
    // Entries 0 and 1 share the title "Same"; entry 2 is "Other".
    QTest::newRow("two ticked songs of one title: once")
        << QVector<int>{0, 1} << true << QStringList{"Same 1", "Same 2"};
    // Usage records carry a title and no record ID, so ticking one of the two songs named "Same"
    // brings the records of both.
    QTest::newRow("an unticked song of a ticked title: by title")
        << QVector<int>{1} << true << QStringList{"Same 1", "Same 2"};
    // The source also holds a record for 'other' in lower case; copying it too would give a second
    // row.
    QTest::newRow("letter case counts") << QVector<int>{2} << true << QStringList{"Other 1"};
    QTest::newRow("usage not ticked") << QVector<int>{0, 2} << false << QStringList();
}

// Renames the source's songs so that two share a title, adds usage records for them, and checks
// which of those records reach the destination.
void SongMergeTest::usageOfTheTickedTitles() {
    QFETCH(QVector<int>, ticked);
    QFETCH(bool, usage);
    QFETCH(QStringList, copied);
    MakeFiles();
    const QString src = Path(QStringLiteral("Src.mdb"));
    Sql(src,
        QStringLiteral("UPDATE \"Song list\" SET \"Song\" = 'Same' WHERE \"Record ID\" IN (1, 2)"));
    Sql(src, QStringLiteral("UPDATE \"Song list\" SET \"Song\" = 'Other' WHERE \"Record ID\" = 3"));
    Sql(src, QStringLiteral("UPDATE \"Song list\" SET \"Song\" = 'Zed' WHERE \"Record ID\" > 3"));
    // Two records for 'Same', one for 'Other', and two that must stay behind in every row: the one
    // in lower case and the one without a title.
    Sql(src, QStringLiteral("INSERT INTO \"Useage tracking data\" VALUES "
                            "('Same', '2026-12-01', '10:00:00', 'Projection', 1), "
                            "('Other', '2026-12-02', '10:00:00', 'Printout', 3), "
                            "('other', '2026-12-03', '10:00:00', 'Projection', 1), "
                            "(NULL, '2026-12-04', '10:00:00', 'Projection', 1), "
                            "('Same', '2026-12-05', '10:00:00', 'Copy to clipboard', 1)"));
    // The titles have changed since MakeFiles() read them, and Request() takes its titles and IDs
    // from here.
    m_source = MergeLists::ReadOne(src);
    QCOMPARE(m_source.titles.mid(0, 3), QStringList({"Other", "Same", "Same"}));
    // The test's entries: 0 and 1 "Same", 2 "Other".
    QVector<int> entries;
    // Translates the numbers used in the data rows to places in the sorted list, where "Other"
    // comes first: {0, 1} becomes {1, 2}, and {2} becomes {0}.
    for (int i : ticked)
        entries << QVector<int>{1, 2, 0}[i];
    const SongMerge::Result result = SongMerge::Run(Request(entries, usage));
    QCOMPARE(result.outcome, SongMerge::Outcome::Merged);
    QStringList got;
    // Numbers the rows of each title by counting those already listed: the second "Same" finds one
    // before it and becomes "Same 2". Copying the records once for each ticked song would show
    // here as "Same 3" and "Same 4".
    for (const QVariantList& row :
         Rows(Path(QStringLiteral("Dest.mdb")), SongFileLayout::UsageTable()))
        got << row.at(0).toString() + QLatin1Char(' ') +
                   QString::number(got.filter(row.at(0).toString()).size() + 1);
    QCOMPARE(got, copied);
    if (!copied.isEmpty()) {
        const QVariantList first =
            Rows(Path(QStringLiteral("Dest.mdb")), SongFileLayout::UsageTable()).first();
        QCOMPARE(first.size(), 5);
        QVERIFY(first.at(SongFileLayout::UsageCount).isValid());
    }
}

// Presses Merge twice with no ticks. The user gets a message and may try again, and the
// destination isn't touched.
void SongMergeTest::nothingTickedKeepsTheWindow() {
    MakeFiles();
    const QByteArray before = Bytes(Path(QStringLiteral("Dest.mdb")));
    FakeMergeView view;
    MergeController controller(view, Path(QStringLiteral("Src.mdb")),
                               Path(QStringLiteral("Dest.mdb")));
    controller.GetReady();
    QCOMPARE(view.source, m_source.titles);
    // A backup is made on each press even though nothing is merged, so the first press leaves
    // number 0 and the second number 1.
    for (int press = 0; press < 2; ++press) {
        m_prompter->AnswerMsgBox(vbOK);
        controller.Merge();
        // The controller must not have ended, or the second press would have no window to come
        // from.
        QVERIFY(!controller.Ended());
        QCOMPARE(Bytes(Path(QStringLiteral("Dest backup %1.mdb").arg(press))), before);
    }
    QCOMPARE(m_prompter->Titles(), QStringList({"No songs selected!", "No songs selected!"}));
    QCOMPARE(
        m_prompter->Questions().front().text,
        QStringLiteral("No songs selected, nothing to do!\r\nSelect some songs from the source "
                       "file and click 'Merge' again, or click 'Cancel'."));
    QCOMPARE(Bytes(Path(QStringLiteral("Dest.mdb"))), before);
}

void SongMergeTest::failedInsertLeavesTheDestination_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("cause");
    // The destination starts with three songs and the trigger looks before each insert: the first
    // sees 3, the second 4, and the third sees 5 and is refused. Two songs are thus already in
    // when the merge fails, and they have to be taken back.
    QTest::newRow("the destination refuses its third new song")
        << "Dest.mdb"
        << "CREATE TRIGGER refuse BEFORE INSERT ON \"Song list\" WHEN (SELECT count(*) FROM "
           "\"Song list\") >= 5 BEGIN SELECT RAISE(ABORT, 'Song list is full'); END"
        << "Song list is full";
    // Here the songs themselves can be copied; it is the usage records that fail, and the error
    // names the table that is gone.
    QTest::newRow("a source without usage records, usage ticked")
        << "Src.mdb"
        << "DROP TABLE \"Useage tracking data\""
        << "Useage tracking data";
}

// The merge rolls back, and its message keeps its text and names the cause
// on a line of its own.
void SongMergeTest::failedInsertLeavesTheDestination() {
    QFETCH(QString, file);
    QFETCH(QString, sql);
    QFETCH(QString, cause);
    MakeFiles();
    const QString dest = Path(QStringLiteral("Dest.mdb"));
    Sql(Path(file), sql);
    // Read after the SQL has run, since in the first row the trigger itself changes the
    // destination.
    const QByteArray before = Bytes(dest);
    FakeMergeView view;
    MergeController controller(view, Path(QStringLiteral("Src.mdb")), dest);
    controller.GetReady();
    // One flag for each of the five source songs, set after GetReady() because ShowLists() clears
    // them.
    view.ticks = {true, true, true, true, true};
    view.usage = true;
    m_prompter->AnswerMsgBox(vbOK);
    controller.Merge();
    QCOMPARE(m_prompter->Titles(), QStringList{"Merge error!"});
    const QString text = m_prompter->Questions().front().text;
    const QString partText =
        QStringLiteral("An error occured during the merge process.\r\nA backup of your original "
                       "destination file was created as: Dest backup 0.mdb and Dest backup "
                       "0.cat. If your destination file has been corrupted, you can restore your "
                       "data from this backup.\r\n");
    QVERIFY2(text.startsWith(partText), qPrintable(text));
    // Whatever follows the fixed text is the cause. It must name the failure and hold no line
    // break, so that it stays a single line.
    const QString causeLine = text.mid(partText.size());
    QVERIFY2(causeLine.contains(cause) && !causeLine.contains(QLatin1Char('\n')),
             qPrintable(causeLine));
    // A failed merge ends the controller, unlike a press with nothing ticked, which leaves it
    // open.
    QVERIFY(controller.Ended());
    // Compares the file byte for byte, so even a partly undone insert would be noticed.
    QCOMPARE(Bytes(dest), before);
    QCOMPARE(Bytes(Path(QStringLiteral("Dest backup 0.mdb"))), before);
}

void SongMergeTest::changedSourceWritesNothing() {
    MakeFiles();
    // A song added after the lists were loaded: its title sorts first.
    Sql(Path(QStringLiteral("Src.mdb")),
        QStringLiteral("INSERT INTO \"Song list\" (\"Song\", \"Record ID\") VALUES ('AAA', 99)"));
    const QByteArray before = Bytes(Path(QStringLiteral("Dest.mdb")));
    // The request still describes five songs, but with 'AAA' in front old entry 1 now stands at
    // place 2. Going by place alone would copy the wrong songs, so the run has to fail and write
    // nothing.
    const SongMerge::Result result = SongMerge::Run(Request({1, 3}));
    QCOMPARE(result.outcome, SongMerge::Outcome::MergeError);
    QCOMPARE(Bytes(Path(QStringLiteral("Dest.mdb"))), before);
}

void SongMergeTest::successAsksForAnotherMerge_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("launcherWorks");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("No") << int(vbNo) << true << QStringList{"Merge successful!"};
    QTest::newRow("Yes") << int(vbYes) << true << QStringList{"Merge successful!"};
    // The launch fails after the merge has succeeded, so a second box follows the first and needs
    // an answer of its own.
    QTest::newRow("Yes, the program missing")
        << int(vbYes) << false << QStringList{"Merge successful!", "Merge error!"};
}

// Merges one song and follows what comes after: the pause, the question about another merge and,
// on Yes, the start of a new merge program.
void SongMergeTest::successAsksForAnotherMerge() {
    QFETCH(int, answer);
    QFETCH(bool, launcherWorks);
    QFETCH(QStringList, titles);
    MakeFiles();
    CountingPacer pacer;
    RecordingLauncher launcher;
    launcher.works = launcherWorks;
    SetProgramsFolder(m_dir->path());
    FakeMergeView view;
    MergeController controller(view, Path(QStringLiteral("Src.mdb")),
                               Path(QStringLiteral("Dest.mdb")));
    controller.GetReady();
    view.ticks[0] = true;
    // Answers are used in the order they are queued: first the one for the success question, then
    // the OK for the error box if the launch fails.
    m_prompter->AnswerMsgBox(answer);
    if (!launcherWorks)
        m_prompter->AnswerMsgBox(vbOK);
    controller.Merge();
    // Put back before the first check, because a failing check leaves the function and the folder
    // would stay set for the tests that follow.
    SetProgramsFolder(QString());
    QCOMPARE(pacer.pauses, QList<int>{2000});
    QCOMPARE(m_prompter->Titles(), titles);
    QCOMPARE(m_prompter->Questions().front().text,
             QStringLiteral("Merge successful!\r\nA backup of your original destination song file "
                            "was created as Dest backup 0.mdb. Would you like to merge another set "
                            "of files?"));
    QCOMPARE(m_prompter->Questions().front().style, int(vbYesNo));
    // The launcher notes the attempt even when it is set to fail, so both Yes rows expect the same
    // program path.
    QCOMPARE(launcher.started,
             answer == vbYes ? QStringList{m_dir->filePath("canticorama-merge")} : QStringList());
    QVERIFY(controller.Ended());
    // The merge is done whatever comes after it.
    QCOMPARE(Songs(Path(QStringLiteral("Dest.mdb"))).size(), 4);
    QCOMPARE(view.progress, QStringList({"Loading songs...", "Copying selected songs..."}));
}

// Two ways GetReady() can refuse, with different results: files of different versions leave the
// controller open, while a file that can't be read ends it. Both blocks share one prompter, so the
// second looks at the last question only.
void SongMergeTest::getReadyRefusals() {
    MakeFiles();
    {
        SongFileGenerator::Write(Path(QStringLiteral("Old.mdb")), 2, SongFileLayout::Version10);
        FakeMergeView view;
        MergeController controller(view, Path(QStringLiteral("Src.mdb")),
                                   Path(QStringLiteral("Old.mdb")));
        m_prompter->AnswerMsgBox(vbOK);
        controller.GetReady();
        QCOMPARE(m_prompter->Titles(), QStringList{"Merge"});
        QVERIFY(m_prompter->Questions().back().text.startsWith(
            QStringLiteral("These two song files cannot be merged because they are different "
                           "versions.\r\n")));
        // The refusal comes before the lists are shown, so the window stays empty.
        QVERIFY(view.source.isEmpty() && view.destination.isEmpty());
        QVERIFY(!controller.Ended());
    }
    {
        // A song without a title is enough to make reading the destination's list fail.
        Sql(Path(QStringLiteral("Dest.mdb")),
            QStringLiteral("UPDATE \"Song list\" SET \"Song\" = NULL WHERE \"Record ID\" = 2"));
        FakeMergeView view;
        MergeController controller(view, Path(QStringLiteral("Src.mdb")),
                                   Path(QStringLiteral("Dest.mdb")));
        m_prompter->AnswerMsgBox(vbOK);
        controller.GetReady();
        QCOMPARE(
            m_prompter->Questions().back().text,
            QStringLiteral("An error occured opening one of the database files. Try closing all "
                           "other applications and repair/compacting them first."));
        QVERIFY(controller.Ended());
    }
}

void SongMergeTest::songViewOfAClick() {
    MakeFiles();
    FakeMergeView view;
    MergeController controller(view, Path(QStringLiteral("Src.mdb")),
                               Path(QStringLiteral("Dest.mdb")));
    controller.GetReady();
    // The number is a place in the list that GetReady() loaded, not a record ID.
    controller.ShowSourceSong(0);
    const QString id = m_source.ids[0];
    QVERIFY(view.song.startsWith(QStringLiteral("Verse 1\r\nVerse 1 of song %1").arg(id)));
    // A song no longer in the file empties the view.
    Sql(Path(QStringLiteral("Src.mdb")),
        QStringLiteral("DELETE FROM \"Song list\" WHERE \"Record ID\" = %1").arg(id));
    // The list still has the deleted song at place 0. The click must find nothing for it, and not
    // show the song that would now come first in the file.
    controller.ShowSourceSong(0);
    QCOMPARE(view.song, QString());
    // Place 2 is the last of the destination's three songs. It also shows that the view fills
    // again after having been emptied.
    controller.ShowDestinationSong(2);
    QVERIFY(view.song.contains(QStringLiteral("Chorus 1\r\n")));
}

QTEST_MAIN(SongMergeTest)
#include "tst_songmerge.moc"
