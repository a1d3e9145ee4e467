#include "core/ConsoleRelays.h"
#include "core/WindowLinkStandIns.h"
#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "queue/QueueEditor.h"
#include "queue/frmQue.h"
#include "settings/clsOptions.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileLayout.h"
#include "songs/clsCategories.h"
#include "songs/clsQue.h"
#include "tests/support/RecordingPrinter.h"

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {
// A question during a benchmark is a fault: nobody is there to answer it.
class NoQuestions : public Prompter {
public:
    // The printouts' questions: by song number, one copy.
    std::optional<int> PrintDialog(QWidget*) override { return 1; }
    int MsgBox(const QString& text, int, const QString& title) override {
        if (title == QLatin1String("Select sort option"))
            return vbYes;
        // What a window cut of a long text is told.
        if (title == QLatin1String("Text cut!"))
            return vbOK;
        std::fprintf(stderr, "unexpected question: %s: %s\n", qPrintable(title), qPrintable(text));
        std::abort();
    }
};

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    static NoQuestions prompter;
    static bool ready = [] {
        ProgramFolder::Seed();
        Services::SetPrompter(&prompter);
        clsOptions::Instance().ApplyBuiltInDefaults();
        return true;
    }();
    (void)ready;
    return dir;
}

// The 10,000-song file with the template's categories beside it.
const QString& songFile() {
    static const QString path = [] {
        const QString p = Folder().filePath(QStringLiteral("bench.mdb"));
        SongFileGenerator::Write(p, 10000);
        QFile::copy(ProgramFolder::File(QStringLiteral("template/category.cat")),
                    clsCategories::CategoryFileOf(p));
        return p;
    }();
    return path;
}

// A queue file of 99 items: songs, files of every kind and verses.
QByteArray queueFile99() {
    clsQue queue;
    for (int i = 0; i < 99; ++i) {
        if (i % 10 == 7)
            queue.AddItem(
                QStringLiteral("*Psalm %1").arg(i),
                QStringLiteral("Psalm %1\r\nThe Lord is my shepherd;\r\nI shall not want.").arg(i));
        else if (i % 3 == 0)
            queue.AddItem(QStringLiteral("clip%1.wav").arg(i),
                          QStringLiteral("-10/home/user/Sound clips/clip%1.wav").arg(i));
        else
            queue.AddItem(QStringLiteral("Song number %1 of the service").arg(i),
                          QStringLiteral(" %1").arg(i * 37));
    }
    return queue.Bytes();
}
} // namespace

// Reading a queue file of 99 items, as the editor and the console open one.
static void queue_load_99_ms(benchmark::State& state) {
    Folder();
    const QByteArray bytes = queueFile99();
    clsQue queue;
    for (auto _ : state) {
        queue.SetFileName(QStringLiteral("bench.que"));
        QList<clsQue::Message> messages;
        const bool loaded = queue.LoadBytes(bytes, false, &messages);
        benchmark::DoNotOptimize(loaded);
        if (!loaded || queue.QueCount() != 99)
            state.SkipWithError("the queue file did not load");
    }
}
BENCHMARK(queue_load_99_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The queue list editor's song list filled from the 10,000-song file: titles,
// record IDs and song numbers read, the list shown, the category box filled.
static void queue_editor_song_list_10k_ms(benchmark::State& state) {
    const QString& path = songFile();
    ConsoleRelays noConsole;
    WindowLinkStandIns links;
    frmQue window(noConsole, noConsole, links.Set());
    const QListWidget* list = window.findChild<QListWidget*>(QStringLiteral("List1"));
    clsQue::Instance().SetSongFilename(path);
    for (auto _ : state) {
        window.LoadSongList();
        benchmark::DoNotOptimize(list->count());
    }
    if (list->count() != 10000)
        state.SkipWithError("the song list is not whole");
}
BENCHMARK(queue_editor_song_list_10k_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// One click in the queue list editor's song list on a song whose verse 2
// holds 4,000,000 short lines (16 MB): the song read for showing, its view
// cut and shown in the window's box.
static void queue_editor_long_song_ms(benchmark::State& state) {
    const QString path = Folder().filePath(QStringLiteral("long.mdb"));
    SongFileGenerator::Write(path, 10);
    {
        DbConnection db;
        db.Open(path);
        DbTable songs(db, SongFileLayout::SongTable(), DbTable::TitleOrder);
        songs.MoveFirst();
        songs.Edit();
        songs.SetField(SongFileLayout::Verse(2), QStringLiteral("la\r\n").repeated(4000000));
        songs.Update();
    }
    ConsoleRelays noConsole;
    WindowLinkStandIns links;
    frmQue window(noConsole, noConsole, links.Set());
    auto* list = window.findChild<QListWidget*>(QStringLiteral("List1"));
    const auto* view = window.findChild<QPlainTextEdit*>(QStringLiteral("txtPreview"));
    clsQue::Instance().SetSongFilename(path);
    window.LoadSongList();
    for (auto _ : state) {
        list->setCurrentRow(-1);
        window.Editor().SongChosen();
        list->setCurrentRow(0);
        window.Editor().SongChosen();
        benchmark::DoNotOptimize(view->document()->blockCount());
    }
    if (view->document()->blockCount() < 1000)
        state.SkipWithError("the song is not shown");
}
BENCHMARK(queue_editor_long_song_ms)->Unit(benchmark::kMillisecond)->Iterations(3);

// The song list printout of the 10,000-song file by song number, one copy,
// to a printer that keeps the lines drawn in memory.
static void song_list_print_by_number_10k_ms(benchmark::State& state) {
    const QString& path = songFile();
    ConsoleRelays noConsole;
    WindowLinkStandIns links;
    frmQue window(noConsole, noConsole, links.Set());
    clsQue::Instance().SetSongFilename(path);
    window.LoadSongList();
    RecordingPrinter printer;
    for (auto _ : state) {
        window.PrintAndCopy().PrintSongList();
        if (printer.EndedJobs() != 1 || printer.Lines(0).size() != 10000 + 4)
            state.SkipWithError("the printout did not list every song");
        printer.jobs.clear();
    }
}
BENCHMARK(song_list_print_by_number_10k_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The printout of a queue of 99 songs of the 10,000-song file, one copy.
static void queue_print_99_ms(benchmark::State& state) {
    const QString& path = songFile();
    ConsoleRelays noConsole;
    WindowLinkStandIns links;
    frmQue window(noConsole, noConsole, links.Set());
    clsQue& model = clsQue::Instance();
    model.Clear();
    model.SetFileName(QStringLiteral("UnNamed"));
    model.SetSongFilename(path);
    for (int i = 1; i <= 99; ++i)
        model.AddItem(QStringLiteral("Song %1").arg(i), QStringLiteral(" %1").arg(i * 101));
    window.FillQueueList();
    RecordingPrinter printer;
    for (auto _ : state) {
        window.PrintAndCopy().PrintQueueList(1, QStringLiteral("Sunday 10:00"),
                                             QStringLiteral("Ann"));
        if (printer.EndedJobs() != 1 || printer.Lines(0).size() != 5 + 2 * 99 + 2)
            state.SkipWithError("the printout did not list every item");
        printer.jobs.clear();
    }
    model.Clear();
}
BENCHMARK(queue_print_99_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
