// The version, From and To boxes and their rules, over the sample King James
// Version's chapter files.
#include "tests/support/TestHome.h"
#include "tests/verses/SmallBible.h"
#include "verses/PassageBoxes.h"

#include <QTest>

namespace {

// "From=Exodus" selects that entry (its rule runs); "From~genesis" types the
// text.
void Run(PassageBoxes& boxes, const QString& step) {
    const bool typed = step.contains(QLatin1Char('~'));
    const QStringList parts = step.split(typed ? QLatin1Char('~') : QLatin1Char('='));
    const QString& box = parts[0];
    const QString& value = parts[1];
    using Click = void (PassageBoxes::*)(int);
    using Change = void (PassageBoxes::*)(const QString&);
    const std::map<QString, std::tuple<PassageBoxes::Box*, Click, Change>> boxes_{
        {"Version",
         {&boxes.Version, &PassageBoxes::cboVersion_Click, &PassageBoxes::cboVersion_Change}},
        {"From", {&boxes.From, &PassageBoxes::cboFrom_Click, &PassageBoxes::cboFrom_Change}},
        {"FromChapter",
         {&boxes.FromChapter, &PassageBoxes::cboFromChapter_Click,
          &PassageBoxes::cboFromChapter_Change}},
        {"FromVerse",
         {&boxes.FromVerse, &PassageBoxes::cboFromVerse_Click, &PassageBoxes::cboFromVerse_Change}},
        {"To", {&boxes.To, &PassageBoxes::cboTo_Click, &PassageBoxes::cboTo_Change}},
        {"ToChapter",
         {&boxes.ToChapter, &PassageBoxes::cboToChapter_Click, &PassageBoxes::cboToChapter_Change}},
        {"ToVerse",
         {&boxes.ToVerse, &PassageBoxes::cboToVerse_Click, &PassageBoxes::cboToVerse_Change}},
    };
    const auto& [target, click, change] = boxes_.at(box);
    if (typed) {
        (boxes.*change)(value);
    } else {
        const int at = int(target->entries.indexOf(value));
        QVERIFY2(at >= 0, qPrintable(step));
        (boxes.*click)(at);
    }
}

QString Shown(const PassageBoxes& b) {
    return QStringLiteral("%1 %2:%3 / %4 %5:%6")
        .arg(b.From.text, b.FromChapter.text, b.FromVerse.text.trimmed(), b.To.text,
             b.ToChapter.text, b.ToVerse.text.trimmed());
}

} // namespace

class TestPassageBoxes : public QObject {
    Q_OBJECT

private slots:
    void DefaultsAreTheFirstVersionAndGenesis() {
        TestHome home;
        PassageBoxes boxes(BibleVersions::Folder());
        QStringList stored;
        boxes.VersionChosen = [&stored](const QString& v) { stored << v; };
        boxes.FillVersionList();
        boxes.SetDefaults(QStringLiteral("Gone"));
        QCOMPARE(boxes.Version.text, QStringLiteral("KJV"));
        QCOMPARE(Shown(boxes), QStringLiteral("Genesis 1:1 / Genesis 1:1"));
        QCOMPARE(boxes.FromChapter.entries.size(), 50);
        QCOMPARE(boxes.FromVerse.entries.size(), 31);
        QCOMPARE(boxes.FromVerse.entries.first(), QStringLiteral(" 1"));
        QCOMPARE(stored.last(), QStringLiteral("KJV"));
    }

