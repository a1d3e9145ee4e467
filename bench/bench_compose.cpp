#include "bench/support/ProjectorStage.h"
#include "platform/Services.h"
#include "projector/ImageSurface.h"
#include "projector/PageCache.h"
#include "projector/ProjectorTransitionWindow.h"
#include "projector/ScreenComposer.h"
#include "projector/TransitionEngine.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <numeric>

// What the congregation waits for: composing a page, stepping a transition,
// and fitting a long line to the width.
namespace {
double ComposeOnce(Stage& stage) {
    QElapsedTimer timer;
    timer.start();
    stage.projector->DisplayPiece(true, false);
    return double(timer.nsecsElapsed()) / 1e6;
}

void compose_page_1080p_ms(benchmark::State& state) {
    static double cold = -1;
    if (cold < 0) {
        // The first page a fresh engine composes in this process: fonts and
        // the background picture met for the first time.
        Stage fresh;
        QElapsedTimer timer;
        timer.start();
        fresh.Show(true);
        cold = double(timer.nsecsElapsed()) / 1e6;
    }
    Stage stage;
    // The composition itself: the page put up again is not taken from the
    // engine's page cache.
    stage.projector->Pages().SetCapacity(0);
    stage.Show(true);
    if (stage.projector->ScreenCount() != 1 ||
        stage.projector->LastComposition().ShrinkSteps != 0 ||
        stage.projector->FrameWidth() != 15) {
        state.SkipWithError("the page is not the six-line page at 60 points");
        return;
    }
    ComposeOnce(stage);
    ComposeOnce(stage); // two warm-up pages
    for (auto _ : state)
        ComposeOnce(stage);
    state.counters["compose_page_1080p_cold_ms"] = cold;
}

// A Wipe Right on the shown 1920 x 1080 window; each run returns its time.
struct WipeRight {
    Stage stage;
    ProjectorTransitionWindow target{stage.projector->Scene(), stage.projector->Message()};
    TransitionEngine engine{target};
    TransitionEngine::Effect wipe;

    explicit WipeRight(int speed) {
        stage.Show(false);
        wipe.Type = TransitionEffect::Wipe;
        wipe.Direction = EffectDirection::Right;
        wipe.Speed = speed;
    }
    double RunMs() {
        QElapsedTimer timer;
        timer.start();
        engine.Run(wipe);
        return double(timer.nsecsElapsed()) / 1e6;
    }
};

void transition_step_ms(benchmark::State& state) {
    WipeRight run(30); // no pauses
    for (auto _ : state) {
        const double ms = run.RunMs();
        state.SetIterationTime(ms / 1000 / std::max(1, run.engine.Steps()));
    }
}

void transition_duration_wipe25_ms(benchmark::State& state) {
    WipeRight run(25); // the real pacer
    double ratio = 0;
    for (auto _ : state) {
        const double ms = run.RunMs();
        const auto& pauses = run.engine.Pauses();
        ratio = ms / std::accumulate(pauses.begin(), pauses.end(), 0);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["transition_duration_ratio"] = ratio;
}

void shrink_to_fit_ms(benchmark::State& state) {
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    ImageSurface surface(image);
    QFont start(QStringLiteral("Arial"));
    start.setBold(true);
    start.setPointSize(100);
    const QStringList line = {
        QStringLiteral("Great is Thy faithfulness, O God my Father; there is no turn")};
    int steps = 0;
    for (auto _ : state) {
        surface.SetFont(start);
        steps = ScreenComposer::ShrinkToFit(surface, line, 1875);
    }
    state.counters["shrink_to_fit_steps"] = steps;
}
} // namespace

BENCHMARK(compose_page_1080p_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
// Manual time is the time of one step: a fixed count of runs keeps the
// benchmark from running each step's worth of time many times over.
BENCHMARK(transition_step_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(transition_duration_wipe25_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(shrink_to_fit_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
