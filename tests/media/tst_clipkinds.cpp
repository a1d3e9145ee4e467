// Every kind of clip the video dialog offers, made here with GStreamer's own
// tools, plays through canticorama-video as the program drives it: a clip
// loads with its size and shows its first picture, a sound loads without a
// picture and plays, as a video item and as a sound item. A kind that fails
// here fails for the operator after the install, whose packages hold the
// demuxers and decoders these clips need.
#include "core/VideoWindowLink.h"
#include "platform/VideoProtocol.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Waits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

namespace {

// A second of picture or sound, small: the clips cost little to make and
// to play.
const QString Picture =
    QStringLiteral("videotestsrc num-buffers=25 ! video/x-raw,width=160,height=120,framerate=25/1");
const QString Tone = QStringLiteral(
    "audiotestsrc num-buffers=44 samplesperbuffer=1024 ! audio/x-raw,rate=44100,channels=2");
const QString NoTrouble = QStringLiteral("no refusal or error");

// canticorama-video as the program drives it, a line at a time.
class Player {
public:
    ~Player() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // The end of its input ends it, as when the program lets it go.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(EventTimeoutMs))
            m_process.kill();
        m_process.waitForFinished(EventTimeoutMs);
    }

    // Started beside the test, as the program finds it beside itself,
    // unless it runs; whether it said it was ready.
    bool Start(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        if (m_process.state() == QProcess::Running)
            return true;
        m_lines = VideoProtocol::LineBuffer();
        m_reports.clear();
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(Program());
        if (!m_process.waitForStarted(EventTimeoutMs))
            return false;
        const auto ready = WaitFor(QStringLiteral("ready"), EventTimeoutMs);
        m_audio = ready && ready->numbers.value(0) == 1;
        return bool(ready);
    }
    static QString Program() {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/canticorama-video");
    }
    bool Audio() const { return m_audio; }
    bool Running() const { return m_process.state() == QProcess::Running; }

    void Send(const QString& word, const QList<qint64>& numbers = {},
              const QString& text = QString()) {
        m_process.write(VideoProtocol::Line(word, numbers, text) + '\n');
    }

    // Waits for a report with this word, those before it read and kept;
    // nothing when the player ended or nothing came in time.
    std::optional<VideoProtocol::Message> WaitFor(const QString& word, int ms) {
        std::optional<VideoProtocol::Message> found;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                m_lines.Append(m_process.readAllStandardOutput());
                while (const std::optional<QString> line = m_lines.Next()) {
                    const auto message = VideoProtocol::Parse(*line, VideoProtocol::Side::Report);
                    if (!message)
                        continue;
                    m_reports << *message;
                    if (message->word == word && !found)
                        found = message;
                }
                return found || !Running();
            },
            ms));
        return found;
    }

    // Waits for a report with this word whose first number passes.
    bool WaitForNumber(const QString& word, const std::function<bool(qint64)>& passes, int ms) {
        bool passed = false;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                const auto report = WaitFor(word, 100);
                passed = report && passes(report->numbers.value(0));
                return passed || !Running();
            },
            ms));
        return passed;
    }

    // The first refusal or error among the reports read so far, in words.
    QString Trouble() const {
        for (const VideoProtocol::Message& report : m_reports)
            if (report.word == QLatin1String("refused") || report.word == QLatin1String("error"))
                return report.word + QLatin1String(": ") + report.text;
        return NoTrouble;
    }
    void Forget() { m_reports.clear(); }

private:
    QProcess m_process;
    VideoProtocol::LineBuffer m_lines;
    QList<VideoProtocol::Message> m_reports;
    bool m_audio = false;
};

} // namespace

class TestClipKinds : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void ClipPlays_data();
    void ClipPlays();
    void SoundPlays_data();
    void SoundPlays();
    void MissingPluginIsNamed();

private:
    // The clip the pipeline makes, named name in the test's folder; "" when
    // GStreamer could not make it (its words in *why).
    QString Make(const QString& name, const QString& pipeline, QString* why);

    QTemporaryDir m_dir;
    // One player for every clip, as the program keeps one for the next
    // panel.
    Player m_player;
    qint64 m_opened = 0;
};

