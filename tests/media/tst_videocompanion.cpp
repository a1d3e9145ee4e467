// The player beside the program as the operator meets its faults: a
// companion that stops answering or dies while a clip plays, and one that
// never answers an opening, cost the clip and never the program. The
// program's own loop keeps turning, the operator is told in words, the
// companion is gone, and the next clip plays.
#include "core/MacroPlayState.h"
#include "core/MediaConsoleLink.h"
#include "media/CompanionVideoPlayer.h"
#include "media/frmVideo.h"
#include "media/frmVideoPlayWindow.h"
#include "platform/ClipPlayerProcess.h"
#include "platform/Prompter.h"
#include "platform/SoundPlayer.h"
#include "projector/ConsoleHotKeys.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "tests/media/TestClip.h"
#include "tests/media/TwoScreens.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/StandInScript.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <QDir>

#include <signal.h>
#include <sys/stat.h>

namespace {

const QRect SecondScreen(1280, 0, 1920, 1080);

class QuietConsole : public MediaConsoleLink, public MacroPlayState {
public:
    bool IsMacroPlaying() const override { return false; }
    void MacroRecord(const QString&, const QString&) override {}
    bool SlideshowMode() const override { return false; }
    void Form_KeyDown(int& code, int) override { keys << code; }
    bool ConsoleVisible() const override { return visible; }
    void FocusConsole() override {}
    void MiniViewClean() override {}
    QList<int> keys;
    bool visible = false;
};

struct Settings {
    Settings() {
        clsOptions::ReleaseInstance();
        clsOptions::WriteMissingSettingsFiles();
        clsOptions::Instance().LoadMisc();
        clsOptions::Instance().Misc.VideoPreviewMode = false;
        clsOptions::Instance().Misc.LoopVideoPlayback = false;
        clsOptions::Instance().Misc.VideoShowStillFrameWhenPaused = false;
        clsProjector::Instance().InitializeDisplayBox(2);
    }
    ~Settings() {
        clsProjector::ReleaseInstance();
        clsOptions::ReleaseInstance();
    }
};

CompanionVideoPlayer& PlayerOf(frmVideo& w) {
    return static_cast<CompanionVideoPlayer&>(w.PlayWindow()->Player());
}

// Whether the program's own loop turns: a timer of a tenth of a second
// fires within a second.
bool LoopTurns() {
    bool fired = false;
    QTimer::singleShot(100, [&fired] { fired = true; });
    return QTest::qWaitFor([&fired] { return fired; }, 1000);
}

// A clip played until it moves on the screen of the projector: Play,
// pressed while the clip loads, is carried out once it has.
void PlayUntilItMoves(frmVideo& w, const QString& clip) {
    QString late;
    const auto error =
        w.OpenMovie(clip, [&late](const VideoControl::Error& e) { late = e.Description; });
    QVERIFY2(!error, error ? qPrintable(error->Description) : "");
    w.Command1_Click();
    QTRY_VERIFY_WITH_TIMEOUT(w.Steps().playing || !late.isEmpty(), EventTimeoutMs);
    QVERIFY2(late.isEmpty(), qPrintable(late));
    QVERIFY(w.PlayWindow()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(w.PlayWindow()->Player().CurrentPosition() > 0, EventTimeoutMs);
}

} // namespace

class TestVideoCompanion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { CompanionVideoPlayer::SetLoadWaitMs(120000); }
    void cleanup() {
        ClipPlayerProcess::SetProgram(QString());
        CompanionVideoPlayer::SetLoadWaitMs(120000);
        ClipPlayerProcess::SetIdleEndMs(idleEndMs);
    }

