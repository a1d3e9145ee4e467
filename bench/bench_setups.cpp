#include "bench/support/ProjectorStage.h"
#include "core/PresentationLink.h"
#include "core/SetupsLiveControls.h"
#include "core/SongProjectorSetup.h"
#include "platform/FileDialogRequest.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "setups/ProjectorSetups.h"
#include "setups/ProjectorSetupsView.h"

#include <benchmark/benchmark.h>

// The projector setups redraw the page on the projector at every click the
// operator makes, and load and show the whole look when they open: the
// operator judges the look by what the projector shows at once.

namespace {

class NoView : public ProjectorSetupsView {
public:
    void ShowRecord(const ProjectorSetups&) override {}
    void ShowCaption(const QString&) override {}
    QWidget* DialogOwner() override { return nullptr; }
    void TakeFocus() override {}
    void CloseFonts() override {}
    void Unload() override {}
};

// Answers every file dialog with one path and every question with Yes.
class AnsweringPrompter : public Prompter {
public:
    QString path;
    int MsgBox(const QString&, int, const QString&) override { return vbYes; }
    std::optional<QString> FileDialog(const FileDialogRequest&) override { return path; }
};

// The stage's page with its song information on the 1920 x 1080 projector
// (a JPEG background), the setups open on it in the default setup.
struct SetupsStage {
    Stage stage;
    NoView view;
    AnsweringPrompter prompter;
    PresentationLink::StandIn slides;
    SongProjectorSetup::StandIn song;
    SetupsLiveControls::StandIn controls;
    ProjectorSetups setups{*stage.options, *stage.projector, view, slides, song, controls};
    SetupsStage() {
        Services::SetPrompter(&prompter);
        stage.console.WithMiniView();
        stage.Show(true);
        stage.options->SaveProjector(ProgramFolder::File(QStringLiteral("Curproj.dat")), false);
        setups.ProjectorOptionsReloadFile = ProgramFolder::File(QStringLiteral("Curproj.dat"));
    }
    ~SetupsStage() { Services::SetPrompter(nullptr); }
    SetupsStage(const SetupsStage&) = delete;
    SetupsStage& operator=(const SetupsStage&) = delete;
    void Open() {
        setups.Load();
        setups.FirstActivate = true;
        setups.Form_Activate();
    }
};

} // namespace

static void setup_live_preview_ms(benchmark::State& state) {
    SetupsStage s;
    s.Open();
    int box = 0;
    for (auto _ : state) {
        // One outline box after another: each click redraws the page and
        // the mini view.
        s.setups.GroupBoxClicked(SetupGroup::Outline, box);
        box = (box + 1) % 5;
        benchmark::DoNotOptimize(s.stage.projector->Scene().Picture().constBits());
    }
}
BENCHMARK(setup_live_preview_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

static void setup_window_open_ms(benchmark::State& state) {
    SetupsStage s;
    for (auto _ : state) {
        s.Open();
        state.PauseTiming();
        s.setups.cmdDone_Click();
        state.ResumeTiming();
    }
}
BENCHMARK(setup_window_open_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

static void setup_file_open_ms(benchmark::State& state) {
    SetupsStage s;
    s.Open();
    s.setups.Mode = ProjectorSetups::SetupsMode::SetupFiles;
    s.prompter.path = s.stage.dir.filePath(QStringLiteral("Evening.prj"));
    s.setups.GroupBoxClicked(SetupGroup::Outline, 2);
    s.setups.mnuSaveAs_Click();
    for (auto _ : state) {
        s.setups.mnuOpen_Click();
        benchmark::DoNotOptimize(s.stage.projector->Scene().Picture().constBits());
    }
}
BENCHMARK(setup_file_open_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
