#pragma once

#include <QString>

// The program folder: the writable folder that holds the settings files, the
// song files under "data", pictures under "graphics" and so on. It is
// $CANTICORAMA_HOME when set, else ~/.local/share/Canticorama.
class ProgramFolder {
public:
    static QString Path();
    // A path inside the program folder; relative names use "/".
    static QString File(const QString& relative);
    // The folder whose files seed the program folder: "seed" in
    // $CANTICORAMA_RESOURCES when that is set, else the one found beside the
    // running executable's folder (SeedDirBeside).
    static QString SeedDir();
    // The seed beside a bin/ folder: the installed share/canticorama (where
    // `cmake --install` and the Debian package put it) when it is there, else
    // the build tree's resources/seed, so that a program run from its build
    // folder keeps using the seed the build made. The installed path when
    // neither is there, for the message that says the seed is missing.
    static QString SeedDirBeside(const QString& binDir);
    // Creates the folder and copies in every resource file it lacks; never
    // overwrites a file that is there. False with *error on failure.
    static bool Seed(QString* error = nullptr);
};
