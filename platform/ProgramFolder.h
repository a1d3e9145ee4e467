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
    // The installed resources the folder is seeded from: $CANTICORAMA_RESOURCES
    // when set, else the "resources" folder beside the executables' bin/.
    static QString ResourceDir();
    // Creates the folder and copies in every resource file it lacks; never
    // overwrites a file that is there. False with *error on failure.
    static bool Seed(QString* error = nullptr);
};
