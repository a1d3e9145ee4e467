/*
 * Derives the kind from the showing flags; a passage wins when both are set.
 */
#include "projector/ProjectionRequest.h"

ProjectionRequest::Kind ProjectionRequest::KindShowing(const ProjectorShowing& showing) {
    if (showing.ShowingBibleVerse)
        return Kind::BibleVerse;
    if (showing.ShowingSpontaneousText)
        return Kind::SpontaneousText;
    return Kind::Song;
}
