#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// A clip of four seconds, 320 x 240 in AVI, made with GStreamer's own tools
// into folder: its path, or "" when the tools are missing or failed. MPEG-4
// tells the player its size on loading; Motion-JPEG leaves it to the first
// picture. The picture is GStreamer's colour bars, or another of its test
// patterns ("red": one colour all over).
inline QString MakeTestClip(const QString& folder, int waitMs, bool motionJpeg = false,
                            const QString& pattern = QStringLiteral("smpte")) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (tool.isEmpty())
        return QString();
    const QString path = folder + QStringLiteral("/clip.avi");
    QProcess gst;
    gst.start(
        tool,
        {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("pattern=") + pattern,
         QStringLiteral("num-buffers=100"), QStringLiteral("!"),
         QStringLiteral("video/x-raw,width=320,height=240,framerate=25/1"), QStringLiteral("!"),
         motionJpeg ? QStringLiteral("videoconvert") : QStringLiteral("avenc_mpeg4"),
         QStringLiteral("!"), motionJpeg ? QStringLiteral("jpegenc") : QStringLiteral("identity"),
         QStringLiteral("!"), QStringLiteral("avimux"), QStringLiteral("!"),
         QStringLiteral("filesink"), QStringLiteral("location=") + path});
    return gst.waitForFinished(waitMs) && gst.exitCode() == 0 ? path : QString();
}

// Two seconds of a tone, no picture, made with GStreamer's own tools into
// folder under name through the encoder's elements ("lamemp3enc" for an MP3,
// "wavenc" for a WAV): its path, or "" when the tools are missing or failed.
inline QString MakeTestSound(const QString& folder, const QString& name, const QString& encoder,
                             int waitMs) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (tool.isEmpty())
        return QString();
    const QString path = folder + QLatin1Char('/') + name;
    QStringList pipeline{
        QStringLiteral("-q"), QStringLiteral("audiotestsrc"), QStringLiteral("num-buffers=90"),
        QStringLiteral("!"),  QStringLiteral("audioconvert"), QStringLiteral("!")};
    pipeline << encoder.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    pipeline << QStringLiteral("!") << QStringLiteral("filesink")
             << QStringLiteral("location=") + path;
    QProcess gst;
    gst.start(tool, pipeline);
    return gst.waitForFinished(waitMs) && gst.exitCode() == 0 ? path : QString();
}
