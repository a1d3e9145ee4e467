#pragma once

#include "platform/Clock.h"
#include "platform/Pacer.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "tests/projector/FakeMonitors.h"
#include "tests/projector/FakeProjectorSettings.h"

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
    void Sleep(int ms, bool) override {
        pauses.append(ms);
        if (onSleep)
            onSleep();
    }
    void DoEvents(bool) override {}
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
    FakeProjectorSettings settings;
    FakeMonitors monitors;
    FakeConsole console;
    StillClock clock;
    CountingPacer pacer;
    ListedRandom random;
    std::unique_ptr<clsProjector> projector;

    explicit ProjectorRig(int width = 640, int height = 480, bool shown = false) {
        Services::SetClock(&clock);
        Services::SetPacer(&pacer);
        Services::SetRandom(&random);
        monitors.Add({0, 0, 1280, 800});
        monitors.Add({1280, 0, width, height});
        console.toggleCaption = shown ? QStringLiteral("On") : QStringLiteral("Off");
        projector = std::make_unique<clsProjector>(settings, &monitors);
        projector->SetConsole(&console);
        projector->SetProjectorMonitorNumber(2);
        projector->InitializeDisplayBox();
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
    frmProjector& window() { return projector->Window(); }

    // Pages the text and puts screen 1 up with the current transition.
    void Show(const QString& text, bool showInfo = false) {
        projector->SetNewText(text);
        projector->Update(showInfo);
    }
};
