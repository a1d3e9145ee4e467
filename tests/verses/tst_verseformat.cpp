// The verse wrap: clsBVerse::Format pours words into lines narrower than the
// projector's width less 100 pixels, measured by a fake measurer where every
// character is 10 pixels wide.
#include "tests/support/TestHome.h"
#include "verses/VerseMeasurer.h"
#include "verses/clsBVerse.h"

#include <QTest>

namespace {

class FakeMeasurer : public VerseMeasurer {
public:
    explicit FakeMeasurer(int width) : width(width) { VerseMeasurer::Set(this); }
    ~FakeMeasurer() override { VerseMeasurer::Set(nullptr); }
    void SetFont(const QFont& font) override { fonts << font.family(); }
    int ScaleWidth() const override { return width; }
    int TextWidth(const QString& text) const override { return 10 * int(text.size()); }
    int width;
    QStringList fonts;
};

} // namespace

class TestVerseFormat : public QObject {
    Q_OBJECT

private slots:
    // Width 300: the limit is 200 pixels, so a line and the blank after it
    // take at most 19 characters.
    void Wraps_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("space");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString john = QStringLiteral("John 3:16\r\nFor God so loved the world that he gave");
        QTest::newRow("reference, blank line, wrapped verse")
            << 1 << true << 300 << john
            << "John 3:16\r\n\r\nFor God so loved\r\nthe world that he\r\ngave";
        QTest::newRow("reference without the blank line")
            << 1 << false << 300 << john
            << "John 3:16\r\nFor God so loved\r\nthe world that he\r\ngave";
        QTest::newRow("spontaneous text pours the first line too")
            << 4 << true << 300 << john
            << "John 3:16 For God\r\nso loved the world\r\nthat he gave";
        QTest::newRow("one line gets an empty first line")
            << 1 << false << 300 << "In the beginning God created"
            << "\r\nIn the beginning\r\nGod created";
        QTest::newRow("one line, empty first line and the blank line")
            << 2 << true << 300 << "In the beginning God created"
            << "\r\n\r\nIn the beginning\r\nGod created";
        QTest::newRow("one line in spontaneous text")
            << 4 << true << 300 << "In the beginning God created"
            << "In the beginning\r\nGod created";
        QTest::newRow("empty text") << 1 << true << 300 << ""
                                    << "";
        QTest::newRow("empty spontaneous text") << 4 << true << 300 << ""
                                                << "";
        QTest::newRow("indented first line kept once, trimmed")
            << 5 << false << 300 << "   Psalm 23  \r\nThe LORD is my shepherd"
            << "Psalm 23\r\nThe LORD is my\r\nshepherd";
        QTest::newRow("line breaks count as blanks")
            << 1 << false << 300 << "Ref\r\nOne\r\ntwo\r\n\r\nthree"
            << "Ref\r\nOne two three";
        QTest::newRow("a lone marker keeps its line")
            << 1 << false << 300 << "Ref\r\nOne two\r\n/\r\nThree four"
            << "Ref\r\nOne two\r\n/\r\nThree four";
        QTest::newRow("a marker word alone on its line")
            << 4 << false << 300 << "One\r\n<chorus>\r\ntwo"
            << "One\r\n<chorus>\r\ntwo";
        QTest::newRow("a slash inside a line is a word") << 1 << false << 300 << "Ref\r\nOne / two"
                                                         << "Ref\r\nOne / two";
        QTest::newRow("a marker followed by words is poured")
            << 1 << false << 300 << "Ref\r\nOne\r\n<b> two"
            << "Ref\r\nOne <b> two";
        QTest::newRow("a word wider than the limit stands alone, unsplit")
            << 1 << false << 300 << "Ref\r\nab abcdefghijklmnopqrstuvwxyz cd"
            << "Ref\r\nab\r\nabcdefghijklmnopqrstuvwxyz\r\ncd";
        QTest::newRow("runs of blanks become one") << 1 << false << 300 << "Ref\r\nOne     two   "
                                                   << "Ref\r\nOne two";
        QTest::newRow("a tab belongs to its word") << 1 << false << 300 << "Ref\r\nOne\ttwo three"
                                                   << "Ref\r\nOne\ttwo three";
        QTest::newRow("a width below one blank: a word a line, and it ends")
            << 1 << false << 105 << "Ref\r\nOne two three"
            << "Ref\r\nOne\r\ntwo\r\nthree";
        QTest::newRow("no width at all") << 4 << false << 0 << "One two"
                                         << "One\r\ntwo";
    }
    void Wraps() {
        QFETCH(int, mode);
        QFETCH(bool, space);
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        TestHome home(false);
        FakeMeasurer measurer(width);
        clsBVerse verse;
        verse.Options.BibleFirstLineSpace = space;
        verse.BibleVerseText = text;
        verse.Format(mode);
        QCOMPARE(verse.BibleVerseText, expected);
        QVERIFY(!verse.BibleVerseText.endsWith(QStringLiteral("\r\n")));
    }

    // Outside spontaneous text the verse font is set before measuring; the
    // spontaneous text keeps the projector's font.
    void VerseFontIsSetOutsideSpontaneousText_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("fonts");
        QTest::newRow("project") << 1 << QStringList{QStringLiteral("Liberation Serif")};
        QTest::newRow("queue edit") << 5 << QStringList{QStringLiteral("Liberation Serif")};
        QTest::newRow("spontaneous") << 4 << QStringList();
    }
    void VerseFontIsSetOutsideSpontaneousText() {
        QFETCH(int, mode);
        QFETCH(QStringList, fonts);
        TestHome home(false);
        FakeMeasurer measurer(300);
        clsBVerse verse;
        verse.Options.FontName = QStringLiteral("Liberation Serif");
        verse.Options.FontSize = 30;
        verse.BibleVerseText = QStringLiteral("x");
        verse.Format(mode);
        QCOMPARE(measurer.fonts, fonts);
    }

    // The projector's own measure: a wrapped line never reaches the width
    // less 100 pixels in the verse font.
    void RealMeasureKeepsLinesInside() {
        TestHome home(false);
        clsBVerse verse;
        verse.Options.FontName = QStringLiteral("Liberation Sans");
        verse.Options.FontSize = 36;
        QString words;
        for (int i = 0; i < 60; ++i)
            words += QStringLiteral("word%1 ").arg(i);
        verse.BibleVerseText = QStringLiteral("Ref 1:1\r\n") + words;
        verse.Format(1);
        const QStringList lines = verse.BibleVerseText.split(QStringLiteral("\r\n"));
        QVERIFY(lines.size() > 3);
        VerseMeasurer& measurer = VerseMeasurer::Current();
        for (const QString& line : lines)
            QVERIFY2(measurer.TextWidth(line + QLatin1Char(' ')) < measurer.ScaleWidth() - 100,
                     qPrintable(line));
    }
};

QTEST_MAIN(TestVerseFormat)
#include "tst_verseformat.moc"
