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
    void lateNewsOfTheSoundBeforeIsDropped_data();
    void lateNewsOfTheSoundBeforeIsDropped();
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
        "echo ready 0\nwhile read word id rest; do case \"$word\" in sound) echo \"sounding $id\"; "
        "echo \"error No audio output device is available to play the file.\";; esac; done\n"));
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
// video panel left (no second player starts; nor does the question whether
// there is an audio output), gives it back once the sound has ended, and the
// idle player is ended a while later, its memory given back.
void tst_SoundPlayer::soundTakesTheIdlePlayerAndGivesItBack() {
    TestHome home;
    const QString sound = home.File(QStringLiteral("hymn.wav"));
    QVERIFY(WriteSound(sound));
    const QString starts = home.File(QStringLiteral("starts"));
    ClipPlayerProcess::SetProgram(
        WriteStandIn(home.File(QStringLiteral("short-player")),
                     "echo $$ >> \"" + starts.toUtf8() +
                         "\"\necho ready 1\nwhile read word id rest; do case \"$word\" in\n"
                         "sound) echo \"sounding $id\"; echo state 1; echo ended;;\n"
                         "ping) echo \"pong $id\";;\nquit) exit 0;;\nesac; done\n"));
    const int idleEndMs = ClipPlayerProcess::IdleEndMs();
    ClipPlayerProcess::SetIdleEndMs(600000);
    std::unique_ptr<ClipPlayerProcess> panels = ClipPlayerProcess::TakeIdle();
    QVERIFY(panels->Start());
    QTRY_VERIFY_WITH_TIMEOUT(panels->Ready(), 30000);
    const qint64 companion = panels->ProcessId();
    ClipPlayerProcess::KeepIdle(std::move(panels));
    QVERIFY(ClipPlayerProcess::HasIdle());
    // The idle player answers whether there is an audio output, and stays.
    QVERIFY(SoundPlayer::HasAudioOutput());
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

// A sound let go of as the next one starts on the same player: the news of
// the one before (its start, its end, its stop or its error) comes only
// after the next one has been asked for, as when it crossed the close in the
// pipes. It is not the new sound's: the new one plays on, keeps the player
// and tells no error. The player waits for its next line (a ping) before it
// starts the new one, time enough for the news to be acted on.
void tst_SoundPlayer::lateNewsOfTheSoundBeforeIsDropped_data() {
    QTest::addColumn<QByteArray>("news");
    QTest::addColumn<bool>("samePlayer");
    QTest::newRow("its end, the same sound player") << QByteArray("ended") << true;
    QTest::newRow("its stop, another sound player") << QByteArray("state 0") << false;
    QTest::newRow("its error, another sound player")
        << QByteArray("error The file is damaged.") << false;
}

void tst_SoundPlayer::lateNewsOfTheSoundBeforeIsDropped() {
    QFETCH(QByteArray, news);
    QFETCH(bool, samePlayer);
    TestHome home;
    const QString first = home.File(QStringLiteral("hymn.wav"));
    const QString second = home.File(QStringLiteral("chime.wav"));
    QVERIFY(WriteSound(first) && WriteSound(second));
    ClipPlayerProcess::SetProgram(
        WriteStandIn(home.File(QStringLiteral("late-player")),
                     "echo ready 1\nbefore=\nwhile read word id rest; do case \"$word\" in\n"
                     "  sound) if [ -n \"$before\" ]; then\n"
                     "      echo \"sounding $before\"; echo state 1; echo \"" +
                         news +
                         "\"\n"
                         "      read next\n"
                         "      echo \"sounding $id\"; echo state 1\n"
                         "    fi; before=$id;;\n"
                         "  ping) echo \"pong $id\";;\n  quit) exit 0;;\nesac; done\n"));
    const int idleEndMs = ClipPlayerProcess::IdleEndMs();
    ClipPlayerProcess::SetIdleEndMs(600000);
    QStringList errors;
    const auto noted = [&errors](const QString& text) { errors << text; };
    SoundPlayer player;
    player.SetErrorHandler(noted);
    {
        SoundPlayer before;
        before.SetErrorHandler(noted);
        SoundPlayer& firstPlayer = samePlayer ? player : before;
        firstPlayer.Play(first);
        QVERIFY(firstPlayer.CompanionId() > 0);
        firstPlayer.CloseAll();
    }
    QVERIFY(ClipPlayerProcess::HasIdle());
    player.Play(second);
    const qint64 companion = player.CompanionId();
    QVERIFY(companion > 0);
    QTRY_VERIFY_WITH_TIMEOUT(player.Playing() || ClipPlayerProcess::HasIdle() || !errors.isEmpty(),
                             30000);
    QVERIFY(player.Playing());
    QCOMPARE(player.CompanionId(), companion);
    QVERIFY(!ClipPlayerProcess::HasIdle());
    QCOMPARE(errors, QStringList());
    player.CloseAll();
    ClipPlayerProcess::SetIdleEndMs(idleEndMs);
    ClipPlayerProcess::SetProgram(QString());
}

QTEST_MAIN(tst_SoundPlayer)
#include "tst_soundplayer.moc"
