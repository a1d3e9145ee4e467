#pragma once

#include "bench/support/ConsoleStage.h"
#include "bench/support/PaintCounter.h"
#include "bench/support/ProjectorStage.h"
#include "console/frmDisplayManager.h"
#include "projector/frmProjector.h"

#include <benchmark/benchmark.h>

// The live console on the console figures' song file (songCount made-up
// songs and the given ones), driving the projector stage's engine, its
// window shown; the paints that reach the projector window are counted.
struct ConsoleOnStage {
    ConsoleStage console;
    Stage stage{&clsOptions::Instance()};
    frmDisplayManager& window = *console.window;
    PaintCounter counter;
    QString error;

    ConsoleOnStage(int songCount, const QList<SongRecord>& songs,
                   const ConsoleStage::LinkChooser& choose = {})
        : console(songCount, songs, choose) {
        window.Console().UseEngine(stage.projector.get());
        frmProjector& projector = stage.projector->Window();
        if (!projector.isVisible())
            error = QStringLiteral("the projector window is not shown");
        projector.installEventFilter(&counter);
        window.show();
    }
    ~ConsoleOnStage() { window.Console().UseEngine(nullptr); }
    ConsoleOnStage(const ConsoleOnStage&) = delete;
    ConsoleOnStage& operator=(const ConsoleOnStage&) = delete;

    bool Failed(benchmark::State& state) const {
        if (console.Failed(state))
            return true;
        if (error.isEmpty())
            return false;
        state.SkipWithError(qPrintable(error));
        return true;
    }
};
