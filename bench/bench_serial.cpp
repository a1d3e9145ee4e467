#include "bench/support/FailingPrompter.h"
#include "bench/support/ProjectorStage.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"
#include "setups/ProjectorCode.h"
#include "setups/ProjectorControl.h"
#include "setups/ProjectorControlPresser.h"
#include "setups/ProjectorSetupsEntry.h"
#include "tests/support/SocatPair.h"

#include <benchmark/benchmark.h>
#include <cstdio>

// A projector command on a serial line: in flash-freeze mode two of them run
// after every new screen while the program is held, so each must be quick
// for the console to stay responsive.

namespace {

void SetCodes(clsOptions& o, const QString& port) {
    o.Serial.PCComPort = port;
    o.Serial.PCBaudRate = QStringLiteral("9600");
    o.Serial.PCParity = QStringLiteral("N");
    o.Serial.PCDataBits = 8;
    o.Serial.PCStopBits = 1;
    o.Serial.PCBlank = QStringLiteral("&HC1 &H01");
    o.Serial.PCFreeze = QStringLiteral("&HC1 &H05");
    o.Serial.PCUnFreeze = QStringLiteral("&HC1 &H06");
}

} // namespace

static void serial_command_ms(benchmark::State& state) {
    SocatPair pair;
    if (!pair.Started().isEmpty()) {
        state.SkipWithError(qPrintable(pair.Started()));
        return;
    }
    FailingPrompter prompter;
    Services::SetPrompter(&prompter);
    clsOptions options;
    SetCodes(options, pair.Port());
    ProjectorControl control(options);
    for (auto _ : state) {
        control.Run(ProjectorControl::Command::Blank);
        state.PauseTiming();
        // The peer takes the block, as a projector would.
        if (pair.ReadPeer(ProjectorCode::BufferSize, 30000).size() != ProjectorCode::BufferSize)
            state.SkipWithError("the block did not arrive");
        state.ResumeTiming();
    }
    Services::SetPrompter(nullptr);
}
BENCHMARK(serial_command_ms)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(50)
    ->ReportAggregatesOnly(true);

static void flash_freeze_ms(benchmark::State& state) {
    SocatPair pair;
    if (!pair.Started().isEmpty()) {
        state.SkipWithError(qPrintable(pair.Started()));
        return;
    }
    FailingPrompter prompter;
    Services::SetPrompter(&prompter);
    clsOptions& options = clsOptions::Instance();
    Stage stage(&options);
    SetCodes(options, pair.Port());
    RegisterSetupsForms();
    ProjectorControlPresser::Connect(*stage.projector);
    for (auto _ : state) {
        stage.projector->FlashFreeze();
        state.PauseTiming();
        if (pair.ReadPeer(2 * ProjectorCode::BufferSize, 30000).size() !=
            2 * ProjectorCode::BufferSize)
            state.SkipWithError("the blocks did not arrive");
        state.ResumeTiming();
    }
    stage.projector->SetSerialControl(nullptr);
    Services::SetPrompter(nullptr);
}
BENCHMARK(flash_freeze_ms)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
