#include "platform/SoundPlayer.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {
// One second of a 440 Hz tone, 16-bit mono at 44.1 kHz, as a WAV file.
bool WriteTone(const QString& path) {
    const int rate = 44100, samples = rate;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}
} // namespace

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
        while (!player.Playing() && error.isEmpty() && timer.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        player.CloseAll();
        if (!error.isEmpty() || ms >= 30000) {
            state.SkipWithError(error.isEmpty() ? "the clip did not start" : qPrintable(error));
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(sound_start_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
