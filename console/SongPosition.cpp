/*
 * Keeps the state of the current song and tells the listeners about each change to it. Every step
 * first stores all it has to change and then notifies once, so a listener reads finished values.
 * No step compares with the old value, so setting the same value again notifies too.
 */
#include "console/SongPosition.h"

#include "platform/LongLines.h"

void SongPosition::LoadSong(const SongRecord& record, const Transition& defaultSong) {
    m_song.Load(record, defaultSong);
    // Counted before the listeners run, so one that asks for the count already sees this song in
    // it.
    ++m_songsLoaded;
    m_listeners.Notify();
}

// Only the song itself is emptied: the load count, scroll positions, step direction and caption
// stay until their own steps change them.
void SongPosition::ClearSong(const Transition& defaultSong) {
    m_song.Clear(defaultSong);
    m_listeners.Notify();
}

void SongPosition::SetNextTextIndex(int index) {
    m_song.NextTextIndex = index;
    m_listeners.Notify();
}

void SongPosition::SetDisplayedText(const QString& label) {
    m_song.DisplayedText = label;
    m_listeners.Notify();
}

// Position and label change under a single notification, so no listener sees the new index with
// the old label. From index 4, a step of -1 looks up the label of entry 3.
void SongPosition::StepPlayOrder(int by) {
    m_song.NextTextIndex += by;
    m_song.DisplayedText = m_song.Order.Label(m_song.NextTextIndex);
    m_listeners.Notify();
}

void SongPosition::GoToPlayOrderEnd() {
    m_song.GoToPlayOrderEnd();
    m_listeners.Notify();
}

void SongPosition::MarkSongChanged(bool changed) {
    m_song.SongChanged = changed;
    m_listeners.Notify();
}

void SongPosition::MarkSongInfoShown(bool shown) {
    m_song.SongInfoShown = shown;
    m_listeners.Notify();
}

void SongPosition::SetShowInfoOn(const QString& value) {
    m_song.Fields.ShowInfoOn = value;
    m_listeners.Notify();
}

void SongPosition::SetNotes(const QString& text) {
    m_song.Fields.Notes = text;
    m_listeners.Notify();
}

void SongPosition::TakeSetupField(const QString& field, const Transition& defaultSong) {
    m_song.TakeSetupField(field, defaultSong);
    m_listeners.Notify();
}

void SongPosition::SetSongTransition(const Transition& transition) {
    m_song.CurrentSongTransition = transition;
    m_listeners.Notify();
}

void SongPosition::SetUseDefaultTransition(bool ticked) {
    m_song.UseDefaultTransition = ticked;
    m_listeners.Notify();
}

// The value is stored without a limit; SongParts::ScrollMax gives the highest useful one, 3 for
// five parts, and BoxAt returns empty boxes beyond the last part.
void SongPosition::SetScroll(Row row, int value) {
    (row == Row::Verses ? m_stanzaScroll : m_refrainScroll) = value;
    m_listeners.Notify();
}

void SongPosition::ResetScrolls() {
    m_stanzaScroll = m_refrainScroll = 1;
    m_listeners.Notify();
}

void SongPosition::SetStepDirection(int direction) {
    m_stepDirection = direction;
    m_listeners.Notify();
}

void SongPosition::SetPlayOrderShown(const PartNavigation::Mark& mark) {
    m_playOrderShown = mark;
    m_listeners.Notify();
}

void SongPosition::SetSelectedSong(const QString& caption) {
    // It becomes the window's caption (and the window manager's title bar).
    m_selectedSong = OneLine(caption);
    m_listeners.Notify();
}

void SongPosition::SetNextSongFlash(bool flash) {
    m_nextSongFlash = flash;
    m_listeners.Notify();
}
