#pragma once

#include "settings/ProjectorLook.h"

#include <QString>
#include <functional>

class SettingsFileReader;
class TextFileWriter;

// The layout of the projector setup files. Which lines a file holds depends
// only on its path: the default profile "Proopts.dat" has no header line;
// the other standard files of the program folder ("Curproj.dat", "temp.prj",
// "ProjTemp.dat") have the header and the seven lines user files lack; user
// ".prj" files have the header and the shared lines only. Every variant ends
// with an optional tail (from UseFrame on).
//
// Reading never touches the look in use: it fills a copy, so a caller can
// drop a file that turns out corrupt and keep its look whole.
class ProjectorSetupFile {
public:
    enum class Variant { DefaultProfile, Standard, User };

    static QString Header() { return QStringLiteral("Canticorama! projector setup file"); }
    static QString DefaultProfilePath();
    static Variant VariantOf(const QString& path);
    // Lines a complete file of the variant holds (50, 51, 44).
    static int LineCount(Variant variant);

    // What reading needs from outside: the automatic font size (for an empty
    // size line), the font test, and whether slideshow mode is on.
    struct Context {
        std::function<qint32()> automaticFontSize;
        std::function<bool(const QString&)> fontUsable;
        bool slideshowModeOn = false;
        // The title and author frame colour of a file that ends before it
        // (the setups window's own reader gives light grey).
        qint32 tailTitleFrameColor = 0;
    };

    struct Result {
        enum Status { Read, WrongHeader, Corrupt };
        Status status = Corrupt;
        ProjectorLook look;
        // The picture line said "none" (any letter case): no picture.
        bool noPicture = false;
        // The size line was empty: look.PreferredFontSize is the automatic size.
        bool automaticSize = false;
        // The font test refused the font name read (the look then has
        // "Arial"); readFont holds the name as read.
        bool fontRefused = false;
        QString readFont;
    };

    // Reads the file's lines over a copy of current.
    static Result Read(SettingsFileReader& reader, Variant variant, const ProjectorLook& current,
                       const Context& context);
    // Writes every line of the variant; a size equal to automaticFontSize is
    // written as an empty line, unless the size is always to be a number.
    enum class SizeLine { EmptyWhenAutomatic, AlwaysNumber };
    static void Write(TextFileWriter& writer, Variant variant, const ProjectorLook& look,
                      qint32 automaticFontSize, SizeLine sizeLine = SizeLine::EmptyWhenAutomatic);
};
