// A song's play order field (song field 20) from a song file: the console's
// play order and the song editor's play order window over any text. The
// console takes at most 99 steps, each a line of the field; the window's
// labels written back read back the same.
#include "console/PlayOrder.h"
#include "console/PlayOrderLines.h"
#include "editor/PlayOrderText.h"
#include "songs/SongFileLayout.h"
#include "tests/fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString field = QString::fromUtf8(FuzzHome::Bytes(data, size));
    PlayOrder order;
    order.Build(field, {QStringLiteral("Verse 1"), QStringLiteral("Verse 2")},
                {QStringLiteral("Chorus 1")});
    FuzzHome::Require(order.Count() >= 0 && order.Count() <= PlayOrder::MaxSteps,
                      "at most 99 steps");
    FuzzHome::Require(order.Label(0).isEmpty() && order.Label(order.Count() + 1).isEmpty(),
                      "no label outside the steps");
    FuzzHome::Require(order.Label(-1).isEmpty() && order.Label(PlayOrder::Size).isEmpty(),
                      "no label outside the entries");

    const QStringList labels = PlayOrderText::Labels(field);
    for (const QString& label : labels) {
        FuzzHome::Require(!label.isEmpty(), "no empty label");
        const int part = PlayOrderText::PartField(label);
        FuzzHome::Require(part == -1 || (part >= 0 && part < SongFileLayout::FieldCount),
                          "a label names a part's field or none");
    }
    // The window writes its labels each ended by CR LF; they read back the
    // same, and the console plays every one of them (up to 99).
    const QString written = PlayOrderText::Join(labels);
    FuzzHome::Require(PlayOrderText::Labels(written) == labels, "labels read back the same");
    if (!labels.isEmpty()) {
        PlayOrder again;
        again.Build(written, {}, {});
        FuzzHome::Require(again.Count() == qMin<qsizetype>(labels.size(), PlayOrder::MaxSteps),
                          "every written label is a step");
        for (int i = 1; i <= again.Count(); ++i)
            FuzzHome::Require(again.Label(i) == labels.at(i - 1), "the steps in order");
    }

    // The play order window's lines, and a click on each.
    PlayOrderLines lines;
    lines.Take(written, 15);
    for (int n = 1; n <= lines.LineCount && n <= 200; ++n) {
        lines.Line(n);
        const std::optional<int> at = lines.LineAt(lines.FirstLineTop + (n - 1) * 15 + 1);
        FuzzHome::Require(!lines.LinesClickable || at == n, "a click falls on its line");
    }
    return 0;
}
