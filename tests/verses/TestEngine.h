#pragma once

#include "core/VerseConsole.h"
#include "projector/ProjectorSerialControl.h"
#include "projector/ProjectorSettingsLink.h"
#include "tests/projector/ProjectorRig.h"

#include <memory>

// The console as the verse and message windows reach it: what they
// recorded and asked of it.
class RecordingConsole : public VerseConsole {
public:
    QStringList events;
    QStringList log;
    QString displayed = QStringLiteral("unset");
    QString songTransition;
    bool rs232 = false;
    // The screen buttons as NewTextShown leaves them.
    bool nextEnabled = true, prevEnabled = true, clearWordsEnabled = false, blinking = false;

    void MacroRecord(const QString& event, const QString& fileName) override {
        events << event + fileName;
    }
    void ClearCurrentSong() override { log << QStringLiteral("ClearCurrentSong"); }
    void SetDisplayedText(const QString& text) override { displayed = text; }
    QString CurrentSongTransition() const override { return songTransition; }
    void NewTextShown(bool LastPiece) override {
        prevEnabled = false;
        nextEnabled = !LastPiece;
        blinking = !LastPiece;
        clearWordsEnabled = true;
        log << QStringLiteral("NewTextShown");
    }
    void ResetTextBoxColors() override { log << QStringLiteral("ResetTextBoxColors"); }
    bool RS232FreezeTicked() const override { return rs232; }
    // The keys handed to the console's key handling, while it shows.
    QList<int> keys;
    bool visible = true;
    void Form_KeyDown(int& KeyCode, int) override { keys << KeyCode; }
    bool ConsoleVisible() const override { return visible; }
};

// Counts the codes a flash-freeze sends.
class CountingSerial : public ProjectorSerialControl {
public:
    int unfreezes = 0, freezes = 0;
    void PressUnfreeze() override { ++unfreezes; }
    void PressFreeze() override { ++freezes; }
};

// A projector engine on the program's settings (the verse and message
// windows read them), set up on monitor 2 of two fake monitors (or on 1, the
// operator's), transitions off, with a still clock and a pacer that takes no
// time for the life of the rig. The program folder must be set first.
struct TestEngine {
    FakeMonitors monitors;
    FakeConsole console;
    CountingPacer pacer;
    StillClock clock;
    CountingSerial serial;
    std::unique_ptr<clsProjector> engine;

    explicit TestEngine(int projectorMonitor = 2, VerseLookSource* verseLook = nullptr) {
        Services::SetPacer(&pacer);
        Services::SetClock(&clock);
        clsOptions& o = clsOptions::Instance();
        o.ApplyBuiltInDefaults();
        o.Misc.TransitionsEnabled = false;
        monitors.Add({0, 0, 800, 600});
        monitors.Add({800, 0, 640, 480});
        engine = ProjectorSettingsLink::Engine(o, &monitors);
        engine->SetConsole(&console);
        engine->SetVerseLookSource(verseLook);
        engine->SetSerialControl(&serial);
        engine->InitializeDisplayBox(qint16(projectorMonitor));
    }
    ~TestEngine() {
        engine.reset();
        Services::SetPacer(nullptr);
        Services::SetClock(nullptr);
    }
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;
};
