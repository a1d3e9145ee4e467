#include "platform/VideoProtocol.h"

#include <QTest>

// What the program and its video player take from each other's lines: the
// messages of their own side, whole and in range; anything else is no
// message, and a stream whose line never ends is broken.
class tst_VideoProtocol : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void pathsTravelWhole_data();
    void pathsTravelWhole();
    void wordsAreCutToALine();
    void endlessLineBreaksTheStream();
};

void tst_VideoProtocol::lines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("report");
    QTest::addColumn<bool>("taken");
    QTest::newRow("open") << "open 3 /home/op/Easter clip.avi" << false << true;
    QTest::newRow("place off the left") << "place -1280 0 1920 1080 0" << false << true;
    QTest::newRow("loaded") << "loaded 3 4000 320 240" << true << true;
    QTest::newRow("the clip's window") << "window 4194307" << true << true;
    QTest::newRow("a window past X's ids") << "window 4294967296" << true << false;
    QTest::newRow("a report as a command") << "loaded 3 4000 320 240" << false << false;
    QTest::newRow("a command as a report") << "play" << true << false;
    QTest::newRow("open without a path") << "open 3" << false << false;
    QTest::newRow("open with an empty path") << "open 3 " << false << false;
    QTest::newRow("a number too few") << "place 0 0 100 100" << false << false;
    QTest::newRow("a number too many") << "seek 10 20" << false << false;
    QTest::newRow("volume past full") << "volume 1001" << false << false;
    QTest::newRow("a negative position") << "position -5" << true << false;
    QTest::newRow("a position past a year") << "position 99999999999999" << true << false;
    QTest::newRow("not a number") << "seek ten" << false << false;
    QTest::newRow("two spaces") << "seek  10" << false << false;
    QTest::newRow("unknown") << "format c:" << false << false;
    QTest::newRow("empty") << "" << true << false;
}

void tst_VideoProtocol::lines() {
    QFETCH(QString, line);
    QFETCH(bool, report);
    QFETCH(bool, taken);
    const auto side = report ? VideoProtocol::Side::Report : VideoProtocol::Side::Command;
    const auto message = VideoProtocol::Parse(line, side);
    QCOMPARE(message.has_value(), taken);
    if (!taken)
        return;
    // Written again, the message is the line it came from.
    QCOMPARE(QString::fromUtf8(VideoProtocol::Line(message->word, message->numbers, message->text)),
             line);
}

// A path goes as it is, read back the same on the other side, or not at
// all: a line end or a NUL would make it another path, and so would a cut.
void tst_VideoProtocol::pathsTravelWhole_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("carried");
    QTest::newRow("plain") << "/home/op/Easter clip.avi" << true;
    QTest::newRow("carriage return") << "/home/op/a\rb.avi" << true;
    QTest::newRow("tab and quotes") << "/home/op/\"a\"\tb.avi" << true;
    QTest::newRow("line end") << "/home/op/nl\nclip.avi" << false;
    QTest::newRow("NUL") << QStringLiteral("/home/op/a") + QChar(u'\0') + "b.avi" << false;
    QTest::newRow("too long for a line") << "/" + QString(VideoProtocol::MaxLine, u'a') << false;
}

void tst_VideoProtocol::pathsTravelWhole() {
    QFETCH(QString, path);
    QFETCH(bool, carried);
    QCOMPARE(VideoProtocol::Carries(path), carried);
    const std::optional<QByteArray> line =
        VideoProtocol::PathLine(QStringLiteral("open"), {1}, path);
    QCOMPARE(line.has_value(), carried);
    if (!carried)
        return;
    VideoProtocol::LineBuffer lines;
    lines.Append(*line + '\n');
    const std::optional<QString> read = lines.Next();
    QVERIFY(read);
    const auto message = VideoProtocol::Parse(*read, VideoProtocol::Side::Command);
    QVERIFY(message);
    QCOMPARE(message->text, path);
}

// A message's words (an error of the player's) go as one line, cut on a
// character, never past the bound.
void tst_VideoProtocol::wordsAreCutToALine() {
    VideoProtocol::LineBuffer lines;
    lines.Append(VideoProtocol::Line(QStringLiteral("error"), {}, QStringLiteral("bad\nclip")) +
                 '\n');
    QCOMPARE(lines.Next(), std::optional<QString>(QStringLiteral("error bad clip")));
    const QByteArray cut =
        VideoProtocol::Line(QStringLiteral("error"), {}, QString(VideoProtocol::MaxLine, u'é'));
    QVERIFY(cut.size() <= VideoProtocol::MaxLine);
    QVERIFY(QString::fromUtf8(cut).endsWith(u'é'));
}

void tst_VideoProtocol::endlessLineBreaksTheStream() {
    VideoProtocol::LineBuffer lines;
    lines.Append("pong 1\npong");
    QCOMPARE(lines.Next(), std::optional<QString>(QStringLiteral("pong 1")));
    QCOMPARE(lines.Next(), std::nullopt);
    QVERIFY(!lines.Broken());
    for (int i = 0; i < 20 && !lines.Broken(); ++i)
        lines.Append(QByteArray(1024, 'x'));
    QVERIFY(lines.Broken());
    lines.Append("\nstate 1\n");
    QCOMPARE(lines.Next(), std::nullopt);
}

QTEST_MAIN(tst_VideoProtocol)
#include "tst_videoprotocol.moc"
