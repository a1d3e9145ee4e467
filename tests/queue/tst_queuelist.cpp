/*
 * Checks QueueList by itself, with no editor or window: adding, inserting, moving and removing
 * rows, and the way to and from a clsQue. Make builds a list of one-letter songs, and Texts and
 * Selected turn rows back into strings, so an order reads as a word such as "BCAD". Verses need
 * more care, since their texts lie in BibleVerseTexts, outside the list, and a row holds only a
 * slot number. The tests that count slots therefore clear that store first.
 */
#include "core/BibleVerseTexts.h"
#include "queue/QueueList.h"
#include "songs/clsQue.h"

#include <QTest>

namespace {
// A list of songs named by single letters, with the rows named selected.
QueueList Make(const QString& titles, const QString& selected = {}, int current = -1) {
    QueueList list;
    QList<QueueList::Song> songs;
    for (QChar c : titles)
        songs << QueueList::Song{QString(c), QStringLiteral(" 1")};
    list.Add(songs);
    // Add leaves the new rows selected, so the selection is emptied before the wanted rows are
    // chosen.
    list.ClearSelection();
    for (int i = 0; i < list.Count(); ++i)
        list.SetSelected(i, selected.contains(list.Rows()[i].text));
    // Without an explicit row the first selected one becomes current, or -1 if none is selected.
    list.SetCurrent(current >= 0 ? current
                                 : (list.Selection().isEmpty() ? -1 : list.Selection()[0]));
    // Adding the songs has set the flag; it is reset so that a test sees only the changes it makes
    // itself.
    list.Changed = false;
    return list;
}
QString Texts(const QueueList& list) {
    QString out;
    for (const auto& row : list.Rows())
        out += row.text;
    return out;
}
QString Selected(const QueueList& list) {
    QString out;
    for (int i : list.Selection())
        out += list.Rows()[i].text;
    return out;
}
} // namespace

class QueueListTest : public QObject {
    Q_OBJECT
private slots:
    void addAppendsSelectedSongsInOrder();
    void insertBeforeTheCurrentItem_data();
    void insertBeforeTheCurrentItem();
    void moves_data();
    void moves();
    void removeSelected_data();
    void removeSelected();
    void hasSongs();
    void verseItemsTakeSlotsAndGoBack();
    void verseSlotsRunOut();
    void rebuildKeepsNinetyNine();
    void doneStyleRebuildKeepsPaths();
};

// New songs go to the end and replace the former selection, and their codes are kept as given,
// with or without a leading space.
void QueueListTest::addAppendsSelectedSongsInOrder() {
    QueueList list = Make(QStringLiteral("XY"));
    list.Add({{"A", " 1"}, {"C", "3"}});
    QCOMPARE(Texts(list), QStringLiteral("XYAC"));
    QCOMPARE(Selected(list), QStringLiteral("AC"));
    QVERIFY(list.Changed);
    QCOMPARE(list.Rows()[3].code, QStringLiteral("3"));
    QCOMPARE(list.Rows()[2].icon, 9);
    // The same song again is a second entry.
    list.Add({{"A", " 1"}});
    QCOMPARE(Texts(list), QStringLiteral("XYACA"));
}

void QueueListTest::insertBeforeTheCurrentItem_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("after");
    // The new songs go in front of the current row. With no current row there is no place for
    // them, so nothing is inserted and the list stays unchanged.
    QTest::newRow("Y current") << 1 << "XABYZ";
    QTest::newRow("first current") << 0 << "ABXYZ";
    QTest::newRow("no current") << -1 << "XYZ";
}

void QueueListTest::insertBeforeTheCurrentItem() {
    QFETCH(int, current);
    QFETCH(QString, after);
    // Indexing the literal gives the letter of the row, so a current of 1 selects Y.
    QueueList list =
        Make(QStringLiteral("XYZ"), current >= 0 ? QString("XYZ"[current]) : QString(), current);
    list.Insert({{"A", " 1"}, {"B", " 2"}});
    QCOMPARE(Texts(list), after);
    if (current >= 0) {
        // The current row follows its song and not its number: Y moves from row 1 to row 3 when A
        // and B come before it.
        QCOMPARE(list.Rows()[list.Current()].text, QString("XYZ"[current]));
        QCOMPARE(Selected(list), QString("XYZ"[current]));
    }
    QCOMPARE(list.Changed, current >= 0);
}

