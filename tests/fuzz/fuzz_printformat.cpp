// The saved print format of a song (its "Format" field): any text reads as a
// list of components, never a crash or a hang; what it reads is written back
// and read again unchanged, and renders at every spacing.
#include "platform/TextCodec.h"
#include "queue/PrintFormat.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "tests/fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString stored = TextCodec::Decode(FuzzHome::Bytes(data, size));
    const PrintFormat::Components components = PrintFormat::Read(stored);
    FuzzHome::Require(PrintFormat::HasSaved(stored) || components.isEmpty(),
                      "no saved format reads as no components");
    FuzzHome::Require(components.size() <= stored.count(QLatin1Char('\r')) / 3 + 1,
                      "a component for every three lines at most");
    const QString written = PrintFormat::Write(components);
    FuzzHome::Require(PrintFormat::Read(written) == components, "written and read again");
    SongRecord song;
    song.SetField(SongFileLayout::Verse(1), QStringLiteral("line\r\n/\r\nline"));
    song.SetField(SongFileLayout::Chorus(1), stored);
    for (int spacing = 1; spacing <= 3; ++spacing)
        PrintFormat::Render(components, song, spacing);
    return 0;
}
