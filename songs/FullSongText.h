#pragma once

#include <QString>

class SongRecord;

// The whole song as one CR LF text, as the song editor's full-screen view
// shows it and the quick printout prints it: a heading line (hymnal number,
// title, key, author), every part that holds text under its label, then the
// copyright year and the publisher.
QString FullSongText(const SongRecord& song);
