#include "bench/support/ConsoleOnStage.h"
#include "bench/support/PaintCounter.h"
#include "bench/support/Photo.h"
#include "bench/support/ProjectorStage.h"
#include "console/ConsolePictures.h"
#include "console/LiveConsole.h"
#include "console/MiniViewCommands.h"
#include "console/SlideshowControl.h"
#include "console/frmDisplayManager.h"
#include "console/frmMouseOnly.h"
#include "platform/ProgramFolder.h"
#include "projector/PictureCache.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/clsOptions.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <functional>

// What the operator waits for when a picture goes up: the logo, a camera
// picture chosen at the moment (read afresh and read before), and a click
// in the slideshow control window to the next page, each until the
// projector window has painted it.
namespace {
const QString SongTitle = QStringLiteral("The Lord's my Shepherd");

// Twelve single-page verses of one song, so that every click has a page
// to go to.
SongRecord Shepherd() {
    SongRecord song;
    song.SetField(SongFileLayout::Title, SongTitle);
    song.SetField(SongFileLayout::ShowInfoOn, QStringLiteral("None"));
    for (int v = 1; v <= SongFileLayout::Verses; ++v)
        song.SetField(SongFileLayout::Verse(v), Psalm);
    return song;
}

// The live console driving the projector stage's engine (1920 x 1080 on
// the second monitor, its window shown), transitions off.
struct PictureService : ConsoleOnStage {
    PictureService() : ConsoleOnStage(100, {Shepherd()}) {
        clsOptions& options = clsOptions::Instance();
        options.Misc.TransitionLogo = QStringLiteral("None --- 25 0 None --- 10");
        options.Misc.TransitionShowPicture = QStringLiteral("None --- 25 0 None --- 10");
        options.Misc.LogoFilename = ProgramFolder::File(QStringLiteral("Cross.jpg"));
    }

    // Runs the step and waits until the projector window has painted.
    double TimedMs(const std::function<bool()>& step) {
        const int before = counter.paints;
        QElapsedTimer timer;
        timer.start();
        if (!step()) {
            if (error.isEmpty())
                error = QStringLiteral("the picture was not shown");
            return -1;
        }
        while (counter.paints == before && timer.elapsed() < 5000)
            QCoreApplication::processEvents();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (counter.paints == before) {
            error = QStringLiteral("the projector window was not painted");
            return -1;
        }
        return ms;
    }
};
} // namespace

// Ctrl+X's command: the logo stretched over the 1920 x 1080 projector and
// the mini view, transition "None".
static void show_logo_ms(benchmark::State& state) {
    PictureService service;
    if (service.Failed(state))
        return;
    LiveConsole& c = service.window.Console();
    const auto logo = [&c, &service] {
        c.mnuShowCross_Click();
        return service.stage.projector->ShowingCross();
    };
    service.TimedMs(logo); // a warm-up
    for (auto _ : state) {
        const double ms = service.TimedMs(logo);
        if (ms < 0)
            break;
        state.SetIterationTime(ms / 1000);
    }
    service.Failed(state);
}
BENCHMARK(show_logo_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A 4000 x 3000 JPEG put up by the step: read afresh each time, or held in
// the picture cache from the time before.
using PhotoStep = std::function<bool(LiveConsole&, const QString&)>;
static void ShowPhoto(benchmark::State& state, bool cached, const PhotoStep& step) {
    PictureService service;
    if (service.Failed(state))
        return;
    const QString photo = WritePhoto(service.console.dir);
    LiveConsole& c = service.window.Console();
    const auto show = [&c, &photo, &step] { return step(c, photo); };
    service.TimedMs(show);
    for (auto _ : state) {
        if (!cached)
            PictureCache::Shared().Clear();
        const double ms = service.TimedMs(show);
        if (ms < 0)
            break;
        state.SetIterationTime(ms / 1000);
    }
    service.Failed(state);
}
// ShowPicture.
static bool Shown(LiveConsole& c, const QString& photo) {
    return c.ShowPicture(photo);
}
static void show_picture_ms(benchmark::State& state) {
    ShowPhoto(state, false, Shown);
}
static void show_picture_cached_ms(benchmark::State& state) {
    ShowPhoto(state, true, Shown);
}
// Dropped on the console's mini view: onto the 1920 x 1080 projector without
// transition and into the mini view.
static void drop_picture_ms(benchmark::State& state) {
    ShowPhoto(state, false,
              [](LiveConsole& c, const QString& photo) { return c.MiniView().DropPicture(photo); });
}
BENCHMARK(drop_picture_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(show_picture_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(show_picture_cached_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A left click in the slideshow control window to the next page on the
// projector and the window's status lines drawn, transitions off.
static void slideshow_click_to_page_ms(benchmark::State& state) {
    PictureService service;
    if (service.Failed(state))
        return;
    frmDisplayManager& window = service.window;
    LiveConsole& c = window.Console();
    const int row = c.SongList().Titles().indexOf(SongTitle);
    if (row < 0) {
        state.SkipWithError("the song is not listed");
        return;
    }
    window.findChild<QListWidget*>(QStringLiteral("lstSongList"))->setCurrentRow(row);
    window.lstSongList_DBLClick();
    frmMouseOnly control(c.Slideshow());
    control.show();
    // Its activation prints the banner alone: it comes before the clicks,
    // as the window is shown when the mode starts.
    control.activateWindow();
    QElapsedTimer shown;
    shown.start();
    while (!control.isActiveWindow() && shown.elapsed() < 5000)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    PaintCounter controlPaints;
    control.installEventFilter(&controlPaints);
    const auto click = [&] {
        // Past the last verse the song starts over.
        if (c.Position().Song().NextTextIndex >= c.Position().Song().Order.Count())
            window.lstSongList_DBLClick();
        const int expected = c.Position().Song().NextTextIndex + 1;
        const int before = controlPaints.paints;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QElapsedTimer waited;
        waited.start();
        QApplication::sendEvent(&control, &press);
        while (controlPaints.paints == before && waited.elapsed() < 5000)
            QCoreApplication::processEvents();
        if (c.Position().Song().NextTextIndex != expected)
            service.error = QStringLiteral("the click did not step to the next verse");
        else if (controlPaints.paints == before)
            service.error = QStringLiteral("the control window was not painted");
        else if (!control.Lines().join(QLatin1Char('\n')).contains(QLatin1String("The LORD")))
            service.error = QStringLiteral("the control window does not show the page");
        return service.error.isEmpty();
    };
    service.TimedMs(click);
    for (auto _ : state) {
        const double ms = service.TimedMs(click);
        if (ms < 0)
            break;
        state.SetIterationTime(ms / 1000);
    }
    service.Failed(state);
}
BENCHMARK(slideshow_click_to_page_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(11)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
