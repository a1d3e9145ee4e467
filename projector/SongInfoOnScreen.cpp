/*
 * Decides where the song lines go when a screen comes up: on the projector, on the operator's mini
 * view, on both or on neither. The scene's labels hold the captions between calls, so a call
 * without reload shows again what they last got. The drawing on the projector is left to the
 * caller, who gets the finished block back.
 */
#include "projector/SongInfoOnScreen.h"

#include "projector/DisplaySettings.h"
#include "projector/ImageSurface.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorScene.h"
#include "projector/ProjectorShowing.h"

std::optional<SongInfoBlock> SongInfoOnScreen::Prepare(const Stage& stage,
                                                       const SongInfoFields& song, bool reload,
                                                       const ProjectorLook& look,
                                                       const std::optional<SongInfoSizes>& sizes) {
    const SongInfoLook info = SongInfoLook::FromLook(look);
    ProjectorScene& scene = stage.Scene;
    if (stage.Showing.Frozen) {
        // The audience keeps the frozen picture; only the operator's mini
        // view follows.
        if (stage.Display.ShowSongInfoInMini)
            DrawInMiniView(stage, info, stage.Display.CaptionsOf(song, true));
        stage.Showing.ShowingSongInfo = true;
        return std::nullopt;
    }
    if (reload) {
        const SongInfoCaptions built = stage.Display.CaptionsOf(song);
        scene.Title().SetCaption(built.Title);
        scene.Author().SetCaption(built.Author);
        scene.Copyright().SetCaption(built.Copyright);
    }
    // The captions are read back from the labels, not from the song, so both cases go on with the
    // same text.
    const SongInfoCaptions lines{scene.Title().Caption(), scene.Author().Caption(),
                                 scene.Copyright().Caption()};
    // Without sizes the labels still have their new captions, but the mini view and the showing
    // flags stay as they were.
    if (!sizes)
        return std::nullopt;
    if (stage.Display.ShowSongInfoInMini)
        DrawInMiniView(stage, info, lines);
    stage.Showing.SongInfoOnProjector = true;
    stage.Showing.ShowingSongInfo = true;
    return SongInfoBlock{info, lines, *sizes};
}

void SongInfoOnScreen::DrawInMiniView(const Stage& stage, const SongInfoLook& look,
                                      const SongInfoCaptions& lines) {
    // Noted before the box is looked for, so the lines are on record even when there is no picture
    // to draw them on.
    stage.Showing.MiniViewSongInfo = lines;
    PreviewBox* mini = stage.MiniView();
    if (!mini || mini->Image().isNull())
        return;
    ImageSurface surface(mini->Image());
    PreviewFontSizing sizing;
    // An unknown width of zero keeps the default of 640.
    if (stage.PrimaryScreenWidth > 0)
        sizing.PrimaryScreenWidth = stage.PrimaryScreenWidth;
    DrawSongInfo(surface, look, lines, sizing);
    stage.Scene.MiniViewChanged();
}
