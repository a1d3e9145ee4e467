/*
 * Adapts the settings object to the interface the projector engine reads, so that the engine needs
 * no knowledge of clsOptions. It holds a reference and no values of its own, and all its instances
 * over one options object share that object's state.
 */
#pragma once

#include "projector/ProjectorSettings.h"

// A forward declaration is enough for a reference; only the source file needs the full class.
class clsOptions;

// The projector engine's settings read from (and, for the few it sets,
// written to) the program's settings object.
class OptionsProjectorSettings : public ProjectorSettings {
public:
    // The options object is borrowed and has to outlive this one. Being explicit, the constructor
    // never turns an options object into settings unasked.
    explicit OptionsProjectorSettings(clsOptions& options) : m_options(options) {}

    qint16 PreferredMaxLines() const override;
    qint16 PreferredMinLines() const override;
    bool TopDown() const override;
    qint16 ProjectorDisplay() const override;
    QString ProjectorTitleAuthorFrame() const override;
    QString ProjectorBackgroundImageFileName() const override;
    bool UseBackgroundImage() const override;
    QString DefaultFontName() const override;
    bool DefaultFontBold() const override;
    bool DefaultFontItalic() const override;
    qint32 PreferredFontSize() const override;
    void SetPreferredFontSize(qint32 size) override;
    bool AdjustedFontSizeToScreenRes() const override;
    qint16 AdjustFontSizeForProjectorRes() const override;
    ProjectorLook Look() const override;
    bool ShowSongInfoInMini() const override;
    QString TransitionCurrent() const override;
    QString TransitionClearAll() const override;
    QString TransitionClearWords() const override;
    qint32 ShowImageBackgroundColor() const override;
    bool UseWindowsDefaults() const override;
    qint32 ButtonBackgroundColor() const override;
    void SetMouseOnly(bool value) override;
    bool ProjectorChanged() const override;
    void SetProjectorChanged(bool value) override;
    QString IconFileName() const override;
    qint32 IconIndex() const override;

private:
    // The const methods leave this reference alone, but it does not make the object behind it
    // const.
    clsOptions& m_options;
};
