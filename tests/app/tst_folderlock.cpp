/*
 * Puts different things at a lock path and checks which state FolderLock::TryLock gives: Blocked
 * for a folder, link or FIFO, Held then HeldByOther for a path that starts out free. The last test
 * goes through SingleInstance, where a blocked lock makes Claim fail and LockProblem name the path
 * until a later Claim succeeds.
 */
#include "app/FolderLock.h"
#include "app/SingleInstance.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Something in the lock file's place must not let a second start run beside
// the first on the same folder: the lock cannot be taken, and the start says
// so and stops.
class FolderLockTest : public QObject {
    Q_OBJECT
private slots:
    void somethingInThePlace_data();
    void somethingInThePlace();
    void aLockFileTakesTheLockOnce();
    void aClaimOverABlockedLockSaysWhy();
};

void FolderLockTest::somethingInThePlace_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("a link to a file") << QStringLiteral("link");
    QTest::newRow("a link to nothing") << QStringLiteral("dangling");
    QTest::newRow("a FIFO") << QStringLiteral("fifo");
}

void FolderLockTest::somethingInThePlace() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Canticorama.lock"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("link")) {
        QFile file(elsewhere);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind == QLatin1String("dangling")) {
        QVERIFY(QFile::link(elsewhere, path));
    } else {
        // With no process at the other end, a blocking open for reading or writing alone would
        // hang here instead of returning Blocked.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    FolderLock first(path);
    QCOMPARE(first.TryLock(), FolderLock::State::Blocked);
    // A second Blocked shows that the first attempt did not turn the obstacle into a usable lock
    // file.
    FolderLock second(path);
    QCOMPARE(second.TryLock(), FolderLock::State::Blocked);
    // What stood there stays as it was.
    QVERIFY(QFileInfo::exists(path) || QFileInfo(path).isSymLink());
    // Opening a dangling link with create rights would make its target, so elsewhere must still be
    // absent.
    QVERIFY(kind != QLatin1String("dangling") || !QFileInfo::exists(elsewhere));
}

void FolderLockTest::aLockFileTakesTheLockOnce() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Canticorama.lock"));
    FolderLock first(path);
    QCOMPARE(first.TryLock(), FolderLock::State::Held);
    // Both objects live in one process, so a lock owned per process, as fcntl's is, would wrongly
    // let this one through.
    FolderLock second(path);
    QCOMPARE(second.TryLock(), FolderLock::State::HeldByOther);
}

void FolderLockTest::aClaimOverABlockedLockSaysWhy() {
    TestHome home(false);
    QVERIFY(QDir().mkpath(SingleInstance::LockPath()));
    QVERIFY(!SingleInstance::Claim());
    QVERIFY2(SingleInstance::LockProblem().contains(
                 QDir::toNativeSeparators(SingleInstance::LockPath())),
             qPrintable(SingleInstance::LockProblem()));
    // rmdir removes only an empty folder, so this also proves that the failed claim left nothing
    // inside.
    QVERIFY(QDir().rmdir(SingleInstance::LockPath()));
    QVERIFY(SingleInstance::Claim());
    QVERIFY(SingleInstance::LockProblem().isEmpty());
    SingleInstance::Release();
}

QTEST_GUILESS_MAIN(FolderLockTest)
#include "tst_folderlock.moc"
