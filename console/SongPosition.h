#pragma once

#include "console/ChangeListeners.h"
#include "console/ConsoleSong.h"
#include "console/PartNavigation.h"
#include "console/SongParts.h"

#include <QString>
#include <functional>

class SongRecord;

// The console's current song and where the operator stands in it: the
// song, the scroll positions of its two rows of part boxes, the direction
// of the last part step, the play order window's text and mark, and the
// caption the window's title shows for it.
class SongPosition {
public:
    using Row = SongParts::Row;

    // The song is read here and changed only through the steps below, so
    // the listeners hear of every change.
    const ConsoleSong& Song() const { return m_song; }

    // A song record becomes the current song, before its first part; the
    // song's own transition, or else the default song transition, in force.
    void LoadSong(const SongRecord& record, const Transition& defaultSong);
    // How many songs were taken so far: a step that opens a queue item
    // tells by it whether a song came of it or the song could not be read.
    int SongsLoaded() const { return m_songsLoaded; }
    // No current song; the default song transition comes back in force.
    void ClearSong(const Transition& defaultSong);

    // The play-order position of the part on the projector, and its label.
    void SetNextTextIndex(int index);
    void SetDisplayedText(const QString& label);
    // Moves the position by that many entries (+1 or -1) and takes the
    // label of the entry reached.
    void StepPlayOrder(int by);
    // After the last entry, as when "<<" comes into the song from behind.
    void GoToPlayOrderEnd();

    // Whether the song's screens are still to be drawn, and whether its
    // information lines were drawn.
    void MarkSongChanged(bool changed);
    void MarkSongInfoShown(bool shown);

    // What the song file holds for the song's "Show info on" and notes
    // fields, once written or read back.
    void SetShowInfoOn(const QString& value);
    void SetNotes(const QString& text);

    // The transition and captions of the "Current song" menu as the setup
    // field (field 36) gives them, after it was written or read back.
    void TakeSetupField(const QString& field, const Transition& defaultSong);
    // The transition the song plays, and the "Use default transition" tick.
    void SetSongTransition(const Transition& transition);
    void SetUseDefaultTransition(bool ticked);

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

    // Listeners hear once of each change made through the functions above.
    void Watch(std::function<void()> listener) { m_listeners.Add(std::move(listener)); }

private:
    ConsoleSong m_song;
    int m_stanzaScroll = 1;
    int m_refrainScroll = 1;
    int m_stepDirection = 1;
    PartNavigation::Mark m_playOrderShown;
    QString m_selectedSong;
    bool m_nextSongFlash = false;
    int m_songsLoaded = 0;
    ChangeListeners<> m_listeners;
};
