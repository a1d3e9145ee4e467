#include "core/SongBackupRing.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class SongBackupRingTest : public QObject {
    Q_OBJECT
private slots:
    void countNewSong_data();
    void countNewSong();
    void ringOfThreeOverSix();
    void keepLoweredRestartsAtOne();
    void slotFileNames();
    void description_data();
    void description();
    void listReadALineAtATime();
    void olderListReadsTheSame();
    void listProblems();
    void ringFiles_data();
    void ringFiles();
};

void SongBackupRingTest::countNewSong_data() {
    QTest::addColumn<int>("afterSongs");
    QTest::addColumn<QString>("due"); // one letter per new song: y made a backup
    QTest::newRow("N = 1") << 1 << QStringLiteral("yyyy");
    QTest::newRow("N = 3") << 3 << QStringLiteral("nnynnynny");
    QTest::newRow("N = 0 counts as 1") << 0 << QStringLiteral("yyy");
    QTest::newRow("N below 0 counts as 1") << -4 << QStringLiteral("yy");
}

void SongBackupRingTest::countNewSong() {
    QFETCH(int, afterSongs);
    QFETCH(QString, due);
    qint16 added = 0;
    QString made;
    for (int i = 0; i < due.size(); ++i)
        made +=
            SongBackupRing::CountNewSong(&added, afterSongs) ? QLatin1Char('y') : QLatin1Char('n');
    QCOMPARE(made, due);
    // A counter left high by a lowered N makes the next song's backup due.
    added = 7;
    QVERIFY(SongBackupRing::CountNewSong(&added, 3));
    QCOMPARE(added, qint16(0));
}

void SongBackupRingTest::ringOfThreeOverSix() {
    QTemporaryDir folder;
    const SongBackupRing ring(folder.path());
    WriteFile(ring.ListFile(), "0\r\n");
    const QString song = folder.filePath(QStringLiteral("song.bin"));
    const QString cat = folder.filePath(QStringLiteral("cat.bin"));
    QList<int> used;
    for (int i = 1; i <= 6; ++i) {
        WriteFile(song, "song " + QByteArray::number(i));
        WriteFile(cat, "categories " + QByteArray::number(i));
        SongBackupRing::List list;
        QString error;
        QCOMPARE(ring.ReadList(&list, &error), SongBackupRing::ReadResult::Read);
        const int slot = list.NextSlot(3);
        QVERIFY2(ring.CopyIn(slot, song, cat, &error), qPrintable(error));
        list.Record(slot, QStringLiteral("backup %1").arg(i));
        QVERIFY(ring.WriteList(list, &error));
        used << slot;
    }
    QCOMPARE(used, (QList<int>{1, 2, 3, 1, 2, 3}));
    QCOMPARE(ReadFile(ring.ListFile()), QByteArray(" 3\r\nbackup 4\r\nbackup 5\r\nbackup 6\r\n"));
    // Each slot holds the latest copy made for it.
    QCOMPARE(ReadFile(ring.SongSlotFile(1)), QByteArray("song 4"));
    QCOMPARE(ReadFile(ring.CategorySlotFile(3)), QByteArray("categories 6"));
    QVERIFY(!QFile::exists(ring.SongSlotFile(4)));
}

void SongBackupRingTest::keepLoweredRestartsAtOne() {
    SongBackupRing::List list;
    for (int i = 1; i <= 5; ++i)
        list.Record(list.NextSlot(5), QStringLiteral("b%1").arg(i));
    QCOMPARE(list.lastSlot, 5);
    QCOMPARE(list.NextSlot(3), 1);
    list.Record(1, QStringLiteral("new"));
    // The higher slots keep their descriptions.
    QCOMPARE(list.descriptions,
             (QStringList{QStringLiteral("new"), QStringLiteral("b2"), QStringLiteral("b3"),
                          QStringLiteral("b4"), QStringLiteral("b5")}));
    QCOMPARE(list.lastSlot, 1);
    // K stays within 1 to 25.
    QCOMPARE(list.NextSlot(0), 1);
    list.lastSlot = 25;
    QCOMPARE(list.NextSlot(99), 1);
    list.lastSlot = 24;
    QCOMPARE(list.NextSlot(99), 25);
}

void SongBackupRingTest::slotFileNames() {
    const SongBackupRing ring(QStringLiteral("/b/"));
    QCOMPARE(ring.SongSlotFile(3), QStringLiteral("/b/Canticorama song backup file 3"));
    QCOMPARE(ring.CategorySlotFile(12), QStringLiteral("/b/Canticorama category backup file 12"));
    QCOMPARE(SongBackupRing(QStringLiteral("/b")).ListFile(),
             QStringLiteral("/b/Canticorama backups.dat"));
}

