#include "platform/BeforeSaveCopy.h"
#include "platform/RegularFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using Status = RegularFileReader::Status;
Q_DECLARE_METATYPE(RegularFileReader::Status)

// Files named from outside are read only when they are regular files within
// their format's bound: a FIFO, a device or a folder is refused at once,
// without blocking, and so is a file larger than the bound, before its bytes
// are read.
class RegularFileReaderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void reads_data();
    void reads();
    void keepsACopyOfRegularFilesOnly_data();
    void keepsACopyOfRegularFilesOnly();

private:
    // Makes the file of the kind named in the folder; its path.
    QString Make(const QString& kind);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void RegularFileReaderTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString RegularFileReaderTest::Make(const QString& kind) {
    const QString path = m_dir->filePath(QStringLiteral("named"));
    const QString regular = m_dir->filePath(QStringLiteral("regular"));
    QFile file(regular);
    if (!file.open(QIODevice::WriteOnly) || file.write("abc") != 3)
        return {};
    file.close();
    if (kind == QLatin1String("regular"))
        return regular;
    if (kind == QLatin1String("link to regular") && QFile::link(regular, path))
        return path;
    if (kind == QLatin1String("link to /dev/zero") &&
        QFile::link(QStringLiteral("/dev/zero"), path))
        return path;
    if (kind == QLatin1String("link to nothing") &&
        QFile::link(m_dir->filePath(QStringLiteral("gone")), path))
        return path;
    if (kind == QLatin1String("FIFO") && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0)
        return path;
    if (kind == QLatin1String("folder") && QDir().mkdir(path))
        return path;
    if (kind == QLatin1String("missing"))
        return path;
    // Regular, but the system gives its size as 0 and it holds more.
    if (kind == QLatin1String("size unknown"))
        return QStringLiteral("/proc/self/status");
    return {};
}

void RegularFileReaderTest::reads_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QByteArray>("bytes");
    // What a message says is there in place of a file.
    QTest::addColumn<QString>("thing");
    QTest::newRow("regular") << "regular" << qint64(3) << Status::Open << QByteArray("abc") << "";
    QTest::newRow("link to regular")
        << "link to regular" << qint64(100) << Status::Open << QByteArray("abc") << "";
    QTest::newRow("one byte over the bound")
        << "regular" << qint64(2) << Status::TooLarge << QByteArray() << "";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << RegularFileReader::AnySize
                                       << Status::NotRegular << QByteArray() << "a device";
    QTest::newRow("FIFO without a writer")
        << "FIFO" << RegularFileReader::AnySize << Status::NotRegular << QByteArray()
        << "a FIFO (named pipe)";
    QTest::newRow("folder") << "folder" << qint64(100) << Status::NotRegular << QByteArray()
                            << "a folder";
    QTest::newRow("missing") << "missing" << qint64(100) << Status::Missing << QByteArray() << "";
    QTest::newRow("link to nothing")
        << "link to nothing" << qint64(100) << Status::Missing << QByteArray() << "";
    QTest::newRow("more than its size says")
        << "size unknown" << qint64(16) << Status::TooLarge << QByteArray() << "";
}

void RegularFileReaderTest::reads() {
    QFETCH(QString, kind);
    QFETCH(qint64, bound);
    QFETCH(Status, status);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, thing);
    const QString path = Make(kind);
    QVERIFY(!path.isEmpty());
    QCOMPARE(RegularFileReader::KindOf(path), thing);

    RegularFileReader reader(path);
    const bool opened = reader.Open(bound);
    QByteArray read;
    if (opened)
        reader.ReadAll(&read);
    QCOMPARE(reader.State(), status);
    QCOMPARE(read, bytes);
    QCOMPARE(reader.ErrorString().isEmpty(), status == Status::Open);

    QString error;
    const std::optional<QByteArray> whole = RegularFileReader::Read(path, bound, &error);
    QCOMPARE(whole.has_value(), status == Status::Open);
    QCOMPARE(whole.value_or(QByteArray()), bytes);
    QCOMPARE(error, reader.ErrorString());
    // Its head and its kind, whatever its size.
    const bool regular = status == Status::Open || status == Status::TooLarge;
    QCOMPARE(RegularFileReader::IsReadableRegularFile(path), regular);
    if (kind != QLatin1String("size unknown"))
        QCOMPARE(RegularFileReader::Head(path, 2), regular ? QByteArray("ab") : QByteArray());
}

void RegularFileReaderTest::keepsACopyOfRegularFilesOnly_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("regular") << "regular";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero";
    QTest::newRow("FIFO without a writer") << "FIFO";
    QTest::newRow("missing") << "missing";
}

// The copy a save keeps is made a piece at a time from a regular file: from
// anything else no copy is made and the failure says which file.
void RegularFileReaderTest::keepsACopyOfRegularFilesOnly() {
    QFETCH(QString, kind);
    const QString path = Make(kind);
    QVERIFY(!path.isEmpty());
    const QString copy = m_dir->filePath(QStringLiteral("kept.que"));
    QString error;
    const bool kept = BeforeSaveCopy::Keep(path, copy, &error);
    QCOMPARE(kept, kind == QLatin1String("regular"));
    QCOMPARE(QFileInfo::exists(copy), kept);
    if (kept) {
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("abc"));
    } else {
        QVERIFY2(error.startsWith(QStringLiteral("Can't read ") + path), qPrintable(error));
    }
}

QTEST_GUILESS_MAIN(RegularFileReaderTest)
#include "tst_regularfilereader.moc"
