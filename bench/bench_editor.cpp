#include "core/ConsoleRelays.h"
#include "core/OperatorNotesLink.h"
#include "core/SongBackupRing.h"
#include "editor/SongEditor.h"
#include "editor/frmAddEdit.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileHelpers.h"
#include "songs/clsCategories.h"
#include "tests/editor/EditorStandIns.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr int songCount = 10000;

// A question during a benchmark is a fault: nobody is there to answer it.
class NoQuestions : public Prompter {
public:
    int MsgBox(const QString& text, int, const QString& title) override {
        std::fprintf(stderr, "unexpected question: %s: %s\n", qPrintable(title), qPrintable(text));
        std::abort();
    }
};

// The 10,000-song file with its category file, in a seeded program folder,
// named as the editor's current song file.
const QString& songFile() {
    static QTemporaryDir dir;
    static NoQuestions prompter;
    static const QString path = [] {
        ProgramFolder::Seed();
        Services::SetPrompter(&prompter);
        clsOptions::Instance().ApplyBuiltInDefaults();
        clsOptions::Instance().Misc.AutobackupsEnabled = false;
        const QString p = dir.filePath(QStringLiteral("bench.mdb"));
        SongFileGenerator::Write(p, songCount);
        QFile::copy(SongEditor::TemplateCategoryFile(), clsCategories::CategoryFileOf(p));
        SetCurrentSongFileName(p);
        return p;
    }();
    return path;
}
} // namespace

// Entering the editor: the song file copied into the working copy until the
// first song shows.
static void editor_enter_ms(benchmark::State& state) {
    songFile();
    ConsoleRelays noConsole;
    OperatorNotesLink::StandIn notes;
    SongEditor editor(noConsole, noConsole, notes);
    for (auto _ : state) {
        editor.Enter();
        benchmark::DoNotOptimize(editor.Boxes().SongName.size());
    }
}
BENCHMARK(editor_enter_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Save: the edited song stored, both files put in place, the working copy
// reopened on the same song.
static void editor_save_ms(benchmark::State& state) {
    songFile();
    ConsoleRelays noConsole;
    OperatorNotesLink::StandIn notes;
    SongEditor editor(noConsole, noConsole, notes);
    editor.Enter();
    editor.MoveSong(SongEditor::Move::Last);
    int n = 0;
    for (auto _ : state) {
        SongBoxes boxes = editor.Boxes();
        boxes.Key = QString::number(++n);
        editor.SetBoxes(boxes);
        if (editor.Save() != SongEditor::SaveResult::Saved)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(editor_save_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// New Song with automatic backups off.
static void new_song_ms(benchmark::State& state) {
    songFile();
    ConsoleRelays noConsole;
    OperatorNotesLink::StandIn notes;
    SongEditor editor(noConsole, noConsole, notes);
    editor.Enter();
    for (auto _ : state)
        editor.NewSong();
}
BENCHMARK(new_song_ms)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Opening the song picker on "All songs": the current song written back and
// the 10,000 titles, record IDs and hymnal numbers listed.
static void picker_fill_10k_ms(benchmark::State& state) {
    songFile();
    ConsoleRelays noConsole;
    frmAddEdit window(noConsole, noConsole, NoFormatWindow(), NoNotesWindow());
    window.SetFirstActivate(true);
    window.show();
    while (window.FirstActivatePending())
        QApplication::processEvents();
    for (auto _ : state) {
        window.cmdSpecificSong_Click();
        if (window.Form().lstSpecificSong->count() != songCount)
            state.SkipWithError("the picker did not list every song");
    }
}
BENCHMARK(picker_fill_10k_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// One automatic backup of the 10,000-song working copy: the working copy
// closed, both files copied into the next slot, the list rewritten and the
// working copy reopened.
static void auto_backup_10k_ms(benchmark::State& state) {
    songFile();
    QTemporaryDir backups;
    MiscSettings& misc = clsOptions::Instance().Misc;
    misc.AutoBackupAfterXSongs = 1;
    misc.AutoBackupKeepXFiles = 25;
    misc.AutoBackupsSongsAdded = 0;
    misc.AutoBackupsFolder = backups.path() + QLatin1Char('/');
    QString error;
    SongBackupRing(misc.AutoBackupsFolder).WriteList(SongBackupRing::List(), &error);
    ConsoleRelays noConsole;
    OperatorNotesLink::StandIn notes;
    SongEditor editor(noConsole, noConsole, notes);
    editor.Enter();
    for (auto _ : state) {
        editor.AutoBackupSongFile();
        if (!editor.HasWorkingCopy())
            state.SkipWithError("the working copy was not reopened");
    }
}
BENCHMARK(auto_backup_10k_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
