#include "platform/Services.h"
#include "platform/SpellChecker.h"
#include "platform/SpellTextBox.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <benchmark/benchmark.h>

namespace {
// A lyric box's worth: 40 lines, 300 words, a few of them misspelt, as a
// long hymn pasted in at once.
QString lyricText() {
    static const QStringList words =
        QStringLiteral("amazing grace how sweet the sound that saved a wretch like me recieve "
                       "once lost but now am found was blind see thro' dangers toils snares")
            .split(QLatin1Char(' '));
    QString text;
    int n = 0;
    for (int line = 0; line < 40; ++line) {
        for (int w = 0; w < (line % 2 ? 7 : 8); ++w)
            text += words[n++ % words.size()] + QLatin1Char(' ');
        text += QLatin1Char('\n');
    }
    return text;
}

SpellChecker& checker() {
    static QTemporaryDir dir;
    static SpellChecker c;
    static const bool loaded = [] {
        const bool ok =
            c.Load(QStringLiteral("en_US"), dir.filePath(QStringLiteral("CHCUSTOM.CUD")));
        Services::SetSpeller(&c);
        return ok;
    }();
    if (!loaded)
        std::abort();
    return c;
}
} // namespace

// Marking a whole lyric box: the text set at once (a song shown, a paste).
static void spell_mark_box_ms(benchmark::State& state) {
    checker();
    SpellTextBox box;
    const QString text = lyricText();
    for (auto _ : state) {
        box.setPlainText(text);
        benchmark::DoNotOptimize(box.MarkedWords(0).size());
    }
}
BENCHMARK(spell_mark_box_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// One key typed into a full box: only its line is marked again.
static void spell_keystroke_ms(benchmark::State& state) {
    checker();
    SpellTextBox box;
    box.setPlainText(lyricText());
    QTextCursor cursor(box.document()->findBlockByNumber(20));
    cursor.movePosition(QTextCursor::EndOfBlock);
    bool add = true;
    for (auto _ : state) {
        if (add)
            cursor.insertText(QStringLiteral("e"));
        else
            cursor.deletePreviousChar();
        add = !add;
        benchmark::DoNotOptimize(box.MarkedWords(20).size());
    }
}
BENCHMARK(spell_keystroke_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
