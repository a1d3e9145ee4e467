#pragma once

#include "verses/VerseOptions.h"

#include <QByteArray>
#include <QString>

class TextFileWriter;

// The verse display options file ("Bverse.dat", "Bvtemp.dat", ".bvd"): 20
// lines, one value a line. Lines 19 and 20 came later: a file of 18 lines is
// a whole older file. Each line is read whole, so a font name or picture
// path holding a comma stays one value.
class VerseOptionsFile {
public:
    static constexpr int Lines = 20;
    static constexpr int RequiredLines = 18;

    // Reads the file's bytes into *options. False, with *options untouched,
    // for a damaged file: fewer than 18 lines or a number out of its range.
    static bool Parse(const QByteArray& contents, VerseOptions* options);
    // The 20 lines of options.
    static TextFileWriter Compose(const VerseOptions& options);

    // Line 5 as read: "Default" is the program folder's background picture,
    // a bare file name one of the "graphics" folder, and a path whose file
    // is not there "None".
    static QString PicturePath(const QString& value);
};
