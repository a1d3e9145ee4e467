/*
 * Builds the value a screen is drawn from. VerseScreenLook starts from SongScreenLook and
 * overwrites what the verse options decide, so a field filled only by the song look carries over
 * to passages; its own assignments must come after that call.
 */
#include "projector/ScreenLook.h"

#include "settings/ProjectorLook.h"

namespace {
QFont LookFont(const QString& name, bool bold, bool italic, bool underline, qint32 size) {
    QFont font(QStringLiteral("Courier New"));
    if (!name.isEmpty())
        font.setFamily(name);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // A font needs a positive point size, so 0 or a negative size becomes 1.
    font.setPointSize(std::max<qint32>(1, size));
    return font;
}
} // namespace

ScreenLook SongScreenLook(const ProjectorLook& look) {
    ScreenLook s;
    s.Font = LookFont(look.DefaultFontName, look.DefaultFontBold, look.DefaultFontItalic,
                      look.DefaultFontUnderline, look.PreferredFontSize);
    // Kept as given, even when empty, while Font already holds the fallback family.
    s.FontName = look.DefaultFontName;
    s.ForeColor = look.DefaultForeColor;
    s.BackColor = look.DefaultBackColor;
    s.Spacing = look.DoubleSpace;
    s.VerticalCentered = look.VerticalCentered;
    s.HorizCentering = look.ProjectorHorizCentering;
    s.Shade = look.Shade;
    s.ShadeColor = look.ShadeColor;
    s.OutlineColor = look.OutlineColor;
    // Casting to the base assigns the background and frame fields together and leaves the text
    // fields alone.
    static_cast<ScreenBackdrop&>(s) = ScreenBackdrop::OfLook(look);
    return s;
}

ScreenLook VerseScreenLook(const ProjectorLook& look, const VerseLook& verse) {
    ScreenLook s = SongScreenLook(look);
    s.Font = LookFont(verse.FontName, verse.FontBold, verse.FontItalic, false, verse.FontSize);
    s.FontName = verse.FontName;
    s.Spacing = QStringLiteral("Bverse");
    s.Shade = verse.Shading;
    s.ShadeColor = verse.ShadeColor;
    s.OutlineColor = verse.OutlineColor;
    s.ForeColor = verse.TextColor;
    static_cast<ScreenBackdrop&>(s) = verse;
    s.VerticalCentered = verse.VerticalCentered;
    s.HorizCentering = verse.HorizontalCentering;
    s.BackColor = verse.BackgroundColor;
    s.FirstLineCentered = verse.BibleFirstLineCentered;
    return s;
}
