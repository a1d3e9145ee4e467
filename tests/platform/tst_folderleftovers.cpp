#include "platform/FolderLeftovers.h"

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
};

void FolderLeftoversTest::names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftover");
    QTest::newRow("queue file's save") << "Sunday.que.qWeRty" << true;
    QTest::newRow("settings file's save") << "Misc.dat.AbcDeF" << true;
    QTest::newRow("category file's save") << "Songs.cat.xYzzyQ" << true;
    QTest::newRow("working copy's save") << "Tempmdb.bak.QQwwEE" << true;
    QTest::newRow("compact's scratch") << ".compact-xyzabc" << true;
    QTest::newRow("the file itself") << "Sunday.que" << false;
    QTest::newRow("a word, lower case") << "Sunday.que.backup" << false;
    QTest::newRow("a word, capitalised") << "Sunday.que.Backup" << false;
    QTest::newRow("a word, upper case") << "Sunday.que.BACKUP" << false;
    QTest::newRow("a file the program does not save") << "Notes.txt.AbcDeF" << false;
    QTest::newRow("five letters") << "Sunday.que.AbcDe" << false;
    QTest::newRow("seven letters") << "Sunday.que.AbcDefG" << false;
    QTest::newRow("digits") << "Sunday.que.Abc1eF" << false;
    QTest::newRow("no file before the letters") << ".AbcDeF" << false;
    QTest::newRow("compact's scratch, more") << ".compact-xyzabc.mdb" << false;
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
    for (const char* name : {"old.que.AbcDeF", "new.que.AbcDeF"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.flush());
        if (name[0] == 'o')
            QVERIFY(file.setFileTime(start.addSecs(-600), QFileDevice::FileModificationTime));
    }
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("folder.que.AbcDeF"))));
    QCOMPARE(FolderLeftovers::Clear(dir.path(), start.addSecs(-60)),
             QStringList{QStringLiteral("old.que.AbcDeF")});
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("new.que.AbcDeF"))));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder.que.AbcDeF"))).isDir());
}

QTEST_GUILESS_MAIN(FolderLeftoversTest)
#include "tst_folderleftovers.moc"
