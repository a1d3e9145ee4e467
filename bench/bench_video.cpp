#include "bench/support/ConsoleOnStage.h"
#include "bench/support/ProcessMemory.h"
#include "bench/support/ToneFile.h"
#include "console/ConsoleEngineLink.h"
#include "console/MediaCommands.h"
#include "core/ConsoleRelays.h"
#include "core/FormRegistry.h"
#include "media/CompanionVideoPlayer.h"
#include "media/VideoForms.h"
#include "media/VideoPlayer.h"
#include "media/VideoWindowOpener.h"
#include "media/frmVideo.h"
#include "media/frmVideoPlayWindow.h"
#include "platform/ClipPlayerProcess.h"
#include "platform/SoundPlayer.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "songs/SongFileLayout.h"
#include "tests/media/TestClip.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cmath>
#include <limits>
#include <map>

// The test clip in dir; "" when it could not be made, which ends the
// benchmark.
static QString BenchClip(const QTemporaryDir& dir, benchmark::State& state) {
    const QString clip = MakeTestClip(dir.path(), 60000);
    if (clip.isEmpty())
        state.SkipWithError("gst-launch-1.0 could not make the clip");
    return clip;
}

// How long after the panel closes the idle player's memory is looked at
// again.
constexpr int IdleLookMs = 40000;

// Opens the clip on the panel and waits until it has loaded; false (the
// benchmark ended) when it did not.
static bool LoadInto(frmVideo& panel, const QString& clip, benchmark::State& state) {
    std::optional<VideoControl::Error> late;
    std::optional<VideoControl::Error> error =
        panel.OpenMovie(clip, [&late](const VideoControl::Error& e) { late = e; });
    if (!error && !QTest::qWaitFor([&] { return late || !panel.Steps().Loading(); }, 60000)) {
        state.SkipWithError("the clip did not load");
        return false;
    }
    if (!error)
        error = late;
    if (error)
        state.SkipWithError(qPrintable(error->Description));
    return !error;
}

