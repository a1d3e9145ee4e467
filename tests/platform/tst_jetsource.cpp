#include "platform/JetSource.h"
#include "platform/MemoryJetSource.h"
#include "tests/support/DamagedJetFiles.h"
#include "utilities/jetread/MdbJetSource.h"

#include <mdbtools.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

class JetSourceTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { JetSource::SetOpener({}); }
    void fileThatIsNoDatabase_data();
    void fileThatIsNoDatabase();
    void openerInstalledAndPutBack();
    void memorySourceFillsShortRows();
    void emptyUsageMapIsADamagedTable();
    void damagedFileReadInItsOwnProcess_data();
    void damagedFileReadInItsOwnProcess();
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

// A table whose usage map (the list of its data pages) is empty: libmdb
// keeps it as a null pointer and read through it when fetching the rows,
// which killed the program (found by fuzzing convert's Jet import). The
// damage is made here in Debian's real Jet file (fp-units-db-3.2.2).
void JetSourceTest::emptyUsageMapIsADamagedTable() {
    QProcess gunzip;
    gunzip.start(
        QStringLiteral("gzip"),
        {QStringLiteral("-dc"),
         QStringLiteral("/usr/share/doc/fp-units-db/3.2.2/examples/odbc/testodbc.mdb.gz")});
    QVERIFY(gunzip.waitForFinished(30000));
    QByteArray bytes = gunzip.readAllStandardOutput();
    QVERIFY2(!bytes.isEmpty(),
             "Install the Debian package fp-units-db-3.2.2 (scripts/packages.txt).");
    const std::unique_ptr<MdbJetSource> sound = MdbJetSource::OpenBytes(bytes);
    QVERIFY(sound);
    QVERIFY(sound->Rows(QStringLiteral("FPdev")));

    // Where the usage map of table FPdev lies: a row on a page, named by
    // the table's definition page (Jet 3: 2 KB pages).
    MdbHandle* mdb = mdb_open_buffer(bytes.data(), size_t(bytes.size()), MDB_NOFLAGS);
    QVERIFY(mdb && mdb_read_catalog(mdb, MDB_TABLE));
    qint64 tablePage = -1;
    for (guint i = 0; i < mdb->catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (qstrcmp(entry->object_name, "FPdev") == 0)
            tablePage = qint64(entry->table_pg);
    }
    const qint64 pageSize = mdb->fmt->pg_size;
    const qint64 rowCountOffset = mdb->fmt->row_count_offset;
    const qint64 mapOffset = mdb->fmt->tab_usage_map_offset;
    mdb_close(mdb);
    QVERIFY(tablePage > 0);
    const qint64 mapPage =
        qFromLittleEndian<quint32>(bytes.constData() + tablePage * pageSize + mapOffset) >> 8;
    // A second row on the map page that is as long as nothing (it starts
    // where the first one starts), named as the table's usage map.
    char* page = bytes.data() + mapPage * pageSize;
    const quint16 rows = qFromLittleEndian<quint16>(page + rowCountOffset);
    const quint16 first = qFromLittleEndian<quint16>(page + rowCountOffset + 2) & 0x1fff;
    qToLittleEndian<quint16>(qMax<quint16>(rows, 2), page + rowCountOffset);
    qToLittleEndian<quint16>(first, page + rowCountOffset + 4);
    qToLittleEndian<quint32>(quint32(mapPage << 8 | 1),
                             bytes.data() + tablePage * pageSize + mapOffset);

    const std::unique_ptr<MdbJetSource> damaged = MdbJetSource::OpenBytes(bytes);
    QVERIFY(damaged);
    QVERIFY(damaged->Tables().contains(QStringLiteral("FPdev")));
    QVERIFY(!damaged->Rows(QStringLiteral("FPdev")));
    QVERIFY(!damaged->Fields(QStringLiteral("FPdev")));
}

void JetSourceTest::damagedFileReadInItsOwnProcess_data() {
    DamagedJetFiles::AddRows();
}

// Whatever libmdb does with the file, the reader's process ends within its
// limits and this one reads what there is to read: the test's passing at
// all is the point. The file is left as it was.
void JetSourceTest::damagedFileReadInItsOwnProcess() {
    QFETCH(QString, name);
    QFile damaged(DamagedJetFiles::Path(name));
    QVERIFY(damaged.open(QIODevice::ReadOnly));
    const QByteArray bytes = damaged.readAll();
    QTemporaryDir dir;
    const QString path = dir.filePath("iwsdata.mdb");
    QVERIFY(QFile::copy(damaged.fileName(), path));
    if (const std::unique_ptr<JetSource> source = JetSource::Open(path)) {
        for (const QString& table : source->Tables()) {
            const std::optional<QStringList> fields = source->Fields(table);
            if (const std::optional<QList<QVariantList>> rows = source->Rows(table))
                for (const QVariantList& row : *rows)
                    QCOMPARE(row.size(), fields->size());
        }
    }
    QFile read(path);
    QVERIFY(read.open(QIODevice::ReadOnly));
    QCOMPARE(read.readAll(), bytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"iwsdata.mdb"});
}

QTEST_GUILESS_MAIN(JetSourceTest)
#include "tst_jetsource.moc"
