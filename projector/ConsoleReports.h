#pragma once

// What the projector engine reports back to the live console.
class ConsoleReports {
public:
    virtual ~ConsoleReports();

    // The console's mark that the song information lines were shown for its
    // song. The console keeps it from the published value; the projector
    // window's preview exit puts it back when returning the projector to its
    // monitor drew the lines only for the preview's sake.
    virtual bool SongInfoShown() const = 0;
    virtual void SetSongInfoShown(bool shown) = 0;

    // The console's copy of the projected message line; its colours come
    // with the published value.
    virtual void SetMessageLabelVisible(bool visible) = 0;
};
