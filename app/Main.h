#pragma once

#include <QString>

// The program's command line as one text (the arguments after the program
// name joined by blanks): empty, a queue file for the live console, or
// "Debug". It waits here until the navigation window first activates.
extern QString CommandLine;

class ProgramWiring;
class WindowLinks;

// The program's wiring between its windows and the console, made on first
// use and kept for the whole process: windows unloaded at shut-down may go
// after the event loop ends, and a process may start the program more than
// once.
ProgramWiring& ProgramLinks();

// The links between the windows, for the whole run: the windows made at any
// start of the program (the tests start it many times) and any left from an
// earlier start hold on to them.
WindowLinks& ProgramWindowLinks();

// Registers a factory for every window the program has, by its name; the
// windows are built with the console relays of the wiring and with the
// links between the windows.
void RegisterProgramForms(ProgramWiring& wiring, WindowLinks& links);

// Brings the program up: settings read, every standing window loaded hidden,
// the projector window on its monitor, the splash told that start-up is done.
// False when another instance runs in the same program folder: this one
// then brings that instance's windows forward, hands it the command line
// and ends. An end asked for while it runs (SIGTERM at a box of the start)
// leaves the steps after it untaken.
bool Main();

// Ends the program: the single objects, the recorded layouts, every window,
// then the settings object go, the screen saver hold is released and the
// lock and socket of the folder are let go. Asked for while the program's
// event loop or Main runs, the end is asked of every wait and box under way
// (ProgramEnd) and runs once they and the loop have returned.
void ShutDown();
bool ShutDownRequested();

// With CANTICORAMA_REPORT_STARTUP set (which also reports the console ready
// on the standard output), writes "start <step> <ms>" on the error output:
// the milliseconds since the program was loaded, so that the start's time
// can be followed step by step from outside, with the main thread's processor
// time: "start <step> <ms> cpu <ms>". The first line, "start
// loaded-at <ms>", gives that moment on the monotonic clock.
void TraceStart(const char* step);

// Main, then the program's event loop until ShutDown ends it; the end runs
// here, after the loop. The program's exit status, 0.
int RunCanticorama();
