#include "bench/support/ProcessMemory.h"
#include "core/ConsoleRelays.h"
#include "media/CompanionVideoPlayer.h"
#include "media/VideoPlayer.h"
#include "media/frmVideo.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "tests/media/TestClip.h"
#include "tests/support/XvfbServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cmath>
#include <limits>

// The test clip in dir; "" when it could not be made, which ends the
// benchmark.
static QString BenchClip(const QTemporaryDir& dir, benchmark::State& state) {
    const QString clip = MakeTestClip(dir.path(), 60000);
    if (clip.isEmpty())
        state.SkipWithError("gst-launch-1.0 could not make the clip");
    return clip;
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
        std::optional<VideoControl::Error> late;
        std::optional<VideoControl::Error> error =
            panel.OpenMovie(clip, [&late](const VideoControl::Error& e) { late = e; });
        // The opening returns at once; the player's answer comes as a step.
        if (!QTest::qWaitFor([&] { return error || late || !panel.Steps().Loading(); }, 60000)) {
            state.SkipWithError("the clip did not load");
            return;
        }
        if (!error)
            error = late;
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (error || panel.Form().Label2->text() != QStringLiteral("00:00:00 - 0:00:04")) {
            state.SkipWithError(error ? qPrintable(error->Description) : "no length shown");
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

namespace {
// The proportional set size of this process and of every process it started
// (the players beside the program among them), in KiB.
qint64 AllProcessesKiB() {
    QList<qint64> family{QCoreApplication::applicationPid()};
    // Children are found by their parent in /proc, generation after
    // generation.
    for (qsizetype i = 0; i < family.size(); ++i) {
        const auto entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
        for (const QString& entry : entries) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            if (!number || family.contains(pid))
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            // After the name in brackets: state, then the parent's id.
            const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (rest.value(1).toLongLong() == family[i])
                family << pid;
        }
    }
    qint64 total = 0;
    for (qint64 pid : family)
        total += std::max<qint64>(0, ProcessMemory::PssKiB(pid == family[0] ? 0 : pid));
    return total;
}
} // namespace

// Play on a loaded clip until its first picture is on the way (the position
// moves), and the memory of all the program's processes two seconds into the
// clip and once the panel has closed.
static void video_first_frame_ms(benchmark::State& state) {
    QTemporaryDir dir;
    const QString clip = BenchClip(dir, state);
    if (clip.isEmpty())
        return;
    clsOptions::Instance().ApplyBuiltInDefaults();
    ConsoleRelays noConsole;
    double playing = 0, closed = 0;
    for (auto _ : state) {
        QPointer<frmVideo> panel = new frmVideo(noConsole, noConsole);
        panel->show();
        if (const auto error = panel->OpenMovie(clip)) {
            state.SkipWithError(qPrintable(error->Description));
            return;
        }
        if (!QTest::qWaitFor([&] { return !panel->Steps().Loading(); }, 60000)) {
            state.SkipWithError("the clip did not load");
            return;
        }
        QElapsedTimer timer;
        timer.start();
        panel->Command1_Click();
        if (!QTest::qWaitFor([&] { return panel->PlayWindow()->Player().CurrentPosition() > 0; },
                             60000)) {
            state.SkipWithError("the clip did not play");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!QTest::qWaitFor([&] { return panel->PlayWindow()->Player().CurrentPosition() >= 2.0; },
                             60000)) {
            state.SkipWithError("the clip stopped playing");
            return;
        }
        playing = double(AllProcessesKiB()) / 1024;
        panel->Command4_Click();
        if (!QTest::qWaitFor([&] { return panel.isNull(); }, 60000)) {
            state.SkipWithError("the panel did not close");
            return;
        }
        // What the panel leaves to be done once the program is idle.
        QTest::qWait(500);
        closed = double(AllProcessesKiB()) / 1024;
    }
    state.counters["video_playing_mib"] = playing;
    state.counters["video_closed_mib"] = closed;
}
BENCHMARK(video_first_frame_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

namespace {
// The clip of the cycles, set for the process that runs them on the X server.
const char* const CycleClip = "CANTICORAMA_BENCH_CYCLE_CLIP";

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
    const QString clip = qEnvironmentVariable(CycleClip);
    // A busy machine (or a memory profiler) may take longer than the
    // program's five seconds to open the clip: that is no failure here.
    CompanionVideoPlayer::SetLoadWaitMs(120000);
    clsOptions::Instance().ApplyBuiltInDefaults();
    // The projector on the second monitor, as at a service: the clip plays
    // over it, the size of the monitor.
    if (QGuiApplication::screens().size() > 1)
        clsProjector::Instance().InitializeDisplayBox(2);
    // Its window goes before the application.
    const auto releaseProjector = qScopeGuard([] { clsProjector::ReleaseInstance(); });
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

const bool cyclesHere = qEnvironmentVariableIsSet(CycleClip) &&
                        benchmark::RegisterBenchmark("video_cycle_x11", CyclesOnX)
                            ->Unit(benchmark::kMillisecond)
                            ->UseManualTime()
                            ->Iterations(1);
} // namespace

// The memory forty open, play and close cycles of a clip leave behind (from
// the first to the twentieth, and from the tenth to the last), and the time
// of one (a second of it playing). They run in a
// process of their own on a private X server, where the video widget draws
// through OpenGL as on the operator's desktop: on the offscreen platform Qt
// 6.4 paints it through a backing store that it never frees, a picture the
// size of the play window lost with every panel, which no desktop has.
static void video_cycle_ms(benchmark::State& state) {
    QTemporaryDir dir;
    const QString clip = BenchClip(dir, state);
    if (clip.isEmpty())
        return;
    XvfbServer x;
    if (!x.Start(QStringLiteral("3200x1080x24")) || !x.SplitIntoTwoMonitors()) {
        state.SkipWithError(qPrintable(x.ErrorString()));
        return;
    }
    QDir(dir.path()).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = x.ProgramEnvironment(dir.path());
    env.insert(QString::fromLatin1(CycleClip), clip);
    for (auto _ : state) {
        QProcess cycles;
        cycles.setProcessEnvironment(env);
        cycles.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        cycles.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--benchmark_filter=^video_cycle_x11/")});
        if (!cycles.waitForFinished(600000) || cycles.exitCode() != 0) {
            cycles.kill();
            cycles.waitForFinished(3000);
            state.SkipWithError("the cycles on the X server did not end");
            return;
        }
        const double none = std::numeric_limits<double>::quiet_NaN();
        double ms = -1, growth = none, lateGrowth = none;
        for (const QByteArray& line : cycles.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() != 3)
                continue;
            if (words[0] == "video_cycle_x11")
                ms = words[1].toDouble();
            else if (words[0] == "video_cycle_growth_mib")
                growth = words[1].toDouble();
            else if (words[0] == "video_late_growth_mib")
                lateGrowth = words[1].toDouble();
        }
        // A growth may be below nought (memory given back): only a missing
        // figure fails.
        if (ms < 0 || std::isnan(growth) || std::isnan(lateGrowth)) {
            state.SkipWithError("the cycles on the X server gave no figures");
            return;
        }
        state.SetIterationTime(ms / 1000);
        state.counters["video_cycle_growth_mib"] = growth;
        state.counters["video_late_growth_mib"] = lateGrowth;
    }
}
BENCHMARK(video_cycle_ms)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
