#include "setups/ProjectorLookRecord.h"

#include "settings/TextEffectStyle.h"

ProjectorLookRecord::ProjectorLookRecord() {
    for (SetupGroup group : AllSetupGroups)
        Ticks[int(group)].assign(BoxesOf(group).size(), false);
}

void ProjectorLookRecord::ClearGroup(SetupGroup group) {
    auto& ticks = Ticks[int(group)];
    std::fill(ticks.begin(), ticks.end(), false);
}

void ProjectorLookRecord::TickWord(SetupGroup group, const QString& word) {
    ClearGroup(group);
    const int box = BoxOfWord(group, word);
    if (box >= 0)
        SetTick(group, box, true);
}

std::vector<int> ProjectorLookRecord::TickedBoxes(SetupGroup group) const {
    std::vector<int> boxes;
    const auto& ticks = Ticks[int(group)];
    for (int i = 0; i < int(ticks.size()); ++i) {
        if (ticks[i])
            boxes.push_back(i);
    }
    return boxes;
}

QString ProjectorLookRecord::FirstTickedWord(SetupGroup group,
                                             const std::vector<int>& order) const {
    for (int box : order) {
        if (Ticked(group, box))
            return WordOfBox(group, box);
    }
    return QString();
}

QString ProjectorLookRecord::MonitorText() const {
    if (MonitorIndex < 0 || MonitorIndex >= MonitorEntries.size())
        return QString();
    return MonitorEntries[MonitorIndex];
}

namespace {
bool Effective(const QString& word) {
    return word != QLatin1String("None") && word != QLatin1String("False");
}
} // namespace

bool ProjectorLookRecord::ShadeColorLabelEnabled() const {
    QString shadow, outline;
    TextEffectStyle::Split(EditShade, shadow, outline);
    return Effective(shadow);
}

bool ProjectorLookRecord::OutlineColorLabelEnabled() const {
    QString shadow, outline;
    TextEffectStyle::Split(EditShade, shadow, outline);
    return Effective(outline);
}

void ProjectorLookRecord::TakeColors(const ProjectorLook& l) {
    auto& s = Swatches;
    s[Swatch::FrameColor] = l.FrameColor;
    s[Swatch::SongTextFore] = l.DefaultForeColor;
    s[Swatch::BackColor] = l.DefaultBackColor;
    s[Swatch::SongNameBack] = l.SongNameBackColor;
    s[Swatch::SongNameFore] = l.SongNameForeColor;
    s[Swatch::AuthorFore] = l.AuthorForeColor;
    s[Swatch::AuthorBack] = l.AuthorBackColor;
    s[Swatch::CopyrightFore] = l.CopyrightForeColor;
    s[Swatch::CopyrightBack] = l.CopyrightBackColor;
    s[Swatch::ShadeColor] = l.ShadeColor;
    s[Swatch::OutlineColor] = l.OutlineColor;
    s[Swatch::GradientColor] = l.ProjectorGradientColor;
    s[Swatch::TitleAuthorFrameColor] = l.ProjectorTitleAuthorFrameColor;
}

void ProjectorLookRecord::TakeInformationFonts(const ProjectorLook& l) {
    ProjectorLookRecord& r = *this;
    r.SizeOffsets[FontRow::TitleFont] = l.ProjectorTitleFontSizeOffset;
    r.SizeOffsets[FontRow::AuthorFont] = l.ProjectorAuthorFontSizeOffset;
    r.SizeOffsets[FontRow::CopyrightFont] = l.ProjectorCopyrightFontSizeOffset;
    r.Fonts[FontRow::TitleFont] = {l.ProjectorTitleFontName, l.ProjectorTitleFontBold,
                                   l.ProjectorTitleFontItalic, l.ProjectorTitleFontUnderline};
    r.Fonts[FontRow::AuthorFont] = {l.ProjectorAuthorFontName, l.ProjectorAuthorFontBold,
                                    l.ProjectorAuthorFontItalic, l.ProjectorAuthorFontUnderline};
    r.Fonts[FontRow::CopyrightFont] = {l.ProjectorCopyrightFontName, l.ProjectorCopyrightFontBold,
                                       l.ProjectorCopyrightFontItalic,
                                       l.ProjectorCopyrightFontUnderline};
    for (int row = FontRow::TitleFont; row < FontRow::FontRowCount; ++row)
        r.UnderlineTicked[row] = r.Fonts[row].Underline;
}

