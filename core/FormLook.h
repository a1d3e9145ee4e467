#pragma once

#include <QColor>
#include <QString>
#include <functional>

class QWidget;
class PictureHolder;

// The look of the program's windows: colours, the background picture of the
// operator windows, and the hook through which a window that loads asks the
// settings to give it the chosen look. The settings sit above this library,
// so they install themselves here at start-up.

// A colour value as the settings files hold it: red + 256 x green + 65536 x
// blue, or 0x80000000 plus a system colour index (button face, window text...),
// which follows the desktop's palette.
QColor ColorFromValue(qint64 value);

// Applies the visual preferences to one window (nothing until installed).
using FormLookApplier = std::function<void(QWidget* form, bool firstTime)>;
void SetFormLookApplier(FormLookApplier applier);
void ApplyFormLook(QWidget* form, bool firstTime);

// Whether the operator windows paint the background picture (nothing installed:
// no).
void SetFormPictureRule(std::function<bool()> rule);
bool FormPicturePainted();

// The holder of the operator windows' background picture: the navigation
// window's hidden "Picture1"; nullptr while that window is not loaded.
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
