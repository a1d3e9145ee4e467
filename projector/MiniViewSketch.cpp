/*
 * Paints a preview box in two stages that share the box itself as their state. Prepare leaves the
 * font, the text colour, the background and the frame in it, and Draw reads the font and colour
 * back, so Prepare goes first and with the same look. Draw settles one font size for all lines,
 * finds the place of the last line and prints upwards from there. DrawSetupSample runs both stages
 * on the first piece of a paged text.
 */
#include "projector/MiniViewSketch.h"

#include "core/PathsAndLines.h"
#include "platform/LongLines.h"
#include "projector/ColorNumber.h"
#include "projector/Gradient.h"
#include "projector/ImageSurface.h"
#include "projector/Pagination.h"
#include "projector/PreviewBox.h"
#include "projector/SongInfoDrawing.h"
#include "settings/ProjectorLook.h"
#include "settings/ProjectorPicture.h"

#include <algorithm>
#include <cmath>

namespace {
// Only the height of this text is ever asked for, so its wording has no effect on the drawing.
const QString Measure = QStringLiteral("Doesn't matter");

double WholePart(double v) {
    return std::floor(v);
}

// In the default rounding mode a tie goes to the even number: 2.5 gives 2 and 3.5 gives 4.
double NearestHalfEven(double v) {
    return std::nearbyint(v);
}

void PrintAt(PreviewBox& box, double x, double y, const QColor& color, const QString& text) {
    box.SetCurrentX(x);
    box.SetCurrentY(y);
    box.SetForeColor(color);
    box.Print(text);
}
} // namespace

void MiniViewSketch::DrawFrame(PreviewBox& box, qint32 frameColor, qint16 frameWidth) {
    // The pen is set even when the box has no image yet; only the drawing itself is skipped then.
    box.SetForeColor(ColorFromNumber(frameColor));
    box.SetDrawWidth(2 * frameWidth);
    if (box.Image().isNull())
        return;
    ImageSurface surface(box.Image());
    ::DrawFrame(surface, frameColor, frameWidth);
}

void MiniViewSketch::Prepare(PreviewBox& box, const ScreenLook& look,
                             const QImage& backgroundPicture) {
    box.SetScaleMode(PreviewBox::Unit::Twip);

    // The size in this font is left as it was, because Draw sets its own size before it measures
    // anything.
    QFont font = box.Font();
    font.setFamily(QStringLiteral("Courier New"));
    if (ProjectorPicture::FontIsInstalled(look.FontName))
        font.setFamily(look.FontName);
    font.setBold(look.Font.bold());
    font.setItalic(look.Font.italic());
    font.setUnderline(look.Font.underline());
    box.SetFont(font);

    box.SetForeColor(ColorFromNumber(look.ForeColor));
    box.SetBackColor(ColorFromNumber(look.BackColor));

    const bool picture =
        look.UseBackgroundImage && look.BackgroundImageFileName.toLower() != QStringLiteral("none");
    if (picture) {
        // A picture that is not there leaves the background colour.
        if (!backgroundPicture.isNull())
            box.PaintPicture(backgroundPicture, 0, 0, box.Width(), box.Height());
    } else {
        box.Cls();
        if (look.GradientType != QStringLiteral("None"))
            PaintBoxGradient(box.Image(), look.GradientType, look.GradientColor, look.BackColor);
    }

    if (look.UseFrame) {
        // DrawFrame leaves the frame colour in the box. Draw takes its text colour from there, so
        // without putting it back the words would come out in the frame's colour.
        const QColor text = box.ForeColor();
        DrawFrame(box, look.FrameColor, 3);
        box.SetForeColor(text);
    }
}

