/*
 * Checks how the console's song list is built, mostly without a console. Two static functions, one
 * for the category entries and one for choosing the song file on opening, are compared against
 * tables of rows. Filling the list runs on the sample song file in a TestHome, after two of its
 * songs have been edited so that the expected numbers and category are known.
 */
#include "console/ConsoleSongList.h"
#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "songs/SongFileLayout.h"
#include "songs/clsCategories.h"
#include "tests/support/TestHome.h"

#include <QFile>
#include <QTest>

namespace {
// A category file's texts: "Not defined" wherever the table names nothing.
clsCategories Categories(const QList<QStringList>& groups) {
    clsCategories c;
    for (int i = 0; i < clsCategories::CategoryLines; ++i) {
        const int group = i / 6;
        const int entry = i % 6;
        // SetCategory takes no position of its own, so the index has to be set before each call.
        c.SetCategoryIndex(i);
        c.SetCategory(group < groups.size() && entry < groups[group].size()
                          ? groups[group][entry]
                          : clsCategories::NotDefined());
    }
    return c;
}
} // namespace

class tst_SongList : public QObject {
    Q_OBJECT
private slots:
    // A subcategory entry is written as two spaces, the group, " : " and the subcategory.
    void categoryEntries_data() {
        QTest::addColumn<QList<QStringList>>("groups");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("all not defined") << QList<QStringList>{} << QStringList{"All songs"};
        // The gap at the third place is skipped and does not end the group: "Slow" after it is
        // still listed.
        QTest::newRow("groups and subs")
            << QList<QStringList>{{"Praise", "Fast", "Not defined", "Slow"}, {"Hymns"}}
            << QStringList{"All songs", "Praise", "  Praise : Fast", "  Praise : Slow", "Hymns"};
        // "Not defined" is recognised in any letter case. "Fast" is dropped along with its group,
        // since its entry would have no group name to show.
        QTest::newRow("a group not defined hides its subs")
            << QList<QStringList>{{"not DEFINED", "Fast"}, {"Hymns", "Advent"}}
            << QStringList{"All songs", "Hymns", "  Hymns : Advent"};
    }
    void categoryEntries() {
        QFETCH(QList<QStringList>, groups);
        QFETCH(QStringList, entries);
        QCOMPARE(ConsoleSongList::CategoryEntries(Categories(groups)), entries);
    }

    // The sample song file lists every song in title order, with its
    // record ID and list number at the same place; a category keeps its own.
    void fillFromTheSongFile() {
        TestHome home;
        DbConnection db;
        db.Open(home.File(QStringLiteral("data/Songs.mdb")));
        DbTable songs(db, SongFileLayout::SongTable(), DbTable::TitleOrder);
        // Give two songs numbers and one a category of its own.
        songs.MoveFirst();
        // The table is in title order, so this first record is the one expected at index 0 of the
        // filled list, and the next one at index 1.
        songs.Edit();
        songs.SetField(SongFileLayout::SongNumber, QStringLiteral("12:34567"));
        // Stored with one leading space, while the list entry used for filling below has two. The
        // song must be found all the same.
        songs.SetField(SongFileLayout::Category, QStringLiteral(" Hymns : Advent"));
        songs.Update();
        songs.MoveNext();
        songs.Edit();
        // A licence without a number: its place in the number list must be empty, not missing, or
        // later numbers would slide to the wrong songs.
        songs.SetField(SongFileLayout::SongNumber, QStringLiteral(":999"));
        songs.Update();
        // Reads the rows again after the two edits, before the list is filled from them.
        songs.Requery();

        ConsoleSongList list;
        list.Fill(songs);
        // The three lists are parallel: one index stands for the same song in all of them, so
        // their lengths have to agree with the table's record count.
        QCOMPARE(list.Titles().size(), songs.RecordCount());
        QCOMPARE(list.RecordIds().size(), list.Titles().size());
        QCOMPARE(list.Numbers().size(), list.Titles().size());
        QStringList sorted = list.Titles();
        // A stable sort keeps titles that differ only in letter case in the order the list gave
        // them, so such ties cannot make the comparison fail.
        std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(list.Titles(), sorted);
        QCOMPARE(list.Numbers()[0], QStringLiteral("12"));
        QCOMPARE(list.Numbers()[1], QString());

        ConsoleSongList advent;
        advent.Fill(songs, QStringLiteral("  Hymns : Advent"));
        QCOMPARE(advent.Titles(), QStringList{list.Titles()[0]});
        QCOMPARE(advent.RecordIds(), QStringList{list.RecordIds()[0]});
        // Choosing the group alone also brings in songs of its subcategories. Only membership is
        // checked, because the group may hold other songs of the sample file too.
        ConsoleSongList hymns;
        hymns.Fill(songs, QStringLiteral("Hymns"));
        QVERIFY(hymns.Titles().contains(list.Titles()[0]));
    }

    // The rows spell out the precedence: a current file that exists is kept, whether or not a
    // queue waits; otherwise the default is taken if it exists and no queue is waiting; otherwise
    // nothing is opened.
    void songFileOnOpening_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("defaultFile");
        QTest::addColumn<bool>("queueWaiting");
        QTest::addColumn<QString>("opened");
        QTest::newRow("current kept") << "a.mdb"
                                      << "b.mdb" << false << "a.mdb";
        QTest::newRow("current kept with a queue waiting") << "a.mdb"
                                                           << "b.mdb" << true << "a.mdb";
        QTest::newRow("current gone: the default") << "gone.mdb"
                                                   << "b.mdb" << false << "b.mdb";
        QTest::newRow("none: the default") << ""
                                           << "b.mdb" << false << "b.mdb";
        QTest::newRow("a queue waits: no default") << ""
                                                   << "b.mdb" << true << "";
        QTest::newRow("default gone") << "gone.mdb"
                                      << "gone2.mdb" << false << "";
        QTest::newRow("nothing") << ""
                                 << "" << false << "";
    }
    // A name stands for a file in the program folder; "gone" ones do not exist.
    void songFileOnOpening() {
        QFETCH(QString, current);
        QFETCH(QString, defaultFile);
        QFETCH(bool, queueWaiting);
        QFETCH(QString, opened);
        TestHome home(false);
        for (const char* name : {"a.mdb", "b.mdb"}) {
            // Opening for writing creates an empty file, which is enough here: the choice depends
            // on a file existing, not on its being a readable song file. It is closed at the end
            // of each round.
            QFile f(home.File(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // No name has to stay no path; joined to the home folder it would no longer mean that
        // there is no song file.
        const auto path = [&](const QString& name) {
            return name.isEmpty() ? QString() : home.File(name);
        };
        QCOMPARE(ConsoleSongList::SongFileOnOpening(path(current), path(defaultFile), queueWaiting),
                 path(opened));
    }
};

QTEST_GUILESS_MAIN(tst_SongList)
#include "tst_songlist.moc"
