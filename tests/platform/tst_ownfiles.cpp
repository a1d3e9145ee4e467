/*
 * Exercises OwnFiles in temporary folders, with refusals checked as closely as successes. Files
 * created through MakeNew or MakeScratch pass IsOwn and may then be removed or placed elsewhere,
 * while the other calls rest on different grounds: a list of exact names, a complete copy, or a
 * folder with nothing in it. Each test sets up its files with Write, which gives no ownership, and
 * reads them back with Bytes, so a refusal that still altered a file would show. Every test has a
 * folder of its own, so none depends on another having run.
 */
#include "platform/OwnFiles.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// Writes in place: an existing file is emptied and refilled, not swapped for a new one. That is
// why a scratch file filled this way still counts as the program's in placeNewNeverReplaces.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The marker for a file that can't be opened keeps a vanished file from passing as an empty one in
// a comparison.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

// The program removes only what it can show it made; a file of the user's,
// whatever its name looks like, stays as it was.
class OwnFilesTest : public QObject {
    Q_OBJECT
private slots:
    void usersFilesStay_data();
    void usersFilesStay();
    void madeFilesGo();
    void aFileSwappedInUnderAMadeNameStays();
    void exactNamesOnly();
    void placeNewNeverReplaces();
    void replaceKeepsAMadeFileMade();
    void copiedSourceGoesOnlyWhenTheCopyIsWhole();
    void onlyAnEmptyFolderGoes();
};

// None of these files is created through OwnFiles, so a likely name alone must not be enough.
// "slide 1.jpg" turns up again in madeFilesGo, where it can be removed because MakeNew created it.
void OwnFilesTest::usersFilesStay_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("old compact scratch") << QStringLiteral("TempComp.mdb");
    QTest::newRow("a save's shape, not hidden")
        << QStringLiteral("canticorama-saving-Songs.mdb-AbCdEf");
    QTest::newRow("a save's shape, five letters")
        << QStringLiteral(".canticorama-saving-Songs.mdb-AbCdE");
    QTest::newRow("a recovered category file") << QStringLiteral("Songs recovered.cat");
    QTest::newRow("a slide picture") << QStringLiteral("slide 1.jpg");
}

void OwnFilesTest::usersFilesStay() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    Write(path, "the user's");
    QVERIFY(!OwnFiles::IsOwn(path));
    QString why;
    // The reason is matched by its wording, so rewording that message means changing this test
    // too.
    QVERIFY(!OwnFiles::Remove(path, &why));
    QVERIFY2(why.contains(QStringLiteral("not made by Canticorama")), qPrintable(why));
    // Nothing stands at "other", so the refusal here and in the next call comes from the source
    // being the user's, not from an occupied target.
    QVERIFY(!OwnFiles::Replace(path, dir.filePath(QStringLiteral("other"))));
    QVERIFY(!OwnFiles::PlaceNew(path, dir.filePath(QStringLiteral("other"))));
    QCOMPARE(Bytes(path), QByteArray("the user's"));
}

void OwnFilesTest::madeFilesGo() {
    QTemporaryDir dir;
    const QString beside = dir.filePath(QStringLiteral("Songs.mdb"));
    // Songs.mdb itself is never created: MakeScratch needs only the path its file is to lie
    // beside.
    const QString scratch = OwnFiles::MakeScratch(beside);
    QVERIFY(AtomicFile::IsTemporaryName(QFileInfo(scratch).fileName()));
    QCOMPARE(QFileInfo(scratch).size(), 0);
    QVERIFY(OwnFiles::IsOwn(scratch));
    QVERIFY(OwnFiles::Remove(scratch));
    QVERIFY(!QFileInfo::exists(scratch));
    // A name made where nothing stood, whatever the name.
    const QString made = dir.filePath(QStringLiteral("slide 1.jpg"));
    QVERIFY(OwnFiles::MakeNew(made));
    QVERIFY(!OwnFiles::MakeNew(made));
    QVERIFY(OwnFiles::Remove(made));
    QVERIFY(!QFileInfo::exists(made));
    // A missing file counts as removed.
    QVERIFY(OwnFiles::Remove(made));
}

// The name is the program's, the file under it now the user's.
void OwnFilesTest::aFileSwappedInUnderAMadeNameStays() {
    QTemporaryDir dir;
    const QString made = dir.filePath(QStringLiteral("restored file 1.cat"));
    QVERIFY(OwnFiles::MakeNew(made));
    // The made file is moved aside, not deleted. While it still exists, the user's file can't be
    // given the same identity on disk, so the two stay distinguishable under the one name.
    QVERIFY(QFile::rename(made, dir.filePath(QStringLiteral("aside"))));
    Write(dir.filePath(QStringLiteral("users")), "the user's");
    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("users")), made));
    QVERIFY(!OwnFiles::Remove(made));
    QCOMPARE(Bytes(made), QByteArray("the user's"));
}