void MiniViewSketch::Draw(PreviewBox& box, const QString& screen, const ScreenLook& look,
                          const Context& context) {
    // A screen ends each of its lines with CR LF, so it has one part more
    // than it has lines; no more are taken than a box shows.
    QStringList lines = LyricLines(screen, ShownLineCount + 1);
    // The part after the final CR LF is empty and goes. The last line must therefore end with CR
    // LF too, or it would be dropped in its place.
    if (!lines.isEmpty())
        lines.removeLast();
    const int lineCount = int(lines.size());
    // Cut as the projector cuts them: measured at each size step, a line of
    // a megabyte held the console up for minutes.
    for (QString& line : lines)
        line = LineStart(line, ScreenLineLength);

    // A primary screen 1920 wide gives 24 points. With a 48 point projector font, a box 200 pixels
    // wide and a projector 1920 wide, the cap below brings that down to 5.
    double size = 8.0 * context.PrimaryScreenWidth / 640.0;
    // The operator judges from the mini view whether a text fits the
    // projector: the text takes no more of the box's width than it does of
    // the projector's screen, and a line the projector fits, the box fits.
    if (context.ProjectorWidth > 0 && look.Font.pointSizeF() > 0)
        size = std::min(size, look.Font.pointSizeF() * box.PixelWidth() / context.ProjectorWidth);
    box.SetFontSize(size);
    // The size is carried from line to line and only ever falls, so after the last line it suits
    // all of them. The steps are whole points above 6 and half points from there on, and the size
    // > 1 test ends the loop for a line that no size fits.
    for (const QString& line : lines) {
        while (box.TextWidth(line) > box.Width() && size > 1) {
            size -= size > 6 ? 1 : 0.5;
            box.SetFontSize(size);
        }
    }
    // Lines are set closer than their full height, so one line fewer is counted: four lines are
    // taken as three heights. A single line counts as one. Below size 7 the height no longer
    // shrinks the text, so a tall block may still be higher than the box.
    const int n = lineCount > 1 ? lineCount - 1 : lineCount;
    while (size > 7 && n * box.TextHeight(Measure) > box.Height()) {
        size -= 1;
        box.SetFontSize(size);
    }
    if (lines.isEmpty())
        return;

    // From here y0 is the top of the last line, not of the block. Worked numbers for the cases
    // below: S 3000, h 300 and four lines give n 3 and a block of 900.
    const double h = NearestHalfEven(box.TextHeight(Measure));
    const double block = n * h;
    const double S = box.ScaleHeight();
    const double W = box.ScaleWidth();
    const bool infoInMini = context.SongInfoInMini;
    double y0 = box.CurrentY();
    switch (look.VerticalCentered.Value()) {
    case VerticalPlacement::Centre:
        // With those numbers 1500 + 428.6 - 300 = 1628.6. The limit S - h, here 2700, keeps the
        // last line whole inside the box.
        y0 = S > block ? S / 2 + block / 2.1 - h : S - h;
        y0 = std::min(y0, S - h);
        break;
    case VerticalPlacement::Middle:
        // Starts from the same 1628.6 and goes up by (3000 - 1628.6) / 4.2, to about 1302.
        y0 = S / 2 + block / 2.1 - h;
        if (S - h > y0)
            y0 -= (S - y0) / 4.2;
        break;
    case VerticalPlacement::Top:
        // Goes up by half the space below, to about 943, or by a quarter, to about 1286, when the
        // song information needs room above the text.
        y0 = S / 2 + block / 2.1 - h;
        if (S - h > y0)
            y0 -= infoInMini ? (S - y0) / 4 : (S - y0) / 2;
        break;
    case VerticalPlacement::LowerMiddle:
        // Goes down by a third of the space below, from 1628.6 to about 2086. A block as high as
        // the box or higher just stands on the bottom edge.
        if (S > block) {
            y0 = S / 2 + block / 2.1 - h;
            y0 += (S - y0) / 3;
        } else {
            y0 = S - h;
        }
        y0 = std::min(y0, S - h);
        break;
    case VerticalPlacement::Bottom:
        y0 = infoInMini ? S - 1.7 * h : S - 1.3 * h;
        break;
    // The box keeps the CurrentY it came with.
    case VerticalPlacement::Other:
        break;
    }
    box.SetCurrentY(y0);

    const HorizontalPlacement horizontal = look.HorizCentering.Value();
    double x0 = 0;
    if (horizontal == HorizontalPlacement::Left) {
        // The widest line is centred and the others share its left edge: with W 3000 and widths of
        // 1000 and 2000 the centred edges are 1000 and 500, so x0 is 500.
        x0 = W;
        for (const QString& line : lines)
            x0 = std::min(x0, WholePart((W - box.TextWidth(line)) / 2));
    } else if (horizontal == HorizontalPlacement::Right) {
        // Here x0 is the right edge shared by all lines. The same widths give right edges of 2000
        // and 2500, so x0 is 2500 and the narrow line starts at 1500.
        x0 = 0;
        for (const QString& line : lines) {
            const double width = box.TextWidth(line);
            x0 = std::max(x0, WholePart((W - width) / 2) + width);
        }
    }

    // The steps follow the fitted font, so shadow and outline keep their proportion to the
    // letters: a step is 1/77 of an X, and the farthest outline copy stands 5/77 away.
    const double dx = box.TextWidth(QStringLiteral("X")) / 7 / 11;
    const double dy = box.TextHeight(QStringLiteral("X")) / 7 / 11;
    const QColor text = box.ForeColor();
    const QColor shade = ColorFromNumber(look.ShadeColor);
    const QColor outline = ColorFromNumber(look.OutlineColor);
    const TextEffectStyle& effect = look.Shade;
    // A shadow of any level is drawn alike, and so is an outline.
    const double shadow = !effect.ShadowHasLevel()                                ? 0
                          : effect.ShadowSide() == TextEffectStyle::Shadow::Right ? 1
                          : effect.ShadowSide() == TextEffectStyle::Shadow::Left  ? -1
                                                                                  : 0;
    const bool outlined = effect.OutlineLevel() != TextEffectStyle::Outline::None;

    for (int i = lineCount; i >= 1; --i) {
        const QString& line = lines[i - 1];
        const double width = box.TextWidth(line);
        double x = box.CurrentX();
        // This test comes before the look's placement, so the first line is centred even when the
        // other lines keep to the left or right.
        if (i == 1 && context.CentreFirstLine)
            x = WholePart((W - width) / 2);
        else if (horizontal == HorizontalPlacement::Centre)
            x = WholePart((W - width) / 2);
        else if (horizontal == HorizontalPlacement::Left)
            x = x0;
        else if (horizontal == HorizontalPlacement::Right)
            x = x0 - width;
        // Taken before the effects are printed, because each PrintAt moves the box's current
        // position.
        const double y = box.CurrentY();

        if (shadow != 0) {
            for (int k = 1; k <= 4; ++k)
                PrintAt(box, x + shadow * k * dx, y + k * dy, shade, line);
        }
        if (outlined) {
            const double offsets[8][2] = {{5, 0},  {-5, 0},  {0, -5}, {0, 5},
                                          {4, -4}, {-4, -4}, {4, 4},  {-4, 4}};
            for (const auto& o : offsets)
                PrintAt(box, x + o[0] * dx, y + o[1] * dy, outline, line);
        }
        // The text goes on last so that it covers the middle of its shadow and outline. Printing
        // at y again also gives the step up to the next line the same starting point with or
        // without effects.
        PrintAt(box, x, y, text, line);
        // The line before goes 0.85 of a line height above this one.
        box.SetCurrentY(box.CurrentY() - 1.85 * h);
    }
    box.SetForeColor(text);
}

bool MiniViewSketch::DrawSetupSample(PreviewBox& box, const QString& text,
                                     const ProjectorLook& look, const QImage& backgroundPicture,
                                     int primaryScreenWidth, int projectorWidth) {
    const ScreenLook screen = SongScreenLook(look);
    // The box is prepared before the paging is tried, so a text that cannot be paged still leaves
    // the look's background and frame in it.
    Prepare(box, screen, backgroundPicture);
    const PagingLimits limits = SongPagingLimits(look.PreferredMaxLines, look.PreferredMinLines);
    const std::optional<PieceList> pieces =
        ::SplitIntoPieces(text, limits.MaxLines, limits.MinLines);
    if (!pieces)
        return false;
    Context context;
    context.PrimaryScreenWidth = primaryScreenWidth;
    context.ProjectorWidth = projectorWidth;
    context.SongInfoInMini = true;
    // Pieces are counted from 1, so this is the first screen.
    Draw(box, pieces->Item(1), screen, context);
    return true;
}
