#pragma once

#include "settings/LookModes.h"
#include "settings/TextEffectStyle.h"

#include <QString>

// One projector look: everything a projector setup file keeps, in the order
// the default profile stores it. It is a plain value so the projector engine
// can draw with a copy and a failed load can be thrown away whole. Fields of
// a new look are empty, zero or False; BuiltInDefault() is the look the
// program ships with. The words that choose a mode (placement, text effect,
// title frame) are held parsed and written back as the same words.
struct ProjectorLook {
    QString ProjectorBackgroundImageFileName;
    QString IconFileName;
    qint32 IconIndex = 0;
    qint16 PreferredMinLines = 0;
    qint16 PreferredMaxLines = 0;
    qint32 PreferredFontSize = 0;
    QString DefaultFontName;
    bool DefaultFontBold = false;
    bool DefaultFontItalic = false;
    bool DefaultFontUnderline = false;
    qint32 DefaultForeColor = 0;
    qint32 DefaultBackColor = 0;
    qint16 ProjectorDisplay = 0;
    bool TopDown = false;
    qint32 SongNameForeColor = 0;
    qint32 SongNameBackColor = 0;
    qint32 AuthorForeColor = 0;
    qint32 AuthorBackColor = 0;
    qint32 CopyrightForeColor = 0;
    qint32 CopyrightBackColor = 0;
    QString DoubleSpace;
    bool UseBackgroundImage = false;
    TextEffectStyle Shade;
    qint32 ShadeColor = 0;
    VerticalWord VerticalCentered;
    // The tail: a setup file may end before it (see SetTailDefaults).
    bool UseFrame = false;
    qint32 FrameColor = 0;
    QString ProjectorGradientType;
    qint32 ProjectorGradientColor = 0;
    bool ProjectorLabelsTransparant = false;
    bool ProjectorTransparantCopyright = false;
    TitleFrameWord ProjectorTitleAuthorFrame;
    qint32 ProjectorTitleAuthorFrameColor = 0;
    qint16 ProjectorTitleFontSizeOffset = 0;
    qint16 ProjectorAuthorFontSizeOffset = 0;
    qint16 ProjectorCopyrightFontSizeOffset = 0;
    QString ProjectorTitleFontName;
    bool ProjectorTitleFontBold = false;
    bool ProjectorTitleFontItalic = false;
    bool ProjectorTitleFontUnderline = false;
    QString ProjectorAuthorFontName;
    bool ProjectorAuthorFontBold = false;
    bool ProjectorAuthorFontItalic = false;
    bool ProjectorAuthorFontUnderline = false;
    QString ProjectorCopyrightFontName;
    bool ProjectorCopyrightFontBold = false;
    bool ProjectorCopyrightFontItalic = false;
    bool ProjectorCopyrightFontUnderline = false;
    HorizontalWord ProjectorHorizCentering;
    qint32 OutlineColor = 0;

    bool operator==(const ProjectorLook&) const = default;

    // The values the tail members take when a file ends before them; the
    // outline colour follows the shadow colour.
    void SetTailDefaults();

    // The shipped look: white Arial (backed by Liberation Sans) on the
    // shipped background picture, automatic size, projector on monitor 2.
    // pictureFile is the full path of that picture, iconFile of the blank
    // pointer icon.
    static ProjectorLook BuiltInDefault(const QString& pictureFile, const QString& iconFile);
};
