#include "console/SongPosition.h"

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
    m_selectedSong = caption;
    m_listeners.Notify();
}

void SongPosition::SetNextSongFlash(bool flash) {
    m_nextSongFlash = flash;
    m_listeners.Notify();
}
