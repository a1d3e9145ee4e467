#pragma once

#include "projector/SongInfoLook.h"
#include "settings/ProjectorLook.h"
#include "settings/Transition.h"

#include <QSize>
#include <QString>
#include <QtGlobal>

class clsOptions;
class ProjectorConsole;

// Everything the projector engine draws with besides its request: the saved
// projector look, the few display choices of the other settings, and the
// console's modes that decide how a screen goes up. The engine holds one
// such value and draws only from it; it takes a fresh one at the start of
// each outermost call (clsProjector::SetDisplaySource), or is handed one
// (clsProjector::SetDisplay), so a change of the settings reaches the
// projector with the next call, never half way through one.
struct DisplaySettings {
    ProjectorLook Look;

    bool TransitionsEnabled = false;
    // The song information lines over the console's mini view too.
    bool ShowSongInfoInMini = false;
    // What the song information lines carry besides title, author and
    // copyright.
    bool ShowNumber = false;
    bool ShowKey = false;
    QString CCLINumber;
    Transition TransitionClearAll;
    Transition TransitionClearWords;
    // The ground around a picture file put on the projector.
    qint32 ShowImageBackgroundColor = 0;

    // The console's modes: RS-232 flash-freeze, transitions turned off, the
    // projector window toggle (the window shows on its monitor only while
    // it reads "On").
    bool RS232Freeze = false;
    bool TransitionsDisabled = false;
    bool ProjectorWindowOn = true;
    // The console's mini view; an empty size while it has none.
    QSize MiniViewSize;

    // The song information lines of a song as these settings build them;
    // WholeNumberField: the mini view's of a frozen projector.
    SongInfoCaptions CaptionsOf(const SongInfoFields& song, bool WholeNumberField = false) const;
    // The licence number is a number that is 0 (not empty, not words).
    bool LicenceIsZero() const;

    // The settings' part of the value from a settings object, and the
    // console's part from a console.
    static DisplaySettings Of(const clsOptions& options, const ProjectorConsole& console);

    bool operator==(const DisplaySettings&) const = default;
};
