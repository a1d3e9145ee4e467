#pragma once

#include "core/FlashWindowLink.h"
#include "core/FormatWindowLink.h"
#include "core/LaunchedWindowList.h"
#include "core/MessageWindowLink.h"
#include "core/OperatorNotesLink.h"
#include "core/PlayOrderLink.h"
#include "core/PresentationLink.h"
#include "core/ProjectorControlWindow.h"
#include "core/ProjectorSetupsOpening.h"
#include "core/VerseWindowLink.h"
#include "core/VideoWindowLink.h"
#include "core/WindowLinksSet.h"

// The links of a console or a queue list editor made without the other
// windows (tests, benchmarks): each link is its stand-in unless it is
// pointed at another before the set is taken.
class WindowLinkStandIns {
private:
    VerseWindowLink::StandIn m_verses;
    MessageWindowLink::StandIn m_messages;
    PresentationLink::StandIn m_presentations;
    VideoWindowLink::StandIn m_video;
    FlashWindowLink::StandIn m_flash;
    PlayOrderLink::StandIn m_playOrder;
    FormatWindowLink::StandIn m_format;
    OperatorNotesLink::StandIn m_notes;
    ProjectorSetupsOpening::StandIn m_setupsOpening;
    ProjectorControlWindow::StandIn m_controlWindow;
    LaunchedWindowList m_launched;

public:
    WindowLinkStandIns() = default;
    WindowLinkStandIns(const WindowLinkStandIns&) = delete;
    WindowLinkStandIns& operator=(const WindowLinkStandIns&) = delete;

    VerseWindowLink* Verses = &m_verses;
    MessageWindowLink* Messages = &m_messages;
    PresentationLink* Presentations = &m_presentations;
    VideoWindowLink* Video = &m_video;
    FlashWindowLink* Flash = &m_flash;
    PlayOrderLink* PlayOrder = &m_playOrder;
    FormatWindowLink* Format = &m_format;
    OperatorNotesLink* Notes = &m_notes;
    ProjectorSetupsOpening* SetupsOpening = &m_setupsOpening;
    ProjectorControlWindow* ControlWindow = &m_controlWindow;
    LaunchedWindows* Launched = &m_launched;

    WindowLinksSet Set() const;
};
