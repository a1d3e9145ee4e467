#include "platform/ClipPlayerProcess.h"
#include "platform/HeldInput.h"
#include "platform/SoundPlayer.h"
#include "tests/support/StandInScript.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// A file that stands for a sound: the stand-in players never read it.
bool WriteSound(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("RIFF") == 4;
}
} // namespace

// The program's own player: a file it cannot play is reported, never
// passed over in silence, whether or not the machine has an audio output.
class tst_SoundPlayer : public QObject {
    Q_OBJECT
private slots:
    void unplayableFilesAreReported_data();
    void unplayableFilesAreReported();
    void closeAllWithNothingOpen();
    void failingPlayerIsReported();
    void reportWaitsForAnOpenBox();
    void notASoundFile_data();
    void notASoundFile();
    void soundTakesTheIdlePlayerAndGivesItBack();
};

void tst_SoundPlayer::unplayableFilesAreReported_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << "none.wav" << QByteArray();
    QTest::newRow("not sound") << "text.wav" << QByteArray("this is no wave file\n");
}

void tst_SoundPlayer::unplayableFilesAreReported() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    TestHome home;
    const QString path = home.File(name);
    if (!bytes.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    SoundPlayer player;
    QStringList errors;
    player.SetErrorHandler([&errors](const QString& text) { errors << text; });
    player.Play(path);
    QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 30000);
    QVERIFY(!player.Playing());
    QVERIFY(!errors[0].isEmpty());
    player.CloseAll();
}

void tst_SoundPlayer::closeAllWithNothingOpen() {
    SoundPlayer player;
    QStringList errors;
    player.SetErrorHandler([&errors](const QString& text) { errors << text; });
    player.CloseAll();
    QVERIFY(!player.Playing());
    QCOMPARE(errors, QStringList());
}

// The player beside the program dies as the sound starts: the operator hears
// of it in words, and the player still takes the next sound.
void tst_SoundPlayer::failingPlayerIsReported() {
    TestHome home;
    const QString sound = home.File(QStringLiteral("hymn.wav"));
    QVERIFY(WriteSound(sound));
    ClipPlayerProcess::SetProgram(WriteStandIn(home.File(QStringLiteral("dying-player")),
                                               "echo ready 1\nread line\nexit 3\n"));
    SoundPlayer player;
    QStringList errors;
    player.SetErrorHandler([&errors](const QString& text) { errors << text; });
    player.Play(sound);
    QTRY_COMPARE_WITH_TIMEOUT(errors,
                              QStringList{QStringLiteral("The media player "
                                                         "(canticorama-video) ended "
                                                         "unexpectedly.")},
                              30000);
    QVERIFY(!player.Playing());
    ClipPlayerProcess::SetProgram(QString());
    errors.clear();
    player.Play(home.File(QStringLiteral("none.wav")));
    QCOMPARE(errors.size(), 1);
}

// The player's news of a sound comes while a box waits for its answer (a
// slide import's progress, another box): the operator hears of it once the
// box has been answered, never in a box over it.
void tst_SoundPlayer::reportWaitsForAnOpenBox() {
    TestHome home;
    const QString sound = home.File(QStringLiteral("hymn.wav"));
    QVERIFY(WriteSound(sound));
    ClipPlayerProcess::SetProgram(WriteStandIn(
        home.File(QStringLiteral("deaf-player")),
        "echo ready 0\nwhile read line; do case \"$line\" in sound*) echo \"error No audio output "
        "device is available to play the file.\";; esac; done\n"));
    SoundPlayer player;
    QStringList errors;
    player.SetErrorHandler([&errors](const QString& text) { errors << text; });
    {
        const HeldInput::Box box;
        player.Play(sound);
        QTest::qWait(2000);
        QVERIFY(errors.isEmpty());
    }
    QTRY_COMPARE_WITH_TIMEOUT(
        errors,
        QStringList{QStringLiteral("No audio output device is available to play the file.")},
        30000);
    ClipPlayerProcess::SetProgram(QString());
}