    void FailingCompanionCostsTheClip_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("told");
        QTest::newRow("stopped") << int(SIGSTOP)
                                 << "The clip could not be played: The media player "
                                    "(canticorama-video) stopped "
                                    "answering.";
        QTest::newRow("killed") << int(SIGKILL)
                                << "The clip could not be played: The media player "
                                   "(canticorama-video) ended "
                                   "unexpectedly.";
    }

    // While the clip plays its player stops answering, or dies: the program
    // goes on at once, and within seconds the operator is told, the player
    // is gone with the clip's window, and the next clip plays.
    void FailingCompanionCostsTheClip() {
        QFETCH(int, signal);
        QFETCH(QString, told);
        TestHome home;
        ScriptedPrompter prompter;
        Settings settings;
        const QString clip = MakeTestClip(home.Path(), EventTimeoutMs);
        QVERIFY2(!clip.isEmpty(), "gst-launch-1.0 could not make the test clip");
        frmVideo w(console, console);
        w.show();
        PlayUntilItMoves(w, clip);
        const qint64 companion = PlayerOf(w).CompanionId();
        QVERIFY(companion > 0);
        prompter.AnswerMsgBox(vbOK);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(::kill(pid_t(companion), signal), 0);
        // The panel's steps and the program's loop answer at once.
        w.Command1_Click();
        QVERIFY(!w.Steps().playing);
        w.Command1_Click();
        QVERIFY(w.Steps().playing);
        QVERIFY(LoopTurns());
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(prompter.ScriptDone(), 10000 - int(clock.elapsed()));
        QCOMPARE(prompter.Questions().back().text, told);
        QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(companion), EventTimeoutMs);
        QVERIFY(!w.PlayWindow()->isVisible());
        QVERIFY(!w.Steps().playing);
        QVERIFY(!w.Form().Command1->isEnabled());
        PlayUntilItMoves(w, clip);
        QVERIFY(PlayerOf(w).CompanionId() != companion);
    }

    // A player that comes up and then never answers an opening: the opening
    // returns at once, the panel says the clip is loading, the program's loop
    // turns and Play waits for the clip; the opening then fails in the time
    // it has, saying so, the player is ended, and a working one plays the
    // next clip.
    void SilentCompanionCostsTheOpening() {
        TestHome home;
        ScriptedPrompter prompter;
        Settings settings;
        const QString clip = MakeTestClip(home.Path(), EventTimeoutMs);
        QVERIFY(!clip.isEmpty());
        const QString pidFile = home.File(QStringLiteral("silent.pid"));
        // It says it is ready, as a player does once its framework is up,
        // and then hears nothing.
        const QString standIn =
            WriteStandIn(home.File(QStringLiteral("silent-player")),
                         "echo $$ > \"" + pidFile.toUtf8() + "\"\necho ready 1\nexec sleep 600\n");
        ClipPlayerProcess::SetProgram(standIn);
        CompanionVideoPlayer::SetLoadWaitMs(3000);
        frmVideo w(console, console);
        w.show();
        QStringList late;
        QElapsedTimer clock;
        clock.start();
        const auto error =
            w.OpenMovie(clip, [&late](const VideoControl::Error& e) { late << e.Description; });
        QVERIFY(!error);
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(w.Form().Label1->text(),
                 QStringLiteral("Loading - ") + QFileInfo(clip).fileName());
        w.Command1_Click();
        QVERIFY(!w.Steps().playing);
        QVERIFY(LoopTurns());
        QTRY_VERIFY_WITH_TIMEOUT(!late.isEmpty(), EventTimeoutMs);
        QCOMPARE(late, QStringList{QStringLiteral("The clip did not load within 3 seconds.")});
        QVERIFY(!w.Steps().playing);
        QFile pid(pidFile);
        QVERIFY(pid.open(QIODevice::ReadOnly));
        const qint64 silent = pid.readAll().trimmed().toLongLong();
        QVERIFY(silent > 0);
        QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(silent), 5000);
        QVERIFY(LoopTurns());
        ClipPlayerProcess::SetProgram(QString());
        CompanionVideoPlayer::SetLoadWaitMs(120000);
        PlayUntilItMoves(w, clip);
        QVERIFY(prompter.Questions().empty());
    }

    // A player whose reading of a clip outruns the load's bound while it is
    // at work (a thread of it running, or waiting for a processor on a busy
    // machine, while its main thread waits for it) gets longer, as its pings
    // do; one asleep does not.
    void LoadBoundStretchesForAPlayerAtWork_data() {
        QTest::addColumn<QByteArray>("player");
        QTest::addColumn<QString>("told");
        QTest::newRow("at work")
            << QByteArray(
                   "exec python3 -c '\n"
                   "import sys, threading, time\n"
                   "print(\"ready 1\", flush=True)\n"
                   "def work(until):\n"
                   "    while time.monotonic() < until: pass\n"
                   "for line in sys.stdin:\n"
                   "    word = line.split()\n"
                   "    if word[0] == \"open\":\n"
                   "        worker = threading.Thread(target=work, args=(time.monotonic() + 3,))\n"
                   "        worker.start(); worker.join()\n"
                   "        print(\"loaded %s 4000 320 240\" % word[1], flush=True)\n"
                   "    elif word[0] == \"ping\":\n"
                   "        print(\"pong \" + word[1], flush=True)\n"
                   "'\n")
            << QString();
        QTest::newRow("asleep")
            << QByteArray("echo ready 1\nwhile read word id rest; do case \"$word\" in\n"
                          "  open) sleep 3; echo \"loaded $id 4000 320 240\";;\n"
                          "  ping) echo \"pong $id\";;\nesac; done\n")
            << QStringLiteral("The clip did not load within 2 seconds.");
    }

    void LoadBoundStretchesForAPlayerAtWork() {
        QFETCH(QByteArray, player);
        QFETCH(QString, told);
        TestHome home;
        Settings settings;
        const QString clip = home.File(QStringLiteral("clip.avi"));
        {
            QFile f(clip);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        ClipPlayerProcess::SetProgram(
            WriteStandIn(home.File(QStringLiteral("slow-player")), player));
        CompanionVideoPlayer::SetLoadWaitMs(2000);
        frmVideo w(console, console);
        w.show();
        QStringList late;
        const auto error =
            w.OpenMovie(clip, [&late](const VideoControl::Error& e) { late << e.Description; });
        QVERIFY(!error);
        QTRY_VERIFY_WITH_TIMEOUT(!w.Steps().Loading(), EventTimeoutMs);
        QCOMPARE(late, told.isEmpty() ? QStringList() : QStringList{told});
        if (told.isEmpty())
            QCOMPARE(w.Form().Label1->text(), QStringLiteral("Loaded - clip.avi"));
    }

    // What the player cannot open as named is said in words before it is
    // asked: a name with a line break (the player would open another file),
    // a FIFO, a folder.
    void NotAClip_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("line break") << "line break"
                                    << "The clip's name holds a line break, which the player "
                                       "cannot open: rename the file.";
        QTest::newRow("FIFO") << "FIFO"
                              << "It is a FIFO (named pipe), not a clip.";
        QTest::newRow("folder") << "folder"
                                << "It is a folder, not a clip.";
    }

    void NotAClip() {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        TestHome home;
        Settings settings;
        QString path;
        if (kind == QLatin1String("line break")) {
            path = home.File(QStringLiteral("nl\nclip.avi"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("FIFO")) {
            path = home.File(QStringLiteral("pipe.avi"));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            path = home.File(QStringLiteral("Clips.avi"));
            QVERIFY(QDir().mkpath(path));
        }
        frmVideo w(console, console);
        const auto error = w.OpenMovie(path);
        QVERIFY(error);
        QCOMPARE(error->Description, told);
        QVERIFY(error->Number != 53);
    }

    // A sound alone named as a clip (MP3 of every MPEG version, WAV, Ogg,
    // WMA, MP4) plays without a picture, never refused for the picture it
    // has not; where the machine has no sound output the panel says so in
    // the words a sound item gets.
    void SoundAlonePlays_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("encoder");
        QTest::newRow("MP3") << "hymn.mp3"
                             << "lamemp3enc";
        QTest::newRow("MP3, MPEG-2 layer 3")
            << "hymn22.mp3"
            << "audioresample ! audio/x-raw,rate=22050 ! lamemp3enc";
        QTest::newRow("MP3, MPEG-2.5 layer 3")
            << "hymn11.mp3"
            << "audioresample ! audio/x-raw,rate=11025 ! lamemp3enc";
        QTest::newRow("WAV") << "hymn.wav"
                             << "wavenc";
        QTest::newRow("Ogg Vorbis") << "hymn.ogg"
                                    << "vorbisenc ! oggmux";
        QTest::newRow("WMA") << "hymn.wma"
                             << "avenc_wmav2 ! asfmux";
        QTest::newRow("MP4 without video") << "hymn.mp4"
                                           << "voaacenc ! mp4mux";
    }
    void SoundAlonePlays() {
        QFETCH(QString, name);
        QFETCH(QString, encoder);
        TestHome home;
        ScriptedPrompter prompter;
        Settings settings;
        const QString sound = MakeTestSound(home.Path(), name, encoder, EventTimeoutMs);
        QVERIFY2(!sound.isEmpty(), "gst-launch-1.0 could not make the test sound");
        // The panel goes with a refusal, as the console's answer takes it.
        QPointer<frmVideo> w = new frmVideo(console, console);
        w->show();
        QString late;
        bool soundOutput = true;
        const auto error =
            w->OpenMovie(sound, [&late, &soundOutput, w](const VideoControl::Error& e) {
                late = e.Description;
                soundOutput = PlayerOf(*w).SoundOutput();
                w->Unload();
            });
        QVERIFY2(!error, error ? qPrintable(error->Description) : "");
        QTRY_VERIFY_WITH_TIMEOUT(!late.isEmpty() || !w->Steps().Loading(), EventTimeoutMs);
        if (!soundOutput) {
            QCOMPARE(late, QStringLiteral("No audio output device is available to play the file."));
            QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), EventTimeoutMs);
            return;
        }
        QVERIFY2(late.isEmpty(), qPrintable(late));
        w->Command1_Click();
        QTRY_VERIFY_WITH_TIMEOUT(w->PlayWindow()->Player().CurrentPosition() > 0, EventTimeoutMs);
        QVERIFY(prompter.Questions().empty());
        w->Unload();
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), EventTimeoutMs);
    }

    // The keypad drives the console from the panel as from any of the
    // console's controls; the panel's own keys stay its own.
    void KeypadActsOnTheConsole() {
        TestHome home;
        Settings settings;
        frmVideo w(console, console);
        console.visible = true;
        console.keys.clear();
        w.show();
        QTest::keyClick(w.Form().chkLoop, Qt::Key_0, Qt::KeypadModifier);
        QTest::keyClick(w.Form().Command4, Qt::Key_3, Qt::KeypadModifier);
        QTest::keyClick(w.Form().chkLoop, Qt::Key_A);
        console.visible = false;
        QCOMPARE(console.keys,
                 (QList<int>{ConsoleHotKeys::FromQt(Qt::Key_0, Qt::KeypadModifier).KeyCode,
                             ConsoleHotKeys::FromQt(Qt::Key_3, Qt::KeypadModifier).KeyCode}));
    }

    // One player serves clips and sounds: the player a closed panel leaves
    // idle plays the next sound (no second one starts), takes it back once
    // the sound has ended or failed, and is ended once it has been idle for
    // a while, its memory given back.
    void IdlePlayerServesTheSoundThenEnds() {
        TestHome home;
        ScriptedPrompter prompter;
        Settings settings;
        const QString clip = MakeTestClip(home.Path(), EventTimeoutMs);
        QVERIFY(!clip.isEmpty());
        ClipPlayerProcess::SetIdleEndMs(2000);
        qint64 companion = 0;
        {
            frmVideo w(console, console);
            w.show();
            PlayUntilItMoves(w, clip);
            companion = PlayerOf(w).CompanionId();
        }
        QVERIFY(companion > 0);
        QVERIFY(ClipPlayerProcess::HasIdle());
        SoundPlayer sound;
        QStringList errors;
        sound.SetErrorHandler([&errors](const QString& text) { errors << text; });
        // The clip's own sound; on a machine without an audio output the
        // player says so at once.
        sound.Play(clip);
        QCOMPARE(sound.CompanionId(), companion);
        QTRY_VERIFY_WITH_TIMEOUT(sound.CompanionId() == 0, EventTimeoutMs);
        QVERIFY(errors.isEmpty() ||
                errors == QStringList{QStringLiteral("No audio output device is available to "
                                                     "play the file.")});
        QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(companion), EventTimeoutMs);
        QVERIFY(!ClipPlayerProcess::HasIdle());
        QVERIFY(prompter.Questions().empty());
    }

private:
    const int idleEndMs = ClipPlayerProcess::IdleEndMs();
    QuietConsole console;
};

int main(int argc, char* argv[]) {
    TestVideoCompanion test;
    return RunOnTwoScreens(test, argc, argv, SecondScreen);
}

#include "tst_videocompanion.moc"
