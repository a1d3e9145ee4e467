#include "projector/SongInfoDrawing.h"

#include "platform/LongLines.h"
#include "projector/ColorNumber.h"
#include "projector/ScreenSurface.h"
#include "settings/MiscSettings.h"

#include <algorithm>
#include <cmath>

namespace {
double Nearest(double v) {
    return std::nearbyint(v);
}

// The font is taken by value, so the look keeps its own size. Sizes below 1 are raised to 1.
QFont Sized(QFont font, int points) {
    font.setPointSize(std::max(1, points));
    return font;
}

void Write(ScreenSurface& surface, const QString& text, double x, double y, qint32 color) {
    surface.WriteText(text, {TextCopy{QPointF(x, y), ColorFromNumber(color)}});
}

// A 16-bit sum of a design size and an offset.
int SizeSum(int size) {
    return std::clamp(size, -32768, 32767);
}
} // namespace

SongInfoCaptions BuildSongInfoCaptions(const SongInfoFields& song, bool showNumber, bool showKey,
                                       const QString& ccliNumber, bool wholeNumberField) {
    SongInfoCaptions c;
    if (!song.Author.isEmpty())
        c.Author = QStringLiteral("By ") + song.Author;

    // The number "12:3" puts "12:3" and two spaces before the name when the whole field is wanted,
    // otherwise "12" and one space. A number without a colon is used whole in both cases.
    if (showNumber && !song.SongNumber.isEmpty()) {
        const qsizetype colon = song.SongNumber.indexOf(QLatin1Char(':'));
        if (wholeNumberField || colon < 0)
            c.Title = song.SongNumber + QStringLiteral("  ");
        else
            c.Title = song.SongNumber.left(colon) + QStringLiteral(" ");
    }
    c.Title += song.SongName;
    if (showKey && !song.SongKey.isEmpty())
        c.Title += QStringLiteral("  (") + song.SongKey + QStringLiteral(")");

    // The parts are appended to this reference, each putting a separator first only when something
    // is already there, so a missing part leaves no stray gap.
    QString& line = c.Copyright;
    if (!song.Date.isEmpty())
        line = QChar(0xA9) + song.Date;
    if (!song.Publisher.isEmpty()) {
        if (!line.isEmpty())
            line += QLatin1Char(' ');
        line += song.Publisher;
    }
    if (MiscSettings::CCLINumberCounts(ccliNumber)) {
        if (!line.isEmpty())
            line += QStringLiteral("  ");
        line += QStringLiteral("CCLI# ") + ccliNumber;
    }
    // An empty line stays empty instead of becoming two spaces, which the drawing would take for
    // text.
    if (!line.isEmpty())
        line = QLatin1Char(' ') + line + QLatin1Char(' ');
    // Each line is measured and drawn whole, on every page that shows it;
    // and as every place that shows a title shows it, plain: an override
    // in a title must not turn the rest of the line around, nor a line end
    // break it.
    for (QString* shown : {&c.Title, &c.Author, &c.Copyright})
        *shown = OneLine(*shown, ScreenLineLength);
    return c;
}

