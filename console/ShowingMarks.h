#pragma once

#include "console/ChangeListeners.h"

#include <QString>
#include <functional>

// The console's marks of what its own outputs show: whether a Flash movie
// it started plays, whether the mini view shows a song's setup preview in
// place of the live screen, and the picture file it last put on the
// projector (the engine paints it again when it redraws).
class ShowingMarks {
public:
    // A Flash movie started from the console plays; the Flash window's
    // unload clears it, however it went.
    bool PlayFlash() const { return m_playFlash; }
    void SetPlayFlash(bool playing);

    // The mini view shows a setup preview: the next step that shows the
    // live screen draws it again.
    bool PictureBoxDirty() const { return m_pictureBoxDirty; }
    void SetPictureBoxDirty(bool dirty);

    // The picture file the projector shows, as the console last put it up.
    const QString& ShowingImageFileName() const { return m_showingImageFileName; }
    void SetShowingImageFileName(const QString& path);

    // Listeners hear of each change made through the setters above.
    void Watch(std::function<void()> listener) { m_listeners.Add(std::move(listener)); }

private:
    bool m_playFlash = false;
    bool m_pictureBoxDirty = false;
    QString m_showingImageFileName;
    ChangeListeners<> m_listeners;
};
