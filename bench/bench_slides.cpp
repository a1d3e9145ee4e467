#include "bench/support/FailingPrompter.h"
#include "bench/support/PaintCounter.h"
#include "bench/support/ProjectorStage.h"
#include "media/SlideExport.h"
#include "media/SlideWindowSteps.h"
#include "media/SlideWindowView.h"
#include "platform/Pacer.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/frmProjector.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

// The slide decks: a deck converted and drawn into slide pictures, the
// pictures loaded into the slide window, and a click that puts a slide on
// the projector and into the mini view.
namespace {

// The pause before the conversion is the program's choice, not its work:
// not counted.
class NoPause : public Pacer {
public:
    void Sleep(int ms) override {
        if (ms != SlideExport::WaitBeforeMs)
            Pacer::Sleep(ms);
    }
};

class NoView : public SlideWindowView {
public:
    void ShowGrid() override {}
    void FocusThumbnail(int) override {}
    int FocusedThumbnail() const override { return -1; }
    void MiniViewClean() override {}
    void Unload() override {}
};

// A program folder of its own, with the services a slide import meets.
struct SlideDesk {
    QTemporaryDir home;
    FailingPrompter prompter;
    NoPause pacer;
    SlideDesk() {
        qputenv("CANTICORAMA_HOME", QFile::encodeName(home.path()));
        Services::SetPrompter(&prompter);
        Services::SetPacer(&pacer);
    }
    ~SlideDesk() {
        Services::SetPrompter(nullptr);
        Services::SetPacer(nullptr);
    }
};

// A flat Impress deck of count slides, each a coloured field with a title.
QString WriteDeck(const QString& folder, int count) {
    QString pages;
    QString styles;
    for (int i = 0; i < count; ++i) {
        const QString colour = QColor::fromHsv(i * 36 % 360, 160, 200).name();
        styles += QStringLiteral("<style:style style:name=\"c%1\" style:family=\"graphic\">"
                                 "<style:graphic-properties draw:fill=\"solid\" "
                                 "draw:fill-color=\"%2\" draw:stroke=\"none\"/></style:style>")
                      .arg(i)
                      .arg(colour);
        pages += QStringLiteral("<draw:page draw:name=\"p%1\"><draw:rect draw:style-name=\"c%1\" "
                                "svg:x=\"0cm\" svg:y=\"0cm\" svg:width=\"28cm\" "
                                "svg:height=\"21cm\"/><draw:frame svg:x=\"2cm\" svg:y=\"2cm\" "
                                "svg:width=\"20cm\" svg:height=\"3cm\"><draw:text-box><text:p>"
                                "Slide %2 of the service</text:p></draw:text-box></draw:frame>"
                                "</draw:page>")
                     .arg(i)
                     .arg(i + 1);
    }
    const QString deck =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document "
                       "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                       "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
                       "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                       "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:"
                       "1.0\" xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                       "office:version=\"1.2\" office:mimetype=\"application/"
                       "vnd.oasis.opendocument.presentation\"><office:automatic-styles>") +
        styles +
        QStringLiteral("</office:automatic-styles><office:body><office:"
                       "presentation>") +
        pages + QStringLiteral("</office:presentation></office:body></office:document>");
    const QString path = folder + QStringLiteral("/service.fodp");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(deck.toUtf8());
    return path;
}

// count slide pictures of 1600 x 1200 as the export writes them, with
// detail enough to make the decoding real work.
void WritePictures(int count) {
    QImage picture(1600, 1200, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < 1200; ++y)
            for (int x = 0; x < 1600; ++x)
                picture.setPixel(x, y, qRgb((x + i * 7) & 0xFF, (y * 3) & 0xFF, (x ^ y) & 0xFF));
        QImageWriter writer(SlideExport::SlideFile(i + 1), "jpg");
        writer.setQuality(90);
        writer.write(picture);
    }
}
} // namespace

// A 10-slide deck exported at code 5 (1600 x 1200): LibreOffice's
// conversion, each page drawn and saved.
static void slides_import_10_ms(benchmark::State& state) {
    SlideDesk desk;
    const QString deck = WriteDeck(desk.home.path(), 10);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const int written = SlideExport::PPTSlideshow2jpegs(deck, 5);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (written != 10) {
            state.SkipWithError("the deck did not give 10 pictures");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(slides_import_10_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// LoadSlides of 50 pictures of 1600 x 1200 into a grid on a 1920-pixel
// screen.
static void slides_load_50_ms(benchmark::State& state) {
    SlideDesk desk;
    Stage stage;
    WritePictures(50);
    NoView view;
    for (auto _ : state) {
        SlideWindowSteps steps(view, *stage.projector);
        steps.Grid.SetMetrics(1920, 1920, 1000, 16);
        int count = 50;
        QElapsedTimer timer;
        timer.start();
        const bool loaded = steps.LoadSlides(count);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!loaded) {
            state.SkipWithError("the pictures were not loaded");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(slides_load_50_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// A click on a thumbnail until the 1920 x 1080 projector window has painted
// the slide; the mini view is drawn in the same step.
static void slide_project_ms(benchmark::State& state) {
    SlideDesk desk;
    Stage stage;
    stage.projector->Scene().MiniViewOfSize(QSize(320, 240));
    WritePictures(4);
    NoView view;
    SlideWindowSteps steps(view, *stage.projector);
    steps.Grid.SetMetrics(1920, 1920, 1000, 16);
    int count = 4;
    if (!steps.LoadSlides(count)) {
        state.SkipWithError("the pictures were not loaded");
        return;
    }
    PaintCounter counter;
    stage.projector->Window().installEventFilter(&counter);
    int slide = 0;
    for (auto _ : state) {
        const int before = counter.paints;
        QElapsedTimer timer;
        timer.start();
        steps.picSlide_Click(slide);
        while (counter.paints == before && timer.elapsed() < 5000)
            QCoreApplication::processEvents();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (counter.paints == before || !stage.projector->ShowingSlide()) {
            state.SkipWithError("the projector window was not painted");
            return;
        }
        state.SetIterationTime(ms / 1000);
        slide = (slide + 1) % 4;
    }
}
BENCHMARK(slide_project_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
