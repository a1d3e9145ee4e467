#pragma once

#include "platform/Pacer.h"
#include "platform/Services.h"

#include <QtGlobal>
#include <functional>
#include <utility>

// The program's waits, with the operator pressing keys at the first one: the
// test posts them there, as the window system hands keys over while a step
// waits. Each pause is kept short (an effect whose clock stands still waits
// at every step of it). Put in for as long as it lives.
class TypingPacer : public Pacer {
public:
    std::function<void()> atFirstWait;
    // True while a wait runs: a key that reaches a control then runs a step
    // inside the one that waits.
    bool waiting = false;

    TypingPacer() { Services::SetPacer(this); }
    ~TypingPacer() override { Services::SetPacer(nullptr); }
    TypingPacer(const TypingPacer&) = delete;
    TypingPacer& operator=(const TypingPacer&) = delete;

    void Sleep(int ms) override {
        Wait([this, ms] { Pacer::Sleep(qMin(ms, 5)); });
    }
    void DoEvents() override {
        Wait([this] { Pacer::DoEvents(); });
    }
    void DoEventsFor(const QWidget* answering) override {
        Wait([this, answering] { Pacer::DoEventsFor(answering); });
    }
    // Whether the keys were pressed: a wait came.
    bool Typed() const { return !atFirstWait; }

private:
    void Wait(const std::function<void()>& wait) {
        if (atFirstWait)
            std::exchange(atFirstWait, {})();
        waiting = true;
        wait();
        waiting = false;
    }
};
