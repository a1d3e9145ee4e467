// The two readers of the second-instance hand-over: the handle file
// "CHandle.dat" and the line a connection brings.
#include "app/HandOverLine.h"
#include "tests/fuzz/FuzzHome.h"

namespace {

bool IsKeyCharacter(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('_') ||
           c == QLatin1Char('-');
}

void ReadHandleFile(const QByteArray& bytes) {
    // The second instance reads no more of the file than this.
    const QString key =
        HandOverLine::KeyFromHandleFile(bytes.left(HandOverLine::MaxHandleFileBytes + 1));
    if (key.isEmpty())
        return;
    FuzzHome::Require(key.size() <= HandOverLine::MaxKeyChars, "a short key");
    for (const QChar c : key)
        FuzzHome::Require(c.unicode() < 128 && IsKeyCharacter(c), "a plain name, never a path");
    FuzzHome::Require(key != QLatin1String(".") && key != QLatin1String(".."), "not a folder");
    FuzzHome::Require(HandOverLine::KeyFromHandleFile(HandOverLine::HandleFileBytes(key)) == key,
                      "the key reads back as written");
}

void ReadLine(const QByteArray& bytes) {
    QString line;
    const HandOverLine::Reading whole = HandOverLine::ReadLine(bytes, &line);
    if (whole == HandOverLine::Reading::Complete) {
        // An empty line (a start without a command line) is nothing but its end.
        if (line.isEmpty()) {
            FuzzHome::Require(bytes.startsWith('\n') || bytes.startsWith("\r\n"),
                              "an empty line is a line end alone");
            return;
        }
        const QByteArray again = HandOverLine::LineBytes(line);
        FuzzHome::Require(!again.isEmpty(), "a line read can be sent");
        QString back;
        FuzzHome::Require(HandOverLine::ReadLine(again, &back) == HandOverLine::Reading::Complete &&
                              back == line,
                          "a line sent reads back unchanged");
    } else {
        FuzzHome::Require(line.isEmpty(), "no line without a complete one");
    }
    // The bytes arrive in two parts: the first part alone either waits for
    // more or already decides as the whole does.
    const qsizetype cut = bytes.isEmpty() ? 0 : qsizetype(uchar(bytes[0])) % (bytes.size() + 1);
    QString early;
    const HandOverLine::Reading first = HandOverLine::ReadLine(bytes.left(cut), &early);
    if (first != HandOverLine::Reading::Incomplete)
        FuzzHome::Require(first == whole && early == line, "a decided line stays decided");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzHome::Bytes(data, size);
    ReadHandleFile(bytes);
    ReadLine(bytes);
    return 0;
}
