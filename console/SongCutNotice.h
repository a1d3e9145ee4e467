#pragma once

#include <QString>

class SongRecord;

// What the console says, once, of a song it shows only in part: the fields
// read cut (SongRecord::CutForShowing) and the parts of more lines than its
// boxes show and the projector pages.
class SongCutNotice {
public:
    static QString Title() { return QStringLiteral("Text cut!"); }
    // The words for a song as read for showing, a line for each field or
    // part cut; empty when the console shows all of it.
    static QString Message(const SongRecord& shown);
};
