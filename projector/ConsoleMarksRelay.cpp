#include "projector/ConsoleMarksRelay.h"

#include "projector/ConsoleReports.h"
#include "projector/ProjectorShowingPublisher.h"

ConsoleMarksRelay::ConsoleMarksRelay(const ProjectorShowingPublisher& publisher,
                                     const ProjectorShowing& now, ConsoleReports& console)
    : m_console(console), m_before(now) {
    m_connection = QObject::connect(&publisher, &ProjectorShowingPublisher::Changed,
                                    [this](const ProjectorShowing& changed) { Follow(changed); });
}

ConsoleMarksRelay::~ConsoleMarksRelay() {
    QObject::disconnect(m_connection);
}

void ConsoleMarksRelay::Follow(const ProjectorShowing& now) {
    const bool screenWentUp = now.ScreensPutUp != m_before.ScreensPutUp;
    if (screenWentUp) {
        if (!now.Cleared)
            m_console.SetSongChanged(false);
        m_console.SetPictureBoxDirty(false);
    }
    if (now.SongInfoOnProjector && (screenWentUp || !m_before.SongInfoOnProjector))
        m_console.SetSongInfoShown(true);
    m_before = now;
}
