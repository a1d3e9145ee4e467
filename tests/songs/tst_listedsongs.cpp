#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "platform/DbTransaction.h"
#include "songs/ListedSongs.h"
#include "songs/SongFileLayout.h"

#include <QTemporaryDir>
#include <QTest>

// A song list takes at most so many songs, the first stored that its filter
// keeps, and shows them in title order; a list that leaves songs out says so.
class ListedSongsTest : public QObject {
    Q_OBJECT
private slots:
    void listBounded_data();
    void listBounded();
    void equalTitlesInStoredOrder();

private:
    QTemporaryDir m_dir;
};

namespace {
using L = SongFileLayout;

// A song file of count songs: song k (from 0) is titled from the end of the
// alphabet backwards, so stored order and title order differ, and holds
// category "odd" or "even".
QString MakeSongFile(const QString& path, int count) {
    L::CreateEmpty(path, L::Version15);
    DbConnection db;
    db.Open(path);
    DbTable songs(db, L::SongTable());
    QList<QVariantList> rows;
    rows.reserve(count);
    for (int k = 0; k < count; ++k)
        rows.append({QStringLiteral("Song %1").arg(count - k, 7, 10, QLatin1Char('0')),
                     QString::number(k + 1),
                     k % 2 ? QStringLiteral("odd") : QStringLiteral("even")});
    DbTransaction transaction(db);
    songs.AddRows({L::Title, L::RecordId, L::Category}, rows);
    transaction.Commit();
    return path;
}
} // namespace

void ListedSongsTest::listBounded_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("maxSongs");
    QTest::addColumn<bool>("oddOnly");
    QTest::addColumn<int>("listed");
    QTest::addColumn<bool>("cut");
    QTest::newRow("no songs") << 0 << 4 << false << 0 << false;
    QTest::newRow("one under the bound") << 3 << 4 << false << 3 << false;
    QTest::newRow("at the bound") << 4 << 4 << false << 4 << false;
    QTest::newRow("one past the bound") << 5 << 4 << false << 4 << true;
    QTest::newRow("far past the bound") << 5000 << 4 << false << 4 << true;
    QTest::newRow("filtered, at the bound") << 8 << 4 << true << 4 << false;
    QTest::newRow("filtered, one past the bound") << 9 << 4 << true << 4 << false;
    QTest::newRow("filtered songs past the bound") << 10 << 4 << true << 4 << true;
    QTest::newRow("the list's own bound, one past")
        << ListedSongs::MaxSongs + 1 << ListedSongs::MaxSongs << false << ListedSongs::MaxSongs
        << true;
}

void ListedSongsTest::listBounded() {
    QFETCH(int, stored);
    QFETCH(int, maxSongs);
    QFETCH(bool, oddOnly);
    const QString path = MakeSongFile(
        m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".mdb")),
        stored);
    DbConnection db;
    db.Open(path, DbConnection::ReadOnly);
    const DbTable songs(db, L::SongTable());
    const ListedSongs list =
        ListedSongs::Read(songs, {L::Title, L::RecordId, L::Category},
                          oddOnly ? ListedSongs::Filter([](const QVariantList& song) {
                              return song[2].toString() == QLatin1String("odd");
                          })
                                  : ListedSongs::Filter(),
                          maxSongs);
    QTEST(int(list.Rows().size()), "listed");
    QTEST(list.Cut(), "cut");
    // The first stored songs the filter keeps (record IDs from 1, every
    // other one when filtered), in title order: the last stored first.
    const int step = oddOnly ? 2 : 1;
    for (qsizetype i = 0; i < list.Rows().size(); ++i) {
        const qsizetype k = (list.Rows().size() - 1 - i) * step + (oddOnly ? 1 : 0);
        QCOMPARE(list.Rows()[i][1].toString(), QString::number(k + 1));
        if (oddOnly)
            QCOMPARE(list.Rows()[i][2].toString(), QStringLiteral("odd"));
    }
}

// Songs of one title (letter case aside) keep their stored order, as in
// the "Song" index.
void ListedSongsTest::equalTitlesInStoredOrder() {
    const QString path = m_dir.filePath(QStringLiteral("equal.mdb"));
    L::CreateEmpty(path, L::Version15);
    DbConnection db;
    db.Open(path);
    DbTable songs(db, L::SongTable());
    songs.AddRows({L::Title, L::RecordId}, {{QStringLiteral("b"), QStringLiteral("1")},
                                            {QStringLiteral("A"), QStringLiteral("2")},
                                            {QStringLiteral("B"), QStringLiteral("3")},
                                            {QStringLiteral("a"), QStringLiteral("4")}});
    const ListedSongs list = ListedSongs::Read(songs, {L::Title, L::RecordId});
    QStringList ids;
    for (const QVariantList& song : list.Rows())
        ids << song[1].toString();
    QCOMPARE(ids, QStringList({"2", "4", "1", "3"}));
    QVERIFY(!list.Cut());
}

QTEST_GUILESS_MAIN(ListedSongsTest)
#include "tst_listedsongs.moc"
