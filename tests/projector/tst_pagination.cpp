#include "projector/Pagination.h"

#include <QTest>

// Texts are written with "," between lines; screens come back as their lines
// each followed by ";" (for CR LF), screens separated by "|". So "a;b;|c;"
// is [a, b], [c], and "|;" would be an empty screen then one empty line.
static QString text(const QString& commaLines) {
    return commaLines.split(QLatin1Char(',')).join(QStringLiteral("\r\n"));
}

static QString numbered(int count, const QString& end = QStringLiteral("\r\n")) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QString::number(i);
    return lines.join(end);
}

static QString render(const PieceList& screens) {
    QStringList parts;
    for (int k = 1; k <= screens.Count(); ++k) {
        QString s = screens.Item(k);
        parts << s.replace(QStringLiteral("\r\n"), QStringLiteral(";"));
    }
    return parts.join(QLatin1Char('|'));
}

// "3+2" or "4*63+3": screens of numbered lines with those lengths.
static QString shape(const QString& sizes) {
    QStringList screens;
    int next = 1;
    for (const QString& term : sizes.split(QLatin1Char('+'))) {
        const QStringList f = term.split(QLatin1Char('*'));
        const int length = f[0].toInt();
        const int times = f.size() > 1 ? f[1].toInt() : 1;
        for (int t = 0; t < times; ++t) {
            QString screen;
            for (int i = 0; i < length; ++i)
                screen += QString::number(next++) + QLatin1Char(';');
            screens << screen;
        }
    }
    return screens.join(QLatin1Char('|'));
}

class PaginationTest : public QObject {
    Q_OBJECT
private slots:
    void paging_data();
    void paging();
    void limits();
    void refusesHugeTexts();
    void helpers();
};

// Every case in one table: the text, the limits and the screens it gives.
// Numbered texts ("12 lines") come back in screens of the given sizes.
void PaginationTest::paging_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("min");
    QTest::addColumn<QString>("screens");
    const auto lines = [](int count, int max, int min, const char* sizes) {
        QTest::addRow("%d lines, max %d min %d", count, max, min)
            << numbered(count) << max << min << shape(QString::fromLatin1(sizes));
    };
    lines(4, 4, 2, "4");
    lines(5, 4, 2, "3+2");
    lines(6, 4, 2, "3+3");
    lines(7, 4, 2, "4+3");
    lines(8, 4, 2, "4+4");
    lines(9, 4, 2, "4+3+2");
    lines(10, 4, 2, "4+3+3");
    lines(11, 4, 2, "4+4+3");
    lines(12, 4, 2, "4+4+4");
    lines(5, 4, 3, "2+3"); // R < 2 x min: the break goes after min - 1 lines
    lines(7, 5, 2, "3+4");
    lines(12, 5, 2, "5+4+3");
    lines(7, 6, 3, "3+4");
    lines(9, 6, 3, "5+4");
    lines(13, 6, 3, "6+3+4");
    lines(3, 1, 1, "1*3");
    lines(11, 5, 2, "5+3+3"); // a Bible passage at five lines a page
    lines(254, 4, 2, "4*62+3+3");
    lines(254, 6, 3, "6*41+4+4");
    lines(255, 4, 2, "4*63+3");
    // Longer texts page by the same rules instead of failing.
    lines(255, 6, 3, "6*41+5+4");
    lines(256, 4, 2, "4*64");
    lines(300, 4, 2, "4*75");
    // A maximum of 0 or less pages as 1.
    lines(2, 0, 2, "1*2");
    lines(1, -3, 0, "1");

    const auto marked = [](const char* name, const char* commaLines, const char* screens) {
        QTest::newRow(name) << text(QString::fromLatin1(commaLines)) << 4 << 2
                            << QString::fromLatin1(screens);
    };
    marked("break marker", "a,b,/,c,d,e,f,g", "a;b;|c;d;|e;f;g;");
    marked("break at the top is ignored", "/,a,b", "a;b;");
    marked("two breaks", "a,/,/,b", "a;|b;");
    marked("backslash", "a,\\,b,c", "a;|b;c;");
    marked("break at the end", "a,b,c,d,/", "a;b;c;d;|");
    marked("marker with a blank is text", "a, /,b", "a; /;b;");
    marked("slash and more is text", "a,//,b", "a;//;b;");
    marked("keep block first", "<,a,b,c,>,d,e,f,g", "a;b;c;|d;e;f;g;");
    marked("keep block fits", "a,b,<,c,d,>,e,f", "a;b;c;d;|e;f;");
    marked("keep block moves on", "a,b,c,<,d,e,>,f", "a;b;c;|d;e;|f;");
    marked("long keep block stays whole", "a,<,b,c,d,e,f,>,g", "a;|b;c;d;e;f;|g;");
    marked("break inside a block", "<,a,b,/,c,>,d", "a;b;c;|d;");
    marked("second < closes", "a,<,b,c,<,d,e,f,g", "a;b;c;|d;e;f;g;");
    marked("empty lines take a place", "a,,b,,c", "a;;b;|;c;");

    // CR LF, a bare LF and a bare CR all end a line.
    const auto raw = [](const char* name, const char* input, const char* screens) {
        QTest::newRow(name) << QString::fromLatin1(input) << 4 << 2 << QString::fromLatin1(screens);
    };
    raw("empty text", "", "");
    raw("only CR LF", "\r\n", ";;");
    raw("trailing CR LF", "a\r\nb\r\nc\r\nd\r\n", "a;b;c;|d;;");
    raw("LF only", "a\nb\nc\nd\n", "a;b;c;|d;;");
    raw("CR only", "a\rb\rc", "a;b;c;");
    raw("mixed", "a\r\nb\nc\rd", "a;b;c;d;");
    raw("LF CR is two ends", "a\n\rb", "a;;b;");
    raw("LF markers", "a\n/\nb", "a;|b;");
}

