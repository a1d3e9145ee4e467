/*
 * Each setter stores its value and then notifies without comparing, so listeners read the new mark
 * and also hear when the same value is set again.
 */
#include "console/ShowingMarks.h"

void ShowingMarks::SetPlayFlash(bool playing) {
    m_playFlash = playing;
    m_listeners.Notify();
}

void ShowingMarks::SetPictureBoxDirty(bool dirty) {
    m_pictureBoxDirty = dirty;
    m_listeners.Notify();
}

void ShowingMarks::SetShowingImageFileName(const QString& path) {
    m_showingImageFileName = path;
    m_listeners.Notify();
}