void ProjectorLookRecord::TakeFileLook(const ProjectorLook& l, bool noPicture) {
    ProjectorLookRecord& r = *this;
    r.ProjectorFontSize = l.PreferredFontSize;
    r.Fonts[FontRow::SongTextFont] = {l.DefaultFontName, l.DefaultFontBold, l.DefaultFontItalic,
                                      l.DefaultFontUnderline};
    r.UnderlineTicked[FontRow::SongTextFont] = l.DefaultFontUnderline;
    TakeColors(l);
    r.EditDoubleSpace = l.DoubleSpace;
    r.TickWord(SetupGroup::Spacing, l.DoubleSpace);
    r.UseImage = l.UseBackgroundImage;
    if (r.UseImage)
        r.TickWord(SetupGroup::Gradient, QStringLiteral("None"));
    else
        r.EditBackground = QStringLiteral("None");
    r.EditShade = l.Shade.Word();
    TextEffectStyle::Split(r.EditShade, r.EditShadowPart, r.EditOutlinePart);
    r.TickWord(SetupGroup::Shadow, r.EditShadowPart);
    r.TickWord(SetupGroup::Outline, r.EditOutlinePart);
    r.EditShadeColor = l.ShadeColor;
    r.Frame = l.UseFrame;
    r.EditUseFrame = l.UseFrame;
    r.EditFrameColor = l.FrameColor;
    // A word no box stands for leaves the gradient "None".
    r.TickWord(SetupGroup::Gradient, l.ProjectorGradientType);
    r.EditGradientType = BoxOfWord(SetupGroup::Gradient, l.ProjectorGradientType) >= 0
                             ? l.ProjectorGradientType
                             : QStringLiteral("None");
    r.Transparant = l.ProjectorLabelsTransparant;
    r.TransparantCopyright = l.ProjectorTransparantCopyright;
    const QString style = l.ProjectorTitleAuthorFrame.Word();
    r.TickWord(SetupGroup::FrameStyle,
               BoxOfWord(SetupGroup::FrameStyle, style) >= 0 ? style : QStringLiteral("None"));
    TakeInformationFonts(l);
    const QString centring = l.ProjectorHorizCentering.Word();
    r.TickWord(SetupGroup::Horizontal, centring);
    r.EditHorizCentering =
        BoxOfWord(SetupGroup::Horizontal, centring) >= 0 ? centring : QStringLiteral("True");
    r.EditOutlineColor = l.OutlineColor;
    if (noPicture && !r.UseImage)
        r.EditBackground = QStringLiteral("None");
}

TitleFrameWord ProjectorLookRecord::FileFrameStyle(const ProjectorLook& l) {
    if (BoxOfWord(SetupGroup::FrameStyle, l.ProjectorTitleAuthorFrame.Word()) >= 0)
        return l.ProjectorTitleAuthorFrame;
    return TitleFrameWord(QStringLiteral("None"));
}

const char* ProjectorLookRecord::ColorTitle(Swatch swatch) {
    switch (swatch) {
    case Swatch::SongTextFore:
        return "Select projector text color";
    case Swatch::ShadeColor:
        return "Select song text shading color";
    case Swatch::OutlineColor:
        return "Select song text outline color";
    case Swatch::BackColor:
        return "Select Projector background color";
    case Swatch::GradientColor:
        return "Select Projector gradient color";
    case Swatch::SongNameFore:
        return "Select Projector song name text color";
    case Swatch::SongNameBack:
        return "Select Projector song name background color";
    case Swatch::AuthorFore:
        return "Select Projector author name text color";
    case Swatch::AuthorBack:
        return "Select Projector author name background color";
    case Swatch::CopyrightFore:
        return "Select Projector copyright text color";
    case Swatch::CopyrightBack:
        return "Select Projector copyright background color";
    case Swatch::TitleAuthorFrameColor:
        return "Select Title/author frame color";
    case Swatch::FrameColor:
        return "Select picture frame color";
    case Swatch::SwatchCount:
        break;
    }
    return "";
}

