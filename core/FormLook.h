#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <functional>

class QWidget;
class PictureHolder;

// The look of the program's windows: colours, the background picture of the
// operator windows, and the hook through which a window that loads asks the
// settings to give it the chosen look. The settings sit above this library,
// so they install themselves here at start-up.

// What a window shows behind its controls. Under the desktop's colours most
// windows take the workspace colour and a few small dialogs the button face;
// the main operator windows (navigation, song editor, queue list editor,
// console) paint the background picture when one is chosen. A window says
// which it is; the default is the workspace.
enum class FormBackdrop { Workspace, ButtonFace, Picture };
void SetFormBackdrop(QWidget* form, FormBackdrop backdrop);
FormBackdrop FormBackdropOf(const QWidget* form);

// A colour value as the settings files hold it: red + 256 x green + 65536 x
// blue, or 0x80000000 plus a system colour index (button face, window text...),
// which follows the desktop's palette.
QColor ColorFromValue(qint64 value);

// Applies the visual preferences to a window that has just loaded, after
// giving it its backdrop (nothing is applied until installed).
using FormLookApplier = std::function<void(QWidget* form)>;
void SetFormLookApplier(FormLookApplier applier);
void ApplyFormLook(QWidget* form, FormBackdrop backdrop = FormBackdrop::Workspace);

// Whether the operator windows paint the background picture (nothing installed:
// no).
void SetFormPictureRule(std::function<bool()> rule);
bool FormPicturePainted();

// The holder of the operator windows' background picture (the navigation
// window's hidden "Picture1", which registers itself); nullptr while none is
// registered or after it is gone.
void SetOperatorPictureHolder(PictureHolder* holder);
PictureHolder* OperatorPictureHolder();

// A window's background colour; setting it clears what was painted, as the
// picture sits on the background.
void SetFormBackColor(QWidget* form, const QColor& color);
QColor FormBackColor(const QWidget* form);
// Paints the held background picture stretched over the window's inner area
// (or clears, when no picture is held).
void PaintFormPicture(QWidget* form);
// Clears what was painted, so that the background colour shows.
void ClearFormDrawing(QWidget* form);

// One colour of a control, given as a colour value (see ColorFromValue).
void SetControlColor(QWidget* control, QPalette::ColorRole role, qint64 value);
// A control's background: its own and its button face, filled.
void SetControlBackColor(QWidget* control, qint64 value);
