// The macro file through MacroFile::Parse: whatever it reads fits the
// player's buffer, and what it read writes back and reads the same.
#include "core/MacroFile.h"
#include "tests/fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzHome::Bytes(data, size);
    const auto read = MacroFile::Parse(bytes, nullptr);
    if (!read)
        return 0;
    FuzzHome::Require(read->Events.size() == read->Delays.size(), "one delay an event");
    FuzzHome::Require(read->Events.size() < MacroFile::Slots, "the entries fit the buffer");
    // Written with one more (empty) pair, as the recorder leaves it.
    QStringList events = read->Events;
    QList<qint32> delays = read->Delays;
    events << QString();
    delays << 0;
    const auto again =
        MacroFile::Parse(MacroFile::Bytes(events, delays, int(events.size()) - 1), nullptr);
    if (read->Events.size() >= MacroFile::LastWritten)
        return 0; // the writer keeps only the first 200 pairs
    FuzzHome::Require(bool(again), "a written macro reads");
    FuzzHome::Require(again->Delays == read->Delays, "delays read back the same");
    // The reader drops leading blanks and one pair of quotes; the writer
    // quotes every event that would lose either (an event with a leading
    // blank plays differently), so each reads back exactly.
    FuzzHome::Require(again->Events == read->Events, "events read back the same");
    return 0;
}
