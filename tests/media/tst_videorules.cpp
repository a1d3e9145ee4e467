// The video panel's rules without a window: time texts, the position bar,
// the volume bar and which dropped files it takes.
#include "media/ClipTime.h"
#include "media/PositionBar.h"
#include "media/VideoDrop.h"
#include "media/VolumeBar.h"

#include <QTest>
#include <cmath>
#include <limits>

class TestVideoRules : public QObject {
    Q_OBJECT

private slots:
    // Seconds as the player reports them, rounded and split into the time
    // line's texts.
    void TimeTexts_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("an hour and more") << 3725.0 << "1:02:05";
        QTest::newRow("under a minute") << 59.0 << "0:00:59";
        QTest::newRow("half up to even") << 59.5 << "0:01:00";
        QTest::newRow("half down to even") << 58.5 << "0:00:58";
        QTest::newRow("just under a half") << 58.49 << "0:00:58";
        QTest::newRow("nothing") << 0.0 << "0:00:00";
        QTest::newRow("ten hours") << 36000.0 << "10:00:00";
        QTest::newRow("a hundred hours") << 360000.0 << "100:00:00";
        QTest::newRow("negative") << -3.0 << "0:00:00";
        QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << "0:00:00";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "0:00:00";
        QTest::newRow("past 32 bits") << 1e12 << "0:00:00";
    }
    void TimeTexts() {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(ClipTime::SplitTime(ClipTime::WholeSeconds(seconds)).Text(), text);
    }

    void SplitTimeParts() {
        const ClipTime t = ClipTime::SplitTime(3725);
        QCOMPARE(t.TimeHours, QStringLiteral("1"));
        QCOMPARE(t.TimeMinutes, QStringLiteral("02"));
        QCOMPARE(t.TimeSeconds, QStringLiteral("05"));
        QCOMPARE(ClipTime::LoadedLine(t), QStringLiteral("00:00:00 - 1:02:05"));
        QCOMPARE(ClipTime::PlayingLine(ClipTime::SplitTime(65), ClipTime::SplitTime(205)),
                 QStringLiteral("0:01:05 - 0:03:25"));
    }

    // A press on the bar seeks in whole percent of the clip.
    void Seeks_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("percent");
        QTest::newRow("50.5 % to even") << 101 << 200 << 50;
        QTest::newRow("51.5 % to even") << 103 << 200 << 52;
        QTest::newRow("left end") << 0 << 269 << 0;
        QTest::newRow("right end") << 269 << 269 << 100;
        QTest::newRow("a bar of no width") << 5 << 0 << 0;
    }
    void Seeks() {
        QFETCH(int, x);
        QFETCH(int, width);
        QFETCH(int, percent);
        QCOMPARE(PositionBar::SeekPercent(x, width), percent);
        QCOMPARE(PositionBar::SeekPosition(200.0, percent), 2.0 * percent);
    }

    void DragsStayOnTheBar_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("clamped");
        QTest::newRow("left of it") << -40 << 0;
        QTest::newRow("on it") << 120 << 120;
        QTest::newRow("right of it") << 900 << 269;
    }
    void DragsStayOnTheBar() {
        QFETCH(int, x);
        QFETCH(int, clamped);
        QCOMPARE(PositionBar::Clamp(x, 269), clamped);
    }

    // How far the timer fills the bar.
    void FilledColumns_data() {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("length");
        QTest::addColumn<int>("columns");
        QTest::newRow("start") << 0.0 << 4.0 << 0;
        QTest::newRow("half") << 2.0 << 4.0 << 134; // 134.5 to even
        QTest::newRow("end") << 4.0 << 4.0 << 269;
        QTest::newRow("reported past the end") << 5.0 << 4.0 << 269;
        QTest::newRow("length unknown") << 2.0 << 0.0 << 0;
        QTest::newRow("no number") << std::nan("") << 4.0 << 0;
    }
    void FilledColumns() {
        QFETCH(double, position);
        QFETCH(double, length);
        QFETCH(int, columns);
        QCOMPARE(PositionBar::FilledColumns(position, length, 269), columns);
    }

    void FillFadesToBlack_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<QColor>("color");
        QTest::newRow("column 0") << 0 << QColor(0, 204, 204);
        QTest::newRow("column 1") << 1 << QColor(0, 203, 203); // 203.4
        QTest::newRow("column 100") << 100 << QColor(0, 124, 124);
        QTest::newRow("column 254") << 254 << QColor(0, 1, 1);
        QTest::newRow("column 255") << 255 << QColor(0, 0, 0);
        QTest::newRow("far right") << 400 << QColor(0, 0, 0);
    }
    void FillFadesToBlack() {
        QFETCH(int, x);
        QFETCH(QColor, color);
        QCOMPARE(PositionBar::FillColor(x), color);
        const QImage fill = PositionBar::FillPicture(QSize(401, 3));
        QCOMPARE(fill.pixelColor(x, 0), color);
        QCOMPARE(fill.pixelColor(x, 2), color);
    }

    // The volume bar: a drag above it gives full volume, below it the least.
    void Volume_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<qint32>("volume");
        QTest::newRow("above the bar") << -5 << 0;
        QTest::newRow("top") << 0 << 0;
        QTest::newRow("height 21") << 21 << -4080; // whole part of 48.93
        QTest::newRow("bottom") << 43 << -8500;
        QTest::newRow("below the bar") << 60 << -8500;
    }
    void Volume() {
        QFETCH(int, y);
        QFETCH(qint32, volume);
        QCOMPARE(VolumeBar::VolumeAt(y), volume);
        const float linear = VolumeBar::LinearVolume(volume);
        QVERIFY(std::fabs(linear - std::pow(10.0f, volume / 2000.0f)) < 1e-4f);
    }

    void VolumeScaleIsAWedge() {
        const QImage scale = VolumeBar::ScalePicture();
        QCOMPARE(scale.size(), QSize(14, 43));
        QCOMPARE(scale.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(scale.pixel(13, 0), qRgb(255, 255, 255));
        QCOMPARE(scale.pixel(0, 1), qRgb(0, 0, 0)); // odd rows stay black
        // The bottom row's line is under a pixel long: a grey at the right.
        QVERIFY(qGray(scale.pixel(13, 42)) > 0 && qGray(scale.pixel(13, 42)) < 255);
        QCOMPARE(scale.pixel(12, 42), qRgb(0, 0, 0));
    }

    // Dropped files are taken by their last four characters, letter case
    // counting.
    void DroppedFiles_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("clip.avi") << "/v/clip.avi" << true;
        QTest::newRow("CLIP.AVI") << "/v/CLIP.AVI" << false;
        QTest::newRow("clip.mpeg") << "/v/clip.mpeg" << true;
        QTest::newRow("clip.wmv") << "/v/clip.wmv" << true;
        QTest::newRow("clip.mpg") << "clip.mpg" << true;
        QTest::newRow("clip.m1v") << "clip.m1v" << true;
        QTest::newRow("clip.asf") << "clip.asf" << true;
        QTest::newRow("clip.mp3") << "/v/clip.mp3" << false;
        QTest::newRow("clip.mp4") << "/v/clip.mp4" << false;
        QTest::newRow("text") << "notes.txt" << false;
        QTest::newRow("short") << "avi" << false;
        QTest::newRow("empty") << "" << false;
    }
    void DroppedFiles() {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        QCOMPARE(VideoDrop::Accepted(path), accepted);
    }
};

QTEST_GUILESS_MAIN(TestVideoRules)
#include "tst_videorules.moc"
