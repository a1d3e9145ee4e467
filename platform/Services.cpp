/*
 * Hands out one shared instance of each desktop service and lets a caller swap in another. Each
 * service has a slot, a function-local static that holds a default object and a pointer which
 * overrides it. The getters answer through Slot::get, and the setters change nothing but the
 * pointer, so the default object stays as it was underneath.
 */
#include "platform/Services.h"

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/Pacer.h"
#include "platform/Printer.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "platform/SpellChecker.h"

namespace {
// The default is held by value, so T must be a complete, default-constructible type. current is
// not owned: whoever installs an object keeps it alive until another pointer or nullptr takes its
// place.
template <typename T> struct Slot {
    T fallback;
    T* current = nullptr;
    T& get() { return current ? *current : fallback; }
};

// Built on the first call and not at program start, so the order in which static objects of
// different files are set up does not matter. When that first call is a setter, the default is
// built as well.
Slot<Prompter>& prompterSlot() {
    static Slot<Prompter> s;
    return s;
}
Slot<Clock>& clockSlot() {
    static Slot<Clock> s;
    return s;
}
Slot<Pacer>& pacerSlot() {
    static Slot<Pacer> s;
    return s;
}
Slot<RandomSource>& randomSlot() {
    static Slot<RandomSource> s;
    return s;
}
Slot<Launcher>& launcherSlot() {
    static Slot<Launcher> s;
    return s;
}
Slot<Clipboard>& clipboardSlot() {
    static Slot<Clipboard> s;
    return s;
}
Slot<Printer>& printerSlot() {
    static Slot<Printer> s;
    return s;
}
Slot<SpellChecker>& spellerSlot() {
    static Slot<SpellChecker> s;
    return s;
}
Slot<SoundPlayer>& soundPlayerSlot() {
    static Slot<SoundPlayer> s;
    return s;
}
} // namespace

Prompter& Services::prompter() {
    return prompterSlot().get();
}
Clock& Services::clock() {
    return clockSlot().get();
}
Pacer& Services::pacer() {
    return pacerSlot().get();
}
RandomSource& Services::random() {
    return randomSlot().get();
}
Launcher& Services::launcher() {
    return launcherSlot().get();
}
Clipboard& Services::clipboard() {
    return clipboardSlot().get();
}

// A reference taken from prompter() earlier still names the earlier object. nullptr brings back
// the same default with the state it had, not a fresh one.
void Services::SetPrompter(Prompter* p) {
    prompterSlot().current = p;
}
void Services::SetClock(Clock* c) {
    clockSlot().current = c;
}
void Services::SetPacer(Pacer* p) {
    pacerSlot().current = p;
}
void Services::SetRandom(RandomSource* r) {
    randomSlot().current = r;
}
void Services::SetLauncher(Launcher* l) {
    launcherSlot().current = l;
}
void Services::SetClipboard(Clipboard* c) {
    clipboardSlot().current = c;
}
Printer& Services::printer() {
    return printerSlot().get();
}
void Services::SetPrinter(Printer* p) {
    printerSlot().current = p;
}

SpellChecker& Services::speller() {
    return spellerSlot().get();
}
void Services::SetSpeller(SpellChecker* s) {
    spellerSlot().current = s;
}

SoundPlayer& Services::soundPlayer() {
    return soundPlayerSlot().get();
}
void Services::SetSoundPlayer(SoundPlayer* p) {
    soundPlayerSlot().current = p;
}
