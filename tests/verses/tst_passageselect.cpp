// Select: a passage read from a Bible version and laid out under its
// reference line, on the sample King James Version the build makes and on
// small hand-made versions for the failures.
#include "tests/support/TestHome.h"
#include "tests/verses/SmallBible.h"
#include "verses/PassageSelect.h"
#include "verses/VerseMeasurer.h"
#include "verses/clsBVerse.h"

#include <QTest>

namespace {

// Wide enough that no verse wraps, so the layout shows plainly.
class WideMeasurer : public VerseMeasurer {
public:
    WideMeasurer() { VerseMeasurer::Set(this); }
    ~WideMeasurer() override { VerseMeasurer::Set(nullptr); }
    void SetFont(const QFont&) override {}
    int ScaleWidth() const override { return 1000000; }
    int TextWidth(const QString& text) const override { return 10 * int(text.size()); }
};

PassageSelect::Request Passage(const QString& from, int fromChapter, int fromVerse,
                               const QString& to, int toChapter, int toVerse) {
    PassageSelect::Request r;
    r.versionPath = BibleVersions::PathOf(QStringLiteral("KJV"));
    r.versionsFolder = BibleVersions::Folder();
    r.fromBook = from;
    r.fromChapter = QString::number(fromChapter);
    r.fromVerse = QLatin1Char(' ') + QString::number(fromVerse);
    r.toBook = to;
    r.toChapter = QString::number(toChapter);
    r.toVerse = QLatin1Char(' ') + QString::number(toVerse);
    return r;
}

const QString Gen1 = QStringLiteral("In the beginning God created the heaven and the earth.");
const QString Gen2 = QStringLiteral(
    "And the earth was without form, and void; and darkness was upon the face of the deep. And "
    "the Spirit of God moved upon the face of the waters.");
const QString Gen3 = QStringLiteral("And God said, Let there be light: and there was light.");

} // namespace

class TestPassageSelect : public QObject {
    Q_OBJECT

private slots:
    void ReferenceLines_data() {
        QTest::addColumn<PassageSelect::Request>("request");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("fileName");
        const QString g = QStringLiteral("Genesis");
        QTest::newRow("one verse") << Passage(g, 1, 1, g, 1, 1) << "Genesis 1:1"
                                   << "Genesis 1_1";
        QTest::newRow("one chapter") << Passage(g, 1, 1, g, 1, 5) << "Genesis 1:1-5"
                                     << "Genesis 1_1to5";
        QTest::newRow("two chapters") << Passage(g, 1, 1, g, 2, 3) << "Genesis 1:1 - 2:3"
                                      << "Genesis 1_1 to 2_3";
        QTest::newRow("two books")
            << Passage(g, 50, 20, QStringLiteral("Exodus"), 1, 7) << "Genesis 50:20 - Exodus 1:7"
            << "Genesis 50_20 to Exodus 1_7";
    }
    void ReferenceLines() {
        QFETCH(PassageSelect::Request, request);
        QFETCH(QString, line);
        QFETCH(QString, fileName);
        QCOMPARE(PassageSelect::ReferenceLine(request), line);
        QCOMPARE(PassageSelect::DefaultFileName(line), fileName);
    }

    void Layouts_data() {
        QTest::addColumn<bool>("newLine");
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<bool>("space");
        QTest::addColumn<QString>("expected");
        const QString ref = QStringLiteral("Genesis 1:1-3\r\n");
        QTest::newRow("a line each, numbered, space")
            << true << true << true << ref + "\r\n1)" + Gen1 + "\r\n2)" + Gen2 + "\r\n3)" + Gen3;
        QTest::newRow("a line each, no space")
            << true << false << false << ref + Gen1 + "\r\n" + Gen2 + "\r\n" + Gen3;
        QTest::newRow("paragraph, space")
            << false << false << true << ref + "\r\n" + Gen1 + " " + Gen2 + " " + Gen3;
        QTest::newRow("paragraph, numbered, no space")
            << false << true << false << ref + "1)" + Gen1 + " 2)" + Gen2 + " 3)" + Gen3;
    }
    void Layouts() {
        QFETCH(bool, newLine);
        QFETCH(bool, numbers);
        QFETCH(bool, space);
        QFETCH(QString, expected);
        TestHome home;
        WideMeasurer measurer;
        clsBVerse verse;
        verse.Options.BibleFirstLineSpace = space;
        PassageSelect::Request r =
            Passage(QStringLiteral("Genesis"), 1, 1, QStringLiteral("Genesis"), 1, 3);
        r.newLineEachVerse = newLine;
        r.includeVerseNumbers = numbers;
        QString text, error;
        QVERIFY2(PassageSelect::Run(r, verse, &text, &error), qPrintable(error));
        QCOMPARE(text, expected);
    }

