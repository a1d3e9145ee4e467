#include "platform/FolderLeftovers.h"

#include "platform/AtomicFile.h"
#include "platform/OwnFiles.h"
#include "platform/TextFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Only what is surely the program's own goes: a file of the user's that looks
// much like one never does.
class FolderLeftoversTest : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void onlyOlderFilesGo();
    void savesMakeLeftoverNames();
    void saveKeepsPermissionsAndLinks();
};

void FolderLeftoversTest::names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftover");
    QTest::newRow("queue file's save") << ".canticorama-saving-Sunday.que-qWeRty" << true;
    QTest::newRow("settings file's save") << ".canticorama-saving-Misc.dat-abcdef" << true;
    QTest::newRow("song file's compact") << ".canticorama-saving-Songs.mdb-XYZABC" << true;
    QTest::newRow("a name with blanks") << ".canticorama-saving-My songs.mdb-AbCdEf" << true;
    QTest::newRow("the file itself") << "Sunday.que" << false;
    // A user's copies, whatever their ending looks like.
    QTest::newRow("camel case, six letters") << "Songs.mdb.BackUp" << false;
    QTest::newRow("camel case, a queue") << "Sunday.que.MyCopy" << false;
    QTest::newRow("capitalised word") << "Songs.mdb.OldVer" << false;
    QTest::newRow("a word, lower case") << "Songs.mdb.backup" << false;
    QTest::newRow("a word, capitalised") << "Curproj.dat.Backup" << false;
    // The names of older versions' temporaries are a user's as well.
    QTest::newRow("older save's shape") << "Sunday.que.qWeRty" << false;
    QTest::newRow("older compact's shape") << ".compact-xyzabc" << false;
    QTest::newRow("no target") << ".canticorama-saving--AbCdEf" << false;
    QTest::newRow("five letters") << ".canticorama-saving-Sunday.que-AbcDe" << false;
    QTest::newRow("seven letters") << ".canticorama-saving-Sunday.que-AbcDefG" << false;
    QTest::newRow("digits") << ".canticorama-saving-Sunday.que-Abc1eF" << false;
    QTest::newRow("more after the letters") << ".canticorama-saving-Sunday.que-AbcDeF.que" << false;
    QTest::newRow("not hidden") << "canticorama-saving-Sunday.que-AbcDeF" << false;
}

void FolderLeftoversTest::names() {
    QFETCH(QString, name);
    QFETCH(bool, leftover);
    QCOMPARE(FolderLeftovers::IsLeftoverName(name), leftover);
}

// A leftover changed since the start began may be another tool's save in
// progress; a folder of a leftover's name is no file.
void FolderLeftoversTest::onlyOlderFilesGo() {
    QTemporaryDir dir;
    const QDateTime start = QDateTime::currentDateTime();
    const QString old = QStringLiteral(".canticorama-saving-old.que-AbcDeF");
    const QString young = QStringLiteral(".canticorama-saving-new.que-AbcDeF");
    const QString folder = QStringLiteral(".canticorama-saving-folder.que-AbcDeF");
    const QString users = QStringLiteral("Songs.mdb.BackUp");
    for (const QString& name : {old, young, users}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.flush());
        if (name != young)
            QVERIFY(file.setFileTime(start.addSecs(-600), QFileDevice::FileModificationTime));
    }
    QVERIFY(QDir().mkpath(dir.filePath(folder)));
    QCOMPARE(FolderLeftovers::Clear(dir.path(), start.addSecs(-60)), QStringList{old});
    QVERIFY(QFileInfo::exists(dir.filePath(young)));
    QVERIFY(QFileInfo::exists(dir.filePath(users)));
    QVERIFY(QFileInfo(dir.filePath(folder)).isDir());
}

// Whatever the program writes in place of a file has the name the clean-up
// takes: a save in progress (kept or cancelled) and the compact's scratch.
void FolderLeftoversTest::savesMakeLeftoverNames() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Sunday.que"));
    const auto others = [&] {
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("Sunday.que"));
        return names;
    };
    QVERIFY(TextFileWriter::WriteAtomically(path, "old"));
    for (const bool keep : {false, true}) {
        AtomicFile save(path);
        QVERIFY(save.open(QIODevice::WriteOnly));
        QCOMPARE(save.write("new"), 3);
        const QStringList saving = others();
        QCOMPARE(saving.size(), 1);
        QVERIFY2(FolderLeftovers::IsLeftoverName(saving[0]), qPrintable(saving[0]));
        if (!keep)
            save.cancelWriting();
        QCOMPARE(save.commit(), keep);
        QCOMPARE(others(), QStringList());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), keep ? QByteArray("new") : QByteArray("old"));
    }
    const QString scratch = OwnFiles::MakeScratch(dir.filePath(QStringLiteral("Songs.mdb")));
    QVERIFY2(FolderLeftovers::IsLeftoverName(QFileInfo(scratch).fileName()), qPrintable(scratch));
    QCOMPARE(QFileInfo(scratch).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
}

// A save replaces the file a link points to, with that file's permissions.
void FolderLeftoversTest::saveKeepsPermissionsAndLinks() {
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("Misc.dat"));
    const QString link = dir.filePath(QStringLiteral("Linked.dat"));
    QVERIFY(TextFileWriter::WriteAtomically(real, "old"));
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(real, permissions));
    QVERIFY(QFile::link(real, link));
    QVERIFY(TextFileWriter::WriteAtomically(link, "new"));
    QVERIFY(QFileInfo(link).isSymLink());
    QFile saved(real);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("new"));
    // The owner's, the group's and the others' bits (not the bits Qt sets
    // for the user running the test).
    QCOMPARE((QFileInfo(real).permissions() & 0x7077).toInt(), permissions.toInt());
}

QTEST_GUILESS_MAIN(FolderLeftoversTest)
#include "tst_folderleftovers.moc"
