/*
 * Turns a screen request into drawing calls on a surface. Compose splits the text into parts,
 * lowers the font until the widest part fits, paints background, frame and information lines, then
 * measures the block to place it and writes it line by line. The surface's current font is shared
 * state: all measuring after the shrink depends on it, so a step in between that sets another font
 * must put the fitted one back. The count k likewise travels from line to line through
 * DrawLineWithEffects.
 */
#include "projector/ScreenComposer.h"

#include "core/PathsAndLines.h"
#include "platform/LongLines.h"
#include "projector/ColorNumber.h"
#include "projector/ScreenSurface.h"
#include "projector/SongInfoDrawing.h"

#include <cmath>

namespace {
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double Nearest(double v) {
    return std::nearbyint(v);
}

// The extra room after each line for a spacing word, in line heights of h.
double SpacingOf(const QString& word, double h) {
    if (word == QLatin1String("True"))
        return h;
    if (word == QLatin1String("Half"))
        return h / 2;
    if (word == QLatin1String("Three quarters"))
        return h / 1.5; // two thirds of a line, as the look has always drawn it
    if (word == QLatin1String("One quarter") || word == QLatin1String("Bverse"))
        return h / 4;
    // "False" and unknown words add no room.
    return 0;
}

// The shadow copy count of a level; a level the drawing does not know keeps k.
void ShadowLevel(TextEffectStyle::Level level, float& k) {
    switch (level) {
    case TextEffectStyle::Level::Min:
        k = 4;
        break;
    case TextEffectStyle::Level::Med:
        k = 5;
        break;
    case TextEffectStyle::Level::Max:
        k = 6;
        break;
    case TextEffectStyle::Level::Other:
        break;
    }
}

// Picture goes before gradient and gradient before plain colour. Each branch covers the whole
// surface, because what was drawn there before must not show through.
void Background(ScreenSurface& surface, const ScreenRequest& r) {
    const ScreenLook& look = r.Look;
    if (look.ShowsBackgroundPicture()) {
        // A look whose picture is not held (gone, unreadable, or another
        // look's put in its place) still gives a fresh screen: its colour,
        // as the mini view shows it, never the screen composed before.
        if (r.BackgroundPicture && !r.BackgroundPicture->isNull())
            surface.PaintPicture(*r.BackgroundPicture);
        else
            surface.Clear(ColorFromNumber(look.BackColor));
        return;
    }
    if (look.GradientType != QLatin1String("None")) {
        GradientRequest g;
        g.Type = look.GradientType;
        g.GradientColor = look.GradientColor;
        g.BackColor = look.BackColor;
        g.FillWidth = surface.ScaleWidth();
        g.FillHeight = surface.ScaleHeight();
        // On the window the ramp is laid over the monitor, while the fill area set above stays
        // that of the surface.
        if (r.GradientOnWindow) {
            g.RampWidth = r.MonitorWidth;
            g.RampHeight = r.MonitorHeight;
            g.VigMinFillPen = 100;
        } else {
            g.RampWidth = surface.ScaleWidth();
            g.RampHeight = surface.ScaleHeight();
            g.VigMinFillPen = 10;
        }
        surface.PaintGradient(g);
        return;
    }
    surface.Clear(ColorFromNumber(look.BackColor));
}
} // namespace

QStringList ScreenComposer::Parts(const QString& text) {
    QStringList parts = LyricLines(text);
    // Measured at each shrink step and drawn whole, a line of a megabyte
    // took minutes; past the cut it would run off the screen anyway.
    for (QString& part : parts)
        part = LineStart(part, ScreenLineLength);
    return parts;
}

int ScreenComposer::ShrinkToFit(ScreenSurface& surface, const QStringList& parts, int width) {
    int steps = 0;
    // The font is carried from part to part and only gets smaller, so one pass is enough: a part
    // that fitted earlier is not measured again.
    QFont font = surface.Font();
    for (const QString& part : parts) {
        // The new size must be set on the surface before the next measurement, or the width would
        // not change. At 1 point the loop gives up, even if the part is still too wide.
        while (surface.TextWidth(part) > width && font.pointSize() > 1) {
            font.setPointSize(font.pointSize() - 1);
            surface.SetFont(font);
            ++steps;
        }
    }
    return steps;
}

