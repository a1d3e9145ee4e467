/*
 * Gathers the settings that matter to the song information lines into one value that can be copied
 * and compared without the full projector look. The three fonts are built through one helper, and
 * the colours and frame choices are taken over unchanged as stored numbers.
 */
#include "projector/SongInfoLook.h"

#include "settings/ProjectorLook.h"

namespace {
QFont LineFont(const QString& name, bool bold, bool italic, bool underline) {
    // An empty name means the look has no font chosen; naming a family here keeps the choice from
    // falling to the application's default font.
    QFont font(name.isEmpty() ? QStringLiteral("Arial") : name);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}
} // namespace

SongInfoLook SongInfoLook::FromLook(const ProjectorLook& look) {
    SongInfoLook s;
    s.TitleFont = LineFont(look.ProjectorTitleFontName, look.ProjectorTitleFontBold,
                           look.ProjectorTitleFontItalic, look.ProjectorTitleFontUnderline);
    s.AuthorFont = LineFont(look.ProjectorAuthorFontName, look.ProjectorAuthorFontBold,
                            look.ProjectorAuthorFontItalic, look.ProjectorAuthorFontUnderline);
    s.CopyrightFont =
        LineFont(look.ProjectorCopyrightFontName, look.ProjectorCopyrightFontBold,
                 look.ProjectorCopyrightFontItalic, look.ProjectorCopyrightFontUnderline);
    s.FrameColor = look.ProjectorTitleAuthorFrameColor;
    s.FrameStyle = look.ProjectorTitleAuthorFrame;
    s.LabelsTransparent = look.ProjectorLabelsTransparant;
    s.CopyrightTransparent = look.ProjectorTransparantCopyright;
    s.TitleForeColor = look.SongNameForeColor;
    s.TitleBackColor = look.SongNameBackColor;
    s.AuthorForeColor = look.AuthorForeColor;
    s.AuthorBackColor = look.AuthorBackColor;
    s.CopyrightForeColor = look.CopyrightForeColor;
    s.CopyrightBackColor = look.CopyrightBackColor;
    return s;
}
