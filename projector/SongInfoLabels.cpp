/*
 * Turns a projector look into what the three song labels need, and into point sizes for the lines
 * drawn straight on a surface. Both routes add the look's offset to a design size but part at the
 * extremes: a label's size is clamped to something a font accepts, while Projected gives up the
 * whole set. ApplyLook passes the scene's own labels through Dress and then places the author by
 * the title's new height. No caption is touched here.
 */
#include "projector/SongInfoLabels.h"

#include "projector/ColorNumber.h"
#include "projector/ProjectorLabel.h"
#include "projector/ProjectorScene.h"
#include "projector/ProjectorShape.h"
#include "settings/ProjectorLook.h"

#include <algorithm>

namespace {
// One label in the song look: its font at the size, its colours. Its height
// follows the font.
void DressSongInfoLabel(ProjectorLabel& label, QFont font, int size, qint32 back, qint32 fore) {
    // QFont takes only point sizes above zero, so a design size of 12 with an offset of -20 gives
    // 1 here instead of -8.
    font.setPointSize(std::clamp(size, 1, 32767));
    label.SetFont(font);
    label.SetBackColor(ColorFromNumber(back));
    label.SetForeColor(ColorFromNumber(fore));
}
} // namespace

void SongInfoLabels::Dress(ProjectorLabel& title, ProjectorLabel& author, ProjectorLabel& copyright,
                           const ProjectorLook& look, DesignSizes sizes) {
    const SongInfoLook info = SongInfoLook::FromLook(look);
    DressSongInfoLabel(title, info.TitleFont, sizes.Title + look.ProjectorTitleFontSizeOffset,
                       look.SongNameBackColor, look.SongNameForeColor);
    DressSongInfoLabel(author, info.AuthorFont, sizes.Author + look.ProjectorAuthorFontSizeOffset,
                       look.AuthorBackColor, look.AuthorForeColor);
    DressSongInfoLabel(copyright, info.CopyrightFont,
                       sizes.Copyright + look.ProjectorCopyrightFontSizeOffset,
                       look.CopyrightBackColor, look.CopyrightForeColor);
}

void SongInfoLabels::ApplyLook(ProjectorScene& scene, const ProjectorLook& look,
                               DesignSizes sizes) {
    ProjectorLabel& title = scene.Title();
    ProjectorLabel& author = scene.Author();
    ProjectorLabel& copyright = scene.Copyright();
    title.SetTransparent(look.ProjectorLabelsTransparant);
    author.SetTransparent(look.ProjectorLabelsTransparant);
    copyright.SetTransparent(look.ProjectorTransparantCopyright);
    Dress(title, author, copyright, look, sizes);
    ProjectorShape& frame = scene.TitleAuthorFrame();
    frame.SetFillColor(ColorFromNumber(look.ProjectorTitleAuthorFrameColor));
    frame.SetBorderColor(ColorFromNumber(look.ProjectorTitleAuthorFrameColor));
    // This has to follow Dress: the title's height comes from its font, and read earlier it would
    // place the author by the old one.
    author.SetTop(title.Top() + title.Height());
}

std::optional<SongInfoSizes> SongInfoLabels::Projected(const ProjectorLook& look,
                                                       DesignSizes sizes) {
    const SongInfoSizes projected{sizes.Title + look.ProjectorTitleFontSizeOffset,
                                  sizes.Author + look.ProjectorAuthorFontSizeOffset,
                                  sizes.Copyright + look.ProjectorCopyrightFontSizeOffset};
    // One size out of range drops all three lines, so a caller never gets a partly usable set.
    for (int size : {projected.Title, projected.Author, projected.Copyright})
        if (size < -32768 || size > 32767)
            return std::nullopt;
    return projected;
}