void QueueListTest::moves_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("after");
    QTest::newRow("up as a block") << "BC" << true << "BCAD";
    // A selected row that is already at the top holds back the whole selection, so C stays too
    // although it has room to move. Down treats the last row the same way.
    QTest::newRow("up with the first selected") << "AC" << true << "ABCD";
    QTest::newRow("down as a block") << "BC" << false << "ADBC";
    QTest::newRow("down with the last selected") << "BD" << false << "ABCD";
    // Rows that are not neighbours each move by one: B passes A and D passes C, which makes BADC.
    QTest::newRow("up apart") << "BD" << true << "BADC";
}

void QueueListTest::moves() {
    QFETCH(QString, selected);
    QFETCH(bool, up);
    QFETCH(QString, after);
    QueueList list = Make(QStringLiteral("ABCD"), selected);
    up ? list.Up() : list.Down();
    QCOMPARE(Texts(list), after);
    QCOMPARE(Selected(list).size(), selected.size());
    // A move that is held back must not mark the list as changed.
    QCOMPARE(list.Changed, after != QLatin1String("ABCD"));
    // A second Up after the block reached the top changes nothing.
    if (after == QLatin1String("BCAD")) {
        list.Up();
        QCOMPARE(Texts(list), after);
    }
}

void QueueListTest::removeSelected_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("selectedAfter");
    QTest::newRow("two in the middle") << "BC"
                                       << "AD"
                                       << "A";
    QTest::newRow("all") << "ABCD"
                         << ""
                         << "";
    // After a removal the first row is selected, not the neighbour of the removed one; here that
    // is A, not C.
    QTest::newRow("last") << "D"
                          << "ABC"
                          << "A";
}

void QueueListTest::removeSelected() {
    QFETCH(QString, selected);
    QFETCH(QString, after);
    QFETCH(QString, selectedAfter);
    QueueList list = Make(QStringLiteral("ABCD"), selected);
    QVERIFY(list.Remove());
    QCOMPARE(Texts(list), after);
    QCOMPARE(Selected(list), selectedAfter);
    // An emptied list has no current row, which is told by -1.
    QCOMPARE(list.Current(), after.isEmpty() ? -1 : 0);
    QVERIFY(list.Changed);
}

void QueueListTest::hasSongs() {
    QueueList list;
    QVERIFY(!list.HasSongs());
    // Neither a picture nor a verse counts as a song, so a list of just these two still has none.
    list.AppendItem(QStringLiteral("b.jpg"), 4, QStringLiteral("-4/b.jpg"));
    list.AddVerse(QStringLiteral("Verse"));
    QVERIFY(!list.HasSongs());
    list.Add({{"A", "12"}});
    QVERIFY(list.HasSongs());
}

