#include "bench/support/ConsoleStage.h"
#include "bench/support/ProcessCpu.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The console's opening with a what's-this file of 3.9 MB: every control
// with a help number takes its text from the file, which is read once.
// A program folder of its own, so that the file written stays there.
static void console_open_whatsthis_4mb_cpu_ms(benchmark::State& state) {
    static QTemporaryDir home;
    qputenv("CANTICORAMA_HOME", QFile::encodeName(home.path()));
    ProgramFolder::Seed();
    const QString path = ProgramFolder::File(QStringLiteral("help/WhatsThis.txt"));
    {
        QFile seed(path);
        QByteArray bytes = seed.open(QIODevice::ReadOnly) ? seed.readAll() : QByteArray();
        seed.close();
        // Texts of numbers no control has, after the real ones.
        for (int n = 100000; bytes.size() < 3900 * 1024; ++n)
            bytes += QByteArray::number(n) + ' ' + QByteArray(200, 'w') + "\r\n";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) < 0)
            state.SkipWithError("the what's-this file cannot be written");
    }
    const qint64 pid = QCoreApplication::applicationPid();
    for (auto _ : state) {
        const double before = ProcessCpu::Ms(pid);
        {
            ConsoleStage stage(100);
            benchmark::DoNotOptimize(stage.window.get());
        }
        state.SetIterationTime((ProcessCpu::Ms(pid) - before) / 1000.0);
    }
}
BENCHMARK(console_open_whatsthis_4mb_cpu_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
