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

    // The projector look the mini view, clearing and the preview draw with.
    virtual ProjectorLook Look() const = 0;
    virtual bool ShowSongInfoInMini() const = 0;
    // The transition string the next drawing runs.
    virtual QString TransitionCurrent() const = 0;
    virtual QString TransitionClearAll() const = 0;
    virtual QString TransitionClearWords() const = 0;
    // The colour around a picture shown on the projector and in previews.
    virtual qint32 ShowImageBackgroundColor() const = 0;
    // The operator windows' button colour: the system's button face, or the
    // chosen colour.
    virtual bool UseWindowsDefaults() const = 0;
    virtual qint32 ButtonBackgroundColor() const = 0;
    virtual void SetMouseOnly(bool value) = 0;
    virtual bool ProjectorChanged() const = 0;
    virtual void SetProjectorChanged(bool value) = 0;
    // The pointer icon over the projector window.
    virtual QString IconFileName() const = 0;
    virtual qint32 IconIndex() const = 0;
};