void PaginationTest::paging() {
    QFETCH(QString, input);
    QFETCH(int, max);
    QFETCH(int, min);
    QFETCH(QString, screens);
    const std::optional<PieceList> result = SplitIntoPieces(input, max, min);
    QVERIFY(result);
    QCOMPARE(render(*result), screens);
    // Every screen's lines end with CR LF; slot 0 and the slots past the
    // count are empty.
    for (int k = 1; k <= result->Count(); ++k)
        QVERIFY(result->Item(k).isEmpty() || result->Item(k).endsWith(QStringLiteral("\r\n")));
    QCOMPARE(result->Item(0), QString());
    QCOMPARE(result->Item(result->Count() + 1), QString());
}

void PaginationTest::limits() {
    QCOMPARE(VersePagingLimits(5).MaxLines, 5);
    QCOMPARE(VersePagingLimits(5).MinLines, 2);
    QCOMPARE(VersePagingLimits(6).MinLines, 3);
    QCOMPARE(VersePagingLimits(2).MinLines, 1);
    QCOMPARE(VersePagingLimits(1).MinLines, 1);
    QCOMPARE(VersePagingLimits(0).MinLines, 1);
    // A minimum above the maximum puts the balancing break past the end of
    // the text: the pages still hold every line once.
    const std::optional<PieceList> odd = SplitIntoPieces(numbered(5), 4, 10);
    QVERIFY(odd);
    QString all;
    for (int k = 1; k <= odd->Count(); ++k)
        all += odd->Item(k);
    QVERIFY(all.startsWith(numbered(5) + QStringLiteral("\r\n")));
}

void PaginationTest::refusesHugeTexts() {
    QVERIFY(SplitIntoPieces(numbered(MaxPagedLines), 4, 2));
    QVERIFY(!SplitIntoPieces(numbered(MaxPagedLines + 1), 4, 2));
}

void PaginationTest::helpers() {
    PieceList lines;
    const QStringList l = {"a", "/", "b", "<", "c", "d"};
    for (int k = 0; k < l.size(); ++k)
        lines.SetItem(k + 1, l[k]);
    lines.SetCount(6);
    QCOMPARE(CountLinesToKeepMarker(1, lines), 2);  // a, b
    QCOMPARE(CountLinesToBreakMarker(3, lines), 2); // b, c: the last line is never counted
    QCOMPARE(CountLinesToKeepMarker(7, lines), 0);
    QVERIFY(RangeHasNoMarkers(5, 6, lines));
    QVERIFY(RangeHasNoMarkers(6, 5, lines));
    QVERIFY(!RangeHasNoMarkers(1, 2, lines));
    InsertBreakLine(6, lines);
    QCOMPARE(lines.Count(), 7);
    QCOMPARE(lines.Item(6), QStringLiteral("/"));
    QCOMPARE(lines.Item(7), QStringLiteral("d"));
}

QTEST_APPLESS_MAIN(PaginationTest)
#include "tst_pagination.moc"
