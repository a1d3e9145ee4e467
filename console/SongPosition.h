#pragma once

#include "console/ChangeListeners.h"
#include "console/ConsoleSong.h"
#include "console/PartNavigation.h"
#include "console/SongParts.h"

#include <QString>
#include <functional>

// The console's current song and where the operator stands in it: the
// song, the scroll positions of its two rows of part boxes, the direction
// of the last part step, the play order window's text and mark, and the
// caption the window's title shows for it.
class SongPosition {
public:
    using Row = SongParts::Row;

    ConsoleSong& Song() { return m_song; }
    const ConsoleSong& Song() const { return m_song; }

    // The first part box a row shows, from 1.
    int Scroll(Row row) const { return row == Row::Verses ? m_stanzaScroll : m_refrainScroll; }
    void SetScroll(Row row, int value);
    // Both rows back at their first boxes.
    void ResetScrolls();

    // +1 or -1: which neighbour of the projected play-order entry blinks.
    int StepDirection() const { return m_stepDirection; }
    void SetStepDirection(int direction);

    // What the play order window shows and marks after each part step; the
    // window is drawn with it then and when it opens.
    const PartNavigation::Mark& PlayOrderShown() const { return m_playOrderShown; }
    void SetPlayOrderShown(const PartNavigation::Mark& mark);

    // The song's caption in the window's title: its number and name, or the
    // queue item's caption; empty without a song.
    const QString& SelectedSong() const { return m_selectedSong; }
    void SetSelectedSong(const QString& caption);

    // The "Next queue" cue blinks over ">>": the song's last part is on the
    // projector and a queue item follows.
    bool NextSongFlash() const { return m_nextSongFlash; }
    void SetNextSongFlash(bool flash);

    // Listeners hear of each change made through the setters above.
    void Watch(std::function<void()> listener) { m_listeners.Add(std::move(listener)); }

private:
    ConsoleSong m_song;
    int m_stanzaScroll = 1;
    int m_refrainScroll = 1;
    int m_stepDirection = 1;
    PartNavigation::Mark m_playOrderShown;
    QString m_selectedSong;
    bool m_nextSongFlash = false;
    ChangeListeners<> m_listeners;
};
