#include "core/PathsAndLines.h"

#include <QTest>

// ¶ in the cases below stands for CR LF.
static QString lines(const char* s) {
    return QString::fromUtf8(s).replace(QString::fromUtf8("¶"), QStringLiteral("\r\n"));
}

class PathsAndLinesTest : public QObject {
    Q_OBJECT
private slots:
    void stripExtension_data();
    void stripExtension();
    void fileNameAndExtension_data();
    void fileNameAndExtension();
    void countLines_data();
    void countLines();
    void getLine_data();
    void getLine();
    void firstLyricLines_data();
    void firstLyricLines();
    void removeMarkerLines_data();
    void removeMarkerLines();
    void markersAndColon();
    void oneLineForm();
    void lyricCleanUp_data();
    void lyricCleanUp();
};

void PathsAndLinesTest::stripExtension_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");
    QTest::newRow("two characters") << "ab"
                                    << "";
    QTest::newRow("no dot") << "abc"
                            << "abc";
    QTest::newRow("song") << "song.mdb"
                          << "song";
    QTest::newRow("dot first") << ".mdb"
                               << ".mdb";
    QTest::newRow("last dot") << "a.b.c"
                              << "a.b";
    QTest::newRow("folder dot counts") << "C:\\data.old\\songs"
                                       << "C:\\data";
    QTest::newRow("linux path") << "/home/u/data/Songs.mdb"
                                << "/home/u/data/Songs";
}

void PathsAndLinesTest::stripExtension() {
    QFETCH(QString, path);
    QFETCH(QString, result);
    QCOMPARE(StripExtension(path), result);
}

void PathsAndLinesTest::fileNameAndExtension_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::newRow("windows path") << "C:\\data\\x.mdb"
                                  << "x.mdb"
                                  << "mdb";
    QTest::newRow("bare name") << "x.mdb"
                               << "x.mdb"
                               << "mdb";
    QTest::newRow("trailing backslash") << "C:\\data\\"
                                        << ""
                                        << "";
    QTest::newRow("dotted folder") << "C:\\a.b\\pic.JPG"
                                   << "pic.JPG"
                                   << "JPG";
    QTest::newRow("slashes") << "/home/u/a.b/pic.jpg"
                             << "pic.jpg"
                             << "jpg";
    QTest::newRow("mixed") << "/home/u\\x.que"
                           << "x.que"
                           << "que";
    QTest::newRow("no dot") << "/home/u/README"
                            << "README"
                            << "";
}

void PathsAndLinesTest::fileNameAndExtension() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QCOMPARE(FileNameOfPath(path), name);
    QCOMPARE(ExtensionOfPath(path), extension);
}

void PathsAndLinesTest::countLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("one") << "a" << 1;
    QTest::newRow("two") << lines("a¶b") << 2;
    QTest::newRow("trailing line end") << lines("a¶") << 2;
    QTest::newRow("LF does not count") << "a\nb" << 1;
}

void PathsAndLinesTest::countLines() {
    QFETCH(QString, text);
    QFETCH(int, count);
    QCOMPARE(CountLines(text), count);
}

void PathsAndLinesTest::getLine_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("middle") << 2 << lines("a¶b¶c") << "b";
    QTest::newRow("last") << 3 << lines("a¶b¶c") << "c";
    QTest::newRow("line 0 is line 1") << 0 << lines("a¶b") << "a";
    QTest::newRow("line 1") << 1 << lines("a¶b") << "a";
    QTest::newRow("empty last line") << 2 << lines("a¶") << "";
    QTest::newRow("beyond the last") << 5 << lines("a¶b") << "";
    QTest::newRow("empty text") << 1 << ""
                                << "";
}

void PathsAndLinesTest::getLine() {
    QFETCH(int, n);
    QFETCH(QString, text);
    QFETCH(QString, line);
    QCOMPARE(GetLine(n, text), line);
}