void OwnFilesTest::exactNamesOnly() {
    QTemporaryDir dir;
    const QStringList names{QStringLiteral("Canticorama song backup file 3")};
    const QString slot = dir.filePath(names.first());
    const QString longer = slot + QStringLiteral(" (kept)");
    Write(slot, "slot");
    // The longer name begins with the listed one, so matching by prefix would delete the kept
    // file.
    Write(longer, "kept");
    QVERIFY(!OwnFiles::RemoveNamed(longer, names));
    // The slot was written by plain Write, so here the listed name is ground enough, without
    // MakeNew.
    QVERIFY(OwnFiles::RemoveNamed(slot, names));
    QVERIFY(!QFileInfo::exists(slot));
    QCOMPARE(Bytes(longer), QByteArray("kept"));
    // A folder of the name is no file of the program's.
    QVERIFY(QDir(dir.path()).mkdir(names.first()));
    QVERIFY(!OwnFiles::RemoveNamed(slot, names));
    QVERIFY(QFileInfo(slot).isDir());
    // A move replaces only a file of the same made name.
    QTemporaryDir there;
    Write(dir.filePath(QStringLiteral("slot 1")), "mine");
    Write(there.filePath(QStringLiteral("slot 1")), "theirs");
    Write(there.filePath(QStringLiteral("notes")), "notes");
    const QStringList slotNames{QStringLiteral("slot 1")};
    QVERIFY(OwnFiles::MoveNamed(dir.filePath(QStringLiteral("slot 1")),
                                there.filePath(QStringLiteral("slot 1")), slotNames));
    QCOMPARE(Bytes(there.filePath(QStringLiteral("slot 1"))), QByteArray("mine"));
    Write(dir.filePath(QStringLiteral("slot 1")), "again");
    // The source has a listed name and exists again, which leaves the target's name, "notes", as
    // the cause of the refusal.
    QVERIFY(!OwnFiles::MoveNamed(dir.filePath(QStringLiteral("slot 1")),
                                 there.filePath(QStringLiteral("notes")), slotNames));
    QCOMPARE(Bytes(there.filePath(QStringLiteral("notes"))), QByteArray("notes"));
}

void OwnFilesTest::placeNewNeverReplaces() {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Songs recovered.mdb"));
    Write(target, "the user's");
    const QString scratch = OwnFiles::MakeScratch(target);
    Write(scratch, "recovered");
    QVERIFY(!OwnFiles::PlaceNew(scratch, target));
    QCOMPARE(Bytes(target), QByteArray("the user's"));
    QCOMPARE(Bytes(scratch), QByteArray("recovered"));
    const QString free = dir.filePath(QStringLiteral("Songs recovered 2.mdb"));
    // A refused placement leaves the scratch file usable, so the same one can be tried again under
    // a free name, and ownership follows it there.
    QVERIFY(OwnFiles::PlaceNew(scratch, free));
    QVERIFY(!QFileInfo::exists(scratch));
    QCOMPARE(Bytes(free), QByteArray("recovered"));
    QVERIFY(OwnFiles::IsOwn(free));
}

// A backup made empty where nothing stood, then written whole through a
// save, is still the program's to remove should what follows fail.
void OwnFilesTest::replaceKeepsAMadeFileMade() {
    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("Songs backup 1.mdb"));
    QVERIFY(OwnFiles::MakeNew(backup));
    AtomicFile save(backup);
    QVERIFY(save.open(QIODevice::WriteOnly));
    save.write("copy");
    QVERIFY(save.commit());
    // Ownership outlasts the commit because the file was the program's beforehand. Saving alone
    // grants none, as the second half shows.
    QVERIFY(OwnFiles::IsOwn(backup));
    // A file of the user's saved over stays the user's.
    const QString users = dir.filePath(QStringLiteral("Sunday.que"));
    Write(users, "old");
    AtomicFile other(users);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("new");
    QVERIFY(other.commit());
    QVERIFY(!OwnFiles::IsOwn(users));
}

void OwnFilesTest::copiedSourceGoesOnlyWhenTheCopyIsWhole() {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("clip.wav"));
    const QString copy = dir.filePath(QStringLiteral("copy.wav"));
    Write(source, "RIFF and the rest");
    // The copy holds the first 12 of the source's 17 bytes, as an interrupted copy would, so the
    // bytes present agree and only the length tells them apart.
    Write(copy, "RIFF and the");
    QVERIFY(!OwnFiles::RemoveCopied(source, copy));
    QVERIFY(QFileInfo::exists(source));
    Write(copy, "RIFF and the rest");
    QVERIFY(OwnFiles::RemoveCopied(source, copy));
    QVERIFY(!QFileInfo::exists(source));
}

void OwnFilesTest::onlyAnEmptyFolderGoes() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Wavs"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/inner")));
    // The inner folder is itself empty, yet it is enough for a refusal: nothing is removed
    // recursively.
    QVERIFY(!OwnFiles::RemoveEmptiedFolder(folder));
    QVERIFY(QFileInfo(folder + QStringLiteral("/inner")).isDir());
    QVERIFY(QDir(folder).rmdir(QStringLiteral("inner")));
    QVERIFY(OwnFiles::RemoveEmptiedFolder(folder));
    QVERIFY(!QFileInfo::exists(folder));
}

// Only files are handled, so a core application without a display is enough.
QTEST_GUILESS_MAIN(OwnFilesTest)
#include "tst_ownfiles.moc"