// OpenMovie of the clip on a fresh video panel until the panel shows its
// length.
static void video_open_ms(benchmark::State& state) {
    QTemporaryDir dir;
    const QString clip = BenchClip(dir, state);
    if (clip.isEmpty())
        return;
    // The built-in settings: reading the files would ask about the backup
    // folder of a program folder that has none.
    clsOptions::Instance().ApplyBuiltInDefaults();
    ConsoleRelays noConsole;
    for (auto _ : state) {
        frmVideo panel(noConsole, noConsole);
        QElapsedTimer timer;
        timer.start();
        // The opening returns at once; the player's answer comes as a step.
        if (!LoadInto(panel, clip, state))
            return;
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (panel.Form().Label2->text() != QStringLiteral("00:00:00 - 0:00:04")) {
            state.SkipWithError("no length shown");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(video_open_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Play on a loaded clip until its first picture is on the screen (the
// player's word that its window has drawn one), and until its position
// moves.
static void video_first_frame_ms(benchmark::State& state) {
    QTemporaryDir dir;
    const QString clip = BenchClip(dir, state);
    if (clip.isEmpty())
        return;
    clsOptions::Instance().ApplyBuiltInDefaults();
    ConsoleRelays noConsole;
    double moved = 0;
    for (auto _ : state) {
        frmVideo panel(noConsole, noConsole);
        panel.show();
        if (!LoadInto(panel, clip, state))
            return;
        auto& player = static_cast<CompanionVideoPlayer&>(panel.PlayWindow()->Player());
        QElapsedTimer timer;
        timer.start();
        panel.Command1_Click();
        if (!QTest::qWaitFor([&] { return player.FirstPictureShown(); }, 60000)) {
            state.SkipWithError("no picture of the clip was shown");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!QTest::qWaitFor([&] { return player.CurrentPosition() > 0; }, 60000)) {
            state.SkipWithError("the clip did not play");
            return;
        }
        moved = double(timer.nsecsElapsed()) / 1e6;
    }
    state.counters["video_first_move_ms"] = moved;
}
BENCHMARK(video_first_frame_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Keypad 0 while a clip opens on a player that never answers (a stand-in
// that starts and stays silent): from the key to the projector's verse
// cleared and the projector window painted. The operator's keys must not
// wait on the player.
static void clip_open_keypad0_ms(benchmark::State& state) {
    QTemporaryDir dir;
    const QString clip = BenchClip(dir, state);
    if (clip.isEmpty())
        return;
    const QString silent = dir.filePath(QStringLiteral("silent-player"));
    {
        QFile script(silent);
        if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\nexec sleep 600\n") < 0) {
            state.SkipWithError("the stand-in player could not be written");
            return;
        }
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
    }
    ClipPlayerProcess::SetProgram(silent);
    const auto realPlayer = qScopeGuard([] { ClipPlayerProcess::SetProgram(QString()); });
    VideoWindowOpener video;
    ConsoleRelays relays;
    RegisterVideoForms(relays, relays);
    SongRecord song;
    song.SetField(SongFileLayout::Title, QStringLiteral("Keypad Hymn"));
    song.SetField(SongFileLayout::Verse(1), Psalm);
    song.SetField(SongFileLayout::Verse(2), Psalm);
    ConsoleOnStage service(10, {song},
                           [&video](WindowLinkStandIns& links) { links.Video = &video; });
    if (service.Failed(state))
        return;
    frmDisplayManager& console = service.window;
    relays.Attach(console.Console().Link());
    const auto detach =
        qScopeGuard([&relays, &console] { relays.Detach(console.Console().Link()); });
    auto* songs = console.findChild<QListWidget*>(QStringLiteral("lstSongList"));
    const int row = console.Console().SongList().Titles().indexOf(QStringLiteral("Keypad Hymn"));
    if (!songs || row < 0) {
        state.SkipWithError("the song is not listed");
        return;
    }
    // Keypad keys as the window system hands them to the focused control;
    // the panel, once open, has the focus.
    const auto keypad = [](QWidget* to, Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeypadModifier,
                        QString(QChar(u'0' + (key - Qt::Key_0))));
        QApplication::sendEvent(to, &press);
    };
    clsProjector& projector = *service.stage.projector;
    for (auto _ : state) {
        songs->setCurrentRow(row);
        console.lstSongList_DBLClick();
        auto* zoom = console.findChild<QLineEdit*>(QStringLiteral("txtZoom"));
        zoom->setFocus();
        keypad(zoom, Qt::Key_2);
        if (!QTest::qWaitFor(
                [&] { return !projector.Cleared() && !projector.CurrentText().isEmpty(); },
                10000)) {
            state.SkipWithError("keypad 2 put no verse on the projector");
            return;
        }
        QWidget* panel = nullptr;
        if (!console.Console().Media().OpenVideo(clip) ||
            !(panel = FindForm(QStringLiteral("frmVideo")))) {
            state.SkipWithError("the clip's panel did not open");
            return;
        }
        // The operator sees the clip loading and changes their mind.
        QTest::qWait(500);
        const int paints = service.counter.paints;
        QElapsedTimer timer;
        timer.start();
        keypad(panel->focusWidget() ? panel->focusWidget() : panel, Qt::Key_0);
        if (!QTest::qWaitFor([&] { return projector.Cleared() && service.counter.paints > paints; },
                             60000)) {
            state.SkipWithError("keypad 0 did not clear the projector");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        UnloadForm(QStringLiteral("frmVideo"));
        QTest::qWait(0);
    }
}
BENCHMARK(clip_open_keypad0_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same on a fresh player: what opening a clip costs when no idle player
// is kept for it (the player's start, its media framework's plugins read
// from a warm disk cache, then the clip).
static void video_open_cold_ms(benchmark::State& state) {
    QTemporaryDir dir;
    const QString clip = BenchClip(dir, state);
    if (clip.isEmpty())
        return;
    clsOptions::Instance().ApplyBuiltInDefaults();
    ConsoleRelays noConsole;
    const auto realPlayer = qScopeGuard([] { ClipPlayerProcess::SetProgram(QString()); });
    const QString folder = QCoreApplication::applicationDirPath();
    int round = 0;
    for (auto _ : state) {
        // Another name of the same player each time: the idle one, started
        // under the other name, is not taken.
        ClipPlayerProcess::SetProgram(folder + (++round % 2
                                                    ? QStringLiteral("/./canticorama-video")
                                                    : QStringLiteral("/canticorama-video")));
        QElapsedTimer timer;
        timer.start();
        frmVideo panel(noConsole, noConsole);
        if (!LoadInto(panel, clip, state))
            return;
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(video_open_cold_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

namespace {
// The clip of the figures taken on the X server, set for the process that
// takes them.
const char* const XClip = "CANTICORAMA_BENCH_X_CLIP";

// The projector on the second monitor while it lives, as at a service: the
// clip plays over it, the size of the monitor.
struct OverTheProjector {
    OverTheProjector() {
        if (QGuiApplication::screens().size() > 1)
            clsProjector::Instance().InitializeDisplayBox(2);
    }
    // Its window goes before the application.
    ~OverTheProjector() { clsProjector::ReleaseInstance(); }
    OverTheProjector(const OverTheProjector&) = delete;
    OverTheProjector& operator=(const OverTheProjector&) = delete;
};

// One service's use of a clip: the panel opened with it, played for a
// second and closed, until the panel is gone. Empty when it went as meant.
QString PlayAndClose(ConsoleRelays& noConsole, const QString& clip) {
    QPointer<frmVideo> panel = new frmVideo(noConsole, noConsole);
    panel->show();
    if (const auto error = panel->OpenMovie(clip))
        return error->Description;
    panel->Command1_Click();
    const bool played = QTest::qWaitFor(
        [&] { return panel->PlayWindow()->Player().CurrentPosition() >= 1.0; }, 60000);
    panel->Command4_Click();
    if (!QTest::qWaitFor([&] { return panel.isNull(); }, 60000))
        return QStringLiteral("the panel did not close");
    // What the panel leaves to be done once the program is idle.
    QTest::qWait(200);
    return played ? QString() : QStringLiteral("the clip did not play");
}

// Forty cycles. What the process holds after the twentieth against after
// the first, which loads the decoders and the back end's plugins for good;
// and after the fortieth against after the tenth, when whatever the first
// ones settle (caches, pools) has settled: a steady loss shows there alone.
void CyclesOnX(benchmark::State& state) {
    const QString clip = qEnvironmentVariable(XClip);
    // A busy machine (or a memory profiler) may take longer than the
    // program's five seconds to open the clip: that is no failure here.
    CompanionVideoPlayer::SetLoadWaitMs(120000);
    clsOptions::Instance().ApplyBuiltInDefaults();
    OverTheProjector projector;
    ConsoleRelays noConsole;
    constexpr int Cycles = 40;
    // Resident KiB after each cycle, by its number from 1.
    QList<qint64> after(Cycles + 1, -1);
    QElapsedTimer timer;
    for (auto _ : state) {
        for (int cycle = 1; cycle <= Cycles; ++cycle) {
            if (cycle == 2)
                timer.start();
            const QString failed = PlayAndClose(noConsole, clip);
            if (!failed.isEmpty()) {
                state.SkipWithError(qPrintable(failed));
                return;
            }
            after[cycle] = ProcessMemory::ResidentKiB();
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9 / (Cycles - 1));
    }
    if (after[1] < 0 || after[10] < 0 || after[20] < 0 || after[Cycles] < 0) {
        state.SkipWithError("the process's memory is not known");
        return;
    }
    state.counters["video_cycle_growth_mib"] = double(after[20] - after[1]) / 1024;
    state.counters["video_late_growth_mib"] = double(after[Cycles] - after[10]) / 1024;
}

// The memory figures, taken on the X server.
void MemoryOnX(benchmark::State& state) {
    const QString clip = qEnvironmentVariable(XClip);
    QTemporaryDir dir;
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    if (!WriteTone(tone)) {
        state.SkipWithError("the tone could not be written");
        return;
    }
    clsOptions::Instance().ApplyBuiltInDefaults();
    OverTheProjector projector;
    ConsoleRelays noConsole;
    const auto mib = [] { return double(ProcessMemory::FamilyPssKiB()) / 1024; };
    for (auto _ : state) {
        state.counters["memory_before_mib"] = mib();
        {
            frmVideo panel(noConsole, noConsole);
            panel.show();
            if (!LoadInto(panel, clip, state))
                return;
            panel.Command1_Click();
            if (!QTest::qWaitFor(
                    [&] { return panel.PlayWindow()->Player().CurrentPosition() >= 2.0; }, 60000)) {
                state.SkipWithError("the clip did not play");
                return;
            }
            state.counters["memory_playing_mib"] = mib();
        }
        // What the panel leaves to be done once the program is idle.
        QTest::qWait(500);
        state.counters["memory_idle_mib"] = mib();
        SoundPlayer sound;
        bool told = false;
        sound.SetErrorHandler([&told](const QString&) { told = true; });
        sound.Play(tone);
        // Without an audio output the player says so; else the tone plays
        // to its end.
        if (!QTest::qWaitFor([&] { return told || sound.Playing(); }, 30000) ||
            !QTest::qWaitFor([&] { return told || !sound.Playing(); }, 30000)) {
            state.SkipWithError("the sound neither played nor failed");
            return;
        }
        QTest::qWait(500);
        state.counters["memory_after_sound_mib"] = mib();
        // What an idle player saves the next opening, here on the desktop:
        // the opening on the idle player, and, once the player has been idle
        // for a while, on a fresh one (another name of the same player, which
        // an idle one still kept was not started under).
        const auto open = [&](const char* counter) {
            QElapsedTimer timer;
            timer.start();
            frmVideo panel(noConsole, noConsole);
            if (!LoadInto(panel, clip, state))
                return false;
            state.counters[counter] = double(timer.nsecsElapsed()) / 1e6;
            return true;
        };
        if (!open("video_open_idle_x11_ms"))
            return;
        QTest::qWait(IdleLookMs);
        state.counters["memory_idle_later_mib"] = mib();
        ClipPlayerProcess::SetProgram(QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/./canticorama-video"));
        if (!open("video_open_fresh_x11_ms"))
            return;
        ClipPlayerProcess::SetProgram(QString());
        state.SetIterationTime(0.001);
    }
}

const bool onXHere = qEnvironmentVariableIsSet(XClip) &&
                     benchmark::RegisterBenchmark("video_cycle_x11", CyclesOnX)
                         ->Unit(benchmark::kMillisecond)
                         ->UseManualTime()
                         ->Iterations(1) &&
                     benchmark::RegisterBenchmark("media_memory_x11", MemoryOnX)
                         ->Unit(benchmark::kMillisecond)
                         ->UseManualTime()
                         ->Iterations(1);

// Runs the benchmark registered as name in a process of this program on a
// private X server of two monitors, where the video widget draws through
// OpenGL as on the operator's desktop, and gives its figures by name; none
// (the benchmark ended) when it did not end well.
std::map<std::string, double> FiguresOnX(benchmark::State& state, const QString& name) {
    QTemporaryDir dir;
    const QString clip = BenchClip(dir, state);
    if (clip.isEmpty())
        return {};
    XvfbServer x;
    if (!x.Start(QStringLiteral("3200x1080x24")) || !x.SplitIntoTwoMonitors()) {
        state.SkipWithError(qPrintable(x.ErrorString()));
        return {};
    }
    QDir(dir.path()).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = x.ProgramEnvironment(dir.path());
    env.insert(QString::fromLatin1(XClip), clip);
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--benchmark_filter=^%1/").arg(name)});
    if (!run.waitForFinished(600000) || run.exitCode() != 0) {
        run.kill();
        run.waitForFinished(3000);
        state.SkipWithError("the run on the X server did not end");
        return {};
    }
    std::map<std::string, double> figures;
    for (const QByteArray& line : run.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3)
            figures[words[0].toStdString()] = words[1].toDouble();
    }
    if (!figures.count(name.toStdString()))
        state.SkipWithError("the run on the X server gave no figures");
    return figures;
}
} // namespace

// The memory forty open, play and close cycles of a clip leave behind (from
// the first to the twentieth, and from the tenth to the last), and the time
// of one (a second of it playing). They run in a
// process of their own on a private X server, where the video widget draws
// through OpenGL as on the operator's desktop: on the offscreen platform Qt
// 6.4 paints it through a backing store that it never frees, a picture the
// size of the play window lost with every panel, which no desktop has.
static void video_cycle_ms(benchmark::State& state) {
    for (auto _ : state) {
        auto figures = FiguresOnX(state, QStringLiteral("video_cycle_x11"));
        // A growth may be below nought (memory given back): only a missing
        // figure fails.
        if (figures.empty() || !figures.count("video_cycle_growth_mib") ||
            !figures.count("video_late_growth_mib")) {
            if (!figures.empty())
                state.SkipWithError("the cycles on the X server gave no figures");
            return;
        }
        state.SetIterationTime(figures["video_cycle_x11"] / 1000);
        state.counters["video_cycle_growth_mib"] = figures["video_cycle_growth_mib"];
        state.counters["video_late_growth_mib"] = figures["video_late_growth_mib"];
    }
}
BENCHMARK(video_cycle_ms)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The memory of the program and of all its companions (proportional set
// size, so that what they share is counted once), on the X server: before
// any clip, with a clip playing over the projector, once its panel has closed
// (the player idle), some time after that, and after a sound clip.
static void media_memory(benchmark::State& state) {
    for (auto _ : state) {
        const auto figures = FiguresOnX(state, QStringLiteral("media_memory_x11"));
        if (figures.empty())
            return;
        for (const auto& [name, value] : figures)
            if (name.rfind("memory_", 0) == 0 || name.rfind("video_open_", 0) == 0)
                state.counters[name] = value;
        state.SetIterationTime(0.001);
    }
}
BENCHMARK(media_memory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
