#pragma once

#include "projector/SongInfoDrawing.h"
#include "projector/SongInfoLook.h"

#include <functional>
#include <optional>

class PreviewBox;
class ProjectorScene;
struct DisplaySettings;
struct ProjectorShowing;

// The song information lines as a screen goes up with them: the projector's
// labels given their captions, the lines drawn over the operator's mini view
// as the settings want them there, and what the engine shows noted.
class SongInfoOnScreen {
public:
    struct Stage {
        ProjectorScene& Scene;
        ProjectorShowing& Showing;
        const DisplaySettings& Display;
        // The mini view, looked for only when the lines go on it.
        std::function<PreviewBox*()> MiniView;
        int PrimaryScreenWidth = 0;
    };
    // The lines of the song in the look, their captions rebuilt when
    // reload, as the projector screen shows them at the sizes given; nothing
    // when none go on the projector (a frozen projector, whose mini view
    // alone gets them, or no sizes).
    static std::optional<SongInfoBlock> Prepare(const Stage& stage, const SongInfoFields& song,
                                                bool reload, const ProjectorLook& look,
                                                const std::optional<SongInfoSizes>& sizes);

private:
    static void DrawInMiniView(const Stage& stage, const SongInfoLook& look,
                               const SongInfoCaptions& lines);
};
