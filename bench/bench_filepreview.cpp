#include "bench/support/Photo.h"
#include "bench/support/ProjectorStage.h"
#include "projector/PictureCache.h"
#include "projector/PreviewFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The file dialog's preview follows the operator's selection from entry to
// entry: each selection of a camera picture or a setup file is drawn while
// the operator waits to move on. Both are measured cold, as the first
// selection of a file is.
namespace {
void PreviewCold(benchmark::State& state, Stage& stage, const QString& path) {
    PreviewFile preview(*stage.options, *stage.projector);
    for (auto _ : state) {
        PictureCache::Shared().Clear();
        const PreviewFile::Result result = preview.Preview(path);
        benchmark::DoNotOptimize(result.Picture.constBits());
        if (!result.Shown)
            state.SkipWithError("nothing was previewed");
    }
    PictureCache::Shared().Clear();
}
} // namespace

static void file_preview_picture_ms(benchmark::State& state) {
    Stage stage;
    PreviewCold(state, stage, WritePhoto(stage.dir));
}
BENCHMARK(file_preview_picture_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

static void file_preview_setup_ms(benchmark::State& state) {
    // The stage's look, its 1920 x 1080 background picture included, as a
    // user setup file.
    Stage stage;
    const QString setup = stage.dir.filePath(QStringLiteral("Evening.prj"));
    if (!stage.options->SaveProjector(setup, false)) {
        state.SkipWithError("the setup file was not written");
        return;
    }
    PreviewCold(state, stage, setup);
}
BENCHMARK(file_preview_setup_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
