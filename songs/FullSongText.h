#pragma once

#include <QString>

class SongRecord;

// The whole song as one CR LF text, as the song editor's full-screen view
// shows it and the quick printout prints it: a heading line (hymnal number,
// title, key, author), every part that holds text under its label, then the
// copyright year and the publisher.
QString FullSongText(const SongRecord& song);

// The heading line and the parts of FullSongText, which the song editor's
// quick copy shares: the heading, an empty line, then each part that holds
// text as its label ("Verse 3"), its text and an empty line, in the order
// verses, choruses, bridges. Every line ends with CR LF.
QString SongHeadingAndParts(const SongRecord& song);
