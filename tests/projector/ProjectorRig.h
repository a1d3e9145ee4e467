#pragma once

#include "platform/Clock.h"
#include "platform/Pacer.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "tests/projector/FakeConsole.h"
#include "tests/projector/FakeMonitors.h"
#include "tests/projector/TextRequest.h"

#include <QList>
#include <functional>
#include <memory>

// A clock that stands still unless the test moves it.
class StillClock : public Clock {
public:
    qint64 now = 0;
    qint64 Milliseconds() override { return now; }
};

// Takes no time and notes each pause.
class CountingPacer : public Pacer {
public:
    QList<int> pauses;
    std::function<void()> onSleep;
    void Sleep(int ms) override {
        pauses.append(ms);
        if (onSleep)
            onSleep();
    }
    void DoEvents() override {}
};

// Hands out the numbers the test lists, over and over.
class ListedRandom : public RandomSource {
public:
    QList<double> values{0.0};
    int next = 0;
    double Next() override { return values[next++ % values.size()]; }
};

// A projector engine set up on a second monitor of the given size, with
// the pacer, clock and random source replaced for the life of the rig.
struct ProjectorRig {
    std::unique_ptr<clsOptions> options = TestOptions();
    FakeMonitors monitors;
    FakeConsole console;
    StillClock clock;
    CountingPacer pacer;
    ListedRandom random;
    std::unique_ptr<clsProjector> projector;
    // The song the texts shown belong to.
    SongInfoFields song;

    explicit ProjectorRig(int width = 640, int height = 480, bool shown = false) {
        Services::SetClock(&clock);
        Services::SetPacer(&pacer);
        Services::SetRandom(&random);
        // The rest of the look: white single-spaced text without effects,
        // centred both ways, information lines without bars, effects wanted.
        clsOptions& o = *options;
        o.Set(&ProjectorLook::DefaultForeColor, 0xFFFFFF);
        o.Set(&ProjectorLook::DefaultBackColor, 0);
        o.Set(&ProjectorLook::DoubleSpace, QStringLiteral("False"));
        o.Look.Shade = QStringLiteral("None");
        o.Look.VerticalCentered = QStringLiteral("True");
        o.Look.ProjectorHorizCentering = QStringLiteral("True");
        o.Look.ProjectorGradientType = QStringLiteral("None");
        o.Look.UseFrame = false;
        o.Look.ProjectorLabelsTransparant = true;
        o.Look.ProjectorTransparantCopyright = true;
        o.Look.ProjectorTitleFontName = QStringLiteral("Arial");
        o.Look.ProjectorAuthorFontName = QStringLiteral("Arial");
        o.Look.ProjectorCopyrightFontName = QStringLiteral("Arial");
        o.Misc.TransitionsEnabled = true;
        monitors.Add({0, 0, 1280, 800});
        monitors.Add({1280, 0, width, height});
        console.toggleCaption = shown ? QStringLiteral("On") : QStringLiteral("Off");
        projector = ProjectorSettingsLink::Engine(*options, &monitors);
        projector->SetConsole(&console);
        projector->InitializeDisplayBox(2);
    }
    ~ProjectorRig() {
        projector.reset();
        Services::SetClock(nullptr);
        Services::SetPacer(nullptr);
        Services::SetRandom(nullptr);
    }
    ProjectorRig(const ProjectorRig&) = delete;
    ProjectorRig& operator=(const ProjectorRig&) = delete;

    clsProjector& p() { return *projector; }
    clsOptions& o() { return *options; }
    frmProjector& window() { return projector->Window(); }
    ProjectorScene& scene() { return projector->Scene(); }

    // Hands the engine the rig's settings and console modes as they stand
    // now (for an engine left without a source of its own).
    void Hand() { projector->SetDisplay(DisplaySettings::Of(*options, console)); }

    // Pages the text and puts screen 1 up with the current transition.
    void Show(const QString& text, bool showInfo = false,
              ProjectionRequest::Kind kind = ProjectionRequest::Kind::Song) {
        projector->Update(TextRequest(text, showInfo, kind, song));
    }
};