// The first lines of a text in one pass: the lines GetLine gives, as many as
// asked for, the empty one after a last line end too.
void PathsAndLinesTest::firstLyricLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("most");
    QTest::addColumn<QStringList>("taken");
    QTest::newRow("empty text") << QString() << 5 << QStringList();
    QTest::newRow("all") << lines("a¶b¶c") << 5 << QStringList{"a", "b", "c"};
    QTest::newRow("the first two") << lines("a¶b¶c") << 2 << QStringList{"a", "b"};
    QTest::newRow("empty last line") << lines("a¶") << 5 << QStringList{"a", ""};
    QTest::newRow("none asked") << lines("a¶b") << 0 << QStringList();
    QTest::newRow("a bare CR") << QStringLiteral("a\rb") << 5 << QStringList{"a", "b"};
}

void PathsAndLinesTest::firstLyricLines() {
    QFETCH(QString, text);
    QFETCH(int, most);
    QFETCH(QStringList, taken);
    QCOMPARE(LyricLines(text, most), taken);
    if (most >= CountLines(text))
        QCOMPARE(LyricLines(text, most), LyricLines(text));
}

void PathsAndLinesTest::removeMarkerLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("slash line") << lines("A¶/¶B") << lines("A¶B");
    QTest::newRow("marker first") << lines("<¶A¶>¶B") << lines("A¶B");
    QTest::newRow("backslash") << lines("A¶\\¶B") << lines("A¶B");
    QTest::newRow("ending marker with line end stays") << lines("A¶/¶") << lines("A¶/¶");
    QTest::newRow("ending marker stays") << lines("A¶/") << lines("A¶/");
    QTest::newRow("shared line stays") << lines("A/¶B") << lines("A/¶B");
    QTest::newRow("no markers") << lines("A¶B") << lines("A¶B");
}

void PathsAndLinesTest::removeMarkerLines() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(RemoveMarkerLines(text), result);
}

void PathsAndLinesTest::markersAndColon() {
    for (QChar c : QStringLiteral("/\\"))
        QVERIFY(IsSlashMarker(c) && !IsAngleMarker(c));
    for (QChar c : QStringLiteral("<>"))
        QVERIFY(IsAngleMarker(c) && !IsSlashMarker(c));
    QVERIFY(!IsSlashMarker(QLatin1Char('|')));
    QVERIFY(ContainsColon(QStringLiteral("Hymns : Advent")));
    QVERIFY(!ContainsColon(QStringLiteral("Hymns")));
}

void PathsAndLinesTest::oneLineForm() {
    QCOMPARE(EncodeForLine(lines("a,b¶c")), QStringLiteral("a*b@&c"));
    QCOMPARE(DecodeFromLine(QStringLiteral("a*b@&c")), lines("a,b¶c"));
    QCOMPARE(DecodeFromLine(EncodeForLine(QStringLiteral("Q&A"))), QStringLiteral("Q\nA"));
}

void PathsAndLinesTest::lyricCleanUp_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("noSpaces");
    QTest::addColumn<QString>("noBlankLines");
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("blanks round words")
        << lines("  Amazing grace  ¶ how sweet ") << lines("Amazing grace¶how sweet")
        << lines("  Amazing grace  ¶ how sweet ");
    QTest::newRow("ending line end") << lines("A ¶") << lines("A¶") << lines("A ");
    QTest::newRow("empty lines round and between")
        << lines("¶¶A¶¶B¶¶") << lines("¶¶A¶¶B¶¶") << lines("A¶B");
    QTest::newRow("line end alone") << lines("¶") << lines("¶") << QString();
    QTest::newRow("line of blanks") << lines("A¶  ¶B") << lines("A¶¶B") << lines("A¶  ¶B");
    QTest::newRow("tab stays") << lines("\tA ¶B") << lines("\tA¶B") << lines("\tA ¶B");
}

void PathsAndLinesTest::lyricCleanUp() {
    QFETCH(QString, text);
    QFETCH(QString, noSpaces);
    QFETCH(QString, noBlankLines);
    QCOMPARE(NoSpaces(text), noSpaces);
    QCOMPARE(NoBlankLines(text), noBlankLines);
}

QTEST_GUILESS_MAIN(PathsAndLinesTest)
#include "tst_pathsandlines.moc"
