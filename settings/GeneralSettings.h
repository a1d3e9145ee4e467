#pragma once

#include "settings/SettingLine.h"

#include <QString>
#include <vector>

// The visual preferences of the operator windows, the settings file
// "Genopts.dat": one value, its fields in the file's line order. Fields of a
// new value are empty, zero or False; the line table holds the defaults.
struct GeneralSettings {
    bool UseWindowsDefaults = false;
    bool UseFormBackgroundImage = false;
    // "No picture" is stored as a single blank, which reads back as "".
    QString BackgroundImageFileName;
    qint32 FormBackgroundColor = 0;
    qint32 TextBoxTextColor = 0;
    qint32 TextBackgroundColor = 0;
    QString TextBoxFontName;
    bool textBoxFontBold = false;
    qint32 TextBoxFontSize = 0;
    bool TextBoxFontItalic = false;
    qint32 ButtonBackgroundColor = 0;
    bool MouseOnly = false;
    qint32 LabelColor = 0;

    static QString FileName() { return QStringLiteral("Genopts.dat"); }
    static const std::vector<SettingLine<GeneralSettings>>& Lines();
};
