#pragma once

#include "tests/fuzz/FuzzPrompter.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// The program folder a fuzz target feeds its loader through: a temporary
// folder made on first use and set as CANTICORAMA_HOME, with the fuzz
// prompter installed. (Not the working folder: libFuzzer reads its corpus by
// the paths it was given.) One per process; libFuzzer runs every input in it.
class FuzzHome {
public:
    static FuzzHome& Instance();

    QString Path() const { return m_dir.path(); }
    QString File(const QString& relative) const { return m_dir.path() + '/' + relative; }
    FuzzPrompter& Prompter() { return m_prompter; }

    // Replaces the file at path with the bytes (not atomically: this is the
    // input, not a save under test).
    static void Write(const QString& path, const QByteArray& bytes);
    static QByteArray Read(const QString& path);
    static QByteArray Bytes(const uint8_t* data, size_t size);

    // A property that must hold: otherwise the input is reported and the
    // process aborts, so that libFuzzer keeps the input as a crash.
    static void Require(bool holds, const char* what);

private:
    FuzzHome();
    QTemporaryDir m_dir;
    FuzzPrompter m_prompter;
};