bool ScreenComposer::DrawLineWithEffects(ScreenSurface& surface, const QString& line, double x,
                                         double y, const TextEffectStyle& shade, qint32 shadeColor,
                                         qint32 outlineColor, qint32 foreColor, float& k) {
    // Copies start from whole pixels, so that the shadow and outline keep the same distance from
    // the text on each line.
    const float cx = float(Nearest(x));
    const float cy = float(Nearest(y));
    const float dx = float(double(surface.TextHeight(QStringLiteral("X"))) / 7 / 13);
    float dy = dx;
    QVector<TextCopy> copies;
    bool effect = false;

    const TextEffectStyle::Shadow side = shade.ShadowSide();
    if (side != TextEffectStyle::Shadow::None) {
        const bool left = side == TextEffectStyle::Shadow::Left;
        ShadowLevel(shade.ShadowLevel(), k);
        const QColor color = ColorFromNumber(shadeColor);
        float fx = cx, fy = cy;
        // Each copy goes one step further down and to the side. With k = 5 and a step of 1 pixel,
        // a right shadow has copies at (1, 1) up to (5, 5) from the text.
        for (int j = 1; j <= int(Nearest(k)); ++j) {
            fx = left ? fx - dx : fx + dx;
            fy = fy + dy;
            copies.append({QPointF(fx, fy), color});
        }
        effect = true;
    }
    // The outline follows the shadow because it overwrites k and may stretch dy, both of which the
    // shadow loop has already used.
    if (shade.Outlined()) {
        switch (shade.OutlineLevel()) {
        case TextEffectStyle::Outline::Min:
            k = 3.0f;
            dy = dy * 1.2f;
            break;
        case TextEffectStyle::Outline::Med1:
            k = 3.5f;
            dy = dy * 1.1f;
            break;
        case TextEffectStyle::Outline::Med2:
            k = 4.0f;
            break;
        case TextEffectStyle::Outline::Max:
            k = 4.7f;
            break;
        case TextEffectStyle::Outline::None:
            k = 0;
            break;
        case TextEffectStyle::Outline::Other:
            break;
        }
        // The diagonal copies use three quarters of the distance to keep the ring roughly round.
        // With k = 4 and steps of 1 pixel, the straight copies lie 4 away and the corner ones at
        // (3, 3), about 4.2 away.
        const float q = k - k / 4;
        const QColor color = ColorFromNumber(outlineColor);
        const float offsets[16][2] = {
            {k * dx, 0},
            {-k * dx, 0},
            {0, -k * dy},
            {0, k * dy},
            {q * dx, -q * dy},
            {q * dx / 2, -q * dy},
            {q * dx, -q * dy / 2},
            {-q * dx, -q * dy},
            {-q * dx / 2, -q * dy},
            {-q * dx, -q * dy / 2},
            {q * dx, q * dy},
            {q * dx / 2, q * dy},
            {q * dx, q * dy / 2},
            {-q * dx, q * dy},
            {-q * dx / 2, q * dy},
            {-q * dx, q * dy / 2},
        };
        for (const auto& o : offsets)
            copies.append({QPointF(cx + o[0], cy + o[1]), color});
        effect = true;
    }
    // The text comes last because later copies cover earlier ones. It takes the rounded position
    // only when there are effects to line up with.
    copies.append({effect ? QPointF(cx, cy) : QPointF(x, y), ColorFromNumber(foreColor)});
    surface.WriteText(line, copies);
    return effect;
}

