#include "projector/DisplaySettings.h"

#include "projector/ProjectorConsole.h"
#include "projector/SongInfoDrawing.h"
#include "settings/clsOptions.h"

DisplaySettings DisplaySettings::Of(const clsOptions& options, const ProjectorConsole& console) {
    DisplaySettings display;
    display.Look = options.Look;
    const MiscSettings& misc = options.Misc;
    display.TransitionsEnabled = misc.TransitionsEnabled;
    display.ShowSongInfoInMini = misc.ShowSongInfoInMini;
    display.ShowNumber = misc.ShowNumber;
    display.ShowKey = misc.ShowKey;
    display.CCLINumber = misc.CCLINumber;
    display.TransitionClearAll = misc.TransitionClearAll;
    display.TransitionClearWords = misc.TransitionClearWords;
    display.ShowImageBackgroundColor = misc.ShowImageBackgroundColor;
    display.RS232Freeze = console.RS232FreezeTicked();
    display.TransitionsDisabled = console.DisableTransitionsTicked();
    display.ProjectorWindowOn = console.ProjectorWindowToggledOn();
    display.MiniViewSize = console.MiniViewSize();
    return display;
}

SongInfoCaptions DisplaySettings::CaptionsOf(const SongInfoFields& song,
                                             bool WholeNumberField) const {
    return BuildSongInfoCaptions(song, ShowNumber, ShowKey, CCLINumber, WholeNumberField);
}

bool DisplaySettings::LicenceIsZero() const {
    bool ok = false;
    const double number = CCLINumber.trimmed().toDouble(&ok);
    return !CCLINumber.trimmed().isEmpty() && ok && number == 0;
}
