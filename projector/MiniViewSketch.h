#pragma once

#include "projector/ScreenLook.h"

#include <QImage>
#include <QString>

class PreviewBox;

// The console's mini view and the other preview boxes: a sketch of the
// projector screen drawn by rules of its own, not a scaled copy. The box is
// prepared with the background of a look (picture, gradient or colour, and
// the frame), then a screen of text goes on it in a font sized from the
// primary screen's width, never larger for the box than the projector's for
// its screen, fitted to the box, with every shadow level drawn as four copies
// and every outline level as eight. The look is the one the projector screen
// is composed in (SongScreenLook, VerseScreenLook).
class MiniViewSketch {
public:
    // What the placement of the text depends on besides the look.
    struct Context {
        int PrimaryScreenWidth = 0;
        // The width in pixels of the screen the projector composes; 0 when
        // there is none, and the sketch keeps to its own size.
        int ProjectorWidth = 0;
        // The song information lines are shown, in the mini view too: the
        // text then keeps further from them.
        bool SongInfoInMini = false;
        // The first line of the first screen of a passage goes in the middle.
        bool CentreFirstLine = false;

        bool operator==(const Context&) const = default;
    };

    // Prepares the box: twips, the look's font (Courier New when the look's
    // is not installed), colours, background (the picture when the look uses
    // one, else its gradient or colour) and frame. Each step that fails is
    // skipped.
    static void Prepare(PreviewBox& box, const ScreenLook& look, const QImage& backgroundPicture);
    // The border frame of a look around the box: the box's pen takes the
    // frame colour and twice the width, as a picture box's does.
    static void DrawFrame(PreviewBox& box, qint32 frameColor, qint16 frameWidth);
    // Draws one screen (lines each ending with CR LF) into a prepared box,
    // the last line first. An empty screen draws nothing.
    static void Draw(PreviewBox& box, const QString& screen, const ScreenLook& look,
                     const Context& context);
    // A setup's sample: the box prepared in the setup's song look with the
    // picture given, then the text's first screen, paged by the look's
    // limits and kept clear of the song information lines. False when the
    // text cannot be paged.
    static bool DrawSetupSample(PreviewBox& box, const QString& text, const ProjectorLook& look,
                                const QImage& backgroundPicture, int primaryScreenWidth,
                                int projectorWidth);
};
