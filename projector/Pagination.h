#pragma once

#include "platform/LongLines.h"
#include "projector/PieceList.h"

#include <QStringList>
#include <optional>

// Paging a song part, Bible passage or spontaneous text into projector
// screens. A line that is exactly "/" or "\" forces a break; a line that is
// exactly "<" or ">" opens or closes a block kept on one screen. Where a
// stretch would end with a short screen, break lines are inserted so that
// its screens come out more even. Marker lines are never shown.

// Texts longer than this are refused rather than paged: nothing sung or read
// in a service comes near it, and the balancing walk grows with the square of
// the length. The console's boxes show as many lines as this.
constexpr int MaxPagedLines = int(ShownLineCount);

struct PagingLimits {
    int MaxLines = 4;
    int MinLines = 2;
};

// The limits for songs and spontaneous text, straight from the settings.
PagingLimits SongPagingLimits(int preferredMaxLines, int preferredMinLines);
// The limits for a Bible passage: the verse lines per page, and half of it.
PagingLimits VersePagingLimits(int linesPerPage);

// The lines of a text. CR LF, a bare LF and a bare CR each end a line, so text
// from any editor pages alike; a text ending with a line end ends with an
// empty line; the empty text has no lines.
QStringList SplitTextLines(const QString& text);

// The screens of a text, each line of a screen followed by CR LF. A maximum
// of 0 or less pages as 1. std::nullopt for a text of more than MaxPagedLines
// lines.
std::optional<PieceList> SplitIntoPieces(const QString& text, int maxLines, int minLines);

bool IsBreakMarkerLine(const QString& line);
bool IsKeepMarkerLine(const QString& line);

// The helpers of the walk, on the line list (slots from 1).
void InsertBreakLine(int position, PieceList& lines);
bool RangeHasNoMarkers(int first, int last, const PieceList& lines);
// Lines from start up to the next keep marker, break markers not counted; the
// list's last line is never counted.
int CountLinesToKeepMarker(int start, const PieceList& lines);
// Lines from start up to the next break marker, keep markers not counted; the
// list's last line is never counted.
int CountLinesToBreakMarker(int start, const PieceList& lines);
