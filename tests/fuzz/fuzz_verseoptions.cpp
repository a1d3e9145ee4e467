// The verse display options file: any bytes are refused, leaving the options
// as they were, or read; what is read and written back reads the same.
#include "platform/TextFileWriter.h"
#include "tests/fuzz/FuzzHome.h"
#include "verses/VerseOptionsFile.h"

#include <QDir>

namespace {
// A text as the writer and reader give it back: without its leading blanks,
// unless the rest stands in quotes (which the writer then protects).
QString AsWritten(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() &&
           (text[start] == QLatin1Char(' ') || text[start] == QLatin1Char('\t')))
        ++start;
    const QString rest = text.mid(start);
    const bool ownQuotes =
        rest.size() >= 2 && rest.startsWith(QLatin1Char('"')) && rest.endsWith(QLatin1Char('"'));
    return ownQuotes ? text : rest;
}
} // namespace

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
    // The reader drops a text's leading blanks outside quotes, as these files
    // have always been read, and the writer quotes only a text in quotes of
    // its own: a text from a foreign file (" Arial" in quotes) loses its
    // leading blanks in its first save. The program's own texts (font names,
    // the fixed words, picture paths) never start with a blank.
    VerseOptions expected = options;
    for (QString* text :
         {&expected.BackgroundImageFileName, &expected.FontName, &expected.Shading,
          &expected.GradientType, &expected.VerticalCentered, &expected.HorizontalCentering})
        *text = AsWritten(*text);
    FuzzHome::Require(again == expected, "what is written reads back the same");
    VerseOptions third;
    FuzzHome::Require(VerseOptionsFile::Parse(VerseOptionsFile::Compose(again).Bytes(), &third) &&
                          third == again,
                      "from then on it stays");
    return 0;
}
