#include "editor/frmIntegImport.h"
#include "platform/MemoryJetSource.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {
// A question during a benchmark is a fault: nobody is there to answer it.
class NoQuestions : public Prompter {
public:
    int MsgBox(const QString& text, int, const QString& title) override {
        std::fprintf(stderr, "unexpected question: %s: %s\n", qPrintable(title), qPrintable(text));
        std::abort();
    }
};

// An Integrity database of songs songs in table order by ID, their titles in
// no order, with lyricRows "LYRICS" rows spread over them (verse, chorus and
// bridge rows of about 200 characters).
MemoryJetSource Database(int songs, int lyricRows) {
    MemoryJetSource db;
    db.AddTable("SONGS", {"ID", "Title"}, {"Title", "ID"});
    db.AddTable("SONGS MISC", {"ID", "Author", "Copyright", "Lyric Pattern"});
    db.AddTable("LYRICS", {"ID", "CV", "Lyrics"}, {"ID"});
    for (int id = 1; id <= songs; ++id) {
        // A multiplier prime to songs scatters the titles over the alphabet.
        const int key = int((qint64(id) * 7919) % songs);
        db.AddRow("SONGS",
                  {id, QStringLiteral("%1 song title %2").arg(QChar(u'A' + key % 26)).arg(key)});
        db.AddRow("SONGS MISC", {id, "An author", "2001 A publisher", "V1, C1, V2, C1"});
    }
    const QString text = QStringLiteral("A line of a song to sing\r\n").repeated(8);
    const QStringList codes = {"V1", "C1", "V2", "B1", "V3"};
    for (int row = 0; row < lyricRows; ++row)
        db.AddRow("LYRICS", {1 + row / codes.size(), codes.at(row % codes.size()), text});
    return db;
}

// The import window reading its databases from db, the file of the setting
// standing in the temporary folder.
struct Stage {
    explicit Stage(MemoryJetSource source) : db(std::move(source)) {
        Services::SetPrompter(&prompter);
        clsOptions::Instance().ApplyBuiltInDefaults();
        MiscSettings& misc = clsOptions::Instance().Misc;
        misc.IntegrityWSPath = dir.filePath(QStringLiteral("iwsdata.mdb"));
        QFile file(misc.IntegrityWSPath);
        if (file.open(QIODevice::WriteOnly))
            file.write("stand-in");
        JetSource::SetOpener(
            [this](const QString&) { return std::make_unique<MemoryJetSource>(db); });
    }
    ~Stage() {
        JetSource::SetOpener({});
        Services::SetPrompter(nullptr);
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    QTemporaryDir dir;
    NoQuestions prompter;
    MemoryJetSource db;
};
} // namespace

// Loading the import window on 5,000 songs: the "SONGS" rows sorted by title
// and listed, each with its box.
static void integrity_list_5k_ms(benchmark::State& state) {
    Stage stage(Database(5000, 0));
    frmIntegImport window;
    for (auto _ : state) {
        window.Form_Load();
        if (window.Form().lstSongName->count() != 5000)
            state.SkipWithError("the window did not list every song");
    }
}
BENCHMARK(integrity_list_5k_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// One preview, the song's rows found among 20,000 "LYRICS" rows.
static void integrity_preview_ms(benchmark::State& state) {
    Stage stage(Database(5000, 20000));
    clsOptions::Instance().Misc.IntegrityImportAutoPreview = true;
    frmIntegImport window;
    window.Form_Load();
    QListWidget* list = window.Form().lstSongName;
    int row = 0;
    for (auto _ : state) {
        row = (row + 997) % list->count();
        list->setCurrentRow(row);
        if (window.Form().txtPreview->document()->isEmpty())
            state.SkipWithError("the preview stayed empty");
    }
}
BENCHMARK(integrity_preview_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
