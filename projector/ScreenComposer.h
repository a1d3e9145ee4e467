#pragma once

#include "projector/ScreenLook.h"
#include "projector/SongInfoDrawing.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

class ScreenSurface;

// Everything one composition of a projector screen needs, as values.
struct ScreenRequest {
    ScreenLook Look;
    // The screen: each line followed by CR LF.
    QString Text;
    qint16 CurrentPiece = 0;
    // The screen carries the song information lines: the block keeps clear of
    // them.
    bool ShowInfo = false;
    // Everything but the lines of text.
    bool SkipText = false;
    // The projector's base frame width; it sets margins whether or not the
    // frame is drawn.
    qint16 FrameWidth = 0;
    // Heights of the title, author and copyright labels in their look.
    double TitleLabelHeight = 0;
    double AuthorLabelHeight = 0;
    double CopyrightLabelHeight = 0;
    // The copyright line takes room at the bottom (a date, a publisher or a
    // licence number that is not 0).
    bool CopyrightTakesRoom = true;
    // The picture of the shared picture slot, used when the look asks for it.
    const QImage* BackgroundPicture = nullptr;
    // A gradient drawn straight on the projector window spans the monitor and
    // fills its background in wider bands.
    bool GradientOnWindow = false;
    int MonitorWidth = 0;
    int MonitorHeight = 0;
    // The song information lines, built before the composition; drawn when
    // ShowInfo. None: the lines are not drawn (a frozen projector).
    std::optional<SongInfoBlock> SongInfo;

    // Field by field, so that a field added later takes part at once. The
    // picture compares by its address: a page key holds the picture's
    // identity in its place (PageKey).
    bool operator==(const ScreenRequest&) const = default;
};

// What the composition did, for its callers and tests.
struct ComposeResult {
    int FontSize = 0;    // the points the lines were drawn at
    int ShrinkSteps = 0; // one-point steps taken to fit the widest line
};

// Composes one projector screen on a surface, in this order: the look's
// font shrunk until every line fits the width, the background (picture,
// gradient or colour), the frame, the song information lines, then the block
// of lines placed by the look's vertical and horizontal words, each line with
// its shadow and outline.
class ScreenComposer {
public:
    static ComposeResult Compose(ScreenSurface& surface, const ScreenRequest& request);

    // Lowers the surface's font a point at a time until every line is at
    // most width wide, stopping at 1 point; returns the steps taken.
    static int ShrinkToFit(ScreenSurface& surface, const QStringList& parts, int width);

    // Writes one line at (x, y) with the shadow and outline of the style,
    // then the text itself. k is the shadow count or outline distance that a
    // level word no writer produces leaves as it was; start it at 0 for each
    // composition. Returns whether an effect was drawn (the text then stands
    // at the rounded position).
    static bool DrawLineWithEffects(ScreenSurface& surface, const QString& line, double x, double y,
                                    const TextEffectStyle& shade, qint32 shadeColor,
                                    qint32 outlineColor, qint32 foreColor, float& k);

    // The parts of a screen text: the lines, then the empty part after the
    // last line end.
    static QStringList Parts(const QString& text);
};
