#include "bench/support/ConsoleOnStage.h"
#include "bench/support/ProjectorStage.h"
#include "console/LiveConsole.h"
#include "console/frmDisplayManager.h"
#include "core/MacroFile.h"
#include "platform/FileDialogRequest.h"
#include "platform/Services.h"
#include "projector/PageCache.h"
#include "projector/ProjectorShowingPublisher.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <random>
#include <sys/resource.h>
#include <vector>

// A played macro stands in for the operator at a rehearsed service: each
// event must come when it was recorded, and the waits between events must
// leave the machine to the rest of the program.
namespace {
const QString SongTitle = QStringLiteral("Psalm of the macro");

// Two verses of different text, so that each part box event puts a new
// screen up.
SongRecord TwoVerses() {
    SongRecord song;
    song.SetField(SongFileLayout::Title, SongTitle);
    song.SetField(SongFileLayout::Verse(1), Psalm);
    song.SetField(SongFileLayout::Verse(2), QStringLiteral("Surely goodness and mercy\r\n"
                                                           "shall follow me\r\n"
                                                           "all the days of my life."));
    return song;
}

// The macro file the benchmark plays, and "OK" to "Macro ready"; any other
// message ends the figure, as the stage's prompter does.
class MacroPrompter : public FailingPrompter {
public:
    QString macroFile;
    std::optional<QString> FileDialog(const FileDialogRequest&) override { return macroFile; }
    int MsgBox(const QString& text, int style, const QString& title) override {
        if (title == QLatin1String("Macro ready"))
            return vbOK;
        return FailingPrompter::MsgBox(text, style, title);
    }
};

// The live console with the song loaded and both verses composed once, so
// that the played events take their pages from the cache; transitions off.
// Each screen the engine puts up is noted with the time it came.
struct MacroService : ConsoleOnStage {
    MacroPrompter prompter;
    QElapsedTimer clock;
    std::vector<double> screenMs;
    // Called at each screen put up, with the number of screens so far.
    std::function<void(int)> onScreen;

    MacroService() : ConsoleOnStage(100, {TwoVerses()}) {
        Services::SetPrompter(&prompter);
        clsOptions& options = clsOptions::Instance();
        options.Misc.PlayMacrosInPrimaryMonitor = false;
        options.Misc.MacrosLoopContinuously = false;
        const int row = window.Console().SongList().Titles().indexOf(SongTitle);
        if (row < 0) {
            error = QStringLiteral("the song is not listed");
            return;
        }
        window.findChild<QListWidget*>(QStringLiteral("lstSongList"))->setCurrentRow(row);
        window.lstSongList_DBLClick();
        window.txtStanza_Click(0);
        window.txtStanza_Click(1);
        Settle();
        clock.start();
        QObject::connect(&stage.projector->Publisher(), &ProjectorShowingPublisher::Changed,
                         [this, last = stage.projector->Showing().ScreensPutUp](
                             const ProjectorShowing& now) mutable {
                             if (now.ScreensPutUp == last)
                                 return;
                             last = now.ScreensPutUp;
                             screenMs.push_back(double(clock.nsecsElapsed()) / 1e6);
                             if (onScreen)
                                 onScreen(int(screenMs.size()));
                         });
    }
    ~MacroService() { Services::SetPrompter(&console.prompter); }
    MacroService(const MacroService&) = delete;
    MacroService& operator=(const MacroService&) = delete;

    void Settle() {
        if (!stage.projector->Pages().WaitUntilIdle(std::chrono::seconds(30)))
            error = QStringLiteral("the page cache did not come to rest");
    }

    // Writes the events with their delays as the recorder leaves a file:
    // "Pause" after them and the one pair more that a reader drops.
    bool WriteMacro(QStringList events, QList<qint32> delays) {
        events << QStringLiteral("Pause") << QString();
        delays << 0 << 0;
        prompter.macroFile = console.dir.filePath(QStringLiteral("bench.mro"));
        QString problem;
        if (!MacroFile::Save(prompter.macroFile, events, delays, int(events.size()) - 1, &problem))
            error = QStringLiteral("the macro could not be written: ") + problem;
        return error.isEmpty();
    }

