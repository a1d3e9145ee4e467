/*
 * Forwards each projector setting to the same-named call on the options object. Nothing is cached,
 * converted or checked here, so a change in the options is seen at the next read, and a value set
 * here goes straight into that shared object.
 */
#include "projector/OptionsProjectorSettings.h"

#include "settings/clsOptions.h"

// This limit and the minimum below are passed on separately and are not compared with each other
// here.
qint16 OptionsProjectorSettings::PreferredMaxLines() const {
    return m_options.PreferredMaxLines();
}

qint16 OptionsProjectorSettings::PreferredMinLines() const {
    return m_options.PreferredMinLines();
}

bool OptionsProjectorSettings::TopDown() const {
    return m_options.TopDown();
}

qint16 OptionsProjectorSettings::ProjectorDisplay() const {
    return m_options.ProjectorDisplay();
}

QString OptionsProjectorSettings::ProjectorTitleAuthorFrame() const {
    return m_options.ProjectorTitleAuthorFrame();
}

QString OptionsProjectorSettings::ProjectorBackgroundImageFileName() const {
    return m_options.ProjectorBackgroundImageFileName();
}

// The flag and the picture's file name are independent: a name can be there while the flag is off,
// so a caller has to ask for both.
bool OptionsProjectorSettings::UseBackgroundImage() const {
    return m_options.UseBackgroundImage();
}

QString OptionsProjectorSettings::DefaultFontName() const {
    return m_options.DefaultFontName();
}

bool OptionsProjectorSettings::DefaultFontBold() const {
    return m_options.DefaultFontBold();
}

bool OptionsProjectorSettings::DefaultFontItalic() const {
    return m_options.DefaultFontItalic();
}

qint32 OptionsProjectorSettings::PreferredFontSize() const {
    return m_options.PreferredFontSize();
}

bool OptionsProjectorSettings::AdjustedFontSizeToScreenRes() const {
    return m_options.AdjustedFontSizeToScreenRes();
}

qint16 OptionsProjectorSettings::AdjustFontSizeForProjectorRes() const {
    return m_options.AdjustFontSizeForProjectorRes();
}

// Returned by value, so the caller holds a look of one moment. Later changes in the options reach
// it only through another call.
ProjectorLook OptionsProjectorSettings::Look() const {
    return m_options.Look();
}

bool OptionsProjectorSettings::ShowSongInfoInMini() const {
    return m_options.ShowSongInfoInMini();
}

QString OptionsProjectorSettings::TransitionCurrent() const {
    return m_options.TransitionCurrent();
}

QString OptionsProjectorSettings::TransitionClearAll() const {
    return m_options.TransitionClearAll();
}

QString OptionsProjectorSettings::TransitionClearWords() const {
    return m_options.TransitionClearWords();
}

qint32 OptionsProjectorSettings::ShowImageBackgroundColor() const {
    return m_options.ShowImageBackgroundColor();
}

bool OptionsProjectorSettings::UseWindowsDefaults() const {
    return m_options.UseWindowsDefaults();
}

qint32 OptionsProjectorSettings::ButtonBackgroundColor() const {
    return m_options.ButtonBackgroundColor();
}

// Asking does not reset the flag from this side; whoever has dealt with the change calls
// SetProjectorChanged(false).
bool OptionsProjectorSettings::ProjectorChanged() const {
    return m_options.ProjectorChanged();
}

QString OptionsProjectorSettings::IconFileName() const {
    return m_options.IconFileName();
}

qint32 OptionsProjectorSettings::IconIndex() const {
    return m_options.IconIndex();
}

// No range is applied here; the size goes on exactly as given.
void OptionsProjectorSettings::SetPreferredFontSize(qint32 size) {
    m_options.SetPreferredFontSize(size);
}

// This setting can only be written through this class, which has no matching read.
void OptionsProjectorSettings::SetMouseOnly(bool value) {
    m_options.SetMouseOnly(value);
}

void OptionsProjectorSettings::SetProjectorChanged(bool value) {
    m_options.SetProjectorChanged(value);
}
