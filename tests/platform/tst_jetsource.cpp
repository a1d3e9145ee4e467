#include "platform/JetSource.h"
#include "platform/MdbJetSource.h"
#include "platform/MemoryJetSource.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class JetSourceTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { JetSource::SetOpener({}); }
    void fileThatIsNoDatabase_data();
    void fileThatIsNoDatabase();
    void openerInstalledAndPutBack();
    void memorySourceFillsShortRows();
};

void JetSourceTest::fileThatIsNoDatabase_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("write");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("text") << QByteArray("Title,ID\r\nHoly,1\r\n") << true;
    QTest::newRow("Jet signature then nothing")
        << QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) << true;
    QTest::newRow("a page of zeros") << QByteArray(4096, '\0') << true;
}

void JetSourceTest::fileThatIsNoDatabase() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, write);
    QTemporaryDir dir;
    const QString path = dir.filePath("iwsdata.mdb");
    if (write) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QVERIFY(!JetSource::Open(path));
    QVERIFY(!MdbJetSource::OpenBytes(bytes));
}

void JetSourceTest::openerInstalledAndPutBack() {
    QString asked;
    JetSource::SetOpener([&](const QString& path) -> std::unique_ptr<JetSource> {
        asked = path;
        auto db = std::make_unique<MemoryJetSource>();
        db->AddTable("SONGS", {"Title"});
        return db;
    });
    std::unique_ptr<JetSource> db = JetSource::Open("/nowhere/iwsdata.mdb");
    QVERIFY(db);
    QCOMPARE(asked, QStringLiteral("/nowhere/iwsdata.mdb"));
    QCOMPARE(db->Tables(), QStringList({"SONGS"}));
    JetSource::SetOpener({});
    QVERIFY(!JetSource::Open("/nowhere/iwsdata.mdb"));
}

void JetSourceTest::memorySourceFillsShortRows() {
    MemoryJetSource db;
    db.AddTable("LYRICS", {"ID", "CV", "Lyrics"}, {"ID"});
    db.AddRow("LYRICS", {1, "V1"});
    db.AddRow("LYRICS", {2, "V1", "text", "one too many"});
    const std::optional<QList<QVariantList>> rows = db.Rows("LYRICS");
    QVERIFY(rows);
    QCOMPARE(rows->at(0).size(), 3);
    QVERIFY(rows->at(0).at(2).isNull());
    QCOMPARE(rows->at(1), QVariantList({2, "V1", "text"}));
    QCOMPARE(db.Indexes("LYRICS"), QStringList({"ID"}));
    QVERIFY(!db.Fields("SONGS"));
    QVERIFY(!db.Rows("SONGS"));
    db.BreakTable("LYRICS");
    QVERIFY(!db.Rows("LYRICS"));
    QVERIFY(db.Fields("LYRICS"));
}

QTEST_GUILESS_MAIN(JetSourceTest)
#include "tst_jetsource.moc"
