#pragma once

#include <QString>
#include <functional>

class QWidget;
class clsOptions;

// Carrying the stored settings onto the windows.

// Gives one window the look chosen in the visual preferences: its background
// colour, the background picture on the four main operator windows, and the
// colours of its controls by their kind (and, for buttons and shapes, their
// tag). With firstTime False (the look applied again to a window already
// scaled) the multi-line text boxes of the song editor and the console also
// get the text box font size in their recorded layouts.
void OptionSetForm(const clsOptions& options, QWidget* form, bool firstTime);
void OptionSetForm(QWidget* form, bool firstTime);

// Applies everything that depends on the settings to the standing windows:
// the two background pictures, the look of every operator window, the fonts
// of the song text boxes, the projector window's text and pointer, and the
// ticks of the two resolution menus.
void SetOptions(bool firstTime);
void SetOptions(clsOptions& options, bool firstTime);

// The projector engine makes the configured icon its pointer over the
// projector window; it lives above the settings and installs itself here.
using ProjectorPointerSetter = std::function<void(const QString& iconFile, int iconIndex)>;
void SetProjectorPointerSetter(ProjectorPointerSetter setter);

// The normalised picture names, as SetOptions stores them.
QString NormalisedBackgroundImage(const QString& name);
QString NormalisedProjectorImage(const QString& name);