    void Ripples_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a From book sets both sides to its 1:1")
            << QStringList{"ToChapter=3", "From=Exodus"} << "Exodus 1:1 / Exodus 1:1";
        QTest::newRow("a To book before the From book gives way")
            << QStringList{"From=Exodus", "To=Genesis"} << "Exodus 1:1 / Exodus 1:1";
        QTest::newRow("a later To book starts at its 1:1")
            << QStringList{"From=Exodus", "FromChapter=3", "To=Numbers"}
            << "Exodus 3:1 / Numbers 1:1";
        QTest::newRow("the To chapter follows a later From chapter")
            << QStringList{"FromChapter=5"} << "Genesis 5:1 / Genesis 5:1";
        QTest::newRow("a To chapter before the From chapter gives way")
            << QStringList{"FromChapter=5", "ToChapter=2"} << "Genesis 5:1 / Genesis 5:1";
        QTest::newRow("the To verse follows a later From verse")
            << QStringList{"FromVerse= 10"} << "Genesis 1:10 / Genesis 1:10";
        QTest::newRow("a To verse before the From verse gives way")
            << QStringList{"FromVerse= 10", "ToVerse= 3"} << "Genesis 1:10 / Genesis 1:10";
        QTest::newRow("a later To verse stays")
            << QStringList{"FromVerse= 10", "ToVerse= 12"} << "Genesis 1:10 / Genesis 1:12";
        QTest::newRow("a later To chapter keeps an earlier verse")
            << QStringList{"FromVerse= 10", "ToChapter=2", "ToVerse= 3"}
            << "Genesis 1:10 / Genesis 2:3";
        QTest::newRow("a From book typed in other case is that book")
            << QStringList{"From=Genesis", "From~exodus"} << "Exodus 1:1 / Exodus 1:1";
        QTest::newRow("a From book typed exactly is that book")
            << QStringList{"From~Ruth"} << "Ruth 1:1 / Ruth 1:1";
        QTest::newRow("a book's first letters find the first book they begin")
            << QStringList{"From~ps"} << "Psalms 1:1 / Psalms 1:1";
        QTest::newRow("more letters go on to a later book")
            << QStringList{"From~P", "From~Pr"} << "Proverbs 1:1 / Proverbs 1:1";
        QTest::newRow("letters of no book keep the book and chapter chosen")
            << QStringList{"From=Exodus", "FromChapter=3", "From~Exq"} << "Exodus 3:1 / Exodus 3:1";
        QTest::newRow("letters after the whole name of the book start the next")
            << QStringList{"From=Exodus", "From~Exodusru"} << "Ruth 1:1 / Ruth 1:1";
        QTest::newRow("a cleared book box keeps its book")
            << QStringList{"From=Exodus", "From~"} << "Exodus 1:1 / Exodus 1:1";
        QTest::newRow("the To book takes its first letters too")
            << QStringList{"From=Exodus", "To~jo"} << "Exodus 1:1 / Joshua 1:1";
        QTest::newRow("a verse typed without its blank is the first verse")
            << QStringList{"FromVerse= 7", "FromVerse~5"} << "Genesis 1:1 / Genesis 1:7";
        QTest::newRow("To boxes keep typed text")
            << QStringList{"ToVerse~ 99"} << "Genesis 1:1 / Genesis 1:99";
    }
    void Ripples() {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        TestHome home;
        PassageBoxes boxes(BibleVersions::Folder());
        boxes.FillVersionList();
        boxes.SetDefaults(QString());
        for (const QString& step : steps)
            Run(boxes, step);
        QCOMPARE(Shown(boxes), shown);
    }

    void TypedVersionNotAnEntryIsTheFirst() {
        TestHome home;
        SmallBible::Write(QStringLiteral("ASV"), {});
        PassageBoxes boxes(BibleVersions::Folder());
        QStringList stored;
        boxes.VersionChosen = [&stored](const QString& v) { stored << v; };
        boxes.FillVersionList();
        boxes.SetDefaults(QStringLiteral("KJV"));
        QCOMPARE(boxes.Version.text, QStringLiteral("KJV"));
        boxes.cboVersion_Change(QStringLiteral("kjv"));
        QCOMPARE(boxes.Version.text, QStringLiteral("ASV"));
        QCOMPARE(stored, (QStringList{"ASV", "KJV", "ASV"}));
    }

    // A pick runs every rule even where the entry is already selected.
    void PickingAResultSetsBothSides_data() {
        QTest::addColumn<QStringList>("before");
        QTest::newRow("from the start") << QStringList();
        QTest::newRow("the same verse already chosen")
            << QStringList{"From=1 John", "FromChapter=3", "FromVerse= 16"};
        QTest::newRow("a wider range chosen") << QStringList{"From=Matthew", "To=Revelation"};
    }
    void PickingAResultSetsBothSides() {
        QFETCH(QStringList, before);
        TestHome home;
        PassageBoxes boxes(BibleVersions::Folder());
        boxes.FillVersionList();
        boxes.SetDefaults(QString());
        for (const QString& step : before)
            Run(boxes, step);
        boxes.PickResult(QStringLiteral("1 John 3:16"));
        QCOMPARE(Shown(boxes), QStringLiteral("1 John 3:16 / 1 John 3:16"));
        const PassageSelect::Request r = boxes.Request();
        QCOMPARE(PassageSelect::ReferenceLine(r), QStringLiteral("1 John 3:16"));
    }

    void MissingChapterFileIsReported() {
        TestHome home(false);
        SmallBible::GenesisOnly();
        PassageBoxes boxes(BibleVersions::Folder());
        QStringList failures;
        boxes.Failed = [&failures](const QString& why) { failures << why; };
        boxes.FillVersionList();
        boxes.SetDefaults(QString());
        QCOMPARE(Shown(boxes), QStringLiteral("Genesis 1:1 / Genesis 1:1"));
        boxes.cboFrom_Click(1);
        QCOMPARE(failures,
                 QStringList{QStringLiteral("The chapter file of Exodus cannot be read.")});
        QCOMPARE(Shown(boxes), QStringLiteral("Genesis 1:1 / Genesis 1:1"));
        boxes.cboTo_Click(1);
        QCOMPARE(failures.size(), 2);
        QCOMPARE(Shown(boxes), QStringLiteral("Genesis 1:1 / Genesis 1:1"));
    }
};

QTEST_GUILESS_MAIN(TestPassageBoxes)
#include "tst_passageboxes.moc"
