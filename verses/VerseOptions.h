#pragma once

#include <QString>

// The verse display options, as the options files hold them and the panel
// edits them. Colours are RGB values with red in the low byte.
struct VerseOptions {
    bool UseBackgroundImage = false;
    qint32 BackgroundColor = 0;
    qint32 TextColor = 0;
    qint32 ShadeColor = 0;
    QString BackgroundImageFileName;
    qint16 LinesPerPage = 0;
    QString FontName;
    bool FontBold = false;
    bool FontItalic = false;
    qint32 FontSize = 0;
    QString Shading;
    bool UseFrame = false;
    qint32 FrameColor = 0;
    QString GradientType;
    // The gradient's second colour is held as the decimal text it was given
    // or read as; GradientColor() gives its value.
    QString GradientColorText;
    QString VerticalCentered;
    bool BibleFirstLineSpace = false;
    bool BibleFirstLineCentered = false;
    QString HorizontalCentering;
    qint32 OutlineColor = 0;

    // The held text's number rounded half to even; 0 for a text without one
    // (an empty text included) and for one beyond the colour range.
    qint32 GradientColor() const;
    void SetGradientColor(qint32 color) { GradientColorText = QString::number(color); }

    bool operator==(const VerseOptions&) const = default;
};
