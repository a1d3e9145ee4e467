#include "projector/FittedPicture.h"
#include "projector/MonitorSource.h"
#include "projector/PictureBox.h"
#include "projector/PictureCache.h"
#include "projector/PreviewBox.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The mini view is drawn again at every page the operator shows, and a
// picture is fitted onto the projector whenever one is shown or brought back
// after a freeze: both happen while the audience waits.
namespace {
// A desktop whose primary screen is 1920 pixels wide, with a projector
// beside it.
class BenchMonitors : public MonitorSource {
public:
    int MonitorCount() override { return 2; }
    QRect VirtualScreen() override { return QRect(0, 0, 3840, 1080); }
    qint32 MonitorFromRect(const QRect& rect) override { return rect.left() >= 1920 ? 2 : 1; }
    bool MonitorInfo(qint32 handle, QRect* bounds, QRect* work) override {
        if (handle < 1 || handle > 2)
            return false;
        *bounds = *work = QRect((handle - 1) * 1920, 0, 1920, 1080);
        return true;
    }
    QSize PrimaryScreenSize() override { return QSize(1920, 1080); }
};

// The benchmark page: four lines of a song in white bold Arial on black,
// centred, with a shadow and an outline.
void SetBenchmarkLook(clsOptions& options) {
    options.SetPreferredMaxLines(4);
    options.SetPreferredMinLines(2);
    options.SetDefaultFontName(QStringLiteral("Arial"));
    options.SetDefaultFontBold(true);
    options.SetDefaultForeColor(0xFFFFFF);
    options.SetDefaultBackColor(0);
    options.SetUseBackgroundImage(false);
    options.SetProjectorBackgroundImageFileName(QStringLiteral("None"));
    options.SetProjectorGradientType(QStringLiteral("None"));
    options.SetUseFrame(true);
    options.SetFrameColor(0xCFCFCF);
    options.SetVerticalCentered(QStringLiteral("True"));
    options.SetProjectorHorizCentering(QStringLiteral("True"));
    options.SetShade(QStringLiteral("BothRightMedMed2"));
    options.SetShadeColor(0x404040);
    options.SetOutlineColor(0);
}

const QString BenchmarkPage = QStringLiteral("Amazing grace how sweet the sound\r\n"
                                             "That saved a wretch like me\r\n"
                                             "I once was lost but now am found\r\n"
                                             "Was blind but now I see");

QString WritePhoto(const QTemporaryDir& dir) {
    // Something like a photograph: smooth colour with detail, so the JPEG
    // is not trivially small.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb((x / 16) % 256, (y / 12) % 256, ((x ^ y) & 0x3F) + 96);
    }
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    photo.save(path, "JPEG", 90);
    return path;
}
} // namespace

static void mini_view_ms(benchmark::State& state) {
    clsOptions options;
    SetBenchmarkLook(options);
    BenchMonitors monitors;
    clsProjector engine(options, &monitors);
    engine.SetNewText(BenchmarkPage);
    engine.Update(false);
    PreviewBox box(PreviewBox::Role::MiniView, 320, 240);
    for (auto _ : state) {
        engine.SetPictureBoxProperties(box, false);
        engine.UpdatePictureBox(box, QString());
        benchmark::DoNotOptimize(box.Image().constBits());
    }
}
BENCHMARK(mini_view_ms)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

static void fitted_picture(benchmark::State& state, bool cached) {
    QTemporaryDir dir;
    const QString photo = WritePhoto(dir);
    PictureBox projector;
    projector.Resize(1920, 1080);
    PictureCache::Shared().Clear();
    PaintPictureOnObject(photo, projector, true, Qt::black);
    for (auto _ : state) {
        if (!cached)
            PictureCache::Shared().Clear();
        const bool drawn = PaintPictureOnObject(photo, projector, true, Qt::black);
        benchmark::DoNotOptimize(drawn);
    }
    PictureCache::Shared().Clear();
}

static void fitted_picture_ms(benchmark::State& state) {
    fitted_picture(state, false);
}
static void fitted_picture_cached_ms(benchmark::State& state) {
    fitted_picture(state, true);
}
BENCHMARK(fitted_picture_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(fitted_picture_cached_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