void SongBackupRingTest::description_data() {
    QTest::addColumn<QString>("songFile");
    QTest::addColumn<QString>("name");
    QTest::newRow("unnamed") << QString() << QStringLiteral("Unnamed");
    QTest::newRow("folder and extension dropped")
        << QStringLiteral("/home/u/data/Hymns.mdb") << QStringLiteral("Hymns");
    QTest::newRow("cut to 20") << QStringLiteral("/d/Twenty one letters!.mdb")
                               << QStringLiteral("Twenty one letters!");
    QTest::newRow("exactly cut") << QStringLiteral("/d/ABCDEFGHIJKLMNOPQRSTUVWXYZ.mdb")
                                 << QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    QTest::newRow("a comma kept") << QStringLiteral("/d/Hymns, old.mdb")
                                  << QStringLiteral("Hymns, old");
}

void SongBackupRingTest::description() {
    QFETCH(QString, songFile);
    QFETCH(QString, name);
    const QDateTime when(QDate(2026, 3, 1), QTime(9, 5, 7));
    const QString text = SongBackupRing::Description(7, songFile, when);
    QVERIFY2(text.startsWith(QStringLiteral("Backup: 7  Songfile: ") + name +
                             QStringLiteral("  Created: ")),
             qPrintable(text));
    const QString created = text.section(QStringLiteral("  Created: "), 1);
    QVERIFY2(created.contains(QStringLiteral("05")) && created.contains(QStringLiteral("07")),
             qPrintable(created));
}

void SongBackupRingTest::listReadALineAtATime() {
    QTemporaryDir folder;
    const SongBackupRing ring(folder.path());
    SongBackupRing::List list;
    list.Record(1, QStringLiteral("Backup: 1  Songfile: Hymns, old  Created: 1/3/26 9:05:07"));
    list.Record(2, QStringLiteral("Backup: 2  Songfile: Other  Created: 2/3/26 9:05:07"));
    QString error;
    QVERIFY(ring.WriteList(list, &error));
    SongBackupRing::List read;
    QCOMPARE(ring.ReadList(&read, &error), SongBackupRing::ReadResult::Read);
    QCOMPARE(read.lastSlot, 2);
    QCOMPARE(read.descriptions, list.descriptions);
}

void SongBackupRingTest::olderListReadsTheSame() {
    QTemporaryDir folder;
    const SongBackupRing ring(folder.path());
    // A gap (a slot never written) is an empty line.
    WriteFile(ring.ListFile(), " 3\r\nBackup: 1  Songfile: A  Created: x\r\n\r\n"
                               "Backup: 3  Songfile: C  Created: z\r\n");
    SongBackupRing::List read;
    QString error;
    QCOMPARE(ring.ReadList(&read, &error), SongBackupRing::ReadResult::Read);
    QCOMPARE(read.lastSlot, 3);
    QCOMPARE(read.descriptions,
             (QStringList{QStringLiteral("Backup: 1  Songfile: A  Created: x"), QString(),
                          QStringLiteral("Backup: 3  Songfile: C  Created: z")}));
    QCOMPARE(read.NextSlot(5), 4);
}

void SongBackupRingTest::listProblems() {
    QTemporaryDir folder;
    const SongBackupRing ring(folder.path());
    SongBackupRing::List read;
    QString error;
    QCOMPARE(ring.ReadList(&read, &error), SongBackupRing::ReadResult::CannotOpen);
    QVERIFY(!error.isEmpty());
    QCOMPARE(read.lastSlot, 0);
    QByteArray many = "junk\r\n";
    for (int i = 1; i <= 27; ++i)
        many += "d" + QByteArray::number(i) + "\r\n";
    WriteFile(ring.ListFile(), many);
    QCOMPARE(ring.ReadList(&read, &error), SongBackupRing::ReadResult::TooLong);
    QCOMPARE(read.lastSlot, 0); // not a number
    QCOMPARE(read.descriptions.size(), 25);
    QCOMPARE(read.descriptions.last(), QStringLiteral("d25"));
}

void SongBackupRingTest::ringFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ring");
    QTest::newRow("list") << QStringLiteral("Canticorama backups.dat") << true;
    QTest::newRow("song slot") << QStringLiteral("Canticorama song backup file 4") << true;
    QTest::newRow("category slot") << QStringLiteral("Canticorama category backup file 25") << true;
    QTest::newRow("no blank") << QStringLiteral("Canticorama song backup file4") << false;
    QTest::newRow("other case") << QStringLiteral("canticorama backups.dat") << false;
    QTest::newRow("other file") << QStringLiteral("notes.txt") << false;
    // Names that begin like a slot's are a user's.
    QTest::newRow("past the ring") << QStringLiteral("Canticorama song backup file 26") << false;
    QTest::newRow("slot nought") << QStringLiteral("Canticorama song backup file 0") << false;
    QTest::newRow("more after the number")
        << QStringLiteral("Canticorama song backup file 4 (kept)") << false;
    QTest::newRow("an ending") << QStringLiteral("Canticorama category backup file 3.cat") << false;
}

void SongBackupRingTest::ringFiles() {
    QFETCH(QString, name);
    QTEST(SongBackupRing::IsRingFile(name), "ring");
}

QTEST_GUILESS_MAIN(SongBackupRingTest)
#include "tst_songbackupring.moc"
