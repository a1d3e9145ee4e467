#pragma once

#include "settings/ProjectorLook.h"

#include <QString>

// The settings the engine reads to page text and to set the projector window
// up. The program's settings object stands behind it; tests give values of
// their own.
class ProjectorSettings {
public:
    virtual ~ProjectorSettings();

    virtual qint16 PreferredMaxLines() const = 0;
    virtual qint16 PreferredMinLines() const = 0;
    virtual bool TopDown() const = 0;
    virtual qint16 ProjectorDisplay() const = 0;
    virtual QString ProjectorTitleAuthorFrame() const = 0;
    virtual QString ProjectorBackgroundImageFileName() const = 0;
    virtual bool UseBackgroundImage() const = 0;
    virtual QString DefaultFontName() const = 0;
    virtual bool DefaultFontBold() const = 0;
    virtual bool DefaultFontItalic() const = 0;
    virtual qint32 PreferredFontSize() const = 0;
    virtual void SetPreferredFontSize(qint32 size) = 0;
    // True when the projector look leaves the text size to the monitor.
    virtual bool AdjustedFontSizeToScreenRes() const = 0;
    virtual qint16 AdjustFontSizeForProjectorRes() const = 0;

    // The projector look the screens are composed in (the settings object's
    // Look()).
    virtual ProjectorLook Look() const = 0;
    // The transition string the next drawing runs.
    virtual QString TransitionCurrent() const = 0;
    // False: every picture is put up at once, and exits do nothing.
    virtual bool TransitionsEnabled() const = 0;
    // What the song information lines show.
    virtual QString CCLINumber() const = 0;
    virtual bool ShowNumber() const = 0;
    virtual bool ShowKey() const = 0;
    virtual bool ShowSongInfoInMini() const = 0;
};
