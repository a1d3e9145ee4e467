#include "tests/console/ConsoleRig.h"

#include "console/ConsoleKeyboard.h"
#include "console/PartNavigation.h"
#include "console/QueuePlace.h"
#include "songs/QueItemCode.h"
#include "songs/clsQue.h"

#include <QTest>

using L = SongFileLayout;

using B = ConsoleView::Button;
using M = ConsoleView::Mode;

namespace {
const auto EditSong = &ConsoleRig::EditSong;
QString RecordIdOf(const QString& songFile, const QString& title) {
    ::SongFile file;
    file.Open(songFile, DbConnection::ReadOnly);
    DbTable songs = file.Songs();
    return songs.FindFirst(L::Title, [&](const QVariant& v) { return v.toString() == title; })
               ? songs.Text(L::RecordId)
               : QString();
}

const QString Amazing = QStringLiteral("Amazing Grace");
const QString Abide = QStringLiteral("Abide with Me");

// Two songs of known parts: Amazing Grace plays "Verse 1", "Chorus 1",
// "Verse 2"; Abide with Me has two verses and the default play order.
// Verse 2 of Amazing Grace has three pages.
class NavRig : public LiveConsoleRig {
public:
    NavRig() {
        clsQue::Instance().Clear();
        EditSong(SongFile(), Amazing,
                 {{L::Verse(1), "a1"},
                  {L::Verse(2), "b1\r\n/\r\nb2\r\n/\r\nb3"},
                  {L::Chorus(1), "c1"},
                  {L::PlayOrder, "Verse 1\r\nChorus 1\r\nVerse 2\r\n"},
                  {L::ShowInfoOn, "None"}});
        EditSong(SongFile(), Abide,
                 {{L::Verse(1), "x1"},
                  {L::Verse(2), "x2"},
                  {L::Verse(3), ""},
                  {L::Verse(4), ""},
                  {L::Verse(5), ""},
                  {L::PlayOrder, ""},
                  {L::ShowInfoOn, "None"}});
        Open();
    }
    ~NavRig() {
        clsQue::Instance().Clear();
        clsQue::Instance().SetFileName(QString());
    }
    // A queue of those songs (by title) and pictures ("pic"), the first
    // item opened as the queue opens it.
    void Queue(const QStringList& items) {
        clsQue que;
        que.SetFileName(home.File(QStringLiteral("data/Nav.que")));
        que.SetSongFilename(SongFile());
        for (const QString& item : items)
            if (item == u"pic")
                que.AddItem(QStringLiteral("Cross.jpg"),
                            QueItemCode::FileCode(QueItemCode::Picture,
                                                  home.File(QStringLiteral("Cross.jpg"))));
            else if (item == u"missing")
                // A song of another song file: a record ID this one lacks.
                que.AddItem(QStringLiteral("Missing Song"), QStringLiteral("99999"));
            else
                que.AddItem(item, RecordIdOf(SongFile(), item));
        QVERIFY(que.Save());
        console->OpenQueueFile(que.FileName());
    }
    QString Shown() const { return clsProjector::Instance().CurrentText().trimmed(); }
    // ">>" and "<<" pressed in turn as the string spells them.
    void Press(const QString& presses) {
        for (int i = 0; i + 1 < presses.size(); i += 2) {
            if (presses.mid(i, 2) == u">>")
                console->cmdNextFull_Click();
            else
                console->cmdPrevFull_Click();
        }
    }
};
} // namespace

