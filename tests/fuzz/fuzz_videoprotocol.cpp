// The lines between the program and its video player, as either side reads
// the other's bytes: cut into lines by VideoProtocol::LineBuffer (the bytes
// given in pieces the first byte sizes) and each line read as a command and
// as a report. Whatever comes, a line stays within its bound, a message
// taken has its numbers, and the line written for it is taken the same.
#include "platform/VideoProtocol.h"
#include "tests/fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const qsizetype piece = 1 + data[0] % 64;
    const QByteArray bytes = FuzzHome::Bytes(data + 1, size - 1);
    VideoProtocol::LineBuffer lines;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        lines.Append(bytes.mid(at, piece));
        int taken = 0;
        while (const std::optional<QString> line = lines.Next()) {
            FuzzHome::Require(line->size() <= VideoProtocol::MaxLine, "a line stays in bounds");
            FuzzHome::Require(!line->contains(QLatin1Char('\n')), "a line holds no line end");
            for (VideoProtocol::Side side :
                 {VideoProtocol::Side::Command, VideoProtocol::Side::Report}) {
                const auto message = VideoProtocol::Parse(*line, side);
                if (!message)
                    continue;
                FuzzHome::Require(message->numbers.size() <= 5, "at most five numbers");
                const QByteArray again =
                    VideoProtocol::Line(message->word, message->numbers, message->text);
                FuzzHome::Require(again.size() <= VideoProtocol::MaxLine,
                                  "a written line stays in bounds");
                const auto reread = VideoProtocol::Parse(QString::fromUtf8(again), side);
                FuzzHome::Require(reread && reread->word == message->word &&
                                      reread->numbers == message->numbers,
                                  "a message taken is written as one taken the same");
            }
            ++taken;
        }
        FuzzHome::Require(!lines.Broken() || !lines.Next(), "a broken stream gives no lines");
        FuzzHome::Require(taken <= piece + 1, "no more lines than line ends");
    }
    return 0;
}
