#pragma once

#include "settings/SettingsGroup.h"

#include <QList>
#include <QString>
#include <functional>

class QAction;
class QObject;
class QWidget;
class clsOptions;
struct ControlLayout;
struct GeneralSettings;
struct ProjectorLook;

// Carrying the stored settings onto the windows. Each window applies what it
// shows itself, when it is created and when the settings object signals a
// change of the group; these are the pieces they share.

// Keeps a window showing a group of settings: runs apply now (again False) and
// each time the program's settings object signals a change of the group
// (again True), for as long as the window lives.
void FollowSettings(QObject* window, SettingsGroup group,
                    const std::function<void(bool again)>& apply);

// Gives one window the look chosen in the visual preferences: its background
// colour, the background picture on the main operator windows (their
// backdrop, see FormBackdrop), and the colours of its controls by their kind
// (and, for buttons and shapes, their tag). A window applying the look again
// after a change hands its recorded layout as fontSizes: its multi-line text
// boxes then get the text box font size there, so that the next rescaling
// keeps the chosen size.
void OptionSetForm(const clsOptions& options, QWidget* form, ControlLayout* fontSizes = nullptr);

// The font of a song text box: the chosen text box font (Courier New when
// none is named) at size points (the size is kept when not positive).
void SetTextBoxFont(QWidget* box, const GeneralSettings& general, double size);
// The outer width of an operator window over its width at load: how much the
// window has grown, by which its text box fonts grow.
double WindowGrowth(QWidget* form);
// Ticks entry chosen of a menu's entries and clears the others (none for an
// index outside them).
void TickOne(const QList<QAction*>& entries, int chosen);

// Applies everything that depends on the settings: normalises and loads the
// operator windows' background picture and the projector background picture,
// then has the windows apply their look again (the general and miscellaneous
// change signals) and the projector window its text and pointer.
void SetOptions();
void SetOptions(clsOptions& options);

// The projector window's text look (colour, font) and pointer; it lives above
// the settings, so the program installs it here.
using ProjectorWindowApplier = std::function<void(const ProjectorLook& look)>;
void SetProjectorWindowApplier(ProjectorWindowApplier applier);
// Gives the projector window a look's text and pointer through the applier
// installed (nothing while none is).
void ApplyToProjectorWindow(const ProjectorLook& look);

// The normalised picture names, as SetOptions stores them.
QString NormalisedBackgroundImage(const QString& name);
QString NormalisedProjectorImage(const QString& name);
