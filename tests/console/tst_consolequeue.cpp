/*
 * Tests the console's queue list, from queue files opened by path, dialog, hand-over or the
 * console's opening to double clicks on single items. A test writes its queue files into the rig's
 * home folder, scripts the answers to coming questions, acts, and then compares the fake view, the
 * console's song state and the shared clsQue model. That model is one instance for the whole
 * program, so the rig clears it before and after each test. The list on screen and the model are
 * checked separately, since a refused queue leaves the list as it was but the model empty.
 */
#include "tests/console/ConsoleRig.h"

#include "console/ConsoleQueueList.h"
#include "console/QueueIcons.h"
#include "core/BibleVerseTexts.h"
#include "core/UnsavedWork.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "songs/QueItemCode.h"
#include "songs/clsQue.h"
#include "tests/support/RecordingLauncher.h"

#include <QFile>
#include <QTest>

using B = ConsoleView::Button;
using M = ConsoleView::Mode;

namespace {
// An item of the queue file a test writes: a song by title, a picture,
// or a Bible verse.
struct Item {
    // Chooses how Write codes the item: a song by its record ID, a picture by a file code, a verse
    // by its text.
    enum Kind { Song, Picture, Verse } kind;
    // For a song this has to be a title in the sample file, since the ID is looked up by it; for
    // the other kinds it is a free label.
    QString text;
};

class QueueRig : public LiveConsoleRig {
public:
    // The base class has made the console by now but not opened it, so the opening finds an empty
    // model unless the test fills it.
    QueueRig() { clsQue::Instance().Clear(); }
    // Runs before the base class takes the console down. Items and file name are both reset, so
    // neither reaches the next test.
    ~QueueRig() {
        clsQue::Instance().Clear();
        clsQue::Instance().SetFileName(QString());
    }
    // The record ID of a song of the sample file, as the list holds it.
    QString IdOf(const QString& title) {
        ::SongFile file;
        // The class is written ::SongFile because the rig's own SongFile(), which gives the path,
        // hides the name in here.
        file.Open(SongFile(), DbConnection::ReadOnly);
        DbTable songs = file.Songs();
        const bool found =
            songs.FindFirst(L::Title, [&](const QVariant& v) { return v.toString() == title; });
        // An unknown title gives an empty ID, not a failure, so a mistyped title shows up only
        // later in the test.
        return found ? songs.Text(L::RecordId) : QString();
    }
    // Builds the file with a clsQue of its own, leaving the shared model alone, and returns the
    // full path. The song file name is merely stored in the queue: record IDs come from the rig's
    // sample file whatever name is given.
    QString Write(const QString& name, const QList<Item>& items, const QString& songFile) {
        clsQue que;
        que.SetFileName(home.File(QStringLiteral("data/") + name));
        que.SetSongFilename(songFile);
        for (const Item& item : items) {
            // A verse gets a star before its title and its text below it: "John 3:16" is stored as
            // "*John 3:16" with the text "John 3:16", a line break and "verse".
            if (item.kind == Item::Song)
                que.AddItem(item.text, IdOf(item.text));
            else if (item.kind == Item::Picture)
                que.AddItem(item.text,
                            QueItemCode::FileCode(QueItemCode::Picture,
                                                  home.File(QStringLiteral("Cross.jpg"))));
            else
                que.AddItem(QLatin1Char('*') + item.text, item.text + QStringLiteral("\r\nverse"));
        }
        // Ends the program, since a test without its queue file would check nothing.
        if (!que.Save())
            qFatal("queue file not written");
        return que.FileName();
    }
    // The view counts its items from 1, hence the i + 1.
    QStringList Shown() const {
        QStringList texts;
        for (int i = 0; i < view.QueueCount(); ++i)
            texts << view.QueueItemText(i + 1);
        return texts;
    }
    using L = SongFileLayout;
};

const QString Amazing = QStringLiteral("Amazing Grace");
const QString Abide = QStringLiteral("Abide with Me");
} // namespace

