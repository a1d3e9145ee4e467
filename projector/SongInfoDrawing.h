#pragma once

#include "projector/SongInfoLook.h"

#include <optional>

class ScreenSurface;

// The song information lines: building them from the current song, drawing
// them on the projector (title and author as one centred block at the top,
// the copyright line centred at the bottom), the same block scaled down for
// previews, and the border frame of a projector look.

// The three lines of the current song. wholeNumberField puts the whole song
// number field and two blanks in front of the title (the mini view of a
// frozen projector); otherwise a number holding ":" gives only its part
// before the first ":" and one blank.
SongInfoCaptions BuildSongInfoCaptions(const SongInfoFields& song, bool showNumber, bool showKey,
                                       const QString& ccliNumber, bool wholeNumberField = false);

// Point sizes of the three projected lines.
struct SongInfoSizes {
    int Title = 0;
    int Author = 0;
    int Copyright = 0;

    bool operator==(const SongInfoSizes&) const = default;
};

// The lines of one screen with their look and sizes, as the composition
// draws them.
struct SongInfoBlock {
    SongInfoLook Look;
    SongInfoCaptions Lines;
    SongInfoSizes Sizes;

    bool operator==(const SongInfoBlock&) const = default;
};

// Draws the lines on a projector surface, frameWidth pixels from its top and
// bottom edges. The surface keeps its font.
void DrawSongInfoLines(ScreenSurface& surface, const SongInfoLook& look,
                       const SongInfoCaptions& lines, qint16 frameWidth,
                       const SongInfoSizes& sizes);

// The border of a projector look: a pen of 2 x frameWidth pixels along the
// surface's edges, so frameWidth pixels of it lie inside.
void DrawFrame(ScreenSurface& surface, qint32 frameColor, qint16 frameWidth);

// How a preview takes its font sizes: from the font size of a sample box
// (the file dialog's preview of a setup file), or from the width of the
// primary screen.
struct PreviewFontSizing {
    std::optional<double> SampleBoxFontSize;
    int PrimaryScreenWidth = 640;
};

// The information block in a preview surface (the mini view, a setup
// preview), with margins of a few pixels and a two-pixel frame.
void DrawSongInfo(ScreenSurface& surface, const SongInfoLook& look, const SongInfoCaptions& lines,
                  const PreviewFontSizing& sizing);
