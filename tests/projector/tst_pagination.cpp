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
    void balancing_data();
    void balancing();
    void markers_data();
    void markers();
    void lineEnds_data();
    void lineEnds();
    void limits();
    void refusesHugeTexts();
    void helpers();
};

void PaginationTest::balancing_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("min");
    QTest::addColumn<QString>("sizes");
    const int counts[][2] = {{4, 4}, {5, 0},  {6, 0},  {7, 0}, {8, 0},
                             {9, 0}, {10, 0}, {11, 0}, {12, 0}};
    const char* shapes[] = {"4", "3+2", "3+3", "4+3", "4+4", "4+3+2", "4+3+3", "4+4+3", "4+4+4"};
    for (size_t i = 0; i < std::size(shapes); ++i)
        QTest::addRow("%d lines", counts[i][0]) << counts[i][0] << 4 << 2 << QString(shapes[i]);
    QTest::newRow("max 4 min 3, 5 lines") << 5 << 4 << 3 << "2+3";
    QTest::newRow("max 5 min 2, 7 lines") << 7 << 5 << 2 << "3+4";
    QTest::newRow("max 5 min 2, 12 lines") << 12 << 5 << 2 << "5+4+3";
    QTest::newRow("max 6 min 3, 7 lines") << 7 << 6 << 3 << "3+4";
    QTest::newRow("max 6 min 3, 9 lines") << 9 << 6 << 3 << "5+4";
    QTest::newRow("max 6 min 3, 13 lines") << 13 << 6 << 3 << "6+3+4";
    QTest::newRow("max 1 min 1") << 3 << 1 << 1 << "1*3";
    QTest::newRow("verse 5 lines a page") << 11 << 5 << 2 << "5+3+3";
    QTest::newRow("254 lines, 4/2") << 254 << 4 << 2 << "4*62+3+3";
    QTest::newRow("254 lines, 6/3") << 254 << 6 << 3 << "6*41+4+4";
    QTest::newRow("255 lines, 4/2") << 255 << 4 << 2 << "4*63+3";
    // Longer texts page by the same rules instead of failing.
    QTest::newRow("255 lines, 6/3") << 255 << 6 << 3 << "6*41+5+4";
    QTest::newRow("256 lines") << 256 << 4 << 2 << "4*64";
    QTest::newRow("300 lines") << 300 << 4 << 2 << "4*75";
    QTest::newRow("max 0 pages as 1") << 2 << 0 << 2 << "1*2";
    QTest::newRow("negative max pages as 1") << 1 << -3 << 0 << "1";
}

void PaginationTest::balancing() {
    QFETCH(int, lines);
    QFETCH(int, max);
    QFETCH(int, min);
    QFETCH(QString, sizes);
    const std::optional<PieceList> screens = SplitIntoPieces(numbered(lines), max, min);
    QVERIFY(screens);
    QCOMPARE(render(*screens), shape(sizes));
}

void PaginationTest::markers_data() {
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("screens");
    QTest::newRow("break marker") << "a,b,/,c,d,e,f,g"
                                  << "a;b;|c;d;|e;f;g;";
    QTest::newRow("break at the top is ignored") << "/,a,b"
                                                 << "a;b;";
    QTest::newRow("two breaks") << "a,/,/,b"
                                << "a;|b;";
    QTest::newRow("backslash") << "a,\\,b,c"
                               << "a;|b;c;";
    QTest::newRow("break at the end") << "a,b,c,d,/"
                                      << "a;b;c;d;|";
    QTest::newRow("marker with a blank is text") << "a, /,b"
                                                 << "a; /;b;";
    QTest::newRow("slash and more is text") << "a,//,b"
                                            << "a;//;b;";
    QTest::newRow("keep block first") << "<,a,b,c,>,d,e,f,g"
                                      << "a;b;c;|d;e;f;g;";
    QTest::newRow("keep block fits") << "a,b,<,c,d,>,e,f"
                                     << "a;b;c;d;|e;f;";
    QTest::newRow("keep block moves on") << "a,b,c,<,d,e,>,f"
                                         << "a;b;c;|d;e;|f;";
    QTest::newRow("long keep block stays whole") << "a,<,b,c,d,e,f,>,g"
                                                 << "a;|b;c;d;e;f;|g;";
    QTest::newRow("break inside a block") << "<,a,b,/,c,>,d"
                                          << "a;b;c;|d;";
    QTest::newRow("second < closes") << "a,<,b,c,<,d,e,f,g"
                                     << "a;b;c;|d;e;f;g;";
    QTest::newRow("empty lines take a place") << "a,,b,,c"
                                              << "a;;b;|;c;";
}

void PaginationTest::markers() {
    QFETCH(QString, lines);
    QFETCH(QString, screens);
    const std::optional<PieceList> result = SplitIntoPieces(text(lines), 4, 2);
    QVERIFY(result);
    QCOMPARE(render(*result), screens);
}

void PaginationTest::lineEnds_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("screens");
    QTest::newRow("empty text") << ""
                                << "";
    QTest::newRow("only CR LF") << "\r\n"
                                << ";;";
    QTest::newRow("trailing CR LF") << "a\r\nb\r\nc\r\nd\r\n"
                                    << "a;b;c;|d;;";
    QTest::newRow("LF only") << "a\nb\nc\nd\n"
                             << "a;b;c;|d;;";
    QTest::newRow("CR only") << "a\rb\rc"
                             << "a;b;c;";
    QTest::newRow("mixed") << "a\r\nb\nc\rd"
                           << "a;b;c;d;";
    QTest::newRow("LF CR is two ends") << "a\n\rb"
                                       << "a;;b;";
    QTest::newRow("LF markers") << "a\n/\nb"
                                << "a;|b;";
}

void PaginationTest::lineEnds() {
    QFETCH(QString, input);
    QFETCH(QString, screens);
    const std::optional<PieceList> result = SplitIntoPieces(input, 4, 2);
    QVERIFY(result);
    QCOMPARE(render(*result), screens);
    if (result->Count() > 0)
        QVERIFY(result->Item(1).endsWith(QStringLiteral("\r\n")));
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
