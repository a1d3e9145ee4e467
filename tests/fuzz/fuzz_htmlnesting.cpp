// The help page's nesting count: any bytes, read in one pass as Qt's parser
// reads them, the depths never negative and never counted far past the
// bounds. A small page the count lets through is laid out in Qt's document
// as the help window would: its tables nest no deeper than counted.
#include "platform/HtmlNesting.h"
#include "tests/fuzz/FuzzHome.h"

#include <QGuiApplication>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextFrame>

namespace {
int FrameDepth(QTextFrame* frame) {
    int deepest = 0;
    for (QTextFrame* child : frame->childFrames())
        deepest = std::max(deepest, 1 + FrameDepth(child));
    return deepest;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "htmlnesting";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    const QByteArray bytes = FuzzHome::Bytes(data, size);
    const HtmlNesting::Depths depths = HtmlNesting::Depth(bytes);
    FuzzHome::Require(depths.tables >= 0 && depths.tables <= depths.all,
                      "tables are counted in all");
    // A cell outside a table brings the table and row Qt puts around it.
    FuzzHome::Require(depths.all <= HtmlNesting::MaxDepth + 3, "the count stops past the bound");
    FuzzHome::Require(depths.tables <= HtmlNesting::MaxTableDepth + 1,
                      "the table count stops past its bound");
    if (size > 4096 || HtmlNesting::TooDeep(depths))
        return 0;
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    QTextDocument document;
    document.setHtml(QString(decoder(bytes)));
    FuzzHome::Require(FrameDepth(document.rootFrame()) <= depths.tables,
                      "Qt's document nests its tables no deeper than counted");
    return 0;
}
