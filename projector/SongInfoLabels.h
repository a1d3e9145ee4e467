#pragma once

#include "projector/SongInfoDrawing.h"

#include <optional>

class ProjectorLabel;
class ProjectorScene;
struct ProjectorLook;

// The title, author and copyright labels of the projector scene in a song
// look: each label's font at the look's size (the design size plus the
// look's offset), its colours and, through the font, its height.
class SongInfoLabels {
public:
    // The labels' point sizes at the projector's design width, scaled to the
    // monitor.
    using DesignSizes = SongInfoSizes;

    // Dresses the three labels (copies or the scene's own) in the look.
    static void Dress(ProjectorLabel& title, ProjectorLabel& author, ProjectorLabel& copyright,
                      const ProjectorLook& look, DesignSizes sizes);
    // The scene's labels and the title and author frame in the look: also
    // their transparency, the frame's colour and the author under the title.
    static void ApplyLook(ProjectorScene& scene, const ProjectorLook& look, DesignSizes sizes);
    // The point sizes of the projected lines in the look; nothing past the
    // 16-bit range (a look no window writes: nothing is drawn).
    static std::optional<SongInfoSizes> Projected(const ProjectorLook& look, DesignSizes sizes);
};
