#include "bench/support/FailingPrompter.h"
#include "bench/support/ProjectorStage.h"
#include "core/PresentationLink.h"
#include "core/ProjectorControlSwitch.h"
#include "core/SetupsLiveControls.h"
#include "core/SongProjectorSetup.h"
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

// A serial peer and a prompter that fails on any message, for as long as a
// figure runs; Ready says why not when the peer did not start.
struct SerialBench {
    SocatPair pair;
    FailingPrompter prompter;

    SerialBench() { Services::SetPrompter(&prompter); }
    ~SerialBench() { Services::SetPrompter(nullptr); }
    SerialBench(const SerialBench&) = delete;
    SerialBench& operator=(const SerialBench&) = delete;

    bool Ready(benchmark::State& state) const {
        if (pair.Started().isEmpty())
            return true;
        state.SkipWithError(qPrintable(pair.Started()));
        return false;
    }
    // The peer takes count blocks, as a projector would.
    void TakeBlocks(benchmark::State& state, int count) {
        state.PauseTiming();
        if (pair.ReadPeer(count * ProjectorCode::BufferSize, 30000).size() !=
            count * ProjectorCode::BufferSize)
            state.SkipWithError(count == 1 ? "the block did not arrive"
                                           : "the blocks did not arrive");
        state.ResumeTiming();
    }
};

} // namespace

static void serial_command_ms(benchmark::State& state) {
    SerialBench bench;
    if (!bench.Ready(state))
        return;
    clsOptions options;
    SetCodes(options, bench.pair.Port());
    ProjectorControl control(options);
    for (auto _ : state) {
        control.Run(ProjectorControl::Command::Blank);
        bench.TakeBlocks(state, 1);
    }
}
BENCHMARK(serial_command_ms)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(50)
    ->ReportAggregatesOnly(true);

static void flash_freeze_ms(benchmark::State& state) {
    SerialBench bench;
    if (!bench.Ready(state))
        return;
    clsOptions& options = clsOptions::Instance();
    Stage stage(&options);
    SetCodes(options, bench.pair.Port());
    static ProjectorControlSwitch::StandIn noConsole;
    static PresentationLink::StandIn noSlides;
    static SongProjectorSetup::StandIn noSong;
    static SetupsLiveControls::StandIn noControls;
    RegisterSetupsForms(noConsole, noSlides, noSong, noControls);
    ProjectorControlPresser::Connect(*stage.projector);
    for (auto _ : state) {
        stage.projector->FlashFreeze();
        bench.TakeBlocks(state, 2);
    }
    stage.projector->SetSerialControl(nullptr);
}
BENCHMARK(flash_freeze_ms)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
