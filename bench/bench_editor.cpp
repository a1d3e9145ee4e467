#include "core/ConsoleRelays.h"
#include "core/OperatorNotesLink.h"
#include "core/SongBackupRing.h"
#include "editor/SongEditor.h"
#include "editor/frmAddEdit.h"
#include "platform/Clipboard.h"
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
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr int songCount = 10000;

// A question during a benchmark is a fault: nobody is there to answer it;
// only the word a benchmark waits for is taken, and counted.
class NoQuestions : public Prompter {
public:
    int MsgBox(const QString& text, int, const QString& title) override {
        if (title == expected) {
            ++told;
            return vbOK;
        }
        std::fprintf(stderr, "unexpected question: %s: %s\n", qPrintable(title), qPrintable(text));
        std::abort();
    }
    QString expected;
    int told = 0;
};

// The text a user puts on the clipboard.
class BenchClipboard : public Clipboard {
public:
    QString Text() override { return text; }
    void SetText(const QString& t) override { text = t; }
    QString text;
};

NoQuestions& benchPrompter() {
    static NoQuestions prompter;
    return prompter;
}

// The 10,000-song file with its category file, in a seeded program folder,
// named as the editor's current song file.
const QString& songFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        ProgramFolder::Seed();
        Services::SetPrompter(&benchPrompter());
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

// A paste of 40,001 characters of words into the title: the box takes what
// it holds, the rest is said to be left out, and the window is ready for
// the next key.
static void title_paste_40k_ms(benchmark::State& state) {
    songFile();
    BenchClipboard clipboard;
    Services::SetClipboard(&clipboard);
    for (int k = 0; clipboard.text.size() < 40001; ++k)
        clipboard.text += QStringLiteral("Word%1 ").arg(k);
    clipboard.text.truncate(40001);
    ConsoleRelays noConsole;
    frmAddEdit window(noConsole, noConsole, NoFormatWindow(), NoNotesWindow());
    window.SetFirstActivate(true);
    window.show();
    while (window.FirstActivatePending())
        QApplication::processEvents();
    benchPrompter().expected = QStringLiteral("Text cut!");
    for (auto _ : state) {
        state.PauseTiming();
        window.Form().txtSongName->setText(QStringLiteral("Hymn"));
        QApplication::processEvents();
        const int told = benchPrompter().told;
        state.ResumeTiming();
        QTest::keyClick(window.Form().txtSongName, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        if (benchPrompter().told != told + 1)
            state.SkipWithError("the cut was not said");
    }
    benchPrompter().expected.clear();
    Services::SetClipboard(nullptr);
}
BENCHMARK(title_paste_40k_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
