/*
 * Fills in projector looks with fixed values, either the whole shipped look or only the tail a
 * shorter setup file lacks. BuiltInDefault sets the leading members itself and leaves the rest to
 * SetTailDefaults, so both cases share one set of tail values.
 */
#include "settings/ProjectorLook.h"

void ProjectorLook::SetTailDefaults() {
    UseFrame = false;
    FrameColor = 13619151; // light grey, &HCFCFCF
    ProjectorGradientType = QStringLiteral("None");
    ProjectorGradientColor = 0;
    ProjectorLabelsTransparant = true;
    ProjectorTransparantCopyright = true;
    ProjectorTitleAuthorFrame = TitleFrameStyle::None;
    ProjectorTitleAuthorFrameColor = 0;
    ProjectorTitleFontSizeOffset = 0;
    ProjectorAuthorFontSizeOffset = 0;
    ProjectorCopyrightFontSizeOffset = 0;
    ProjectorTitleFontName = QStringLiteral("Arial");
    ProjectorTitleFontBold = false;
    ProjectorTitleFontItalic = false;
    ProjectorTitleFontUnderline = false;
    ProjectorAuthorFontName = QStringLiteral("Arial");
    ProjectorAuthorFontBold = false;
    ProjectorAuthorFontItalic = false;
    ProjectorAuthorFontUnderline = false;
    ProjectorCopyrightFontName = QStringLiteral("Arial");
    ProjectorCopyrightFontBold = false;
    ProjectorCopyrightFontItalic = false;
    ProjectorCopyrightFontUnderline = false;
    ProjectorHorizCentering = HorizontalPlacement::Centre;
    // Copies the colour as it is now, so ShadeColor must be set before this method runs, and later
    // changes to it do not carry over.
    OutlineColor = ShadeColor;
}

ProjectorLook ProjectorLook::BuiltInDefault(const QString& pictureFile, const QString& iconFile) {
    constexpr qint32 white = 0xFFFFFF;
    constexpr qint32 black = 0;
    // DefaultFontItalic and DefaultFontUnderline are not assigned below and keep their initial
    // False.
    ProjectorLook look;
    look.ProjectorBackgroundImageFileName = pictureFile;
    look.IconFileName = iconFile;
    look.IconIndex = 0;
    look.PreferredMinLines = 4;
    look.PreferredMaxLines = 8;
    look.PreferredFontSize = 0; // the caller replaces this with the automatic size
    look.DefaultFontName = QStringLiteral("Arial");
    look.DefaultFontBold = true;
    look.DefaultForeColor = white;
    look.DefaultBackColor = black;
    look.ProjectorDisplay = 2;
    look.TopDown = false;
    look.SongNameForeColor = white;
    look.SongNameBackColor = black;
    look.AuthorForeColor = white;
    look.AuthorBackColor = black;
    look.CopyrightForeColor = white;
    look.CopyrightBackColor = black;
    // Held as a word, not as a bool, hence the quoted text.
    look.DoubleSpace = QStringLiteral("False");
    look.UseBackgroundImage = true;
    look.Shade = TextEffectStyle(QStringLiteral("RightMed"));
    look.ShadeColor = black;
    look.VerticalCentered = VerticalPlacement::Centre;
    // Has to come after ShadeColor is set: the outline colour is taken from it, here black (0).
    look.SetTailDefaults();
    return look;
}