// What stands where a sound was expected is named: "cannot be found" would
// send the operator looking for a file that is there.
void tst_SoundPlayer::notASoundFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "a folder";
    QTest::newRow("FIFO") << "a FIFO (named pipe)";
    QTest::newRow("line break") << "";
}

void tst_SoundPlayer::notASoundFile() {
    QFETCH(QString, kind);
    TestHome home;
    QString path;
    if (kind == QLatin1String("a folder")) {
        path = home.File(QStringLiteral("Hymns.wav"));
        QVERIFY(QDir().mkpath(path));
    } else if (kind.startsWith(QLatin1String("a FIFO"))) {
        path = home.File(QStringLiteral("pipe.wav"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        path = home.File(QStringLiteral("nl\nhymn.wav"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    SoundPlayer player;
    QStringList errors;
    player.SetErrorHandler([&errors](const QString& text) { errors << text; });
    player.Play(path);
    const QString told = kind.isEmpty()
                             ? QStringLiteral("The sound file's name holds a line break, which the "
                                              "player cannot open: rename the file.")
                             : QStringLiteral("%1 is %2, not a sound file.").arg(path, kind);
    QCOMPARE(errors, QStringList{told});
}

// One player serves clips and sounds: a sound takes the idle one a closed
// video panel left (no second player starts), gives it back once the sound
// has ended, and the idle player is ended a while later, its memory given
// back.
void tst_SoundPlayer::soundTakesTheIdlePlayerAndGivesItBack() {
    TestHome home;
    const QString sound = home.File(QStringLiteral("hymn.wav"));
    QVERIFY(WriteSound(sound));
    const QString starts = home.File(QStringLiteral("starts"));
    ClipPlayerProcess::SetProgram(
        WriteStandIn(home.File(QStringLiteral("short-player")),
                     "echo $$ >> \"" + starts.toUtf8() +
                         "\"\necho ready 1\nwhile read line; do case \"$line\" in\n"
                         "sound*) echo state 1; echo ended;;\n"
                         "ping*) echo \"pong ${line#ping }\";;\nquit) exit 0;;\nesac; done\n"));
    const int idleEndMs = ClipPlayerProcess::IdleEndMs();
    ClipPlayerProcess::SetIdleEndMs(600000);
    std::unique_ptr<ClipPlayerProcess> panels = ClipPlayerProcess::TakeIdle();
    QVERIFY(panels->Start());
    QTRY_VERIFY_WITH_TIMEOUT(panels->Ready(), 30000);
    const qint64 companion = panels->ProcessId();
    ClipPlayerProcess::KeepIdle(std::move(panels));
    QVERIFY(ClipPlayerProcess::HasIdle());

    SoundPlayer player;
    QStringList errors;
    player.SetErrorHandler([&errors](const QString& text) { errors << text; });
    player.Play(sound);
    QCOMPARE(player.CompanionId(), companion);
    QVERIFY(!ClipPlayerProcess::HasIdle());
    QTRY_VERIFY_WITH_TIMEOUT(ClipPlayerProcess::HasIdle(), 30000);
    QCOMPARE(player.CompanionId(), qint64(0));
    QVERIFY(!player.Playing());
    QVERIFY(errors.isEmpty());

    ClipPlayerProcess::SetIdleEndMs(0);
    player.Play(sound);
    QTRY_VERIFY_WITH_TIMEOUT(!ClipPlayerProcess::HasIdle() && player.CompanionId() == 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(companion), 30000);
    QFile started(starts);
    QVERIFY(started.open(QIODevice::ReadOnly));
    QCOMPARE(started.readAll().trimmed(), QByteArray::number(companion));
    QVERIFY(errors.isEmpty());
    ClipPlayerProcess::SetIdleEndMs(idleEndMs);
    ClipPlayerProcess::SetProgram(QString());
}

QTEST_MAIN(tst_SoundPlayer)
#include "tst_soundplayer.moc"