    // Starts the playback and lets the program run until it has ended;
    // false (with error) when it did not end within limitMs.
    bool Play(int limitMs) {
        LiveConsole& c = window.Console();
        screenMs.clear();
        window.mnuPlayMacro_Click();
        if (!c.Modes().PlayMacro()) {
            error = QStringLiteral("the playback did not start");
            return false;
        }
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!c.Modes().PlayMacro())
                loop.quit();
        });
        poll.start(50);
        QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
        loop.exec();
        if (c.Modes().PlayMacro()) {
            error = QStringLiteral("the playback did not end");
            return false;
        }
        return true;
    }

    bool Failed(benchmark::State& state) const {
        if (!prompter.lastQuestion.isEmpty()) {
            state.SkipWithError(qPrintable(prompter.lastQuestion));
            return true;
        }
        return ConsoleOnStage::Failed(state);
    }
};

// The processor time of the whole program so far, in milliseconds.
double CpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

constexpr int TimedEvents = 200;
constexpr int EventsAPass = TimedEvents / 2;
} // namespace

// The 95th percentile of how far the gap between two replayed part box
// events strays from the recorded gap, over 200 events of gaps between 10
// and 60 ms. A file holds fewer than 200 events, so the macro of 100 loops
// twice; the first event of the second pass comes its own delay after the
// last of the first. Goal: 5 ms.
static void macro_timing_error_ms(benchmark::State& state) {
    MacroService service;
    if (service.Failed(state))
        return;
    std::mt19937 random(30);
    std::uniform_int_distribution<qint32> gap(10, 60);
    QStringList events;
    QList<qint32> delays;
    for (int i = 0; i < EventsAPass; ++i) {
        events << (i % 2 ? QStringLiteral("Verse 2") : QStringLiteral("Verse 1"));
        delays << gap(random);
    }
    if (!service.WriteMacro(events, delays) || service.Failed(state))
        return;
    clsOptions::Instance().Misc.MacrosLoopContinuously = true;
    // Escape after the last timed event: the loop ends at its next wait.
    service.onScreen = [&service](int screens) {
        if (screens == TimedEvents)
            QTimer::singleShot(0, &service.window,
                               [&service] { service.window.mnuPlayMacro_Click(); });
    };
    for (auto _ : state) {
        if (!service.Play(120000) || int(service.screenMs.size()) < TimedEvents)
            break;
        std::vector<double> errors;
        for (int k = 1; k < TimedEvents; ++k)
            errors.push_back(
                std::fabs(service.screenMs[k] - service.screenMs[k - 1] - delays[k % EventsAPass]));
        std::sort(errors.begin(), errors.end());
        const double p95 = errors[std::min(errors.size() - 1, errors.size() * 95 / 100)];
        state.SetIterationTime(p95 / 1000);
    }
    clsOptions::Instance().Misc.MacrosLoopContinuously = false;
    if (!service.Failed(state) && int(service.screenMs.size()) < TimedEvents)
        state.SkipWithError(
            qPrintable(QStringLiteral("%1 events played").arg(service.screenMs.size())));
}
BENCHMARK(macro_timing_error_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The program's processor time while a playback waits 2 s for its next
// event, as a share of the time waited (macro_wait_cpu_percent; goal 10).
// The time is the wait from screen to screen.
static void macro_wait_ms(benchmark::State& state) {
    MacroService service;
    if (!service.WriteMacro({QStringLiteral("Verse 1"), QStringLiteral("Verse 2")}, {0, 2000}) ||
        service.Failed(state))
        return;
    double cpuAtFirst = 0, cpuAtSecond = 0;
    service.onScreen = [&](int screens) {
        if (screens == 1)
            cpuAtFirst = CpuMs();
        else if (screens == 2)
            cpuAtSecond = CpuMs();
    };
    double percent = 0;
    for (auto _ : state) {
        if (!service.Play(60000) || service.screenMs.size() < 2)
            break;
        const double waited = service.screenMs[1] - service.screenMs[0];
        percent = 100 * (cpuAtSecond - cpuAtFirst) / waited;
        state.SetIterationTime(waited / 1000);
    }
    if (service.Failed(state))
        return;
    if (service.screenMs.size() < 2)
        state.SkipWithError("the second event did not come");
    else
        state.counters["macro_wait_cpu_percent"] = percent;
}
BENCHMARK(macro_wait_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
