#include "core/ConsoleRelays.h"
#include "media/frmVideo.h"
#include "settings/clsOptions.h"
#include "tests/media/TestClip.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// OpenMovie of the clip on a fresh video panel until the panel shows its
// length.
static void video_open_ms(benchmark::State& state) {
    QTemporaryDir dir;
    const QString clip = MakeTestClip(dir.path(), 60000);
    if (clip.isEmpty()) {
        state.SkipWithError("gst-launch-1.0 could not make the clip");
        return;
    }
    // The built-in settings: reading the files would ask about the backup
    // folder of a program folder that has none.
    clsOptions::Instance().ApplyBuiltInDefaults();
    ConsoleRelays noConsole;
    for (auto _ : state) {
        frmVideo panel(noConsole, noConsole);
        QElapsedTimer timer;
        timer.start();
        const auto error = panel.OpenMovie(clip);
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
