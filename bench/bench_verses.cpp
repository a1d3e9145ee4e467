#include "bench/support/ProjectorStage.h"
#include "core/ConsoleRelays.h"
#include "core/PresentationLink.h"
#include "core/QueueVerseItems.h"
#include "platform/ProgramFolder.h"
#include "settings/clsOptions.h"
#include "verses/BibleSearch.h"
#include "verses/BibleVersions.h"
#include "verses/PassageSelect.h"
#include "verses/SpontTextHistory.h"
#include "verses/clsBVerse.h"
#include "verses/frmBVerse.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <benchmark/benchmark.h>

// The verse window's reading of the sample King James Version (31,102
// verses): a search reads every verse, a Select walks to its passage, and the
// wrap measures a word at a time on a 1920-pixel projector.
namespace {

void Prepare() {
    static const bool seeded = [] {
        ProgramFolder::Seed();
        clsOptions::Instance().Misc.ProjectorWidth = 1920;
        return true;
    }();
    (void)seeded;
}

QString Kjv() {
    return BibleVersions::PathOf(QStringLiteral("KJV"));
}

PassageSelect::Request Passage(const QString& book, int chapter, int from, int to) {
    PassageSelect::Request r;
    r.versionPath = Kjv();
    r.versionsFolder = BibleVersions::Folder();
    r.fromBook = r.toBook = book;
    r.fromChapter = r.toChapter = QString::number(chapter);
    r.fromVerse = QLatin1Char(' ') + QString::number(from);
    r.toVerse = QLatin1Char(' ') + QString::number(to);
    r.newLineEachVerse = true;
    r.includeVerseNumbers = true;
    return r;
}

void select(benchmark::State& state, const PassageSelect::Request& request) {
    Prepare();
    clsBVerse verse;
    verse.Options.FontName = QStringLiteral("Liberation Sans");
    verse.Options.FontSize = 40;
    for (auto _ : state) {
        QString text, error;
        if (!PassageSelect::Run(request, verse, &text, &error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(text);
    }
}

} // namespace

// "lord" (6,781 verses) and a phrase found nowhere, one after the other.
static void bible_search_kjv_ms(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        QStringList lines;
        QString error;
        BibleSearch::Run(Kjv(), QStringLiteral("lord"), &lines, &error);
        BibleSearch::Run(Kjv(), QStringLiteral("zebra crossing"), &lines, &error);
        benchmark::DoNotOptimize(lines);
    }
}

static void bible_select_ms(benchmark::State& state) {
    select(state, Passage(QStringLiteral("Psalms"), 119, 1, 176));
}

static void bible_select_last_ms(benchmark::State& state) {
    select(state, Passage(QStringLiteral("Revelation"), 22, 21, 21));
}

static void verse_format_ms(benchmark::State& state) {
    Prepare();
    clsBVerse verse;
    verse.Options.FontName = QStringLiteral("Liberation Sans");
    verse.Options.FontSize = 40;
    PassageSelect::Request r = Passage(QStringLiteral("Psalms"), 119, 1, 51);
    r.newLineEachVerse = true;
    QString paragraph, error;
    PassageSelect::Run(r, verse, &paragraph, &error);
    for (auto _ : state) {
        verse.BibleVerseText = paragraph;
        verse.Format(1);
        benchmark::DoNotOptimize(verse.BibleVerseText);
    }
}

// Project in the verse window (mode 1, the window staying open): John
// 3:16-20 from the sample King James Version, one verse a line, composed on
// the 1920 x 1080 projector in the verse look with its background picture,
// no transition.
static void verse_project_1080p_ms(benchmark::State& state) {
    Prepare();
    Stage stage(&clsOptions::Instance());
    clsOptions& o = clsOptions::Instance();
    o.Misc.CloseBverseWindow = false;
    o.Misc.TransitionBibleVerse = Transition();
    o.Misc.TransitionsEnabled = false;
    clsBVerse& verse = clsBVerse::Instance();
    verse.Options.FontName = QStringLiteral("Liberation Sans");
    verse.Options.FontSize = 40;
    verse.Options.LinesPerPage = 8;
    verse.Options.UseBackgroundImage = true;
    verse.Options.BackgroundImageFileName = o.Look.ProjectorBackgroundImageFileName;
    stage.projector->SetVerseLookSource(&verse);
    QString passage, error;
    if (!PassageSelect::Run(Passage(QStringLiteral("John"), 3, 16, 20), verse, &passage, &error))
        state.SkipWithError(qPrintable(error));
    ConsoleRelays noConsole;
    QueueVerseItems::StandIn noQueue;
    PresentationLink::StandIn noSlides;
    frmBVerse window(noConsole, noConsole, noQueue, noSlides);
    window.Projection().UseEngine(stage.projector.get());
    window.Init(1);
    window.show();
    for (auto _ : state) {
        state.PauseTiming();
        window.SetVerseText(passage);
        state.ResumeTiming();
        window.cmdProject_Click();
        benchmark::DoNotOptimize(stage.projector->Scene());
    }
    if (!stage.projector->ShowingBibleVerse() || !window.VerseText().isEmpty())
        state.SkipWithError("the passage was not projected");
}

// A queue's Bible verse item of 3,000,000 short lines (12 MB) put into the
// verse window, as Enter on it in the console does: the box shows it cut,
// the window keeps it whole.
static void verse_item_3m_lines_ms(benchmark::State& state) {
    Prepare();
    const QString item = QStringLiteral("la\r\n").repeated(3000000);
    ConsoleRelays noConsole;
    QueueVerseItems::StandIn noQueue;
    PresentationLink::StandIn noSlides;
    frmBVerse window(noConsole, noConsole, noQueue, noSlides);
    window.Init(1);
    for (auto _ : state) {
        window.SetVerseText(QString());
        window.SetVerseText(item);
        benchmark::DoNotOptimize(window.Form().txtVerse->document()->blockCount());
    }
    if (window.VerseText().size() != item.size())
        state.SkipWithError("the item is not kept whole");
}
BENCHMARK(verse_item_3m_lines_ms)->Unit(benchmark::kMillisecond)->Iterations(3);

// One rewrite of the spontaneous text history as a projection makes it:
// ten entries of 20 lines, the text shown last moving to the top.
static void spont_history_update_ms(benchmark::State& state) {
    Prepare();
    const auto text = [](int n) {
        QStringList lines;
        for (int i = 1; i <= 20; ++i)
            lines << QStringLiteral("Text %1, line %2: sing to the Lord a new song").arg(n).arg(i);
        return lines.join(QStringLiteral("\r\n"));
    };
    const QString path = SpontTextHistory::FileName();
    for (int n = 10; n >= 1; --n)
        SpontTextHistory::Update(path, text(n));
    int next = 0;
    for (auto _ : state) {
        if (!SpontTextHistory::Update(path, text(1 + next++ % 10)))
            state.SkipWithError("the history could not be written");
    }
}

BENCHMARK(verse_project_1080p_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(spont_history_update_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(bible_search_kjv_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(bible_select_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(bible_select_last_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(verse_format_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
