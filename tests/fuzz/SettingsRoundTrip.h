#pragma once

#include "settings/SettingsFile.h"
#include "settings/clsOptions.h"
#include "tests/fuzz/FuzzHome.h"

#include <functional>

// Feeds the bytes to a settings file loader as the file fileName, then checks
// what must hold whatever the bytes were: what the load left saves, and a
// saved file loads without repair and saves the same again. (The reader drops
// a text's leading blanks and one pair of enclosing quotes, as the files have
// always been read, so a value from a foreign file may lose them in its first
// save; from then on it stays.)
inline void SettingsRoundTrip(const QString& fileName, const QByteArray& input,
                              const std::function<void(clsOptions&)>& load,
                              const std::function<void(clsOptions&)>& save) {
    FuzzHome& home = FuzzHome::Instance();
    const QString path = SettingsFile::Path(fileName);
    FuzzHome::Write(path, input);
    home.Prompter().Clear();
    clsOptions first;
    load(first);
    save(first);
    home.Prompter().Clear();
    clsOptions second;
    load(second);
    FuzzHome::Require(!home.Prompter().Titles().contains(QStringLiteral("Settings file repaired")),
                      "a saved settings file loads without repair");
    save(second);
    const QByteArray saved = FuzzHome::Read(path);
    clsOptions third;
    load(third);
    save(third);
    FuzzHome::Require(FuzzHome::Read(path) == saved, "a saved settings file saves the same again");
}