QString TestClipKinds::Make(const QString& name, const QString& pipeline, QString* why) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (tool.isEmpty()) {
        *why = QStringLiteral("gst-launch-1.0 is not installed");
        return QString();
    }
    const QString path = m_dir.filePath(name);
    // The multiplexer of an MPEG system stream once took its sound for no
    // MPEG audio on a busy machine, where the same pipeline had made the clip
    // before: a clip the tools fail to make is tried again before the test
    // gives up on it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QProcess gst;
        gst.setProcessChannelMode(QProcess::MergedChannels);
        gst.start(tool, QStringList{QStringLiteral("-q")} +
                            QString(pipeline + QStringLiteral(" ! filesink location=") + path)
                                .split(QLatin1Char(' '), Qt::SkipEmptyParts));
        if (gst.waitForFinished(EventTimeoutMs) && gst.exitCode() == 0 &&
            QFileInfo(path).size() > 0)
            return path;
        *why = QString::fromLocal8Bit(gst.readAll()).right(2000);
    }
    return QString();
}

void TestClipKinds::initTestCase() {
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFileInfo(Player::Program()).isExecutable(), qPrintable(Player::Program()));
    QVERIFY2(m_player.Start(), "the player did not say it was ready");
}

void TestClipKinds::cleanup() {
    if (m_player.Running())
        m_player.Send(QStringLiteral("close"));
    m_player.Forget();
}

void TestClipKinds::ClipPlays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pipeline");
    // The picture's size the player gives on loading; 0 x 0 for a sound.
    QTest::addColumn<QSize>("size");
    // Whether the player knows the clip's length on loading: a stream with
    // no container (MPEG video or audio alone) tells it only as it plays.
    QTest::addColumn<bool>("timed");
    const QSize small(160, 120);
    const QSize none(0, 0);
    // MPEG-1 video with MPEG-1 layer II sound in one system stream, as a
    // Video CD's; then MPEG-2 in a program stream, as a DVD's.
    QTest::newRow("MPEG-1 system stream (.mpg)")
        << "mpeg1.mpg"
        << Picture + QStringLiteral(" ! mpeg2enc format=0 ! mplex name=m format=0 ") + Tone +
               QStringLiteral(" ! avenc_mp2 ! m. m.")
        << small << true;
    QTest::newRow("MPEG-2 program stream (.mpeg)")
        << "mpeg2.mpeg" << Picture + QStringLiteral(" ! mpeg2enc format=3 ! mplex format=3")
        << small << true;
    QTest::newRow("MPEG-1 system stream, picture alone (.mpe)")
        << "mpeg1.mpe" << Picture + QStringLiteral(" ! mpeg2enc format=0 ! mplex format=0") << small
        << true;
    QTest::newRow("MPEG-1 video alone (.m1v)")
        << "video.m1v" << Picture + QStringLiteral(" ! mpeg2enc format=0") << small << false;
    QTest::newRow("MPEG-2 video alone (.mpv2)")
        << "video.mpv2" << Picture + QStringLiteral(" ! mpeg2enc format=3") << small << false;
    QTest::newRow("Windows Media in ASF (.wmv)")
        << "clip.wmv" << Picture + QStringLiteral(" ! avenc_wmv2 ! asfmux") << small << true;
    QTest::newRow("Motion-JPEG in AVI (.avi)")
        << "mjpeg.avi" << Picture + QStringLiteral(" ! jpegenc ! avimux") << small << true;
    QTest::newRow("VP8 in WebM (.webm)")
        << "clip.webm" << Picture + QStringLiteral(" ! vp8enc deadline=1 ! webmmux") << small
        << true;
    QTest::newRow("Theora in Ogg (.ogv)")
        << "clip.ogv" << Picture + QStringLiteral(" ! theoraenc ! oggmux") << small << true;
    QTest::newRow("MP3 as a video item (.mp3)")
        << "sound.mp3" << Tone + QStringLiteral(" ! lamemp3enc") << none << false;
    QTest::newRow("MPEG layer II as a video item (.mp2)")
        << "sound.mp2" << Tone + QStringLiteral(" ! avenc_mp2") << none << false;
    QTest::newRow("MPEG layer II as a video item (.mpa)")
        << "sound.mpa" << Tone + QStringLiteral(" ! avenc_mp2") << none << false;
}