class tst_ConsoleQueue : public QObject {
    Q_OBJECT
private slots:
    void firstSongOpens_data() {
        QTest::addColumn<bool>("tracking");
        QTest::addColumn<bool>("pictureFirst");
        QTest::addColumn<bool>("opened");
        // The first item is opened by itself only when it is a song and usage tracking is off; the
        // two rows below each break one of these conditions.
        QTest::newRow("song first") << false << false << true;
        QTest::newRow("tracking on") << true << false << false;
        QTest::newRow("picture first") << false << true << false;
    }
    void firstSongOpens() {
        QFETCH(bool, tracking);
        QFETCH(bool, pictureFirst);
        QFETCH(bool, opened);
        QueueRig rig;
        clsOptions::Instance().Tracking.CCLITrackingEnable = tracking;
        QList<Item> items{{Item::Song, Amazing}, {Item::Song, Abide}};
        if (pictureFirst)
            items.prepend({Item::Picture, QStringLiteral("Cross.jpg")});
        const QString path = rig.Write(QStringLiteral("Service.que"), items, rig.SongFile());
        rig.Open();
        // A different song is open beforehand, so a caption left over from it can be told from the
        // queue's own.
        rig.OpenSong(Abide);
        QVERIFY(rig.view.title.contains(Abide));
        // Counted after that song was opened, so the later comparison covers the queue's opening
        // alone.
        const int before = ConsoleRig::UsageRecords(rig.SongFile(), QStringLiteral("Projection"));
        rig.console->OpenQueueFile(path);
        LiveConsole& c = *rig.console;
        FakeConsoleView& ui = rig.view;
        QCOMPARE(rig.Shown().size(), items.size());
        QCOMPARE(ui.queueHeader, QStringLiteral("Service"));
        QVERIFY(ui.menus[ConsoleView::Menu::CloseQue]);
        QCOMPARE(c.Position().Song().SongSelected, opened);
        QCOMPARE(ui.Enabled(B::NextFull), opened);
        if (opened)
            QCOMPARE(c.Position().Song().CurrentSongTitle, Amazing);
        // The caption names the queue's first song, or no song: never the
        // one open before.
        QVERIFY(!ui.title.contains(Abide));
        QCOMPARE(ui.title, opened ? QStringLiteral("Canticorama -  ") + c.Position().SelectedSong()
                                  : QStringLiteral("Canticorama -"));
        QCOMPARE(ConsoleRig::UsageRecords(rig.SongFile(), QStringLiteral("Projection")), before);
        // True with the picture first as well: the whole list counts, not just the current item.
        QVERIFY(c.QueueHasSongs());
        QVERIFY(rig.prompter.Questions().empty());
        // Opened or not, the first item is current and the list has the
        // focus, so Enter or the arrows go on from there.
        QCOMPARE(ui.QueueSelected(), 1);
        QCOMPARE(ui.focused, QStringLiteral("queue list"));
    }

    // The queue's items are the icons of their kinds; a verse shows its
    // first line and keeps its text in a slot, from 0 again at every load.
    void onlyFilesAndVersesKeepTheSong() {
        QueueRig rig;
        // A copy of the song file under another name. Both queues name it but hold no songs, so
        // the console has to stay with the file it has.
        const QString other = rig.home.File(QStringLiteral("data/Other.mdb"));
        QVERIFY(QFile::copy(rig.SongFile(), other));
        const QString first = rig.Write(
            QStringLiteral("One.que"),
            {{Item::Verse, QStringLiteral("John 3:16")}, {Item::Picture, QStringLiteral("Cross")}},
            other);
        const QString second = rig.Write(QStringLiteral("Two.que"),
                                         {{Item::Verse, QStringLiteral("Psalm 23:1")}}, other);
        rig.Open();
        rig.OpenSong(Amazing);
        LiveConsole& c = *rig.console;
        FakeConsoleView& ui = rig.view;
        // Each file starts with its one verse, so the code is -7 with slot 0 both times; had the
        // slots run on, the verse of the second file would have got slot 1.
        for (const QString& path : {first, second}) {
            c.OpenQueueFile(path);
            QCOMPARE(c.QueueList().Codes().first(), QStringLiteral("-7 0"));
            QCOMPARE(ui.queueRows[0].Icon, int(QueItemCode::BibleVerse));
        }
        QCOMPARE(rig.Shown(), QStringList{"Psalm 23:1"});
        QCOMPARE(BibleVerseTexts::Text(0), QStringLiteral("Psalm 23:1\r\nverse"));
        // The second load used slot 0 alone, and nothing is left behind in the next one.
        QCOMPARE(BibleVerseTexts::Text(1), QString());
        QVERIFY(!c.QueueHasSongs());
        // Neither queue switched the console to the copied song file or closed the song.
        QCOMPARE(CurrentSongFileName(), rig.SongFile());
        QCOMPARE(c.Position().Song().CurrentSongTitle, Amazing);
        // A verse item takes the place of the song and opens with the verse
        // window, which is not installed here: nothing is asked.
        ui.SelectQueueItem(0 + 1);
        // Acts on the item selected in the view, so the selection has to come first.
        c.lstQueList_DBLClick();
        QVERIFY(rig.prompter.Titles().isEmpty());
        QVERIFY(c.Position().Song().CurrentSongTitle.isEmpty());
        QCOMPARE(c.Position().SelectedSong(), QStringLiteral("Psalm 23:1"));
    }

