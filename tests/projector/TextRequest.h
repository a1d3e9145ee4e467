#pragma once

#include "projector/ProjectionRequest.h"

// A request for a text of the kind, with or without the song information
// lines of the song.
inline ProjectionRequest TextRequest(const QString& text, bool showInfo = false,
                                     ProjectionRequest::Kind kind = ProjectionRequest::Kind::Song,
                                     const SongInfoFields& song = {}) {
    ProjectionRequest request;
    request.TextKind = kind;
    request.Text = text;
    request.ShowSongInfo = showInfo;
    request.Song = song;
    return request;
}
