// The spontaneous text history: any bytes read into at most ten entries
// without reading past the end; what is written back reads the same, and an
// update over them gives ten entries with the new text first (fewer only
// where the file held the new text more than once).
#include "tests/fuzz/FuzzHome.h"
#include "verses/SpontTextHistory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzHome::Bytes(data, size);
    const QList<SpontTextHistory::Entry> entries = SpontTextHistory::Parse(bytes);
    FuzzHome::Require(entries.size() <= SpontTextHistory::Entries, "ten entries at most");
    qsizetype lines = 0;
    for (const SpontTextHistory::Entry& entry : entries)
        lines += entry.size() + 1;
    FuzzHome::Require(lines <= bytes.count('\n') + bytes.count('\r') + 1,
                      "no entry reads past the file");

    FuzzHome::Require(SpontTextHistory::Parse(SpontTextHistory::Compose(entries)) == entries,
                      "what is written reads back the same");

    const QString path = FuzzHome::Instance().File(QStringLiteral("SpontText.dat"));
    FuzzHome::Write(path, bytes);
    const QString text = QStringLiteral("Fuzzed\r\ntext");
    FuzzHome::Require(SpontTextHistory::Update(path, text), "the history is rewritten");
    const QList<SpontTextHistory::Entry> updated = SpontTextHistory::Read(path);
    // Ten entries, unless the old file held the new text more than once: the
    // update looks at the ten old slots only and drops every copy, so each
    // copy beyond the first leaves one slot fewer. The program never writes a
    // copy twice; only a file from elsewhere holds one.
    QList<SpontTextHistory::Entry> oldSlots = entries;
    while (oldSlots.size() < SpontTextHistory::Entries)
        oldSlots << SpontTextHistory::Entry();
    const qsizetype copies = oldSlots.count(SpontTextHistory::LinesOf(text));
    FuzzHome::Require(updated.size() == SpontTextHistory::Entries - qMax<qsizetype>(copies - 1, 0),
                      "ten entries after an update, less the extra copies of the new text");
    FuzzHome::Require(updated.first() == SpontTextHistory::LinesOf(text), "the new text first");
    FuzzHome::Require(updated.count(updated.first()) == 1, "the new text only once");
    return 0;
}
