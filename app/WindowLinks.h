#pragma once

#include "core/LaunchedWindowList.h"
#include "core/OperatorNotesRelay.h"
#include "core/PlayOrderRelay.h"
#include "core/ProjectorControlSwitchRelay.h"
#include "core/QueueVerseItemsRelay.h"
#include "core/SetupsLiveControlsRelay.h"
#include "core/SongProjectorSetupRelay.h"
#include "core/WindowLinksSet.h"
#include "media/FlashWindowOpener.h"
#include "media/SlideWindows.h"
#include "media/VideoWindowOpener.h"
#include "queue/FormatWindowOpener.h"
#include "setups/ProjectorControlOpener.h"
#include "setups/SetupsWindowOpening.h"
#include "verses/MessageWindowOpener.h"
#include "verses/VerseWindowOpener.h"

class MediaConsoleLink;

// The links between the program's windows, made once before any window is
// registered and kept for the whole run: the openers that load a window on
// demand, and the relays to the windows that exist only while they are open
// (each attaches as it is made and detaches as it goes). The windows and
// controllers that use a link are handed it when they are made.
class WindowLinks {
public:
    // console: the relay through which the windows below the console reach it.
    explicit WindowLinks(MediaConsoleLink& console);
    ~WindowLinks();
    WindowLinks(const WindowLinks&) = delete;
    WindowLinks& operator=(const WindowLinks&) = delete;

    // What the live console and the queue list editor are handed.
    WindowLinksSet Set();

    // The verse window, loaded on first use.
    VerseWindowOpener Verses;
    // The message window, loaded afresh each time.
    MessageWindowOpener Messages;
    // The slide decks: importing, the presentation options, closing the
    // running shows.
    SlideWindows Presentations;
    // The video panel, loaded on first use.
    VideoWindowOpener Video;
    // The Flash window over the projector window.
    FlashWindowOpener Flash;
    // The play order window, while the console has it loaded.
    PlayOrderRelay PlayOrder;
    // The format window, for the song editor, the queue list editor and
    // the console.
    FormatWindowOpener Format;
    // The operator notes window, while it is loaded.
    OperatorNotesRelay Notes;
    // The queue list editor the verse window stores verse items in.
    QueueVerseItemsRelay QueueVerses;
    // The console's switch for the projector control window.
    ProjectorControlSwitchRelay ControlSwitch;
    // The console's current song, whose own setup the setups window opens,
    // and the console window's live controls it takes while it is open.
    SongProjectorSetupRelay SetupsSong;
    SetupsLiveControlsRelay SetupsControls;
    // The projector setups window, as the console opens it.
    SetupsWindowOpening SetupsOpening;
    // The projector control window, as the console opens and presses it.
    ProjectorControlOpener ControlWindow;
    // The windows of other programs the console's launches moved over the
    // projector window, which the projector window comes back over.
    LaunchedWindowList Launched;
};
