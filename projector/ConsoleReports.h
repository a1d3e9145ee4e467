#pragma once

// The console's mark that the projector window's keys and the setups window
// keep and put back around a preview. The console's copy of the message line
// follows the published value (ProjectorShowing) instead.
class ConsoleReports {
public:
    virtual ~ConsoleReports();

    // The console's mark that the song information lines were shown for its
    // song. The console keeps it from the published value; the projector
    // window's preview exit puts it back when returning the projector to its
    // monitor drew the lines only for the preview's sake.
    virtual bool SongInfoShown() const = 0;
    virtual void SetSongInfoShown(bool shown) = 0;
};
