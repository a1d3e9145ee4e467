#include "core/SongFileConnectionHolder.h"
#include "songs/SongFileHelpers.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

// ␣ in the cases below stands for a leading blank.
static QString blanks(const char* s) {
    return QString::fromUtf8(s).replace(QString::fromUtf8("␣"), QStringLiteral(" "));
}

class SongListsTest : public QObject {
    Q_OBJECT
private slots:
    void categoryMatches_data();
    void categoryMatches();
    void selectListEntry_data();
    void selectListEntry();
    void recordIdsCompareByNumber_data();
    void recordIdsCompareByNumber();
    void clearAttributes();
    void closeConnectionsGoesOnPastFailures();
};

void SongListsTest::categoryMatches_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("song");
    QTest::addColumn<bool>("matches");
    QTest::newRow("all songs, no category") << "All songs"
                                            << "" << true;
    QTest::newRow("all songs, sub-category") << "All songs" << blanks("␣Praise : Fast") << true;
    QTest::newRow("category itself") << "Praise"
                                     << "Praise" << true;
    QTest::newRow("its sub-category") << "Praise" << blanks("␣Praise : Fast") << true;
    QTest::newRow("name that begins with it") << "Praise"
                                              << "Praises" << true;
    QTest::newRow("case counts") << "Praise"
                                 << "praise" << false;
    QTest::newRow("empty song text") << "Praise"
                                     << "" << false;
    QTest::newRow("other category's sub") << "Praise" << blanks("␣Rozadid : Praise") << false;
    QTest::newRow("two leading blanks") << "Praise" << blanks("␣␣Praise : Fast") << false;
    QTest::newRow("sub entry, stored form")
        << blanks("␣␣Praise : Fast") << blanks("␣Praise : Fast") << true;
    QTest::newRow("sub entry, no blank") << blanks("␣␣Praise : Fast") << "Praise : Fast" << true;
    QTest::newRow("sub entry, category only") << blanks("␣␣Praise : Fast") << "Praise" << false;
    QTest::newRow("sub entry, other sub")
        << blanks("␣␣Praise : Fast") << blanks("␣Praise : Slow") << false;
}

void SongListsTest::categoryMatches() {
    QFETCH(QString, selected);
    QFETCH(QString, song);
    QFETCH(bool, matches);
    QCOMPARE(CategoryMatches(selected, song), matches);
}

void SongListsTest::selectListEntry_data() {
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("selected");
    const QStringList hymns{"Abide with me", "Amazing grace", "Amen", "12 Days"};
    const QStringList numbers{"120", "12", "5", ""};
    // Both searches begin at entry 0, so a sorted list gives the first title
    // that begins with the text.
    QTest::newRow("first match wins") << QStringList{"Amazing grace", "Abide", "Amen"}
                                      << QStringList{"", "", ""} << "am" << 1 << 0;
    QTest::newRow("later match") << QStringList{"Abide", "Amazing grace", "Amen"}
                                 << QStringList{"", "", ""} << "am" << 0 << 1;
    QTest::newRow("only entry 0") << hymns << numbers << "abi" << 2 << 0;
    QTest::newRow("case ignored") << hymns << numbers << "AMEN" << 0 << 2;
    QTest::newRow("number exact, not 120") << hymns << numbers << "12" << 0 << 1;
    QTest::newRow("number 120") << hymns << numbers << "120" << 2 << 0;
    QTest::newRow("number nobody has") << hymns << numbers << "7" << 2 << 2;
    QTest::newRow("number is no title prefix")
        << hymns << QStringList{"1", "2", "3", "4"} << "12" << 2 << 2;
    QTest::newRow("no title begins with it") << hymns << numbers << "Zion" << 1 << 1;
    QTest::newRow("empty text") << hymns << numbers << "" << 3 << 3;
    QTest::newRow("empty list") << QStringList{} << QStringList{} << "a" << -1 << -1;
}

void SongListsTest::selectListEntry() {
    QFETCH(QStringList, titles);
    QFETCH(QStringList, numbers);
    QFETCH(QString, text);
    QFETCH(int, current);
    QFETCH(int, selected);
    QCOMPARE(SelectListEntry(titles, numbers, text, current), selected);
}

void SongListsTest::recordIdsCompareByNumber_data() {
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<double>("value");
    QTest::newRow("blank first") << QVariant(QStringLiteral(" 58")) << 58.0;
    QTest::newRow("plain") << QVariant(QStringLiteral("58")) << 58.0;
    QTest::newRow("leading zero") << QVariant(QStringLiteral("058")) << 58.0;
    QTest::newRow("number") << QVariant(qint64(58)) << 58.0;
    QTest::newRow("text after") << QVariant(QStringLiteral("12abc")) << 12.0;
    QTest::newRow("no number") << QVariant(QStringLiteral("abc")) << 0.0;
    QTest::newRow("null") << QVariant() << 0.0;
}

void SongListsTest::recordIdsCompareByNumber() {
    QFETCH(QVariant, id);
    QFETCH(double, value);
    QCOMPARE(RecordIdValue(id), value);
    QCOMPARE(SameRecordId(id, QVariant(value)), true);
}

void SongListsTest::clearAttributes() {
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("Songs.mdb"));
    const QString cat = dir.filePath(QStringLiteral("Songs.cat"));
    for (const QString& path : {song, cat}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QFile::setPermissions(path, QFile::ReadOwner);
    }
    QVERIFY(ClearSongFileAttributes(song));
    QVERIFY(QFile::permissions(song) & QFile::WriteOwner);
    QVERIFY(QFile::permissions(cat) & QFile::WriteOwner);
    // Without a category file, or with neither file, nothing else happens.
    QVERIFY(QFile::remove(cat));
    QFile::setPermissions(song, QFile::ReadOwner);
    QVERIFY(ClearSongFileAttributes(song));
    QVERIFY(QFile::permissions(song) & QFile::WriteOwner);
    QVERIFY(!QFile::exists(cat));
    QVERIFY(ClearSongFileAttributes(dir.filePath(QStringLiteral("none.mdb"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none.mdb"))));
}

namespace {
struct Holder : SongFileConnectionHolder {
    int released = 0;
    bool fails = false;
    void ReleaseSongFileConnection() override {
        ++released;
        if (fails)
            throw std::runtime_error("close failed");
    }
};
} // namespace

void SongListsTest::closeConnectionsGoesOnPastFailures() {
    Holder first, second, gone;
    first.fails = true;
    RegisterSongFileConnection(&first);
    RegisterSongFileConnection(&second);
    RegisterSongFileConnection(&second);
    RegisterSongFileConnection(&gone);
    UnregisterSongFileConnection(&gone);
    // The failure is told with what was thrown.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("close failed")));
    CloseSongFileConnections();
    QCOMPARE(first.released, 1);
    QCOMPARE(second.released, 1);
    QCOMPARE(gone.released, 0);
    UnregisterSongFileConnection(&first);
    UnregisterSongFileConnection(&second);
}

QTEST_GUILESS_MAIN(SongListsTest)
#include "tst_songlists.moc"