const char* ProjectorLookRecord::FontTitle(FontRow row) {
    switch (row) {
    case FontRow::SongTextFont:
        return "Projector font properties";
    case FontRow::TitleFont:
        return "Title font properties";
    case FontRow::AuthorFont:
        return "Author font properties";
    case FontRow::CopyrightFont:
        return "Copyright font properties";
    case FontRow::FontRowCount:
        break;
    }
    return "";
}

void ProjectorLookRecord::EditedLook(ProjectorLook& l) const {
    const ProjectorLookRecord& r = *this;
    l.VerticalCentered = VerticalWord(r.EditVerticalCentered);
    l.DoubleSpace = r.EditDoubleSpace;
    l.TopDown = r.EditTopDown;
    l.ProjectorBackgroundImageFileName = r.EditBackground;
    l.Shade = TextEffectStyle(r.EditShade);
    l.PreferredFontSize = r.ProjectorFontSize;
    l.ProjectorGradientType = r.EditGradientType;
    l.ProjectorGradientColor = r.Swatches[Swatch::GradientColor];
    l.ProjectorHorizCentering = HorizontalWord(r.EditHorizCentering);
    l.ProjectorTransparantCopyright = r.TransparantCopyright;
    l.ProjectorLabelsTransparant = r.Transparant;
    l.UseFrame = r.Frame;
    l.UseBackgroundImage = r.UseImage;
    l.OutlineColor = r.Swatches[Swatch::OutlineColor];
    l.ShadeColor = r.Swatches[Swatch::ShadeColor];
    l.ProjectorTitleAuthorFrameColor = r.Swatches[Swatch::TitleAuthorFrameColor];
    l.FrameColor = r.Swatches[Swatch::FrameColor];
    l.DefaultBackColor = r.Swatches[Swatch::BackColor];
    l.DefaultForeColor = r.Swatches[Swatch::SongTextFore];
    l.SongNameBackColor = r.Swatches[Swatch::SongNameBack];
    l.SongNameForeColor = r.Swatches[Swatch::SongNameFore];
    l.AuthorBackColor = r.Swatches[Swatch::AuthorBack];
    l.AuthorForeColor = r.Swatches[Swatch::AuthorFore];
    l.CopyrightBackColor = r.Swatches[Swatch::CopyrightBack];
    l.CopyrightForeColor = r.Swatches[Swatch::CopyrightFore];
    const auto& f = r.Fonts;
    l.DefaultFontName = f[FontRow::SongTextFont].Name;
    l.DefaultFontBold = f[FontRow::SongTextFont].Bold;
    l.DefaultFontItalic = f[FontRow::SongTextFont].Italic;
    l.DefaultFontUnderline = f[FontRow::SongTextFont].Underline;
    l.ProjectorTitleFontName = f[FontRow::TitleFont].Name;
    l.ProjectorTitleFontBold = f[FontRow::TitleFont].Bold;
    l.ProjectorTitleFontItalic = f[FontRow::TitleFont].Italic;
    l.ProjectorTitleFontUnderline = f[FontRow::TitleFont].Underline;
    l.ProjectorAuthorFontName = f[FontRow::AuthorFont].Name;
    l.ProjectorAuthorFontBold = f[FontRow::AuthorFont].Bold;
    l.ProjectorAuthorFontItalic = f[FontRow::AuthorFont].Italic;
    l.ProjectorAuthorFontUnderline = f[FontRow::AuthorFont].Underline;
    l.ProjectorCopyrightFontName = f[FontRow::CopyrightFont].Name;
    l.ProjectorCopyrightFontBold = f[FontRow::CopyrightFont].Bold;
    l.ProjectorCopyrightFontItalic = f[FontRow::CopyrightFont].Italic;
    l.ProjectorCopyrightFontUnderline = f[FontRow::CopyrightFont].Underline;
    l.ProjectorTitleFontSizeOffset = qint16(r.SizeOffsets[FontRow::TitleFont]);
    l.ProjectorAuthorFontSizeOffset = qint16(r.SizeOffsets[FontRow::AuthorFont]);
    l.ProjectorCopyrightFontSizeOffset = qint16(r.SizeOffsets[FontRow::CopyrightFont]);
}
