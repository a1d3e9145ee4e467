// The Bible text search: case folded, inside words, the phrase taken as
// plain text; its result lines and how a pick splits them.
#include "tests/support/TestHome.h"
#include "tests/verses/SmallBible.h"
#include "verses/BibleBooks.h"
#include "verses/BibleSearch.h"

#include <QTest>

class TestBibleSearch : public QObject {
    Q_OBJECT

private slots:
    void Finds_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("case folded, inside words")
            << "lord" << QStringList{"Genesis 1:1", "Genesis 1:2", "Exodus 2:1"};
        QTest::newRow("a trailing blank wants a blank after")
            << "lord " << QStringList{"Genesis 1:1", "Genesis 1:2"};
        QTest::newRow("percent is a character") << "%" << QStringList{"Exodus 2:1"};
        QTest::newRow("underscore is a character") << "a_b" << QStringList{"Genesis 1:3"};
        QTest::newRow("found nowhere") << "zebra" << QStringList();
        QTest::newRow("empty phrase finds nothing") << "" << QStringList();
    }
    void Finds() {
        QFETCH(QString, phrase);
        QFETCH(QStringList, lines);
        TestHome home(false);
        SmallBible::WriteChapters(QStringLiteral("Genesis"), "1\n3\n");
        const QString path = SmallBible::Write(
            QStringLiteral("Small"),
            {{1, QStringLiteral("Genesis"), 1, 1, QStringLiteral("The LORD is good")},
             {1, QStringLiteral("Genesis"), 1, 2, QStringLiteral("the landlord came")},
             {1, QStringLiteral("Genesis"), 1, 3, QStringLiteral("axb and a_b")},
             {2, QStringLiteral("Exodus"), 2, 1, QStringLiteral("Lord, 100% sure")}});
        QStringList found{QStringLiteral("stale")};
        QString error;
        QVERIFY(BibleSearch::Run(path, phrase, &found, &error));
        QCOMPARE(found, lines);
    }

    // The two rows before the verses are never searched.
    void RowsBeforeTheVersesAreSkipped() {
        TestHome home(false);
        const QString path = SmallBible::Write(
            QStringLiteral("Title"), {{1, QStringLiteral("Genesis"), 1, 1, QStringLiteral("x")}});
        QStringList found;
        QString error;
        QVERIFY(BibleSearch::Run(path, QStringLiteral("Title"), &found, &error));
        QVERIFY(found.isEmpty());
        QVERIFY(BibleSearch::Run(path, QStringLiteral("Public domain"), &found, &error));
        QVERIFY(found.isEmpty());
    }

    void KingJamesVersionInCanonicalOrder() {
        TestHome home;
        QStringList found;
        QString error;
        QVERIFY(BibleSearch::Run(BibleVersions::PathOf(QStringLiteral("KJV")),
                                 QStringLiteral("lord"), &found, &error));
        QCOMPARE(found.size(), 6781); // as SQLite's case-blind LIKE counts them
        QCOMPARE(found.first(), QStringLiteral("Genesis 2:4"));
        int book = 0;
        for (const QString& line : found) {
            const int next = BibleBooks::Number(BibleSearch::Split(line).book);
            QVERIFY2(next >= book, qPrintable(line));
            book = next;
        }
        QVERIFY(BibleSearch::Run(BibleVersions::PathOf(QStringLiteral("KJV")),
                                 QStringLiteral("perceive we the love of god"), &found, &error));
        QCOMPARE(found, QStringList{QStringLiteral("1 John 3:16")});
    }

    // A version of more verses than the search reads, or of longer ones, is
    // searched as far as it reads, and says it was cut.
    void BoundedByCountAndLength_data() {
        QTest::addColumn<int>("verses");
        QTest::addColumn<QString>("lastText");
        QTest::addColumn<int>("found");
        QTest::addColumn<bool>("cut");
        const QString x = QString(BibleSearch::MaxVerseLength - 4, QLatin1Char('x'));
        const int max = BibleSearch::MaxVerses;
        QTest::newRow("at the verse bound") << max << "lord" << max << false;
        QTest::newRow("one verse past") << max + 1 << "lord" << max << true;
        QTest::newRow("far past") << 4 * max << "lord" << max << true;
        QTest::newRow("the phrase at a verse's length") << 3 << x + "lord" << 3 << false;
        QTest::newRow("the phrase one past a verse's length") << 3 << x + "xlord" << 2 << false;
        QTest::newRow("the phrase a megabyte in")
            << 3 << QString(1 << 20, QLatin1Char('x')) + "lord" << 2 << false;
    }
    void BoundedByCountAndLength() {
        QFETCH(int, verses);
        QFETCH(QString, lastText);
        TestHome home(false);
        QList<BibleVersions::Row> rows;
        for (int v = 1; v <= verses; ++v)
            rows.append({1, QStringLiteral("Genesis"), 1 + v / 1000, v % 1000,
                         v == verses ? lastText : QStringLiteral("Lord")});
        const QString path = SmallBible::Write(QStringLiteral("Long"), rows);
        QStringList found;
        QString error;
        bool cut = false;
        QVERIFY(BibleSearch::Run(path, QStringLiteral("lord"), &found, &error, &cut));
        QTEST(int(found.size()), "found");
        QTEST(cut, "cut");
    }

    void UnreadableVersionIsReported() {
        TestHome home(false);
        QStringList found{QStringLiteral("stale")};
        QString error;
        QVERIFY(!BibleSearch::Run(BibleVersions::PathOf(QStringLiteral("Gone")),
                                  QStringLiteral("lord"), &found, &error));
        QVERIFY(found.isEmpty());
        QVERIFY(error.contains(QStringLiteral("\"Gone\"")));
    }

    void Splits_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse");
        QTest::newRow("1 John keeps its digit") << "1 John 3:16"
                                                << "1 John" << 3 << 16;
        QTest::newRow("Song of Solomon") << "Song of Solomon 2:1"
                                         << "Song of Solomon" << 2 << 1;
        QTest::newRow("Psalms") << "Psalms 119:176"
                                << "Psalms" << 119 << 176;
    }
    void Splits() {
        QFETCH(QString, line);
        QFETCH(QString, book);
        QFETCH(int, chapter);
        QFETCH(int, verse);
        const BibleSearch::Pick pick = BibleSearch::Split(line);
        QCOMPARE(pick.book, book);
        QCOMPARE(pick.chapter, chapter);
        QCOMPARE(pick.verse, verse);
    }
};

QTEST_GUILESS_MAIN(TestBibleSearch)
#include "tst_biblesearch.moc"
