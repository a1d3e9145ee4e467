#include "projector/Pagination.h"

#include <benchmark/benchmark.h>

// Paging runs on every part the operator projects; a long passage pasted as
// spontaneous text must still page without a visible wait.
static QString songText(int lines) {
    QString text;
    for (int i = 0; i < lines; ++i) {
        // A chorus kept together and a forced break now and then, as songs have.
        if (i % 40 == 20)
            text += QStringLiteral("<\r\n");
        if (i % 40 == 26)
            text += QStringLiteral(">\r\n");
        if (i % 40 == 33)
            text += QStringLiteral("/\r\n");
        text +=
            QStringLiteral("Amazing grace how sweet the sound that saved a wretch %1\r\n").arg(i);
    }
    return text;
}

static void paginate(benchmark::State& state, int lines) {
    const QString text = songText(lines);
    for (auto _ : state) {
        auto screens = SplitIntoPieces(text, 4, 2);
        benchmark::DoNotOptimize(screens);
    }
}

static void paginate_256_ms(benchmark::State& state) {
    paginate(state, 256);
}
static void paginate_2000_ms(benchmark::State& state) {
    paginate(state, 2000);
}
BENCHMARK(paginate_256_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(paginate_2000_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
