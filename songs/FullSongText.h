#pragma once

#include "platform/ShownText.h"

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
// verses, choruses, bridges. Every line ends with lineEnd, CR LF unless the
// caller prints with another; the parts' own texts go in as stored.
QString SongHeadingAndParts(const SongRecord& song,
                            const QString& lineEnd = QStringLiteral("\r\n"));

// The last line of FullSongText, without a line end: "Copyright " and the
// year when the song has one, then a blank and the publisher when it has
// one; empty for a song with neither.
QString SongCopyrightLine(const SongRecord& song);

// FullSongText as a window shows or prints it: each field read no further
// than SongRecord::ShownFieldLength, the whole cut through the door
// (ShownText), with the words for what was left out.
ShownText ShownFullSongText(const SongRecord& song);
