#pragma once

// How long a test waits for a window to show or take the focus, for an event
// or for a program it started before it calls the thing missing: long enough
// for a machine busy with other builds, and no cost to a test that passes,
// which waits only as long as the event takes.
constexpr int EventTimeoutMs = 30000;
// How long a test waits for a whole program start it launched (the checked
// build of the program, its libraries, the splash and the first window): a
// start is many events, and with every core busy it has taken over 40 s.
constexpr int ProgramStartTimeoutMs = 180000;
