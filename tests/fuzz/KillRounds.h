#pragma once

#include <QString>

#include <optional>

// The kill test's rounds inside the save loop's own program: each save loop
// that is killed and each check of what the kill left runs in a fork of this
// process, taken once its start-up is done, instead of a new program start
// each (under the sanitizers a start costs far more than a round's saving).
// A fork starts from the state a fresh start reaches at the same point, so a
// check sees exactly what it would see as a program of its own.
class KillRounds {
public:
    // Runs <kills> rounds with kill moments drawn from <seed>: a child
    // returns the mode it takes ("run" or "check") and goes on as the program
    // started in that mode would; the driving process returns no mode, with
    // the test's exit code in *exitCode.
    static std::optional<QString> Drive(const QString& savingMark, int kills, quint32 seed,
                                        int* exitCode);
};
