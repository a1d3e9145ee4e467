#include "bench/support/ConsoleOnStage.h"
#include "bench/support/ProcessMemory.h"
#include "bench/support/ProjectorStage.h"
#include "console/frmDisplayManager.h"
#include "platform/Pacer.h"
#include "platform/Services.h"
#include "projector/PageCache.h"
#include "projector/ProjectorTransitionWindow.h"
#include "projector/TransitionEngine.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/DefaultTransitions.h"
#include "settings/clsOptions.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <numeric>
#include <thread>
#include <vector>

// What the operator waits for at every step of a service: from the key on
// the keypad to the next part whole on the projector window.
namespace {
constexpr int songCount = 10000;
const QString SongTitle = QStringLiteral("The Lord's my Shepherd");

// The stage's page as twelve verses of one song, its information shown on
// every page, as the composition figure draws it.
SongRecord Shepherd() {
    SongRecord song;
    song.SetField(SongFileLayout::Title, SongTitle);
    song.SetField(SongFileLayout::Author, QStringLiteral("Francis Rous"));
    song.SetField(SongFileLayout::Copyright, QStringLiteral("1650"));
    song.SetField(SongFileLayout::Publisher, QStringLiteral("Public domain"));
    song.SetField(SongFileLayout::SongNumber, QStringLiteral("23"));
    song.SetField(SongFileLayout::Key, QStringLiteral("D"));
    song.SetField(SongFileLayout::ShowInfoOn, QStringLiteral("All"));
    for (int v = 1; v <= SongFileLayout::Verses; ++v)
        song.SetField(SongFileLayout::Verse(v), Psalm);
    return song;
}

// The live console on the console figures' song file, driving the
// projector stage's engine, the song loaded and nothing projected yet.
struct KeypadService : ConsoleOnStage {
    KeypadService() : ConsoleOnStage(songCount, {Shepherd()}) {
        // The engine draws the mini view's sketch at every page, at the size
        // the console gives it; offscreen the console's box is left without
        // a size, so it takes the size its form gives it.
        QWidget* mini = window.findChild<QWidget*>(QStringLiteral("Picture1"));
        if (mini && mini->size().isEmpty())
            mini->resize(208, 104);
        if (window.Console().View().MiniViewSize().isEmpty())
            error = QStringLiteral("the mini view has no size");
        const int row = window.Console().SongList().Titles().indexOf(SongTitle);
        if (row < 0) {
            error = QStringLiteral("the song is not listed");
            return;
        }
        window.findChild<QListWidget*>(QStringLiteral("lstSongList"))->setCurrentRow(row);
        LoadSong();
    }
    void LoadSong() {
        window.lstSongList_DBLClick();
        // The operator's hands are on the keypad: the type-ahead box has the
        // focus, as after a song was picked by its number.
        window.findChild<QLineEdit*>(QStringLiteral("txtZoom"))->setFocus();
        QCoreApplication::processEvents();
    }

    // Keypad 2 with NumLock on, as the window system hands it to the
    // focused control; the console's key preview takes it first.
    void PressKeypad2() {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_2, Qt::KeypadModifier, QStringLiteral("2"));
        QWidget* focus = window.focusWidget();
        QApplication::sendEvent(focus ? focus : &window, &key);
    }

    // One press, timed until the next part has been painted on the
    // projector window; -1 (with error) when no part came.
    // Past the last verse: the song from the top.
    void StartOverAtTheEnd() {
        if (window.Console().Position().Song().NextTextIndex >=
            window.Console().Position().Song().Order.Count())
            LoadSong();
    }

    double PressAndWaitMs() {
        StartOverAtTheEnd();
        const int expected = window.Console().Position().Song().NextTextIndex + 1;
        const int before = counter.paints;
        QElapsedTimer timer;
        timer.start();
        PressKeypad2();
        while (counter.paints == before && timer.elapsed() < 5000)
            QCoreApplication::processEvents();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (counter.paints == before)
            error = QStringLiteral("the projector window was not painted");
        else if (window.Console().Position().Song().NextTextIndex != expected ||
                 !stage.projector->CurrentText().startsWith(QLatin1String("The LORD")))
            error = QStringLiteral("keypad 2 did not project the next verse");
        return error.isEmpty() ? ms : -1;
    }

    PageCache& Pages() { return stage.projector->Pages(); }
    // The worker composes the pages the console named after the last step;
    // a press waits for that outside the time measured, as the operator's
    // next press comes long after.
    void Settle() {
        if (!Pages().WaitUntilIdle(std::chrono::seconds(30)))
            error = QStringLiteral("the page cache did not come to rest");
    }
    // Every press of a run took its page from the cache, or none did.
    void CheckHits(int before, int presses, bool hits) {
        const int taken = Pages().Hits() - before;
        if (hits && taken < presses)
            error = QStringLiteral("a page was not taken from the cache");
        if (!hits && taken != 0)
            error = QStringLiteral("a page was taken from the emptied cache");
    }
};

// A pacer that keeps no time: the transition's pauses are only counted.
class CountingPacer : public Pacer {
public:
    void Sleep(int) override {}
    void DoEvents() override {}
};

