#include "bench/support/ConsoleStage.h"
#include "console/ConsoleKeyboard.h"
#include "console/frmDisplayManager.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "songs/clsQue.h"
#include "tests/projector/FakeMonitors.h"

#include <QPlainTextEdit>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {
constexpr int songCount = 10000;

// The console on the 10,000-song file.
struct Console : ConsoleStage {
    Console() : ConsoleStage(songCount) {}
};

// A 1920 x 1080 projector beside the 1280 x 800 console monitor: the
// console's engine while it lives.
struct ConsoleProjector {
    explicit ConsoleProjector(frmDisplayManager& window) : console(window.Console()) {
        monitors.Add({0, 0, 1280, 800});
        monitors.Add({1280, 0, 1920, 1080});
        engine = ProjectorSettingsLink::Engine(clsOptions::Instance(), &monitors);
        engine->InitializeDisplayBox(2);
        console.UseEngine(engine.get());
    }
    ~ConsoleProjector() { console.UseEngine(nullptr); }
    LiveConsole& console;
    FakeMonitors monitors;
    std::unique_ptr<clsProjector> engine;
};

// The console on 100 made-up songs and this one, the song selected in the
// song list (row -1 and the figure skipped when it is not listed), with a
// projector.
struct SongOnConsole {
    SongOnConsole(const SongRecord& song, benchmark::State& state)
        : stage(100, {song}), c(*stage.window), projector(c), engine(*projector.engine) {
        row = int(c.Console().SongList().Titles().indexOf(song.Text(SongFileLayout::Title)));
        if (row < 0)
            state.SkipWithError("the song is not listed");
        else
            c.findChild<QListWidget*>(QStringLiteral("lstSongList"))->setCurrentRow(row);
    }
    ConsoleStage stage;
    frmDisplayManager& c;
    const ConsoleProjector projector;
    const clsProjector& engine;
    int row = -1;
};
} // namespace

