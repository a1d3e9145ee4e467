#include "songs/SongFile.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/SongFileMaintenance.h"
#include "songs/SongFileRecovery.h"
#include "songs/clsCategories.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/stat.h>

namespace {

constexpr int kSongs = 300;
constexpr qint64 kPage = 4096;

QByteArray Digest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Titles and record IDs of the songs of a song file, by record ID.
QMap<qint64, QString> SongsOf(const QString& path) {
    QMap<qint64, QString> songs;
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement rows(db, "SELECT * FROM \"Song list\"");
    while (rows.executeStep())
        songs.insert(rows.getColumn(SongFileLayout::RecordId).getInt64(),
                     QString::fromUtf8(rows.getColumn(SongFileLayout::Title).getText()));
    return songs;
}

qint64 TrackingOf(const QString& path) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement row(db, "SELECT * FROM \"Record ID tracking\"");
    return row.executeStep() ? qint64(RecordIdValue(QString::fromUtf8(row.getColumn(0).getText())))
                             : -1;
}

enum class Damage { None, MiddlePages, Truncated, Header };

void Spoil(const QString& path, Damage damage) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 pages = file.size() / kPage;
    switch (damage) {
    case Damage::None:
        break;
    case Damage::MiddlePages:
        // Two pages of noise in the middle of the songs.
        for (qint64 page : {pages / 2, pages / 2 + 1}) {
            QVERIFY(file.seek(page * kPage));
            QByteArray noise(kPage, '\0');
            for (qint64 i = 0; i < kPage; ++i)
                noise[i] = char((i * 131 + page * 17) % 251);
            file.write(noise);
        }
        break;
    case Damage::Truncated:
        QVERIFY(file.resize(pages * 2 / 3 * kPage));
        break;
    case Damage::Header:
        QVERIFY(file.seek(0));
        file.write(QByteArray(int(kPage), 'x'));
        break;
    }
}

} // namespace

class SongFileRecoveryTest : public QObject {
    Q_OBJECT
private slots:
    // Whatever the damage, the damaged file stays byte for byte as it was;
    // what comes back is a sound song file beside it holding songs of the
    // original unchanged, with a tracking value above every record ID.
    void recoversWhatCanBeRead_data() {
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("fewest");
        QTest::addColumn<int>("most");
        QTest::newRow("sound file") << int(Damage::None) << kSongs << kSongs;
        QTest::newRow("pages overwritten") << int(Damage::MiddlePages) << kSongs / 2 << kSongs;
        QTest::newRow("truncated") << int(Damage::Truncated) << kSongs / 4 << kSongs;
        QTest::newRow("header overwritten") << int(Damage::Header) << 0 << 0;
    }
    void recoversWhatCanBeRead() {
        QFETCH(int, damage);
        QFETCH(int, fewest);
        QFETCH(int, most);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Hymns.mdb"));
        SongFileGenerator::Write(path, kSongs);
        QFile categories(dir.filePath(QStringLiteral("Hymns.cat")));
        QVERIFY(categories.open(QIODevice::WriteOnly));
        categories.write("Praise\r\n");
        categories.close();
        const QMap<qint64, QString> original = SongsOf(path);
        QCOMPARE(original.size(), kSongs);
        Spoil(path, Damage(damage));
        const QByteArray before = Digest(path);

        const SongFileRecovery::Result result = SongFileRecovery::Recover(path);
        QCOMPARE(Digest(path), before);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
        QVERIFY2(result.Songs >= fewest && result.Songs <= most,
                 qPrintable(QString::number(result.Songs)));
        if (most == 0) {
            QVERIFY(result.RecoveredFile.isEmpty());
            QVERIFY(!result.Problem.isEmpty());
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
            return;
        }
        QCOMPARE(result.RecoveredFile, dir.filePath(QStringLiteral("Hymns recovered.mdb")));
        QCOMPARE(SongFileVersion(result.RecoveredFile), SongFileVersion15);
        int code = 0;
        QString problem;
        QVERIFY2(SongFileMaintenance::Check(result.RecoveredFile, &code, &problem),
                 qPrintable(problem));
        const QMap<qint64, QString> back = SongsOf(result.RecoveredFile);
        QCOMPARE(back.size(), result.Songs);
        for (auto it = back.cbegin(); it != back.cend(); ++it)
            QCOMPARE(it.value(), original.value(it.key()));
        QVERIFY(TrackingOf(result.RecoveredFile) >= back.lastKey());
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("Hymns recovered.cat"))));
        QVERIFY(result.CategoryProblem.isEmpty());
        // The song file layer reads it as any other.
        SongFile file;
        file.Open(result.RecoveredFile, DbConnection::ReadOnly);
        QCOMPARE(file.SongCount(), result.Songs);
        file.Close();
        // A second recovery keeps the first.
        const SongFileRecovery::Result again = SongFileRecovery::Recover(path);
        QCOMPARE(again.RecoveredFile, dir.filePath(QStringLiteral("Hymns recovered 2.mdb")));
        QCOMPARE(again.Songs, result.Songs);
        // A category file of the user's under the next name keeps that name
        // from the recovery, and stays as it was.
        QFile users(dir.filePath(QStringLiteral("Hymns recovered 3.cat")));
        QVERIFY(users.open(QIODevice::WriteOnly));
        users.write("the user's");
        users.close();
        const SongFileRecovery::Result third = SongFileRecovery::Recover(path);
        QCOMPARE(third.RecoveredFile, dir.filePath(QStringLiteral("Hymns recovered 4.mdb")));
        QVERIFY(users.open(QIODevice::ReadOnly));
        QCOMPARE(users.readAll(), QByteArray("the user's"));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Hymns recovered 3.mdb"))));
    }

    void categoryFileThatIsNoCategoryFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << "FIFO";
        QTest::newRow("a link to /dev/zero") << "zero";
        QTest::newRow("larger than a category file") << "large";
    }
    // The songs come back all the same, without waiting on a FIFO or
    // reading without end, and the result says why the category file did
    // not come with them.
    void categoryFileThatIsNoCategoryFile() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Hymns.mdb"));
        SongFileGenerator::Write(path, 10);
        const QString categories = dir.filePath(QStringLiteral("Hymns.cat"));
        if (kind == QLatin1String("FIFO")) {
            QCOMPARE(::mkfifo(QFile::encodeName(categories).constData(), 0600), 0);
        } else if (kind == QLatin1String("zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), categories));
        } else {
            QFile file(categories);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(clsCategories::MaxFileBytes + 1));
        }
        const SongFileRecovery::Result result = SongFileRecovery::Recover(path);
        QCOMPARE(result.Songs, 10);
        QVERIFY(!result.CategoryProblem.isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Hymns recovered.cat"))));
    }
};

QTEST_MAIN(SongFileRecoveryTest)
#include "tst_songfilerecovery.moc"