// The time the entrance effect just run on the engine is meant to take: the
// sum of its pauses, the same effect in the direction it took run again on a
// stage of its own.
double NominalMs(const TransitionPart& entrance, const QString& direction) {
    Stage scratch;
    scratch.Show(false);
    ProjectorTransitionWindow target{scratch.projector->Scene(), scratch.projector->Message()};
    TransitionEngine engine(target);
    TransitionEngine::Effect effect;
    effect.Type = entrance.Type().Value();
    effect.Direction = EffectDirectionWord(direction);
    effect.Speed = entrance.UsableSpeed();
    CountingPacer pacer;
    Services::SetPacer(&pacer);
    engine.Run(effect);
    Services::SetPacer(nullptr);
    const QVector<int>& pauses = engine.Pauses();
    return std::accumulate(pauses.begin(), pauses.end(), 0);
}
} // namespace

// Keeps every core busy with a loop of its own while it lives: the machine
// of a church whose laptop runs other programs during the service.
class BusyCores {
public:
    BusyCores() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i)
            m_threads.emplace_back([this] {
                volatile unsigned long spin = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
    }
    ~BusyCores() {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::atomic<bool> m_stop = false;
    std::vector<std::thread> m_threads;
};

// How a press finds the page cache.
enum class CacheState { Settled, Emptied };

// The key, the console's step, the page taken from the cache (or composed
// when emptied) and put on the window; transitions off.
void PressRepeatedly(benchmark::State& state, CacheState cache) {
    KeypadService service;
    if (service.Failed(state))
        return;
    service.PressAndWaitMs(); // a warm-up page
    const int hits = service.Pages().Hits();
    int presses = 0;
    for (auto _ : state) {
        // The song loaded again names its pages too: before the cache is
        // emptied.
        service.StartOverAtTheEnd();
        service.Settle();
        if (cache == CacheState::Emptied)
            service.Pages().Clear();
        const double ms = service.PressAndWaitMs();
        if (ms < 0)
            break;
        ++presses;
        state.SetIterationTime(ms / 1000);
    }
    service.CheckHits(hits, presses, cache == CacheState::Settled);
    service.Failed(state);
}

// The page the console named after the last press taken from the cache.
static void keypress_to_projected_ms(benchmark::State& state) {
    PressRepeatedly(state, CacheState::Settled);
}
BENCHMARK(keypress_to_projected_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The same with the cache emptied before each press: the page composed at
// the press, as before there was a cache.
static void keypress_to_projected_miss_ms(benchmark::State& state) {
    PressRepeatedly(state, CacheState::Emptied);
}
BENCHMARK(keypress_to_projected_miss_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// A page from the cache while every core runs a busy loop.
static void keypress_to_projected_busy_ms(benchmark::State& state) {
    BusyCores busy;
    PressRepeatedly(state, CacheState::Settled);
}
BENCHMARK(keypress_to_projected_busy_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The memory the page cache adds when full: the process's PSS with the
// cache holding as many pages as it may, against the same console and
// projector with a cache that holds none, or the pages' own bytes when
// more. The time is the worker's filling it with pages of different texts.
static void page_cache_fill_ms(benchmark::State& state) {
    KeypadService service;
    if (service.Failed(state))
        return;
    PageCache& pages = service.Pages();
    const int capacity = pages.Capacity();
    pages.SetCapacity(0);
    service.PressAndWaitMs();
    service.PressAndWaitMs();
    const qint64 without = ProcessMemory::PssKiB();
    pages.SetCapacity(capacity);
    std::vector<clsProjector::PageForecast> forecast;
    for (int i = 0; i <= capacity; ++i) {
        clsProjector::PageForecast page;
        page.Text =
            QStringLiteral("Page %1\r\nThe LORD is my shepherd;\r\nI shall not want.").arg(i);
        page.ShowInfo = true;
        forecast.push_back(page);
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        service.stage.projector->ForecastPages(forecast);
        service.Settle();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    const qint64 with = ProcessMemory::PssKiB();
    if (pages.HeldPages() != capacity)
        service.error = QStringLiteral("the cache does not hold as many pages as it may");
    if (without < 0 || with < 0)
        service.error = QStringLiteral("the process's memory is not known");
    // The allocator may put the pages where freed memory was resident
    // already: the figure is never less than the bytes of the pages held.
    const double held = double(pages.HeldBytes()) / 1024 / 1024;
    if (!service.Failed(state))
        state.counters["page_cache_mib"] = std::max(double(with - without) / 1024, held);
}
BENCHMARK(page_cache_fill_ms)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The same with the song's default transition, against the time the
// transition is meant to take.
static void keypress_to_projected_transition_ms(benchmark::State& state) {
    KeypadService service;
    if (service.Failed(state))
        return;
    clsOptions& options = clsOptions::Instance();
    options.Misc.TransitionsEnabled = true;
    const Transition transition(DefaultTransition(TransitionOccasion::Song));
    options.Misc.TransitionDefaultSong = transition;
    service.LoadSong(); // the song takes the default transition as it loads
    if (service.window.Console().Position().Song().CurrentSongTransition.Text() !=
        transition.Text()) {
        state.SkipWithError("the song did not take the default transition");
        return;
    }
    double ratio = 0;
    for (auto _ : state) {
        service.Settle();
        const double ms = service.PressAndWaitMs();
        if (ms < 0)
            break;
        ratio = ms / NominalMs(transition.Entrance(),
                               service.stage.projector->LastTransitionDirection());
        state.SetIterationTime(ms / 1000);
    }
    if (!service.Failed(state))
        state.counters["keypress_to_projected_transition_ratio"] = ratio;
}
BENCHMARK(keypress_to_projected_transition_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
