/*
 * Tests how a queue item's code string is read: as a song, or as another item whose code is a
 * negative kind number followed by a path. decoding() checks each code in both directions, taking
 * it apart and building it again from kind and path. numericValue() covers the lenient number
 * reading, and verseCodes() the codes of kind 7, which carry a slot number instead of a path.
 */
#include "songs/QueItemCode.h"

#include <QTest>

class QueItemCodeTest : public QObject {
    Q_OBJECT
private slots:
    void decoding_data();
    void decoding();
    void numericValue_data();
    void numericValue();
    void verseCodes();
};

void QueItemCodeTest::decoding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("song");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    // For songs the kind and path columns are mere fillers, since decoding() doesn't compare them.
    QTest::newRow("song with the blank") << "Hymn"
                                         << " 42" << true << 9 << 0 << QString();
    QTest::newRow("song without the blank") << "Hymn"
                                            << "42" << true << 9 << 0 << QString();
    QTest::newRow("sound clip") << "a.wav"
                                << "-10/a.wav" << false << 10 << 10 << "/a.wav";
    QTest::newRow("picture") << "b.jpg"
                             << "-4/b.jpg" << false << 4 << 4 << "/b.jpg";
    // The number ends at the first character that can't belong to it, so "-10C:\\Clips\\bell.wav"
    // splits into kind 10 and a path starting with the drive letter.
    QTest::newRow("Windows sound clip")
        << "bell.wav"
        << "-10C:\\Clips\\bell.wav" << false << 10 << 10 << "C:\\Clips\\bell.wav";
    QTest::newRow("Flash on a network path")
        << "x.swf"
        << "-11\\\\server\\share\\x.swf" << false << 11 << 11 << "\\\\server\\share\\x.swf";
    QTest::newRow("presentation import")
        << "talk.ppt"
        << "-1/talks/talk.ppt" << false << 1 << 1 << "/talks/talk.ppt";
    // Same sort of code as a song, but the icon is 7 instead of 9. IconOf therefore needs the
    // item's text too, which starts with an asterisk here.
    QTest::newRow("stored verse") << "*In the beginning"
                                  << "In the beginning\r\nGod" << true << 7 << 0 << QString();
}

void QueItemCodeTest::decoding() {
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(bool, song);
    QFETCH(int, icon);
    QFETCH(int, kind);
    QFETCH(QString, path);
    QCOMPARE(QueItemCode::IsSong(code), song);
    QCOMPARE(QueItemCode::IsOtherItem(code), !song);
    QCOMPARE(QueItemCode::IconOf(text, code), icon);
    if (!song) {
        QCOMPARE(QueItemCode::KindOf(code), kind);
        QCOMPARE(QueItemCode::PathOf(code), path);
        // The round trip: kind 4 and "/b.jpg" must give "-4/b.jpg" again, with the sign put back
        // and no separator added.
        QCOMPARE(QueItemCode::FileCode(kind, path), code);
    }
}

void QueItemCodeTest::numericValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("leading blank") << " 42" << 42.0;
    // Blanks are skipped even between sign and digits: "- 1 0/x" is read as -10 and stops at the
    // slash.
    QTest::newRow("blanks inside") << "- 1 0/x" << -10.0;
    QTest::newRow("stops at a letter") << "-4C:\\x" << -4.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
}

void QueItemCodeTest::numericValue() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(QueItemCode::NumericValue(text), value);
}

void QueItemCodeTest::verseCodes() {
    QCOMPARE(QueItemCode::VerseCode(3), QStringLiteral("-7 3"));
    QVERIFY(QueItemCode::IsVerseCode(QStringLiteral("-7 0")));
    // The kind alone is not enough; a verse code needs the slot part after it.
    QVERIFY(!QueItemCode::IsVerseCode(QStringLiteral("-7")));
    QCOMPARE(QueItemCode::VerseSlot(QStringLiteral("-7 50")), 50);
    QCOMPARE(QueItemCode::KindOf(QStringLiteral("-7 5")), 7);
    // Nonsense in a slot number never yields a usable slot by accident.
    QVERIFY(QueItemCode::VerseSlot(QStringLiteral("-7 99999999999999")) < 0);
}

QTEST_GUILESS_MAIN(QueItemCodeTest)
#include "tst_queitemcode.moc"
