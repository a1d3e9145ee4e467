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
