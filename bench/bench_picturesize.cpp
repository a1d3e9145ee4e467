#include "projector/PictureCache.h"

#include <QFile>
#include <QSize>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <optional>

// Where only a picture's size is wanted (the picture box, the fit of a
// background, a queue item's check), a 72 MB bitmap is measured from its
// header: the time of one measure, the file's bytes never read.
namespace {
// A 6000 x 4000 bitmap of 24 bits a pixel: 72,000,054 bytes, sparse.
bool WriteLargeBitmap(const QString& path) {
    constexpr qint32 width = 6000;
    constexpr qint32 height = 4000;
    QByteArray header(54, '\0');
    header[0] = 'B';
    header[1] = 'M';
    const qint64 size = 54 + qint64(width) * height * 3;
    qToLittleEndian<quint32>(quint32(size), header.data() + 2);
    qToLittleEndian<quint32>(54, header.data() + 10);
    qToLittleEndian<quint32>(40, header.data() + 14);
    qToLittleEndian<qint32>(width, header.data() + 18);
    qToLittleEndian<qint32>(height, header.data() + 22);
    qToLittleEndian<quint16>(1, header.data() + 26);
    qToLittleEndian<quint16>(24, header.data() + 28);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size() &&
           file.resize(size);
}
} // namespace

static void measure_72mb_picture_ms(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.bmp"));
    if (!WriteLargeBitmap(path)) {
        state.SkipWithError("the bitmap could not be written");
        return;
    }
    for (auto _ : state) {
        const std::optional<QSize> size = PictureCache::Shared().Measure(path);
        if (!size || *size != QSize(6000, 4000)) {
            state.SkipWithError("the bitmap was not measured");
            break;
        }
    }
}
BENCHMARK(measure_72mb_picture_ms)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