ComposeResult ScreenComposer::Compose(ScreenSurface& surface, const ScreenRequest& r) {
    const ScreenLook& look = r.Look;
    const double SW = surface.ScaleWidth();
    const double SH = surface.ScaleHeight();
    const double FW = r.FrameWidth;
    ComposeResult result;

    surface.SetFont(look.Font);
    const QStringList parts = Parts(r.Text);
    const qsizetype n = parts.size();

    // Only the width is fitted: lines are never wrapped, and a block taller
    // than the screen runs off it.
    const int W = int(look.UseFrame ? Nearest(SW - qint16(2 * r.FrameWidth) * 1.5) : Nearest(SW));
    // On a surface 1920 wide with a drawn frame of width 10, W is 1920 - 20 * 1.5 = 1890. The
    // shrink comes before all placing, since heights and widths below are those of the fitted
    // font.
    result.ShrinkSteps = ShrinkToFit(surface, parts, W);
    result.FontSize = surface.Font().pointSize();

    // Painting runs from back to front. DrawSongInfoLines sets fonts of its own but restores the
    // fitted one before the block is measured.
    Background(surface, r);
    if (look.UseFrame)
        DrawFrame(surface, look.FrameColor, r.FrameWidth);
    if (r.ShowInfo && r.SongInfo)
        DrawSongInfoLines(surface, r.SongInfo->Look, r.SongInfo->Lines, r.FrameWidth,
                          r.SongInfo->Sizes);

    const double h = Nearest(surface.TextHeight(QString()));
    const double spacing = SpacingOf(look.Spacing, h);
    const bool wholeLine = look.Spacing == QLatin1String("True");
    // Sums the block's height without the empty last part. Three lines of 60 with "Half" spacing
    // give 3 * (60 + 30) = 270; the spacing after the last line comes off again, leaving 240, and
    // a sixth of a line is added: 250.
    double H = 0;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        H = Nearest(H + surface.TextHeight(parts[i]));
        H = wholeLine ? H + h : Nearest(H + spacing);
    }
    H = wholeLine ? H - h : Nearest(H - spacing);
    H = Nearest(H + h / 6);

    double y = 0;
    // With SH = 1080 and H = 250, 830 pixels are free: Centre starts at 415, Middle at about 277
    // and LowerMiddle at about 553. A block taller than the screen gives a negative y in these
    // cases and starts above the top edge.
    switch (look.VerticalCentered.Value()) {
    case VerticalPlacement::Centre:
        y = (SH - H) / 2;
        break;
    case VerticalPlacement::Middle:
        y = (SH - H) / 3;
        break;
    case VerticalPlacement::LowerMiddle:
        y = (SH - H) / 1.5;
        break;
    case VerticalPlacement::Top:
        // With information lines the block starts below the title and author labels; otherwise
        // half a title height is left free.
        y = r.ShowInfo ? r.TitleLabelHeight + r.AuthorLabelHeight + 3 * FW : r.TitleLabelHeight / 2;
        break;
    case VerticalPlacement::Bottom:
        y = SH - H - 2 * FW;
        if (r.ShowInfo && r.CopyrightTakesRoom)
            y -= r.CopyrightLabelHeight;
        break;
    case VerticalPlacement::Other:
        // Any other word leaves the block at the top.
        break;
    }

    const HorizontalPlacement hw = look.HorizCentering.Value();
    double X0 = 0;
    // The block as a whole stays centred; only its lines are aligned. On a surface 1000 wide,
    // lines of 600 and 400 would centre at 200 and 300, so Left starts both at 200. Right takes
    // the furthest right edge, 800, and starts them at 200 and 400.
    if (hw == HorizontalPlacement::Left) {
        X0 = W;
        for (const QString& part : parts)
            X0 = std::min(X0, std::floor((SW - surface.TextWidth(part)) / 2));
    } else if (hw == HorizontalPlacement::Right) {
        X0 = FW;
        for (const QString& part : parts) {
            const double tw = surface.TextWidth(part);
            X0 = std::max(X0, Nearest(tw + std::floor((SW - tw) / 2)));
        }
    }

    if (!r.SkipText) {
        // Declared outside the loop because a level of Other reuses the value the line before
        // left.
        float k = 0;
        for (qsizetype i = 0; i + 1 < n; ++i) {
            const QString& line = parts[i];
            const double tw = surface.TextWidth(line);
            double x = std::floor((SW - tw) / 2);
            // This line keeps the centred x computed above. On later pieces the first line is
            // aligned like the others.
            const bool reference = look.FirstLineCentered && i == 0 && r.CurrentPiece == 1;
            if (!reference) {
                if (hw == HorizontalPlacement::Left)
                    x = X0;
                else if (hw == HorizontalPlacement::Right)
                    x = X0 - tw;
            }
            const bool effect =
                DrawLineWithEffects(surface, line, x, y, look.Shade, look.ShadeColor,
                                    look.OutlineColor, look.ForeColor, k);
            // After an effect y is rounded first, so the next line is placed from where this one
            // was really drawn.
            y = (effect ? Nearest(y) : y) + surface.TextHeight(line);
            y += spacing;
        }
    }
    return result;
}
