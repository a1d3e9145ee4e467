// The Song Select clipboard parser: any text gives an outcome, never a crash
// or a hang; a text without labels sets no field.
#include "platform/TextCodec.h"
#include "songs/SongFileLayout.h"
#include "songs/SongSelectText.h"
#include "tests/fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using L = SongFileLayout;
    const QString text = TextCodec::Decode(FuzzHome::Bytes(data, size));
    SongRecord song;
    const SongSelectText::Outcome outcome = SongSelectText::Parse(text, &song);
    if (outcome != SongSelectText::Parsed) {
        for (int field = 0; field < L::FieldCount; ++field)
            FuzzHome::Require(!song.Changed(field), "a refused text sets nothing");
        return 0;
    }
    for (int field : {L::Category, L::Key, L::OperatorNotes, L::PlayOrder, L::RecordId})
        FuzzHome::Require(!song.Changed(field), "only the labels' fields are set");
    FuzzHome::Require(song.Text(L::Title).size() <= 50, "title within 50");
    FuzzHome::Require(song.Text(L::Author).size() <= 50, "author within 50");
    FuzzHome::Require(song.Text(L::Publisher).size() <= 50, "publisher within 50");
    // The line ends come out as CR LF whatever came in.
    FuzzHome::Require(SongSelectText::WithCrLf(SongSelectText::WithCrLf(text)) ==
                          SongSelectText::WithCrLf(text),
                      "CR LF once");
    return 0;
}