class tst_PartNavigation : public QObject {
    Q_OBJECT
private slots:
    void queuePlace_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("hasNext");
        QTest::addColumn<bool>("hasPrevious");
        QTest::addColumn<bool>("last");
        QTest::newRow("empty") << 0 << 0 << false << false << false << false;
        QTest::newRow("items, none selected") << 3 << 0 << false << false << false << false;
        QTest::newRow("first of three") << 3 << 1 << true << true << false << false;
        QTest::newRow("middle") << 3 << 2 << true << true << true << false;
        QTest::newRow("last") << 3 << 3 << true << false << true << true;
        QTest::newRow("only item") << 1 << 1 << true << false << false << true;
        QTest::newRow("selection past the codes") << 2 << 3 << false << false << false << false;
    }
    void queuePlace() {
        QFETCH(int, count);
        QFETCH(int, selected);
        QStringList codes;
        for (int i = 0; i < count; ++i)
            codes << QString::number(i + 10);
        const QueuePlace q(codes, selected);
        QTEST(q.Active(), "active");
        QTEST(q.HasNext(), "hasNext");
        QTEST(q.HasPrevious(), "hasPrevious");
        QTEST(q.SelectedIsLast(), "last");
        QCOMPARE(q.SelectedCode().isEmpty(), !q.Active());
    }

    // ">" after ">>": off on the last page; kept only for a file item
    // while the queue list has the focus or in slideshow mode.
    void nextPageAfterNextPart_data() {
        QTest::addColumn<bool>("lastPiece");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("slideshow");
        QTest::addColumn<int>("state");
        using S = PartNavigation::ButtonState;
        QTest::newRow("last page") << true << "12" << true << true << int(S::Disabled);
        QTest::newRow("no queue") << false << "" << true << true << int(S::Enabled);
        QTest::newRow("song") << false << "12" << true << true << int(S::Enabled);
        QTest::newRow("verse, focused") << false << "-7 0" << true << false << int(S::Enabled);
        QTest::newRow("picture, focused") << false << "-4 x" << true << false << int(S::Kept);
        QTest::newRow("picture, slideshow") << false << "-4 x" << false << true << int(S::Kept);
        QTest::newRow("picture, neither") << false << "-4 x" << false << false << int(S::Enabled);
    }
    void nextPageAfterNextPart() {
        QFETCH(bool, lastPiece);
        QFETCH(QString, code);
        QFETCH(bool, focused);
        QFETCH(bool, slideshow);
        const QueuePlace q(code.isEmpty() ? QStringList() : QStringList{code},
                           code.isEmpty() ? 0 : 1);
        QFETCH(int, state);
        QCOMPARE(int(PartNavigation::NextPageAfterNextPart(lastPiece, q, focused, slideshow)),
                 state);
    }

    void previousPageShowInfo_data() {
        QTest::addColumn<bool>("songText");
        QTest::addColumn<bool>("carries");
        QTest::addColumn<int>("piece");
        QTest::addColumn<QString>("showInfoOn");
        QTest::addColumn<bool>("shown");
        QTest::newRow("back to page 1") << true << true << 2 << "Chorus 1" << true;
        QTest::newRow("3 to 2") << true << true << 3 << "Chorus 1" << false;
        QTest::newRow("all, 3 to 2") << true << true << 3 << "all" << true;
        QTest::newRow("part without it") << true << false << 2 << "Chorus 1" << false;
        QTest::newRow("Bible text") << false << true << 2 << "All" << false;
    }
    void previousPageShowInfo() {
        QFETCH(bool, songText);
        QFETCH(bool, carries);
        QFETCH(int, piece);
        QFETCH(QString, showInfoOn);
        QTEST(PartNavigation::ShowInfoOnPreviousPage(songText, carries, piece, showInfoOn),
              "shown");
    }

    void playOrderMark() {
        const auto m = [](bool song, const QString& field, int index) {
            const PartNavigation::Mark mark = PartNavigation::PlayOrderMark(song, field, index);
            return std::pair{mark.Text, mark.Index};
        };
        QCOMPARE(m(false, "Verse 1\r\n", 1), std::pair(QStringLiteral("No song\r\n"), -1));
        QCOMPARE(m(true, "", 2), std::pair(QStringLiteral("Not defined\r\n"), -1));
        QCOMPARE(m(true, "Verse 1\r\n", 1), std::pair(QStringLiteral("Verse 1\r\n"), 1));
    }

    // The main road and its ends, each a run of presses from a queue.
    void crossings_data() {
        QTest::addColumn<QStringList>("queue");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("song");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("nextFull");
        QTest::addColumn<bool>("prevFull");
        // ">>" past the end opens the next song and projects its first part
        // in one press; "<<" stays on, for the song before it.
        QTest::newRow("next song in one press")
            << QStringList{Amazing, Abide} << ">>>>>>>>" << Abide << 1 << "x1" << true << true;
        // "<<" from part 1 lands on the previous song's last part, its last
        // part's first page.
        QTest::newRow("back to the last part") << QStringList{Amazing, Abide} << ">>>>>>>>>><<<<"
                                               << Amazing << 3 << "b1" << true << true;
        // Last song, last part: ">>" goes off.
        QTest::newRow("end of the service")
            << QStringList{Abide} << ">>>>" << Abide << 2 << "x2" << false << true;
        // No queue: ">>" stays on at the end and a further press projects
        // nothing.
        QTest::newRow("no queue, past the end")
            << QStringList{} << ">>>>>>>>>>" << Amazing << 3 << "b1" << true << true;
        // A song with an empty play order is passed at once.
        QTest::newRow("empty play order passed")
            << QStringList{Amazing, QStringLiteral("Empty"), Abide} << ">>>>>>>>" << Abide << 1
            << "x1" << true << true;
        // and so is it going back: "<<" from the next song's first part
        // lands on the last part of the song before it.
        QTest::newRow("empty play order passed backwards")
            << QStringList{Amazing, QStringLiteral("Empty"), Abide} << ">>>>>>>><<" << Amazing << 3
            << "b1" << true << true;
    }
    void crossings() {
        QFETCH(QStringList, queue);
        QFETCH(QString, presses);
        NavRig rig;
        LiveConsole& c = *rig.console;
        FakeConsoleView& ui = rig.view;
        if (queue.contains(QStringLiteral("Empty"))) {
            // A third song without parts or play order.
            QList<std::pair<int, QString>> empty{{L::PlayOrder, ""}, {L::ShowInfoOn, "None"}};
            for (int n = 1; n <= 12; ++n)
                empty.append({L::Verse(n), ""});
            for (int n = 1; n <= 5; ++n)
                empty << std::pair{L::Chorus(n), QString()} << std::pair{L::Bridge(n), QString()};
            EditSong(rig.SongFile(), QStringLiteral("Holy, Holy, Holy"), empty);
            queue.replace(1, QStringLiteral("Holy, Holy, Holy"));
        }
        if (queue.isEmpty()) {
            rig.OpenSong(Amazing);
        } else {
            rig.Queue(queue);
        }
        rig.Press(presses);
        QTEST(c.Position().Song().CurrentSongTitle, "song");
        QTEST(c.Position().Song().NextTextIndex, "index");
        QTEST(rig.Shown(), "shown");
        QTEST(ui.Enabled(B::NextFull), "nextFull");
        QTEST(ui.Enabled(B::PrevFull), "prevFull");
        QVERIFY2(rig.prompter.Questions().empty(), qPrintable(rig.prompter.Titles().join(',')));
    }

    // A queue made against another song file: a press that reaches a song
    // the file lacks stops on its item after its one message, and the next
    // press goes on from there; the song before stays on the projector.
    void missingSongs_data() {
        QTest::addColumn<QStringList>("queue");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("song");
        QTest::addColumn<QString>("shown");
        const QString m = QStringLiteral("missing");
        const QStringList queue{Amazing, m, m, m, Abide};
        QTest::newRow("one press, one box") << queue << ">>>>>>>>" << 1 << 2 << Amazing << "b1";
        QTest::newRow("each press one item on")
            << queue << ">>>>>>>>>>>>" << 3 << 4 << Amazing << "b1";
        QTest::newRow("on into the song after")
            << queue << ">>>>>>>>>>>>>>" << 3 << 5 << Abide << "x1";
        QTest::newRow("a missing last item")
            << QStringList{Abide, m} << ">>>>>>>>>>" << 1 << 2 << Abide << "x2";
        // "<<" stops on the missing item too, rather than step back through
        // the song after it, and the next press reaches the song before.
        QTest::newRow("back, one box")
            << QStringList{Abide, m, Amazing} << ">>>>>>>><<" << 2 << 2 << Amazing << "a1";
        QTest::newRow("back past it")
            << QStringList{Abide, m, Amazing} << ">>>>>>>><<<<" << 2 << 1 << Abide << "x2";
    }
    void missingSongs() {
        QFETCH(QStringList, queue);
        QFETCH(int, boxes);
        NavRig rig;
        rig.Queue(queue);
        // One answer for each box expected: a further box fails the test.
        for (int i = 0; i < boxes; ++i)
            rig.prompter.AnswerMsgBox(vbOK);
        QFETCH(QString, presses);
        rig.Press(presses);
        QCOMPARE(rig.prompter.Titles(), QStringList(boxes, QStringLiteral("Song not found!")));
        QTEST(rig.console->Queue().Selected(), "selected");
        QTEST(rig.console->Position().Song().CurrentSongTitle, "song");
        QTEST(rig.Shown(), "shown");
    }

    // With items listed but none selected the steps act as without a queue.
    void itemsButNoneSelected() {
        NavRig rig;
        LiveConsole& c = *rig.console;
        FakeConsoleView& ui = rig.view;
        rig.Queue({Amazing, Abide});
        ui.SelectQueueItem(0);
        for (int i = 0; i < 5; ++i)
            c.cmdNextFull_Click();
        QCOMPARE(c.Position().Song().CurrentSongTitle, Amazing);
        QVERIFY(ui.Enabled(B::NextFull));
        QVERIFY(!c.Position().NextSongFlash());
    }

    // The "Next queue" cue starts on the last part while a later item
    // waits, and "<<" ends it.
    void nextQueueCue() {
        NavRig rig;
        LiveConsole& c = *rig.console;
        rig.Queue({Amazing, Abide});
        for (int i = 0; i < 3; ++i)
            c.cmdNextFull_Click();
        QVERIFY(c.Position().NextSongFlash());
        c.cmdPrevFull_Click();
        QVERIFY(!c.Position().NextSongFlash());
        QCOMPARE(c.Position().PlayOrderShown().Index, 2);
    }

    // The part label that blinks follows the last step along the play order
    // and stops at its ends ('>' a press of ">>", '<' one of "<<").
    void blinkingPartLabel_data() {
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("blinks");
        QTest::newRow("nothing projected") << ""
                                           << "";
        QTest::newRow("first part") << ">"
                                    << "Chorus 1";
        QTest::newRow("second part") << ">>"
                                     << "Verse 2";
        QTest::newRow("last part") << ">>>"
                                   << "";
        QTest::newRow("back a part") << ">>><"
                                     << "Verse 1";
        QTest::newRow("back to the first part") << ">><"
                                                << "";
    }
    void blinkingPartLabel() {
        QFETCH(QString, presses);
        NavRig rig;
        LiveConsole& c = *rig.console;
        rig.Queue({Amazing, Abide});
        for (const QChar press : presses)
            press == QLatin1Char('>') ? c.cmdNextFull_Click() : c.cmdPrevFull_Click();
        QTEST(c.BlinkingPartLabel(), "blinks");
    }

    // Pages of a three-page part, and the song information on them.
    void pagesAndShowInfo_data() {
        QTest::addColumn<QString>("showInfoOn");
        // Information on pages 1, 2, 3, then back on 2 and 1.
        QTest::addColumn<QList<bool>>("info");
        QTest::newRow("own label") << "Verse 2" << QList<bool>{true, false, false, false, true};
        QTest::newRow("all") << "All" << QList<bool>{true, true, true, true, true};
        QTest::newRow("none") << "None" << QList<bool>{false, false, false, false, false};
    }
    void pagesAndShowInfo() {
        QFETCH(QString, showInfoOn);
        QFETCH(QList<bool>, info);
        NavRig rig;
        EditSong(rig.SongFile(), Amazing,
                 {{L::PlayOrder, "Verse 2\r\n"}, {L::ShowInfoOn, showInfoOn}});
        rig.OpenSong(Amazing);
        LiveConsole& c = *rig.console;
        FakeConsoleView& ui = rig.view;
        clsProjector& p = clsProjector::Instance();
        c.cmdNextFull_Click();
        QList<bool> seen{p.ShowingSongInfo()};
        QCOMPARE(rig.Shown(), QStringLiteral("b1"));
        QVERIFY(ui.Enabled(B::NextSub) && !ui.Enabled(B::PrevSub));
        c.cmdNextSub_Click();
        seen << p.ShowingSongInfo();
        c.cmdNextSub_Click();
        seen << p.ShowingSongInfo();
        QCOMPARE(rig.Shown(), QStringLiteral("b3"));
        QVERIFY(!ui.Enabled(B::NextSub) && ui.Enabled(B::PrevSub));
        c.cmdPrevSub_Click();
        seen << p.ShowingSongInfo();
        c.cmdPrevSub_Click();
        seen << p.ShowingSongInfo();
        QCOMPARE(rig.Shown(), QStringLiteral("b1"));
        QVERIFY(ui.Enabled(B::NextSub) && !ui.Enabled(B::PrevSub));
        QCOMPARE(seen, info);
    }

    // Keypad 2 onto verse 1, keypad 2 onto the chorus, keypad 8 back to
    // verse 1: the song information goes with a part by the song's rule,
    // forwards and backwards alike. "First" (and no value, which means the
    // same) goes with the first part after the load only, also not when
    // keypad 8 comes back to it.
    void showInfoBothWays_data() {
        QTest::addColumn<QString>("showInfoOn");
        QTest::addColumn<QList<bool>>("info");
        QTest::newRow("first") << "First" << QList<bool>{true, false, false};
        QTest::newRow("no value") << "" << QList<bool>{true, false, false};
        QTest::newRow("all") << "All" << QList<bool>{true, true, true};
        QTest::newRow("verse 1") << "Verse 1" << QList<bool>{true, false, true};
        QTest::newRow("chorus 1") << "Chorus 1" << QList<bool>{false, true, false};
        QTest::newRow("none") << "None" << QList<bool>{false, false, false};
    }
    void showInfoBothWays() {
        QFETCH(QString, showInfoOn);
        QFETCH(QList<bool>, info);
        NavRig rig;
        EditSong(rig.SongFile(), Amazing, {{L::ShowInfoOn, showInfoOn}});
        rig.OpenSong(Amazing);
        LiveConsole& c = *rig.console;
        clsProjector& p = clsProjector::Instance();
        QList<bool> seen;
        QStringList shown;
        for (Qt::Key key : {Qt::Key_2, Qt::Key_2, Qt::Key_8}) {
            QVERIFY(c.Keyboard().Preview(key, Qt::KeypadModifier));
            seen << p.ShowingSongInfo();
            shown << rig.Shown();
        }
        QCOMPARE(shown, (QStringList{"a1", "c1", "a1"}));
        QCOMPARE(seen, info);
    }

    // Frozen, every step still moves the console; the projector keeps
    // its picture.
    void stepsWhileFrozen() {
        NavRig rig;
        rig.OpenSong(Amazing);
        LiveConsole& c = *rig.console;
        clsProjector& p = clsProjector::Instance();
        c.cmdNextFull_Click();
        p.Freeze();
        c.cmdNextFull_Click();
        c.cmdNextFull_Click();
        QCOMPARE(c.Position().Song().NextTextIndex, 3);
        QCOMPARE(c.Position().Song().DisplayedText, QStringLiteral("Verse 2"));
        // Verse 2's three screens are paged, the first of them current.
        QCOMPARE(p.ScreenCount(), 3);
        QCOMPARE(p.CurrentText(), QStringLiteral("b1\r\n"));
        c.cmdNextSub_Click();
        QCOMPARE(p.CurrentPiece(), qint16(2));
    }

    // A part too long to page: nothing moves and the operator is told once.
    void refusedTextMovesNothing() {
        NavRig rig;
        QStringList lines(10001, QStringLiteral("x"));
        EditSong(rig.SongFile(), Amazing, {{L::Chorus(1), lines.join(QStringLiteral("\r\n"))}});
        // The opening says the chorus is shown cut.
        rig.prompter.AnswerMsgBox(vbOK);
        rig.OpenSong(Amazing);
        LiveConsole& c = *rig.console;
        rig.prompter.AnswerMsgBox(vbOK);
        c.cmdNextFull_Click();
        c.cmdNextFull_Click();
        QCOMPARE(c.Position().Song().NextTextIndex, 1);
        QCOMPARE(c.Position().Song().DisplayedText, QStringLiteral("Verse 1"));
        QCOMPARE(rig.prompter.Titles(), QStringList({"Text cut!", "Part too long"}));
        QCOMPARE(rig.Shown(), QStringLiteral("a1"));
    }

    // The queue list's own buttons open the neighbours and stop at the ends.
    void queueButtons() {
        NavRig rig;
        LiveConsole& c = *rig.console;
        rig.Queue({Amazing, Abide});
        c.cmdPrevQue_Click();
        QCOMPARE(c.Position().Song().CurrentSongTitle, Amazing);
        c.cmdNextQue_Click();
        QCOMPARE(c.Position().Song().CurrentSongTitle, Abide);
        QCOMPARE(c.Position().Song().NextTextIndex, 0);
        c.cmdNextQue_Click();
        QCOMPARE(c.Queue().Selected(), 2);
        c.cmdPrevQue_Click();
        QCOMPARE(c.Position().Song().CurrentSongTitle, Amazing);
    }
};

QTEST_MAIN(tst_PartNavigation)
#include "tst_partnavigation.moc"