    // Verse numbers across chapters and books: a new chapter's first verse
    // carries its chapter, unless the chapter number stays the same (Jude 1
    // into Revelation 1); the passage's first verse never does.
    void NumbersAcrossChaptersAndBooks_data() {
        QTest::addColumn<PassageSelect::Request>("request");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("into the next chapter")
            << Passage(QStringLiteral("Genesis"), 1, 30, QStringLiteral("Genesis"), 2, 2)
            << QStringList{"30)", "31)", "2:1)", "2)"};
        QTest::newRow("a chapter's first verse first")
            << Passage(QStringLiteral("Genesis"), 2, 1, QStringLiteral("Genesis"), 2, 2)
            << QStringList{"1)", "2)"};
        QTest::newRow("into the next book, same chapter number")
            << Passage(QStringLiteral("Jude"), 1, 25, QStringLiteral("Revelation"), 1, 2)
            << QStringList{"25)", "1)", "2)"};
        QTest::newRow("into the next book, another chapter number")
            << Passage(QStringLiteral("Genesis"), 50, 26, QStringLiteral("Exodus"), 1, 1)
            << QStringList{"26)", "1:1)"};
        QTest::newRow("the very last verse")
            << Passage(QStringLiteral("Revelation"), 22, 21, QStringLiteral("Revelation"), 22, 21)
            << QStringList{"21)"};
    }
    void NumbersAcrossChaptersAndBooks() {
        QFETCH(PassageSelect::Request, request);
        QFETCH(QStringList, numbers);
        TestHome home;
        WideMeasurer measurer;
        clsBVerse verse;
        // The table was made before this test's program folder.
        request.versionPath = BibleVersions::PathOf(QStringLiteral("KJV"));
        request.versionsFolder = BibleVersions::Folder();
        request.newLineEachVerse = true;
        request.includeVerseNumbers = true;
        QString text, error;
        QVERIFY2(PassageSelect::Run(request, verse, &text, &error), qPrintable(error));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.takeFirst(), PassageSelect::ReferenceLine(request));
        QCOMPARE(lines.size(), numbers.size());
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines[i].startsWith(numbers[i]), qPrintable(lines[i]));
            QVERIFY(lines[i].at(numbers[i].size()).isLetter());
        }
    }

    void AtMost51Verses() {
        TestHome home;
        WideMeasurer measurer;
        clsBVerse verse;
        PassageSelect::Request r =
            Passage(QStringLiteral("Psalms"), 119, 1, QStringLiteral("Psalms"), 119, 176);
        r.newLineEachVerse = true;
        r.includeVerseNumbers = true;
        QString text, error;
        QVERIFY2(PassageSelect::Run(r, verse, &text, &error), qPrintable(error));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.first(), QStringLiteral("Psalms 119:1-176"));
        QCOMPARE(lines.size(), 1 + 51);
        QVERIFY(lines[1].startsWith(QLatin1String("1)Blessed are the undefiled")));
        QVERIFY(lines.last().startsWith(QLatin1String("51)")));
    }

    // A typed To verse past the chapter's end is never met: the walk ends at
    // 51 verses all the same.
    void ToVerseNeverMetEndsAt51() {
        TestHome home;
        WideMeasurer measurer;
        clsBVerse verse;
        PassageSelect::Request r =
            Passage(QStringLiteral("Genesis"), 1, 1, QStringLiteral("Genesis"), 1, 99);
        r.newLineEachVerse = true;
        QString text, error;
        QVERIFY(PassageSelect::Run(r, verse, &text, &error));
        QCOMPARE(text.split(QStringLiteral("\r\n")).size(), 1 + 51);
    }

    void UnreadableVersionsFailWithAMessage_data() {
        QTest::addColumn<QString>("fromBook");
        QTest::addColumn<QString>("version");
        QTest::newRow("a book the version lacks") << "Exodus"
                                                  << "Genesis only";
        QTest::newRow("a later book without its chapter file") << "Leviticus"
                                                               << "Genesis only";
        QTest::newRow("a stray file, no database") << "Genesis"
                                                   << "notes.txt";
        QTest::newRow("a version that is gone") << "Genesis"
                                                << "Gone";
        QTest::newRow("no version chosen") << "Genesis"
                                           << "";
        QTest::newRow("a book name that is none") << "Genesys"
                                                  << "Genesis only";
    }
    void UnreadableVersionsFailWithAMessage() {
        QFETCH(QString, fromBook);
        QFETCH(QString, version);
        TestHome home(false);
        WideMeasurer measurer;
        SmallBible::GenesisOnly();
        SmallBible::WriteChapters(QStringLiteral("Exodus"), "1\n2\n");
        QFile stray(BibleVersions::PathOf(QStringLiteral("notes.txt")));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.write("not a Bible\n");
        stray.close();
        clsBVerse verse;
        PassageSelect::Request r = Passage(fromBook, 1, 1, fromBook, 1, 1);
        r.versionPath = version.isEmpty() ? QString() : BibleVersions::PathOf(version);
        QString text = QStringLiteral("unchanged"), error;
        QVERIFY(!PassageSelect::Run(r, verse, &text, &error));
        QCOMPARE(text, QStringLiteral("unchanged"));
        QVERIFY(error.contains(fromBook + QStringLiteral(" 1:1")));
    }

    void VersionsAreListedByName() {
        TestHome home(false);
        SmallBible::GenesisOnly();
        SmallBible::Write(QStringLiteral("ASV"), {});
        QDir().mkpath(BibleVersions::Folder() + QStringLiteral("/Subfolder"));
        QFile hidden(BibleVersions::PathOf(QStringLiteral(".hidden")));
        QVERIFY(hidden.open(QIODevice::WriteOnly));
        QCOMPARE(BibleVersions::Names(), (QStringList{"ASV", "Genesis only"}));
    }
};

QTEST_MAIN(TestPassageSelect)
#include "tst_passageselect.moc"
