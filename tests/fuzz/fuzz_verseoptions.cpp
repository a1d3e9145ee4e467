// The verse display options file: any bytes are refused, leaving the options
// as they were, or read; what is read and written back reads the same.
#include "platform/TextFileWriter.h"
#include "tests/fuzz/FuzzHome.h"
#include "verses/VerseOptionsFile.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A picture the picture line may name.
    static const bool made = [] {
        QDir().mkpath(FuzzHome::Instance().File(QStringLiteral("graphics")));
        FuzzHome::Write(FuzzHome::Instance().File(QStringLiteral("graphics/a.jpg")), "picture");
        FuzzHome::Write(FuzzHome::Instance().File(QStringLiteral("Background.JPG")), "picture");
        return true;
    }();
    (void)made;
    VerseOptions before;
    before.FontName = QStringLiteral("untouched");
    VerseOptions options = before;
    if (!VerseOptionsFile::Parse(FuzzHome::Bytes(data, size), &options)) {
        FuzzHome::Require(options == before, "a refused file changes nothing");
        return 0;
    }
    const QByteArray written = VerseOptionsFile::Compose(options).Bytes();
    VerseOptions again;
    FuzzHome::Require(VerseOptionsFile::Parse(written, &again), "a written file reads");
    FuzzHome::Require(again == options, "what is written reads back the same");
    return 0;
}