// Opened as the video panel opens a clip, then played: a picture is on the
// screen (a sound moves its position, or where there is no sound output the
// operator is told so).
void TestClipKinds::ClipPlays() {
    QFETCH(QString, name);
    QFETCH(QString, pipeline);
    QFETCH(QSize, size);
    QFETCH(bool, timed);
    QString why;
    const QString clip = Make(name, pipeline, &why);
    QVERIFY2(!clip.isEmpty(), qPrintable(QStringLiteral("GStreamer made no clip: ") + why));
    QVERIFY2(m_player.Start(), "the player did not say it was ready");

    m_player.Send(QStringLiteral("place"), {0, 0, 320, 240, 0});
    const qint64 id = ++m_opened;
    m_player.Send(QStringLiteral("open"), {id}, clip);
    const auto loaded = m_player.WaitFor(QStringLiteral("loaded"), EventTimeoutMs);
    // Where the machine has no sound output at all (no sound server either),
    // GStreamer may refuse a sound already as it loads.
    if (!loaded && size.isEmpty() && !m_player.Audio())
        QSKIP(qPrintable(QStringLiteral("this machine has no sound output: the sound cannot "
                                        "load here (") +
                         m_player.Trouble() + QLatin1Char(')')));
    QVERIFY2(loaded, qPrintable(m_player.Trouble()));
    QCOMPARE(loaded->numbers.value(0), id);
    QCOMPARE(QSize(int(loaded->numbers.value(2)), int(loaded->numbers.value(3))), size);

    m_player.Send(QStringLiteral("play"));
    if (size.isEmpty()) {
        if (!m_player.Audio()) {
            const auto error = m_player.WaitFor(QStringLiteral("error"), EventTimeoutMs);
            QVERIFY2(error, "a sound played as a clip without a sound output");
            QCOMPARE(error->text,
                     QStringLiteral("No audio output device is available to play the file."));
            QSKIP("this machine has no sound output: the sound cannot play here");
        }
        QVERIFY2(m_player.WaitForNumber(
                     QStringLiteral("position"), [](qint64 ms) { return ms > 0; }, EventTimeoutMs),
                 qPrintable(m_player.Trouble()));
    } else {
        QVERIFY2(!timed || loaded->numbers.value(1) > 0, "the clip has no length");
        QVERIFY2(m_player.WaitFor(QStringLiteral("shown"), EventTimeoutMs),
                 qPrintable(m_player.Trouble()));
    }
    QCOMPARE(m_player.Trouble(), NoTrouble);
}

void TestClipKinds::SoundPlays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pipeline");
    QTest::newRow("MP3 (.mp3)") << "item.mp3" << Tone + QStringLiteral(" ! lamemp3enc");
    QTest::newRow("MPEG layer II (.mp2)") << "item.mp2" << Tone + QStringLiteral(" ! avenc_mp2");
}

// Played as a sound item plays: the player says it plays. A machine without
// a sound output is told so instead, in words.
void TestClipKinds::SoundPlays() {
    QFETCH(QString, name);
    QFETCH(QString, pipeline);
    QString why;
    const QString sound = Make(name, pipeline, &why);
    QVERIFY2(!sound.isEmpty(), qPrintable(QStringLiteral("GStreamer made no sound: ") + why));
    QVERIFY2(m_player.Start(), "the player did not say it was ready");

    m_player.Send(QStringLiteral("sound"), {1}, sound);
    if (!m_player.Audio()) {
        const auto error = m_player.WaitFor(QStringLiteral("error"), EventTimeoutMs);
        QVERIFY(error);
        QCOMPARE(error->text,
                 QStringLiteral("No audio output device is available to play the file."));
        QSKIP("this machine has no sound output: the sound cannot play here");
    }
    QVERIFY2(m_player.WaitForNumber(
                 QStringLiteral("state"), [](qint64 state) { return state == 1; }, EventTimeoutMs),
             qPrintable(m_player.Trouble()));
    QCOMPARE(m_player.Trouble(), NoTrouble);
}

