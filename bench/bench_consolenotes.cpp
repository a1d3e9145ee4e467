#include "bench/support/ConsoleStage.h"
#include "console/ConsoleNotes.h"
#include "console/frmDisplayManager.h"
#include "songs/SongFileLayout.h"

#include <benchmark/benchmark.h>

// One key released in the operator notes window while the console shows a
// song of the 10,000-song file: a note of 500 characters written into the
// song's record through the console's connection. It runs at every key.
static void notes_keyup_write_ms(benchmark::State& state) {
    ConsoleStage console(10000);
    frmDisplayManager& c = *console.window;
    c.findChild<QListWidget*>(QStringLiteral("lstSongList"))->setCurrentRow(5000);
    c.lstSongList_DBLClick();
    if (!c.Console().Position().Song().SongSelected) {
        state.SkipWithError("no song loaded");
        return;
    }
    QString note;
    while (note.size() < 500)
        note += QStringLiteral("Capo 2; slow the last verse. ");
    note.truncate(500);
    int n = 0;
    for (auto _ : state) {
        // A different text each time, as typing makes it.
        note[n % 500] = QChar(u'a' + n % 26);
        ++n;
        if (!c.Console().Notes().WriteOperatorNotes(note)) {
            state.SkipWithError("the notes were not written");
            break;
        }
    }
    console.Failed(state);
}
BENCHMARK(notes_keyup_write_ms)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