    void refusedSongFiles_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("converted");
        // Filler with no recognisable header, which is refused as a bad file.
        QTest::newRow("bad") << QByteArray(2048, 'x') << "Bad song file!" << int(vbOK) << false;
        QByteArray jet(2048, '\0');
        // The name is 15 characters long and replaces 15 bytes from offset 4, so the size stays
        // 2048. This header is what gets the question about an old version instead of the bad file
        // message.
        jet.replace(4, 15, "Standard Jet DB");
        QTest::newRow("1.0, convert") << jet << "Old version song file!" << int(vbYes) << true;
        QTest::newRow("1.0, no") << jet << "Old version song file!" << int(vbNo) << false;
    }
    void refusedSongFiles() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, title);
        QFETCH(int, answer);
        QFETCH(bool, converted);
        QueueRig rig;
        // Keeps the arguments of programs started during the test, to be compared at the end.
        RecordingLauncher launches;
        const QString odd = rig.home.File(QStringLiteral("data/Odd.mdb"));
        QFile f(odd);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
        // Closed at once, so that the bytes are on disk before the console examines the file.
        f.close();
        const QString good =
            rig.Write(QStringLiteral("Good.que"), {{Item::Song, Abide}}, rig.SongFile());
        const QString bad = rig.Write(QStringLiteral("Bad.que"), {{Item::Song, Amazing}}, odd);
        rig.Open();
        // Gives the console a queue, a song and a song list that the refusal must leave in place.
        rig.console->OpenQueueFile(good);
        const QString song = rig.console->Position().Song().CurrentSongTitle;
        const QStringList titles = rig.console->SongList().Titles();
        // Answers are scripted before the call that asks, as the question comes up inside it.
        rig.prompter.AnswerMsgBox(answer);
        rig.console->OpenQueueFile(bad);
        QCOMPARE(rig.prompter.Titles(), QStringList{title});
        QCOMPARE(rig.Shown(), QStringList{Abide});
        QCOMPARE(rig.console->SongList().Titles(), titles);
        QCOMPARE(rig.console->Position().Song().CurrentSongTitle, song);
        QCOMPARE(CurrentSongFileName(), rig.SongFile());
        // The refused queue does not stay in the shared model, which ends up empty although the
        // list still shows the earlier queue.
        QCOMPARE(clsQue::Instance().QueCount(), 0);
        // Agreeing to convert starts one program with the odd file as its sole argument; the other
        // answers start none.
        QCOMPARE(launches.startedArguments,
                 converted ? QList<QStringList>{{odd}} : QList<QStringList>{});
    }

    // The queue list editor's queue, changed or kept "UnNamed" by Done, is
    // what the console's Open queue file (a desktop's hand-over too) and
    // Close queue put aside: each asks first, and Cancel keeps the queue.
    void unsavedQueueAskedBeforeReplacing() {
        // Plays the editor that holds a changed queue. It registers itself for as long as it
        // lives, and being declared before the rig it is still registered while the console is
        // taken down.
        struct KeptQueue : UnsavedWorkHolder {
            KeptQueue() { UnsavedWork::Add(this); }
            ~KeptQueue() { UnsavedWork::Remove(this); }
            Kind UnsavedKind() const override { return Kind::Queue; }
            bool HoldsUnsavedWork() const override { return held; }
            // True lets the caller go on. Cancel keeps the hold, so the next attempt asks again;
            // another answer ends it.
            bool AskToLetUnsavedGo() override {
                const int answer = Services::prompter().MsgBox(
                    QStringLiteral("kept"), vbYesNoCancel, QStringLiteral("Save First?"));
                held = answer == vbCancel;
                return !held;
            }
            bool held = true;
        } kept;
        QueueRig rig;
        const QString good =
            rig.Write(QStringLiteral("Good.que"), {{Item::Song, Abide}}, rig.SongFile());
        rig.Open();
        rig.prompter.AnswerMsgBox(vbCancel);
        rig.console->OpenQueueFile(good);
        QVERIFY(rig.Shown().isEmpty());
        // The hold survived the Cancel, so opening the same file asks a second time.
        rig.prompter.AnswerMsgBox(vbNo);
        rig.console->OpenQueueFile(good);
        QCOMPARE(rig.Shown(), QStringList{Abide});
        // Answering No ended the hold; without setting it again, closing the queue would not ask.
        kept.held = true;
        rig.prompter.AnswerMsgBox(vbCancel);
        rig.console->mnuCloseQue_Click();
        QCOMPARE(rig.Shown(), QStringList{Abide});
        // Three questions: two for the openings, one for the closing.
        QCOMPARE(rig.prompter.Titles(), QStringList(3, QStringLiteral("Save First?")));
        // No scripted answer may be left over, which would mean a question was not asked.
        QVERIFY(rig.prompter.ScriptDone());
    }

    void tooManyVerses_data() {
        QTest::addColumn<int>("verses");
        QTest::addColumn<bool>("shown");
        // The two rows sit on either side of the limit: 51 verses are taken, one more is refused
        // as a whole.
        QTest::newRow("51") << 51 << true;
        QTest::newRow("52") << 52 << false;
    }
    void tooManyVerses() {
        QFETCH(int, verses);
        QFETCH(bool, shown);
        QueueRig rig;
        QList<Item> items;
        // Numbered from 0 like the slots, so the last of 51 is "Verse 50" and its text is in slot
        // 50.
        for (int i = 0; i < verses; ++i)
            items.append({Item::Verse, QStringLiteral("Verse %1").arg(i)});
        const QString path = rig.Write(QStringLiteral("Verses.que"), items, rig.SongFile());
        const QString before =
            rig.Write(QStringLiteral("Before.que"), {{Item::Song, Abide}}, rig.SongFile());
        rig.Open();
        // One song on show first, so a refusal leaves a list of 1, which cannot be taken for a
        // shortened list of verses.
        rig.console->OpenQueueFile(before);
        // Scripted just for the refusal, as the accepted queue asks nothing.
        if (!shown)
            rig.prompter.AnswerMsgBox(vbOK);
        rig.console->OpenQueueFile(path);
        QCOMPARE(rig.Shown().size(), shown ? verses : 1);
        QCOMPARE(rig.prompter.Titles(),
                 shown ? QStringList{} : QStringList{"Too many Bible verses!"});
        // As with a refused song file, the model is left empty, not filled with the verses that
        // would have fitted.
        QCOMPARE(clsQue::Instance().QueCount(), shown ? verses : 0);
        if (shown)
            QCOMPARE(BibleVerseTexts::Text(50), QStringLiteral("Verse 50\r\nverse"));
    }

    void songFileClosesOnlyAQueueOfSongs_data() {
        QTest::addColumn<bool>("songs");
        QTest::newRow("songs") << true;
        QTest::newRow("verse only") << false;
    }
    void songFileClosesOnlyAQueueOfSongs() {
        QFETCH(bool, songs);
        QueueRig rig;
        const QString path = rig.Write(QStringLiteral("Q.que"),
                                       songs ? QList<Item>{{Item::Song, Abide}}
                                             : QList<Item>{{Item::Verse, QStringLiteral("V")}},
                                       rig.SongFile());
        rig.Open();
        rig.console->OpenQueueFile(path);
        // Loading the same song file again is enough to close a queue of songs. A verse carries
        // its own text and takes nothing from the song file, so that queue stays.
        rig.console->LoadSongFile(rig.SongFile());
        QCOMPARE(rig.Shown().isEmpty(), songs);
        QCOMPARE(rig.view.menus[ConsoleView::Menu::CloseQue], !songs);
        QCOMPARE(clsQue::Instance().QueCount(), songs ? 0 : 1);
        // An open queue is headed by its file name without the ending; after closing, the general
        // heading is back.
        QCOMPARE(rig.view.queueHeader, songs ? QStringLiteral("Queue list") : QStringLiteral("Q"));
    }

    void closeQueueKeepsTheSong() {
        QueueRig rig;
        const QString path =
            rig.Write(QStringLiteral("Q.que"), {{Item::Song, Amazing}}, rig.SongFile());
        rig.Open();
        // The cancelled dialog comes first, to show that it leaves the list empty and the next
        // attempt works.
        rig.prompter.AnswerCancel();
        rig.console->mnuLoadQueList_Click();
        QVERIFY(rig.Shown().isEmpty());
        rig.prompter.AnswerText(path);
        rig.console->mnuLoadQueList_Click();
        LiveConsole& c = *rig.console;
        FakeConsoleView& ui = rig.view;
        // The front question is the cancelled dialog, the first one asked.
        QCOMPARE(rig.prompter.Questions().front().title, QStringLiteral("Load queue file"));
        QCOMPARE(c.Position().Song().CurrentSongTitle, Amazing);
        c.mnuCloseQue_Click();
        QVERIFY(rig.Shown().isEmpty());
        QVERIFY(!ui.menus[ConsoleView::Menu::CloseQue]);
        // The file name goes with the items, so the model no longer points to the closed queue.
        QVERIFY(clsQue::Instance().FileName().isEmpty());
        QCOMPARE(c.Position().Song().CurrentSongTitle, Amazing);
        QVERIFY(ui.SongListCount() > 0);
    }

    // A queue left in the model (the queue editor's) shows at the opening
    // as one opened there: its first item current, opened when it is a song
    // and usage tracking is off, and keypad 3 goes on to the next.
    void openingShowsTheQueueModel_data() {
        QTest::addColumn<bool>("tracking");
        QTest::addColumn<bool>("pictureFirst");
        QTest::newRow("song first") << false << false;
        QTest::newRow("tracking on") << true << false;
        QTest::newRow("picture first") << false << true;
    }
    void openingShowsTheQueueModel() {
        QFETCH(bool, tracking);
        QFETCH(bool, pictureFirst);
        QueueRig rig;
        clsOptions::Instance().Tracking.CCLITrackingEnable = tracking;
        QList<Item> items{{Item::Song, Abide}, {Item::Song, Amazing}};
        if (pictureFirst)
            items.prepend({Item::Picture, QStringLiteral("Cross.jpg")});
        const QString path = rig.Write(QStringLiteral("Kept.que"), items, rig.SongFile());
        clsQue& que = clsQue::Instance();
        // Filled by hand between the rig's constructor, which clears the model, and Open, which
        // shows it.
        que.SetFileName(path);
        QVERIFY(que.Load(false));
        rig.Open();
        LiveConsole& c = *rig.console;
        QCOMPARE(rig.Shown().size(), items.size());
        // Abide is first in the list, so it opens by itself unless tracking is on or the picture
        // stands before it.
        QCOMPARE(c.Position().Song().CurrentSongTitle,
                 tracking || pictureFirst ? QString() : Abide);
        QVERIFY(rig.view.SongListCount() > 0);
        QCOMPARE(rig.view.QueueSelected(), 1);
        // Going on opens the item whatever the tracking setting. Item 2 is Amazing in the plain
        // list, but with the picture prepended it is Abide.
        c.cmdNextQue_Click();
        QCOMPARE(rig.view.QueueSelected(), 2);
        QCOMPARE(c.Position().Song().CurrentSongTitle, pictureFirst ? Abide : Amazing);
        QVERIFY(rig.prompter.Questions().empty());
    }

    void handedOverQueueOpensAtTheFirstTick() {
        QueueRig rig;
        const QString path =
            rig.Write(QStringLiteral("Handed.que"), {{Item::Song, Amazing}}, rig.SongFile());
        LiveConsole& c = *rig.console;
        FakeConsoleView& ui = rig.view;
        // Handed over before the opening, which must leave the queue waiting and fill neither the
        // queue list nor the song list.
        c.Activity().SetQueListToLoad(path);
        rig.Open();
        QVERIFY(rig.Shown().isEmpty());
        QVERIFY(ui.SongListCount() == 0);
        // The 600 ms timer's tick.
        QVERIFY(c.QueueWaiting());
        rig.Open();
        // Called directly in place of the timer, so the test does not have to wait for it.
        c.OpenWaitingQueue();
        QCOMPARE(rig.Shown(), QStringList{Amazing});
        QCOMPARE(c.Position().Song().CurrentSongTitle, Amazing);
        // The path is forgotten once taken, so a later tick has nothing to load again.
        QVERIFY(c.Activity().QueListToLoad().isEmpty());
    }

    void songGoneFromTheFile() {
        QueueRig rig;
        const QString path = rig.Write(
            QStringLiteral("Q.que"), {{Item::Song, Abide}, {Item::Song, Amazing}}, rig.SongFile());
        rig.Open();
        rig.console->OpenQueueFile(path);
        {
            ::SongFile file;
            // Opened in a block of its own, so this file object is gone before the console looks
            // for the song.
            file.Open(rig.SongFile());
            DbTable songs = file.Songs();
            // Places the table on the song's record, the one DeleteSong then removes. The ID is
            // kept as text in the queue and has to be turned into a number for the search.
            QVERIFY(SongFile::FindRecordId(songs, rig.IdOf(Amazing).toLongLong()));
            file.DeleteSong(songs);
        }
        LiveConsole& c = *rig.console;
        FakeConsoleView& ui = rig.view;
        // Recording is on to show that the double click is taped although its song cannot be
        // opened.
        c.Modes().TakeTick(M::RecordMacro, true);
        rig.prompter.AnswerMsgBox(vbOK);
        ui.SelectQueueItem(1 + 1);
        c.lstQueList_DBLClick();
        QCOMPARE(rig.prompter.Titles(), QStringList{"Song not found!"});
        QVERIFY(rig.prompter.Questions().back().text.contains(Amazing));
        QCOMPARE(c.Position().Song().CurrentSongTitle, Abide);
        // The event names the item as the view counts it: index 1 is taped as 2.
        QCOMPARE(c.Tape().Events(), QStringList{"Queue list 2"});
        // The search that found nothing must not leave Data1 bound either.
        QVERIFY(!c.Data1().Bound());
    }

    void queueSongRecordsOneProjection() {
        QueueRig rig;
        clsOptions::Instance().Tracking.CCLITrackingEnable = true;
        const QString path = rig.Write(
            QStringLiteral("Q.que"), {{Item::Song, Abide}, {Item::Song, Amazing}}, rig.SongFile());
        rig.Open();
        // Counts the records in the song file anew at every call, so it can be compared before and
        // after.
        const auto projections = [&rig] {
            return ConsoleRig::UsageRecords(rig.SongFile(), QStringLiteral("Projection"));
        };
        const int before = projections();
        rig.console->OpenQueueFile(path);
        // With tracking on, opening the queue opens no song and so records no projection.
        QCOMPARE(projections(), before);
        LiveConsole& c = *rig.console;
        FakeConsoleView& ui = rig.view;
        // Both songs are opened by double click, one record for each, which makes before + 2.
        for (int item : {0, 1}) {
            ui.SelectQueueItem(item + 1);
            c.lstQueList_DBLClick();
        }
        QCOMPARE(c.Position().Song().CurrentSongTitle, Amazing);
        QCOMPARE(projections(), before + 2);
    }

    // Needs no rig: the list is filled from a local queue, so the coding of rows is tested apart
    // from console and view.
    void queueListPlainClass() {
        clsQue que;
        que.AddItem(QStringLiteral("Song"), QStringLiteral(" 5"));
        que.AddItem(QStringLiteral("Clip"), QueItemCode::FileCode(QueItemCode::Audio, "/a.wav"));
        que.AddItem(QStringLiteral("*John 1:1"), QStringLiteral("In the beginning"));
        ConsoleQueueList list;
        QVERIFY(list.Fill(que));
        // A song keeps its record ID as given, with the leading space; an audio file is -10
        // followed directly by its path; a verse is -7, a space and its slot, here 0 as the first
        // verse.
        QCOMPARE(list.Codes(), (QStringList{" 5", "-10/a.wav", "-7 0"}));
        QCOMPARE(list.Rows()[0].Icon, int(QueItemCode::Song));
        QCOMPARE(list.Rows()[1].Icon, int(QueItemCode::Audio));
        QCOMPARE(list.Rows()[2].Icon, int(QueItemCode::BibleVerse));
        // The star that marks a verse in the queue is taken off for display.
        QCOMPARE(list.Rows()[2].Text, QStringLiteral("John 1:1"));
        QVERIFY(list.HasSongs());
        // A list that was not filled has no songs, so HasSongs may be asked before any queue is
        // opened.
        ConsoleQueueList empty;
        QVERIFY(!empty.HasSongs());
    }
};

QTEST_MAIN(tst_ConsoleQueue)
#include "tst_consolequeue.moc"