// A player whose GStreamer lacks the ASF demuxer refuses a Windows Media
// clip in GStreamer's words for a missing plug-in, and the operator is told
// which packages carry it; a file that is no clip at all is refused without
// a word of packages.
void TestClipKinds::MissingPluginIsNamed() {
    QString why;
    const QString wmv = Make(QStringLiteral("missing.wmv"),
                             Picture + QStringLiteral(" ! avenc_wmv2 ! asfmux"), &why);
    QVERIFY2(!wmv.isEmpty(), qPrintable(why));
    const QString text = m_dir.filePath(QStringLiteral("notes.mpg"));
    {
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Not a clip: the words of a notice, saved under a clip's name.\n");
    }
    // The player's GStreamer reads its plug-ins from a folder that holds
    // them all but the ASF ones (and libav's, which also demuxes ASF).
    QProcess inspect;
    inspect.start(QStringLiteral("gst-inspect-1.0"), {QStringLiteral("asf")});
    QVERIFY(inspect.waitForFinished(EventTimeoutMs));
    const QRegularExpressionMatch file =
        QRegularExpression(QStringLiteral("Filename\\s+(\\S+/libgstasf\\.so)"))
            .match(QString::fromLocal8Bit(inspect.readAllStandardOutput()));
    QVERIFY2(file.hasMatch(), "gst-inspect-1.0 does not know the ASF plug-in");
    const QDir installed = QFileInfo(file.captured(1)).dir();
    const QString plugins = m_dir.filePath(QStringLiteral("plugins"));
    QVERIFY(QDir().mkpath(plugins));
    for (const QString& name : installed.entryList({QStringLiteral("*.so")}, QDir::Files))
        if (name != QLatin1String("libgstasf.so") && name != QLatin1String("libgstlibav.so"))
            QVERIFY(QFile::link(installed.filePath(name), plugins + QLatin1Char('/') + name));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GST_PLUGIN_SYSTEM_PATH_1_0"), plugins);
    environment.insert(QStringLiteral("GST_REGISTRY_1_0"),
                       m_dir.filePath(QStringLiteral("registry.bin")));
    Player lacking;
    QVERIFY2(lacking.Start(environment), "the player did not say it was ready");

    const auto refusal = [&lacking](const QString& clip) {
        lacking.Forget();
        lacking.Send(QStringLiteral("open"), {1}, clip);
        const auto refused = lacking.WaitFor(QStringLiteral("refused"), EventTimeoutMs);
        return refused ? refused->text : QStringLiteral("(not refused)");
    };
    const QString lacksAsf = refusal(wmv);
    QVERIFY2(VideoWindowLink::PluginMissing(lacksAsf), qPrintable(lacksAsf));
    const QString notAClip = refusal(text);
    QVERIFY2(notAClip != QLatin1String("(not refused)"), "a text file was taken as a clip");
    QVERIFY2(!VideoWindowLink::PluginMissing(notAClip), qPrintable(notAClip));

    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    prompter.AnswerMsgBox(vbOK);
    VideoWindowLink::ReportPlayError(wmv, {0, lacksAsf});
    VideoWindowLink::ReportPlayError(text, {0, notAClip});
    QCOMPARE(prompter.Questions().size(), size_t(2));
    const QString packages =
        QStringLiteral("Install the packages gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, "
                       "gstreamer1.0-plugins-ugly and gstreamer1.0-libav and try again.");
    QVERIFY2(prompter.Questions()[0].text.endsWith(packages),
             qPrintable(prompter.Questions()[0].text));
    QVERIFY2(!prompter.Questions()[1].text.contains(QLatin1String("package")),
             qPrintable(prompter.Questions()[1].text));
}

QTEST_MAIN(TestClipKinds)
#include "tst_clipkinds.moc"
