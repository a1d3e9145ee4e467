#include "bench/support/Photo.h"
#include "bench/support/ProjectorStage.h"
#include "projector/FittedPicture.h"
#include "projector/PictureBox.h"
#include "projector/PictureCache.h"
#include "projector/PreviewBox.h"
#include "projector/clsProjector.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The mini view is drawn again at every page the operator shows, and a
// picture is fitted onto the projector whenever one is shown or brought back
// after a freeze: both happen while the audience waits.

static void mini_view_ms(benchmark::State& state) {
    // The composition's page and look, with a primary screen 1920 pixels
    // wide: the sketch's font starts at 24 points.
    Stage stage;
    stage.monitors.primarySize = QSize(1920, 1080);
    stage.Show(true);
    PreviewBox box(PreviewBox::Role::MiniView, 320, 240);
    for (auto _ : state) {
        stage.projector->SetPictureBoxProperties(box, false);
        stage.projector->UpdatePictureBox(box, QString());
        benchmark::DoNotOptimize(box.Image().constBits());
    }
}
BENCHMARK(mini_view_ms)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

static void fitted_picture(benchmark::State& state, bool cached) {
    QTemporaryDir dir;
    const QString photo = WritePhoto(dir);
    PictureBox projector;
    projector.Resize(1920, 1080);
    PictureCache::Shared().Clear();
    PaintPictureOnObject(photo, projector, true, Qt::black);
    for (auto _ : state) {
        if (!cached)
            PictureCache::Shared().Clear();
        const bool drawn = PaintPictureOnObject(photo, projector, true, Qt::black);
        benchmark::DoNotOptimize(drawn);
    }
    PictureCache::Shared().Clear();
}

static void fitted_picture_ms(benchmark::State& state) {
    fitted_picture(state, false);
}
static void fitted_picture_cached_ms(benchmark::State& state) {
    fitted_picture(state, true);
}
BENCHMARK(fitted_picture_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(fitted_picture_cached_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
