// The CCLI Lyric Service file reader: any bytes give a song, never a crash or
// a hang, and only the fields the format names, within their limits.
#include "songs/CCLIFileReader.h"
#include "songs/SongFileLayout.h"
#include "tests/fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using L = SongFileLayout;
    using V = CCLIFileReader::Verdict;
    const QByteArray bytes = FuzzHome::Bytes(data, size);
    CCLIFileReader::LeftOut leftOut;
    const SongRecord song = CCLIFileReader::Read(bytes, &leftOut);
    FuzzHome::Require(leftOut.Named.size() <= CCLIFileReader::LeftOut::MaxNamed,
                      "the left-out list stays short");
    for (const QString& heading : leftOut.Named)
        FuzzHome::Require(heading.size() <= CCLIFileReader::LeftOut::HeadingLength + 1,
                          "left-out headings are cut");
    // Each of title, authors and publisher is cut at most once.
    FuzzHome::Require(leftOut.Cuts.size() <= 3, "a field is cut once");
    for (const CCLIFileReader::Cut& cut : leftOut.Cuts) {
        FuzzHome::Require(cut.Kept == song.Text(cut.Field), "a cut names what was kept");
        FuzzHome::Require(cut.Kept.size() <= CCLIFileReader::TextLimit, "what is kept fits");
    }
    for (int field :
         {L::RecordId, L::Unused, L::ShowInfoOn, L::PlayOrder, L::VersionMarker, L::Spare,
          L::Category, L::Key, L::OperatorNotes, L::SongSetup, L::UseDefaultSetup, L::Format})
        FuzzHome::Require(!song.Changed(field), "only the format's fields are set");
    FuzzHome::Require(song.Text(L::Title).size() <= 50, "title within 50");
    FuzzHome::Require(song.Text(L::Author).size() <= 50, "author within 50");
    FuzzHome::Require(song.Text(L::Publisher).size() <= 50, "publisher within 50");
    FuzzHome::Require(!song.Text(L::SongNumber).contains(QLatin1Char(' ')),
                      "the song number is one word");
    for (int n = 1; n <= L::Verses; ++n)
        FuzzHome::Require(!song.Text(L::Verse(n)).endsWith(QLatin1String("\r\n")),
                          "parts are tidied");

    SongRecord judged;
    const V verdict = CCLIFileReader::Read(bytes, &judged);
    if (verdict == V::NotText || verdict == V::UsrFile)
        FuzzHome::Require(!judged.Changed(L::Title), "a file that is no lyrics file gives no song");
    else
        FuzzHome::Require(judged.Text(L::Title) == song.Text(L::Title), "one reading");
    if (verdict == V::Song)
        FuzzHome::Require(CCLIFileReader::HasLyrics(judged), "a song to import has lyrics");
    return 0;
}
