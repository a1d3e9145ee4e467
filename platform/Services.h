#pragma once

class Prompter;
class Clock;
class Pacer;
class RandomSource;
class Launcher;
class Clipboard;
class Printer;
class SpellChecker;
class SoundPlayer;

// The services that stand between the program and the desktop. Each has a
// real default; tests install their own for the length of a test and put
// back the default with nullptr.
class Services {
public:
    static Prompter& prompter();
    static Clock& clock();
    static Pacer& pacer();
    static RandomSource& random();
    static Launcher& launcher();
    static Clipboard& clipboard();
    // The program's printer, which keeps its font between printouts.
    static Printer& printer();
    // The spelling dictionary every spell-checking box shares.
    static SpellChecker& speller();
    // The one sound clip player of the program.
    static SoundPlayer& soundPlayer();

    static void SetPrompter(Prompter* p);
    static void SetClock(Clock* c);
    static void SetPacer(Pacer* p);
    static void SetRandom(RandomSource* r);
    static void SetLauncher(Launcher* l);
    static void SetClipboard(Clipboard* c);
    static void SetPrinter(Printer* p);
    static void SetSpeller(SpellChecker* s);
    static void SetSoundPlayer(SoundPlayer* p);
};
