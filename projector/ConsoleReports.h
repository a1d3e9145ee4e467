#pragma once

#include <QColor>

struct SongInfoLook;
struct SongInfoCaptions;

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

    // The console's copy of the projected message line.
    virtual void SetMessageLabelVisible(bool visible) = 0;
    // Its colours follow the look of the screen on the projector.
    virtual void SetMessageLabelColors(const QColor& fore, const QColor& back) = 0;

    // The song information lines drawn on the projector, for the mini view
    // (only told while the settings want them there): the console draws them
    // over its mini view with DrawSongInfo.
    virtual void ShowSongInfoInMiniView(const SongInfoLook& look,
                                        const SongInfoCaptions& lines) = 0;
};
