#pragma once

#include "projector/ScreenBackdrop.h"

#include <QImage>
#include <QString>

class PreviewBox;
class clsProjector;
struct ProjectorLook;
struct VerseLook;

// The console's mini view and the other preview boxes: a sketch of the
// projector screen drawn by rules of its own, not a scaled copy. The box is
// prepared with the background of a look (picture, gradient or colour, and
// the frame), then a screen of text goes on it in a font sized from the
// primary screen's width, fitted to the box, with every shadow level drawn as
// four copies and every outline level as eight.
class MiniViewSketch {
public:
    // The part of a look the sketch uses.
    struct Look : ScreenBackdrop {
        QString FontName;
        bool FontBold = false;
        bool FontItalic = false;
        bool FontUnderline = false;
        qint32 ForeColor = 0;
        qint32 BackColor = 0;
        QString HorizCentering;
        QString VerticalCentered;
        QString Shade;
        qint32 ShadeColor = 0;
        qint32 OutlineColor = 0;
    };
    static Look OfProjector(const ProjectorLook& look);
    // Verse text is never underlined.
    static Look OfVerses(const VerseLook& look);

    // What the placement of the text depends on besides the look.
    struct Context {
        int PrimaryScreenWidth = 0;
        // The song information lines are shown, in the mini view too: the
        // text then keeps further from them.
        bool SongInfoInMini = false;
        // The first line of the first screen of a passage goes in the middle.
        bool CentreFirstLine = false;
    };

    // Prepares the box: twips, the look's font, colours, background (the
    // picture when the look uses one, else its gradient, drawn by the
    // engine, or colour) and frame. Each step that fails is skipped.
    static void Prepare(PreviewBox& box, const Look& look, const QImage& backgroundPicture,
                        clsProjector& engine);
    // The border frame of a look around the box: the box's pen takes the
    // frame colour and twice the width, as a picture box's does.
    static void DrawFrame(PreviewBox& box, qint32 frameColor, qint16 frameWidth);
    // Draws one screen (lines each ending with CR LF) into a prepared box,
    // the last line first. An empty screen draws nothing.
    static void Draw(PreviewBox& box, const QString& screen, const Look& look,
                     const Context& context);
};
