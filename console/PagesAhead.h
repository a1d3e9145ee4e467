#pragma once

#include "projector/clsProjector.h"

#include <QString>
#include <optional>

class ConsoleQueueList;
class ConsoleView;
class EngineSource;
class SongLoading;
class SongParts;
class SongPosition;

// The pages the operator is likely to show next, handed to the engine to
// compose ahead: the next and the previous page as ">" and "<" allow, the
// next and the previous part of the play order, and the first part of the
// queue's next item when it is a song (read from the song file once for
// each item). When the next item is a picture, its picture is decoded ahead
// at the sizes the projector and the mini view draw it at, and so is the
// logo until it is first shown, and a picture dragged over the mini view
// while the drag lasts; a picture no longer next is let go.
class PagesAhead {
public:
    // The queue's next song is read from the song file through loading.
    PagesAhead(const ConsoleView& view, const SongPosition& position,
               const ConsoleQueueList& queueItems, SongLoading& loading,
               const EngineSource& engines);
    PagesAhead(const PagesAhead&) = delete;
    PagesAhead& operator=(const PagesAhead&) = delete;

    void ForecastPages();
    // Holds ForecastPages back for as long as it lasts: a step that crosses
    // into another queue item forecasts once it has ended, and a forecast
    // in the middle (the song after the next read from the song file)
    // would keep the item's first part off the projector until it is done.
    class Hold {
    public:
        explicit Hold(PagesAhead& pages) : m_pages(pages) { ++m_pages.m_held; }
        ~Hold() { --m_pages.m_held; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        PagesAhead& m_pages;
    };
    // A picture file dragged over the mini view, likely dropped there next:
    // decoded ahead as a dropped picture is projected; empty once the drag
    // has left or been dropped, which lets it go.
    void PictureDraggedOver(const QString& path);

private:
    // The text of the part a part step projects for the label; nothing when
    // the song has no such part.
    static std::optional<QString> PartText(const SongParts& parts, const QString& label);
    // The queue's next item's code, as the queue list shows the place.
    QString NextQueueCode() const;
    std::optional<clsProjector::PageForecast> NextQueueSongPage();
    void DecodePicturesAhead();

    // Whether the song information goes with the label's part of the
    // current song.
    bool ShowInfoForPart(const QString& label, const QString& showInfoOn) const;

    const ConsoleView& m_view;
    const SongPosition& m_position;
    const ConsoleQueueList& m_queueItems;
    SongLoading& m_loading;
    const EngineSource& m_engines;
    // The queue item NextQueueSongPage last read, and what it gave.
    QString m_nextQueueCode;
    std::optional<clsProjector::PageForecast> m_nextQueuePage;
    QString m_dragged;
    int m_held = 0;
};