void DrawSongInfoLines(ScreenSurface& surface, const SongInfoLook& look,
                       const SongInfoCaptions& lines, qint16 frameWidth,
                       const SongInfoSizes& sizes) {
    const QString& T = lines.Title;
    const QString& A = lines.Author;
    const QString& C = lines.Copyright;
    const double SW = surface.ScaleWidth();
    const double SH = surface.ScaleHeight();
    const double FW = frameWidth;
    const QFont saved = surface.Font();
    const QFont titleFont = Sized(look.TitleFont, SizeSum(sizes.Title));
    const QFont authorFont = Sized(look.AuthorFont, SizeSum(sizes.Author));
    const QFont copyrightFont = Sized(look.CopyrightFont, SizeSum(sizes.Copyright));

    // The author is measured first so that the title font is still current for the four-space
    // padding and for writing the title. An empty line gets height 0, so without a title the
    // author moves up to the top margin. The author's height has 15 percent added: 40 becomes 46.
    surface.SetFont(authorFont);
    const double aW = surface.TextWidth(A);
    const double aH = A.isEmpty() ? 0 : Nearest(1.15 * surface.TextHeight(A));
    surface.SetFont(titleFont);
    const double tH = T.isEmpty() ? 0 : surface.TextHeight(T);
    const double tW = surface.TextWidth(T);
    const double W = surface.TextWidth(QStringLiteral("    ")) + std::max(tW, aW);
    // With SW = 1000 and W = 600 the boxes start at 200. Lines wider than the surface make L
    // negative and run off both sides equally.
    const double L = (SW - W) / 2;
    const double B = FW + tH + aH;

    if (!T.isEmpty()) {
        if (!look.LabelsTransparent)
            surface.FillBox(QPointF(L, FW), QPointF(L + W, FW + tH),
                            ColorFromNumber(look.TitleBackColor));
        Write(surface, T, (SW - tW) / 2, FW, look.TitleForeColor);
    }
    if (!A.isEmpty() && !look.LabelsTransparent)
        surface.FillBox(QPointF(L, FW + tH), QPointF(L + W, B),
                        ColorFromNumber(look.AuthorBackColor));
    // The title font was current until here; the author must be written in the font it was
    // measured in.
    surface.SetFont(authorFont);
    if (!A.isEmpty())
        Write(surface, A, (SW - aW) / 2, FW + tH, look.AuthorForeColor);

    // The frame goes with filled labels: transparent ones get none, whatever the style.
    if ((!T.isEmpty() || !A.isEmpty()) && !look.LabelsTransparent) {
        const QColor color = ColorFromNumber(look.FrameColor);
        if (look.FrameStyle == TitleFrameStyle::Box) {
            // The path runs half a frame width outside the labels, so that a pen centred on it
            // borders them. With L = 200, W = 600 and FW = 10 it goes from x = 196 to 805, and
            // from y = 5 to B + 5.
            const double x0 = Nearest(L - FW / 2) + 1;
            const double y0 = Nearest(FW / 2);
            surface.Box(QPointF(x0, y0), QPointF(x0 + W - 1 + FW, y0 + tH + aH + FW), color,
                        frameWidth);
        } else if (look.FrameStyle == TitleFrameStyle::NoTop) {
            // Draws nested one-pixel outlines, open at the top, from the outside in. With L = 200,
            // W = 600 and FW = 10 the first has its sides at 191 and 809 and its bottom at B + 10,
            // the last at 200 and 800 with its bottom at B + 1. A width of 0 draws nothing.
            for (int i = 0; i < frameWidth; ++i) {
                const double x = Nearest(L) + 1 - FW + i;
                const double y = B + FW - i;
                const double x2 = x + W + 2 * FW - 2 * i - 2;
                surface.Line(QPointF(x, FW), QPointF(x, y), color, 1);
                surface.Line(QPointF(x, y), QPointF(x2, y), color, 1);
                surface.Line(QPointF(x2, y), QPointF(x2, FW - 1), color, 1);
            }
        } else if (look.FrameStyle == TitleFrameStyle::Shadow) {
            // The shadow is FW / 1.3 thick, 8 pixels for a width of 10. It starts one frame width
            // in from the left and one below the labels' top, which makes it look cast down and to
            // the right. With L = 200 and W = 600 the rows run from 210 to 808 and the columns
            // fill 801 to 808.
            const int s = int(Nearest(FW / 1.3));
            const double xs = Nearest(L + FW);
            for (int i = 1; i <= s; ++i)
                surface.Line(QPointF(xs, B + i), QPointF(xs + W + s - FW, B + i), color, 1);
            const double xr = Nearest(SW - L);
            for (int i = 1; i <= s; ++i)
                surface.Line(QPointF(xr + i, B + s), QPointF(xr + i, 2 * FW), color, 1);
        }
    }

    surface.SetFont(copyrightFont);
    const double cH = surface.TextHeight(C);
    const double cW = surface.TextWidth(C);
    // Box and text share this rounded x, so they cannot drift apart by a fraction of a pixel.
    const double x = Nearest((SW - cW) / 2);
    const double y = SH - FW - cH;
    if (!C.isEmpty()) {
        if (!look.CopyrightTransparent)
            surface.FillBox(QPointF(x, y), QPointF(x + cW, y + cH),
                            ColorFromNumber(look.CopyrightBackColor));
        Write(surface, C, x, y, look.CopyrightForeColor);
    }
    surface.SetFont(saved);
}

void DrawFrame(ScreenSurface& surface, qint32 frameColor, qint16 frameWidth) {
    // The box follows the surface's edge, where only the inner half of a centred pen is visible. A
    // frame width of 10 therefore takes a pen of 20 to show 10 pixels.
    const int pen = qint16(2 * frameWidth);
    surface.Box(QPointF(0, 0), QPointF(surface.ScaleWidth(), surface.ScaleHeight()),
                ColorFromNumber(frameColor), pen);
}

