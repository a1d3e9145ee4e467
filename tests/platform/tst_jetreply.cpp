#include "platform/GuardedJetSource.h"
#include "platform/JetReply.h"
#include "platform/MemoryJetSource.h"

#include <QTest>
#include <QtEndian>

namespace {
MemoryJetSource Database() {
    MemoryJetSource db;
    db.AddTable("SONGS", {"ID", "Title"}, {"Title", "ID"});
    db.AddTable("LYRICS", {"ID", "CV", "Lyrics"});
    db.AddRow("SONGS", {1, QString::fromUtf8("Dir sei Ehre, König")});
    db.AddRow("SONGS", {2, ""});
    db.AddRow("LYRICS", {1, QVariant(), "Line one\r\nLine two"});
    return db;
}

QByteArray RowsReply(const JetSource& db, const QString& table) {
    const std::optional<QList<QVariantList>> rows = db.Rows(table);
    if (!rows)
        return JetReply::Unreadable();
    QByteArray reply = JetReply::RowsStart(int(db.Fields(table)->size()));
    for (const QVariantList& row : *rows)
        reply += JetReply::Row(row);
    return reply + JetReply::RowsEnd();
}

// The reader's replies for db, as the reader program would give them.
GuardedJetSource::Reader ReaderOf(const MemoryJetSource& db) {
    return [db](const QStringList& arguments) -> std::optional<QByteArray> {
        if (arguments.size() == 1)
            return JetReply::Catalogue(db);
        return RowsReply(db, arguments.at(1));
    };
}

QByteArray Count(quint32 count) {
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(count, bytes.data());
    return bytes;
}
} // namespace

class JetReplyTest : public QObject {
    Q_OBJECT
private slots:
    void sourceReadBackWhole();
    void damagedCatalogueIsNoReply_data();
    void damagedCatalogueIsNoReply();
    void damagedRowsAreNoReply_data();
    void damagedRowsAreNoReply();
    void failedReadIsNotRepeated();
};

void JetReplyTest::sourceReadBackWhole() {
    MemoryJetSource db = Database();
    db.AddTable("BROKEN", {"A"});
    db.BreakTable("BROKEN");
    const std::unique_ptr<GuardedJetSource> read =
        GuardedJetSource::OpenFile("x.mdb", ReaderOf(db));
    QVERIFY(read);
    QCOMPARE(read->Tables(), db.Tables());
    for (const QString& table : db.Tables()) {
        QCOMPARE(read->Fields(table), db.Fields(table));
        QCOMPARE(read->Indexes(table), db.Indexes(table));
        QCOMPARE(read->Rows(table).has_value(), db.Rows(table).has_value());
    }
    // Null stays null, an empty text stays a text.
    const QList<QVariantList> songs = *read->Rows("SONGS");
    QCOMPARE(songs.at(0).at(1).toString(), QString::fromUtf8("Dir sei Ehre, König"));
    QVERIFY(!songs.at(1).at(1).isNull());
    QVERIFY(read->Rows("LYRICS")->at(0).at(1).isNull());
    QCOMPARE(read->Rows("LYRICS")->at(0).at(2).toString(), QStringLiteral("Line one\r\nLine two"));
    QVERIFY(!read->Rows("NONE"));
    QVERIFY(!read->Fields("NONE"));
}

void JetReplyTest::damagedCatalogueIsNoReply_data() {
    QTest::addColumn<QByteArray>("reply");
    const QByteArray whole = JetReply::Catalogue(Database());
    QVERIFY(JetReply::ReadCatalogue(whole));
    // Cut anywhere, a reply is no reply, whatever it held up to there.
    for (qsizetype cut = 0; cut < whole.size(); cut += 3)
        QTest::addRow("cut at %lld", qlonglong(cut)) << whole.left(cut);
    QTest::newRow("runs on") << whole + "x";
    QTest::newRow("wrong start") << "CJR2" + whole.mid(4);
    QTest::newRow("table count beyond the reply") << "CJR1" + Count(0x7FFFFFFF) + "END1";
    QTest::newRow("null table name") << "CJR1" + Count(1) + Count(0xFFFFFFFF) + "END1";
    QTest::newRow("text beyond the reply")
        << "CJR1" + Count(1) + Count(0xFFFFFFF0) + "SONGS" + "END1";
}

void JetReplyTest::damagedCatalogueIsNoReply() {
    QFETCH(QByteArray, reply);
    QVERIFY(!JetReply::ReadCatalogue(reply));
    QVERIFY(!GuardedJetSource::OpenFile("x.mdb", [&](const QStringList&) { return reply; }));
}

void JetReplyTest::damagedRowsAreNoReply_data() {
    QTest::addColumn<QByteArray>("reply");
    const QByteArray whole = RowsReply(Database(), "LYRICS");
    QVERIFY(JetReply::ReadRows(whole));
    for (qsizetype cut = 0; cut < whole.size(); cut += 3)
        QTest::addRow("cut at %lld", qlonglong(cut)) << whole.left(cut);
    QTest::newRow("runs on") << whole + '\0';
    QTest::newRow("readable byte 2") << "CJR1\2" + whole.mid(5);
    QTest::newRow("row marker 2") << JetReply::RowsStart(0) + '\2' + JetReply::RowsEnd();
    // Rows of nothing cost the reader memory all the same: a reply of
    // nothing but them runs out of what a reply may hold.
    QTest::newRow("empty rows without end")
        << JetReply::RowsStart(0) + QByteArray(JetReply::MaxValues + 1, '\1') + JetReply::RowsEnd();
}

void JetReplyTest::damagedRowsAreNoReply() {
    QFETCH(QByteArray, reply);
    QVERIFY(!JetReply::ReadRows(reply));
    const MemoryJetSource db = Database();
    const std::unique_ptr<GuardedJetSource> read =
        GuardedJetSource::OpenFile("x.mdb", [&](const QStringList& arguments) {
            return arguments.size() == 1 ? JetReply::Catalogue(db) : reply;
        });
    QVERIFY(read);
    QVERIFY(!read->Rows("LYRICS"));
}

void JetReplyTest::failedReadIsNotRepeated() {
    // Rows that do not fit the catalogue's fields (the file changed between
    // two reads) are not the table's; a reader that gave no reply is not
    // asked again for the same file.
    const MemoryJetSource db = Database();
    QStringList asked;
    const std::unique_ptr<GuardedJetSource> read = GuardedJetSource::OpenFile(
        "x.mdb", [&](const QStringList& arguments) -> std::optional<QByteArray> {
            asked << arguments.value(1);
            if (arguments.size() == 1)
                return JetReply::Catalogue(db);
            if (arguments.at(1) == QLatin1String("SONGS"))
                return RowsReply(db, "LYRICS");
            return std::nullopt;
        });
    QVERIFY(read);
    QVERIFY(!read->Rows("SONGS"));
    QVERIFY(!read->Rows("LYRICS"));
    QVERIFY(!read->Rows("SONGS"));
    QCOMPARE(asked, QStringList({QString(), "SONGS", "LYRICS"}));
}

QTEST_GUILESS_MAIN(JetReplyTest)
#include "tst_jetreply.moc"
