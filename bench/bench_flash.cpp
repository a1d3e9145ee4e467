#include "media/FlashPlayer.h"
#include "tests/media/TestMovie.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

// From setting a movie on a fresh player (the companion program and its web
// engine not yet running, as when the Flash window opens) until its first
// frame is on the screen.
static void flash_open_ms(benchmark::State& state) {
    QTemporaryDir dir;
    const QString movie = dir.filePath(QStringLiteral("movie.swf"));
    if (!TestMovie::Write(movie)) {
        state.SkipWithError("the movie could not be written");
        return;
    }
    for (auto _ : state) {
        FlashPlayer player;
        player.resize(400, 300);
        player.show();
        QEventLoop loop;
        QString failure;
        QObject::connect(&player, &FlashPlayer::Shown, &loop, &QEventLoop::quit);
        QObject::connect(&player, &FlashPlayer::Failed, &loop, [&](const QString& message) {
            failure = message;
            loop.quit();
        });
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        const QString refused = player.SetMovie(movie);
        if (refused.isEmpty())
            loop.exec();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!refused.isEmpty() || !player.FrameShown()) {
            const QString why = !refused.isEmpty()  ? refused
                                : failure.isEmpty() ? QStringLiteral("no frame shown")
                                                    : failure;
            state.SkipWithError(qPrintable(why));
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(flash_open_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