void DrawSongInfo(ScreenSurface& surface, const SongInfoLook& look, const SongInfoCaptions& lines,
                  const PreviewFontSizing& sizing) {
    const QString& T = lines.Title;
    const QString& A = lines.Author;
    const QString& C = lines.Copyright;
    const double SW = surface.ScaleWidth();
    const double SH = surface.ScaleHeight();
    const double m = 3; // a margin of three pixels
    const QFont saved = surface.Font();

    int tS, aS;
    // A sample box size of 34 gives a title of 20 points and an author of 17. Without one the
    // screen width decides: 1920 / 640 * 5 = 15 for the title and 15 / 1.5 = 10 for the author.
    if (sizing.SampleBoxFontSize) {
        tS = int(Nearest(*sizing.SampleBoxFontSize / 1.7));
        aS = int(Nearest(*sizing.SampleBoxFontSize / 2));
    } else {
        tS = int(Nearest(sizing.PrimaryScreenWidth / 640.0 * 5));
        aS = int(Nearest(tS / 1.5));
    }
    const QFont titleFont = Sized(look.TitleFont, tS);
    const QFont authorFont = Sized(look.AuthorFont, aS);
    // The bottom margin is as small as the top one: the copyright line takes
    // the author's size.
    const QFont copyrightFont = Sized(look.CopyrightFont, aS);

    surface.SetFont(authorFont);
    const double aW = surface.TextWidth(A);
    const double aH = A.isEmpty() ? 0 : surface.TextHeight(A);
    // Title after author, as the padding and the title's text below need this font current.
    surface.SetFont(titleFont);
    const double tH = T.isEmpty() ? 0 : surface.TextHeight(T);
    const double tW = surface.TextWidth(T);
    const double W = surface.TextWidth(QStringLiteral("    ")) + std::max(tW, aW);
    const double L = (SW - W) / 2;

    if (!look.LabelsTransparent && !T.isEmpty())
        surface.FillBox(QPointF(L, m + 0.5), QPointF(L + W, m + 0.5 + tH - 1),
                        ColorFromNumber(look.TitleBackColor));
    if (!T.isEmpty())
        Write(surface, T, (SW - tW) / 2, m, look.TitleForeColor);
    // Box corners are inclusive, hence the - 1: with a title 20 high the author's box starts at 23
    // and its last row is 22 + aH.
    if (!A.isEmpty() && !look.LabelsTransparent)
        surface.FillBox(QPointF(L, m + tH), QPointF(L + W, m + tH + aH - 1),
                        ColorFromNumber(look.AuthorBackColor));
    surface.SetFont(authorFont);
    if (!A.isEmpty())
        Write(surface, A, (SW - aW) / 2, m + tH, look.AuthorForeColor);

    if (!look.LabelsTransparent && (!T.isEmpty() || !A.isEmpty())) {
        const QColor color = ColorFromNumber(look.FrameColor);
        const double H = tH + aH;
        // Joins neighbouring points with lines two pixels wide. The path is not closed, so an open
        // side is made by leaving out the last stretch.
        auto path = [&](std::initializer_list<QPointF> points) {
            const QPointF* p = points.begin();
            for (std::size_t i = 1; i < points.size(); ++i)
                surface.Line(p[i - 1], p[i], color, 2);
        };
        // Box adds two strokes across the top to a three-sided path. NoTop draws just such a path,
        // one pixel lower. Shadow draws only the bottom and right sides, moved two pixels to the
        // right.
        if (look.FrameStyle == TitleFrameStyle::Box) {
            path({QPointF(L, 1), QPointF(L + W + 2, 1)});
            path({QPointF(L, 2), QPointF(L + W + 2, 2)});
            path({QPointF(L, 3), QPointF(L, 3 + H), QPointF(L + W + 2, 3 + H),
                  QPointF(L + W + 2, 3)});
        } else if (look.FrameStyle == TitleFrameStyle::NoTop) {
            path({QPointF(L, 4), QPointF(L, 4 + H), QPointF(L + W + 2, 4 + H),
                  QPointF(L + W + 2, 4)});
        } else if (look.FrameStyle == TitleFrameStyle::Shadow) {
            path({QPointF(L + 2, 4 + H), QPointF(L + 2 + W, 4 + H), QPointF(L + 2 + W, 5)});
        }
    }

    surface.SetFont(copyrightFont);
    const double cH = surface.TextHeight(C);
    const double cW = surface.TextWidth(C);
    const double x = (SW - cW) / 2;
    // The line's lower edge stays three pixels above the bottom, whatever its font height.
    const double y = SH - m - cH;
    if (!look.CopyrightTransparent && !C.isEmpty())
        surface.FillBox(QPointF(x, y), QPointF(x + cW, y + cH),
                        ColorFromNumber(look.CopyrightBackColor));
    if (!C.isEmpty())
        Write(surface, C, x, y, look.CopyrightForeColor);
    surface.SetFont(saved);
}
