/*
 * Measures the delay between asking for a clip and hearing that it plays, using a tone file
 * written to a temporary folder. Each run makes its own file and player, then pumps Qt events
 * until the player reports playing or its error handler fills the shared error text.
 */
#include "bench/support/ToneFile.h"
#include "platform/SoundPlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// A sound clip from the menu until the player reports it playing. Skipped on
// a machine without audio output, where the player refuses at once.
static void sound_start_ms(benchmark::State& state) {
    if (!SoundPlayer::HasAudioOutput()) {
        state.SkipWithError("no audio output");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tone.wav"));
    if (!WriteTone(path)) {
        state.SkipWithError("the tone could not be written");
        return;
    }
    SoundPlayer player;
    QString error;
    player.SetErrorHandler([&error](const QString& text) { error = text; });
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        player.Play(path);
        // Three things end the wait: playing, an error text, or 30 seconds gone by.
        while (!player.Playing() && error.isEmpty() && timer.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        // The time is already taken, so closing the clip is not counted.
        player.CloseAll();
        if (!error.isEmpty() || ms >= 30000) {
            state.SkipWithError(error.isEmpty() ? "the clip did not start" : qPrintable(error));
            return;
        }
        // Manual time is in seconds: 250 ms is passed as 0.25.
        state.SetIterationTime(ms / 1000);
    }
}
// One start per repetition, so the aggregates are taken over nine separate starts.
BENCHMARK(sound_start_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
