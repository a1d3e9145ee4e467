// A program folder whose user keeps files under every name the program gives
// its scratch files, backups and outputs: each step that makes, replaces or
// removes files (the start's clean-up, the console's sound clips, Compact,
// Repair, merge, restore, Save As, the slide window's Done and the backup
// window's Delete and Move) leaves every one of them where it was, byte for
// byte.
#include "console/SoundClips.h"
#include "core/SongBackupRing.h"
#include "editor/frmAutoBackup.h"
#include "media/SlideWindowSteps.h"
#include "platform/FolderLeftovers.h"
#include "platform/ProgramFolder.h"
#include "songs/SongFileMaintenance.h"
#include "songs/SongFileRecovery.h"
#include "tests/editor/EditorRig.h"
#include "utilities/merge/SongMerge.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>
#include <algorithm>

namespace {

// What a file holds, or where a link points.
QByteArray Print(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink())
        return "link to " + info.symLinkTarget().toUtf8();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

void Write(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

const QString BackupFolder = QStringLiteral("data/backups/");
const QString MoveFolder = QStringLiteral("elsewhere/");

// The user's files, by path in the program folder; each holds its own name.
const QStringList UserFiles{
    QStringLiteral("TempComp.mdb"),
    QStringLiteral("data/TempComp.mdb"),
    QStringLiteral("data/Songs recovered.cat"),
    QStringLiteral("data/Songs backup 0.cat"),
    QStringLiteral("data/restored file 1.cat"),
    QStringLiteral("data/Mine.cat"),
    QStringLiteral("temp/slide 1.jpg"),
    QStringLiteral("temp/notes.txt"),
    BackupFolder + QStringLiteral("Canticorama song backup file 3 (kept)"),
    BackupFolder + QStringLiteral("Canticorama category backup file 30"),
    BackupFolder + QStringLiteral("Canticorama song backup files.txt"),
    MoveFolder + QStringLiteral("Canticorama song backup file 1.old"),
    MoveFolder + QStringLiteral("notes.txt"),
    QStringLiteral("Sound clips/mine.wav"),
    // The user's own clip, beside an old one of the same name in "Wavs".
    QStringLiteral("Sound clips/d.wav"),
    QStringLiteral("Wavs/a.wav"),
    QStringLiteral("Wavs/more/b.wav"),
    QStringLiteral("Wavs/d.wav"),
};
// A link to nothing among the old clips.
const QString DanglingClip = QStringLiteral("Wavs/c.wav");

} // namespace

class UserFilesWalkTest : public QObject {
    Q_OBJECT
private slots:
    void everyStepLeavesTheUsersFiles();
};

void UserFilesWalkTest::everyStepLeavesTheUsersFiles() {
    EditorRig rig;
    const auto file = [&rig](const QString& relative) { return rig.home.File(relative); };
    for (const QString& name : UserFiles)
        Write(file(name), "the user's " + name.toUtf8());
    QVERIFY(QFile::link(file(QStringLiteral("Wavs/nowhere.wav")), file(DanglingClip)));
    QMap<QString, QByteArray> before;
    for (const QString& name : UserFiles + QStringList{DanglingClip})
        before.insert(name, Print(file(name)));
    // Made long ago, as an earlier run's files would be.
    const QDateTime later = QDateTime::currentDateTime().addSecs(3600);

    // The start: the program folder seeded again and an earlier run's
    // leftovers cleared.
    QString error;
    QVERIFY2(ProgramFolder::Seed(&error), qPrintable(error));
    FolderLeftovers::Clear(ProgramFolder::Path(), later);
    FolderLeftovers::Clear(file(QStringLiteral("data")), later);

    // The console's sound clips.
    SoundClips::Prepare(ProgramFolder::Path());

    // Compact and Repair of the song file.
    const QString songs = rig.SongFile();
    QString description;
    QVERIFY2(SongFileMaintenance::Compact(songs, nullptr, &description), qPrintable(description));
    const SongFileRecovery::Result recovered = SongFileRecovery::Recover(songs);
    QVERIFY2(recovered.Problem.isEmpty(), qPrintable(recovered.Problem));
    QCOMPARE(QFileInfo(recovered.RecoveredFile).fileName(),
             QStringLiteral("Songs recovered 2.mdb"));

    // A merge into the song file, which backs it up first.
    SongMerge::Request merge;
    merge.source = recovered.RecoveredFile;
    merge.destination = songs;
    const SongMerge::Result merged = SongMerge::Run(merge);
    QCOMPARE(merged.outcome, SongMerge::Outcome::NothingTicked);
    QCOMPARE(QFileInfo(merged.backupPath).fileName(), QStringLiteral("Songs backup 1.mdb"));

    // A backup ring with one slot, restored from the backup window.
    MiscSettings& misc = clsOptions::Instance().Misc;
    misc.AutoBackupsFolder = file(BackupFolder);
    const SongBackupRing ring(misc.AutoBackupsFolder);
    QVERIFY2(ring.CopyIn(1, songs, file(QStringLiteral("data/Songs.cat")), &error),
             qPrintable(error));
    SongBackupRing::List list;
    list.Record(1, QStringLiteral("Backup: 1"));
    QVERIFY2(ring.WriteList(list, &error), qPrintable(error));
    {
        frmAutoBackup window;
        window.show();
        window.Form().lstBackupFiles->setCurrentRow(0);
        rig.prompter.AnswerMsgBox(vbOK);
        window.Form().cmdRestore->click();
        QCOMPARE(rig.prompter.Titles().last(), QStringLiteral("Success!"));
        QVERIFY(QFileInfo::exists(file(QStringLiteral("data/restored file 2.mdb"))));
    }

    // Save As onto a name whose category file is the user's: asked, and
    // refused, then a free name.
    rig.editor.Enter();
    rig.prompter.AnswerText(file(QStringLiteral("data/Mine")));
    rig.prompter.AnswerMsgBox(vbNo);
    rig.prompter.AnswerText(file(QStringLiteral("data/Fresh")));
    QCOMPARE(rig.editor.SaveAs(), SongEditor::SaveResult::Saved);
    QVERIFY(std::any_of(rig.prompter.Questions().cbegin(), rig.prompter.Questions().cend(),
                        [](const auto& q) { return q.text.contains(QStringLiteral("Mine.cat")); }));
    QVERIFY(QFileInfo::exists(file(QStringLiteral("data/Fresh.cat"))));

    // The slide window's Done.
    SlideWindowSteps::EmptyTempFolder();

    // The backup window's Move (the files of the same names replaced) and
    // Delete.
    {
        frmAutoBackup window;
        window.show();
        rig.prompter.AnswerText(file(MoveFolder));
        rig.prompter.AnswerMsgBox(vbOK);
        window.Form().cmdChangeFolder->click();
        QCOMPARE(rig.prompter.Titles().last(), QStringLiteral("Success!"));
        QVERIFY(QFileInfo::exists(SongBackupRing(file(MoveFolder)).SongSlotFile(1)));
        rig.prompter.AnswerMsgBox(vbYes);
        rig.prompter.AnswerMsgBox(vbOK);
        window.Form().cmdDeleteFiles->click();
        QCOMPARE(rig.prompter.Titles().last(), QStringLiteral("Success!"));
        QVERIFY(!QFileInfo::exists(SongBackupRing(file(MoveFolder)).SongSlotFile(1)));
    }

    // Every file of the user's as it was: an old clip moved into "Sound
    // clips" whole, or left where it was.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QString now = file(it.key());
        const QString moved =
            file(SoundClips::FolderName() + QLatin1Char('/') + QFileInfo(it.key()).fileName());
        if (it.key().startsWith(QLatin1String("Wavs/")) && !QFileInfo(now).isSymLink() &&
            !QFileInfo::exists(now))
            now = moved;
        QVERIFY2(Print(now) == it.value(), qPrintable(it.key()));
    }
}

QTEST_MAIN(UserFilesWalkTest)
#include "tst_userfileswalk.moc"