void QueueListTest::verseItemsTakeSlotsAndGoBack() {
    // The store is shared by the process, so slot numbers start at 0 only after it has been
    // cleared.
    BibleVerseTexts::Clear();
    clsQue queue;
    queue.SetFileName(QStringLiteral("/data/q.que"));
    queue.SetSongFilename(QStringLiteral("/data/Songs.mdb"));
    // In the clsQue a verse has a star before its title and its full text in the place of the
    // record id. Fill drops the star, puts the text into a slot and leaves "-7 " and the slot
    // number as the row's code.
    queue.AddItem(QStringLiteral("*Genesis 1:1"),
                  QStringLiteral("Genesis 1:1\r\nIn the beginning"));
    queue.AddItem(QStringLiteral("Hymn"), QStringLiteral(" 42"));
    queue.AddItem(QStringLiteral("*John 3:16"), QStringLiteral("John 3:16\r\nFor God"));
    QueueList list;
    list.Fill(queue);
    QCOMPARE(list.Rows()[0].text, QStringLiteral("Genesis 1:1"));
    QCOMPARE(list.Rows()[0].code, QStringLiteral("-7 0"));
    QCOMPARE(list.Rows()[0].icon, 7);
    QCOMPARE(list.Rows()[2].code, QStringLiteral("-7 1"));
    QCOMPARE(BibleVerseTexts::Text(1), QStringLiteral("John 3:16\r\nFor God"));
    // The hymn between the verses takes no slot, so the verses hold 0 and 1 and the next free one
    // is 2.
    QCOMPARE(list.BverseIndex, 2);
    // Moved, a verse keeps its own text; back in the model it is stored again.
    list.SelectOnly(2);
    list.Up();
    list.Up();
    // Rebuild returns the number of rows it had to leave out.
    QCOMPARE(list.Rebuild(queue), 0);
    QCOMPARE(queue.FileName(), QStringLiteral("/data/q.que"));
    QCOMPARE(queue.SongFilename(), QStringLiteral("/data/Songs.mdb"));
    queue.SetQueIndex(0);
    QCOMPARE(queue.Text(), QStringLiteral("*John 3:16"));
    QCOMPARE(queue.RecordID(), QStringLiteral("John 3:16\r\nFor God"));
    // The two moves made the order John, Genesis, Hymn, so the hymn is now at index 2.
    queue.SetQueIndex(2);
    QCOMPARE(queue.RecordID(), QStringLiteral(" 42"));
    // An edit keeps the slot and shows the new first line.
    list.EditVerse(0, QStringLiteral("John 3:17\r\nFor God sent"));
    QCOMPARE(list.Rows()[0].text, QStringLiteral("John 3:17"));
    QCOMPARE(list.Rows()[0].code, QStringLiteral("-7 1"));
}

void QueueListTest::verseSlotsRunOut() {
    BibleVerseTexts::Clear();
    QueueList list;
    // There are 51 slots, numbered 0 to 50, and AddVerse returns the one it took.
    for (int i = 0; i < 51; ++i)
        QCOMPARE(list.AddVerse(QStringLiteral("v%1").arg(i)), i);
    // Removing a verse frees no slot.
    list.SelectOnly(0);
    list.Remove();
    QCOMPARE(list.AddVerse(QStringLiteral("one more")), -1);
    // One of 51 rows was removed and the refused verse added none, which leaves 50.
    QCOMPARE(list.Count(), 50);
}

void QueueListTest::rebuildKeepsNinetyNine() {
    QueueList list;
    QList<QueueList::Song> songs;
    for (int i = 0; i < 101; ++i)
        songs << QueueList::Song{QString::number(i), QStringLiteral(" %1").arg(i)};
    list.Add(songs);
    clsQue queue;
    // Of 101 songs the first 99 are kept and 2 are reported as left out. The names count from 0,
    // so the last one kept is "98", at index 98.
    QCOMPARE(list.Rebuild(queue), 2);
    QCOMPARE(queue.QueCount(), qint16(99));
    queue.SetQueIndex(98);
    QCOMPARE(queue.Text(), QStringLiteral("98"));
}

void QueueListTest::doneStyleRebuildKeepsPaths() {
    clsQue queue;
    queue.SetFileName(QStringLiteral("UnNamed"));
    queue.SetSongFilename(QStringLiteral("/s.mdb"));
    QueueList empty;
    // A list without rows is rebuilt like any other: nothing is left out, and the queue keeps both
    // of its file names.
    QCOMPARE(empty.Rebuild(queue), 0);
    QCOMPARE(queue.QueCount(), qint16(0));
    QCOMPARE(queue.FileName(), QStringLiteral("UnNamed"));
    QCOMPARE(queue.SongFilename(), QStringLiteral("/s.mdb"));
}

// No widget or screen is used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(QueueListTest)
#include "tst_queuelist.moc"