// The song list filled from the song file, then filtered by the first
// category of the category box.
static void console_song_list_10k_ms(benchmark::State& state) {
    Console console;
    frmDisplayManager& c = *console.window;
    for (auto _ : state) {
        c.Console().LoadSongList();
        c.findChild<QComboBox*>(QStringLiteral("cboCategories"))->setCurrentIndex(1);
        benchmark::DoNotOptimize(c.findChild<QListWidget*>(QStringLiteral("lstSongList"))->count());
    }
    if (!console.Failed(state) &&
        c.findChild<QListWidget*>(QStringLiteral("lstSongList"))->count() == 0)
        state.SkipWithError("the category holds no song");
}
BENCHMARK(console_song_list_10k_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A double click on a song until its part boxes are filled and its first
// part is on a 1920 x 1080 projector.
static void console_load_song_ms(benchmark::State& state) {
    Console console;
    frmDisplayManager& c = *console.window;
    const ConsoleProjector projector(c);
    const clsProjector& engine = *projector.engine;
    c.findChild<QListWidget*>(QStringLiteral("lstSongList"))->setCurrentRow(songCount / 2);
    for (auto _ : state) {
        c.lstSongList_DBLClick();
        c.txtStanza_Click(0);
        benchmark::DoNotOptimize(engine.CurrentText().size());
    }
    if (!console.Failed(state) && engine.CurrentText().isEmpty())
        state.SkipWithError("nothing projected");
}
BENCHMARK(console_load_song_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A verse of one line of a megabyte, control characters among its words,
// clicked in its part box until it is on a 1920 x 1080 projector and the box
// has painted again: the box and the projector lay out only the start of the
// line that they can show.
static void console_click_megabyte_line_ms(benchmark::State& state) {
    const QString title = QStringLiteral("One Long Line");
    QString line;
    while (line.size() < 1024 * 1024)
        line += QStringLiteral("grace\x01\t\x1b ");
    // As long as the console reads a field: a longer one is read cut.
    line.truncate(SongRecord::ShownFieldLength);
    SongRecord song;
    song.SetField(SongFileLayout::Title, title);
    song.SetField(SongFileLayout::ShowInfoOn, QStringLiteral("None"));
    song.SetField(SongFileLayout::Verse(1), line);
    SongOnConsole on(song, state);
    if (on.row < 0)
        return;
    frmDisplayManager& c = on.c;
    const clsProjector& engine = on.engine;
    c.lstSongList_DBLClick();
    auto* box = c.findChild<QPlainTextEdit*>(QStringLiteral("txtStanza(0)"));
    for (auto _ : state) {
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        box->viewport()->repaint();
        benchmark::DoNotOptimize(engine.CurrentText().size());
    }
    if (!on.stage.Failed(state) && !engine.CurrentText().startsWith(line))
        state.SkipWithError("the verse was not projected");
}
BENCHMARK(console_click_megabyte_line_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A title of 200,000 characters, control characters, a right-to-left
// override and zero-width no-break spaces among its words: keypad 2 on the
// loaded song until its first part is on a 1920 x 1080 projector under the
// song information lines. Lists, captions and pages lay out only the start
// of the title that they can show.
static void console_long_title_ms(benchmark::State& state) {
    QString title;
    while (title.size() < 200000)
        title += QStringLiteral("Holy\x01 night\u202E of\uFEFF grace\t\x1b ");
    title.truncate(200000);
    SongRecord song;
    song.SetField(SongFileLayout::Title, title);
    song.SetField(SongFileLayout::Author, QStringLiteral("A Writer"));
    song.SetField(SongFileLayout::ShowInfoOn, QStringLiteral("All"));
    song.SetField(SongFileLayout::Verse(1), QStringLiteral("Silent night\r\nHoly night"));
    song.SetField(SongFileLayout::Verse(2), QStringLiteral("All is calm\r\nAll is bright"));
    SongOnConsole on(song, state);
    if (on.row < 0)
        return;
    frmDisplayManager& c = on.c;
    const clsProjector& engine = on.engine;
    auto* list = c.findChild<QListWidget*>(QStringLiteral("lstSongList"));
    for (auto _ : state) {
        state.PauseTiming();
        list->setCurrentRow(on.row);
        c.lstSongList_DBLClick();
        state.ResumeTiming();
        c.Console().Keyboard().Preview(Qt::Key_2, Qt::KeypadModifier);
        benchmark::DoNotOptimize(engine.CurrentText().size());
    }
    if (!on.stage.Failed(state) &&
        (!engine.CurrentText().startsWith(QStringLiteral("Silent night")) ||
         !engine.ShowingSongInfo()))
        state.SkipWithError("the first part was not projected under the title");
}
BENCHMARK(console_long_title_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Opening a queue file of 99 songs of the 10,000-song file: the queue list
// filled, the song list filled again from the queue's song file and its
// first song loaded.
static void console_open_queue_99_ms(benchmark::State& state) {
    Console console;
    frmDisplayManager& c = *console.window;
    if (c.Console().SongList().Titles().size() < songCount) {
        state.SkipWithError(qPrintable(
            QStringLiteral("%1 songs listed").arg(c.Console().SongList().Titles().size())));
        return;
    }
    clsQue que;
    que.SetFileName(console.dir.filePath(QStringLiteral("service.que")));
    que.SetSongFilename(CurrentSongFileName());
    for (int i = 0; i < clsQue::MaxItems; ++i)
        que.AddItem(c.Console().SongList().Titles()[i * 100],
                    c.Console().SongList().RecordIds()[i * 100]);
    if (!que.Save()) {
        state.SkipWithError("queue file not written");
        return;
    }
    for (auto _ : state) {
        c.OpenQueueFile(que.FileName());
        benchmark::DoNotOptimize(
            c.findChild<QTreeWidget*>(QStringLiteral("lstQueList"))->topLevelItemCount());
    }
    if (!console.Failed(state) &&
        c.findChild<QTreeWidget*>(QStringLiteral("lstQueList"))->topLevelItemCount() !=
            clsQue::MaxItems)
        state.SkipWithError("the queue list is not full");
}
BENCHMARK(console_open_queue_99_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
