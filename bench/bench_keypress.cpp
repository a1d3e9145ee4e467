#include "bench/support/ConsoleStage.h"
#include "bench/support/ProjectorStage.h"
#include "console/frmDisplayManager.h"
#include "platform/Pacer.h"
#include "platform/Services.h"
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
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <numeric>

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

// Counts the paint events that reach the projector window.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The live console on the console figures' song file, driving the
// projector stage's engine, the song loaded and nothing projected yet.
struct KeypadService {
    ConsoleStage console{songCount, {Shepherd()}};
    Stage stage{&clsOptions::Instance()};
    frmDisplayManager& window = *console.window;
    PaintCounter counter;
    QString error;

    KeypadService() {
        window.Console().UseEngine(stage.projector.get());
        frmProjector& projector = stage.projector->Window();
        if (!projector.isVisible())
            error = QStringLiteral("the projector window is not shown");
        projector.installEventFilter(&counter);
        window.show();
        const int row = window.Console().SongList.Titles.indexOf(SongTitle);
        if (row < 0) {
            error = QStringLiteral("the song is not listed");
            return;
        }
        window.findChild<QListWidget*>(QStringLiteral("lstSongList"))->setCurrentRow(row);
        LoadSong();
    }
    ~KeypadService() { window.Console().UseEngine(nullptr); }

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
    double PressAndWaitMs() {
        if (window.Console().Song.NextTextIndex >= window.Console().Song.Order.Count())
            LoadSong(); // past the last verse: the song from the top
        const int expected = window.Console().Song.NextTextIndex + 1;
        const int before = counter.paints;
        QElapsedTimer timer;
        timer.start();
        PressKeypad2();
        while (counter.paints == before && timer.elapsed() < 5000)
            QCoreApplication::processEvents();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (counter.paints == before)
            error = QStringLiteral("the projector window was not painted");
        else if (window.Console().Song.NextTextIndex != expected ||
                 !stage.projector->CurrentText().startsWith(QLatin1String("The LORD")))
            error = QStringLiteral("keypad 2 did not project the next verse");
        return error.isEmpty() ? ms : -1;
    }

    bool Failed(benchmark::State& state) const {
        if (console.Failed(state))
            return true;
        if (error.isEmpty())
            return false;
        state.SkipWithError(qPrintable(error));
        return true;
    }
};

// A pacer that keeps no time: the transition's pauses are only counted.
class CountingPacer : public Pacer {
public:
    void Sleep(int, bool) override {}
    void DoEvents(bool) override {}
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

// Transitions off: the key, the console's step, the page composed and put
// on the window.
static void keypress_to_projected_ms(benchmark::State& state) {
    KeypadService service;
    if (service.Failed(state))
        return;
    service.PressAndWaitMs(); // a warm-up page
    for (auto _ : state) {
        const double ms = service.PressAndWaitMs();
        if (ms < 0)
            break;
        state.SetIterationTime(ms / 1000);
    }
    service.Failed(state);
}
BENCHMARK(keypress_to_projected_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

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
    if (service.window.Console().Song.CurrentSongTransition.Text() != transition.Text()) {
        state.SkipWithError("the song did not take the default transition");
        return;
    }
    double ratio = 0;
    for (auto _ : state) {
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
