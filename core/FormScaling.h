#pragma once

#include <QList>
#include <QString>
#include <algorithm>
#include <array>

class QWidget;

// Windows are designed in twips for a 640 x 480 screen. Qt works in logical
// pixels, which always count 15 twips here, so the 120-DPI design size of the
// old screens never comes into play.
constexpr int TwipsPerPixel = 15;

// The design layout of one resizable window, one entry per control in the
// window's control order (controls tagged "Don't resize me" left out).
// Lengths are whole twips, font sizes whole points.
struct ControlLayout {
    static constexpr int Size = 201;
    std::array<qint32, Size> Heights{};
    std::array<qint32, Size> Widths{};
    std::array<qint32, Size> Tops{};
    std::array<qint32, Size> Lefts{};
    std::array<qint32, Size> FontSizes{};
    // Whether a window's layout was recorded into it (an empty one would
    // shrink every control to nothing).
    bool IsRecorded() const {
        return std::any_of(Widths.begin(), Widths.end(), [](qint32 w) { return w != 0; });
    }
};

// The kind name the scaling and colouring rules go by ("TextBox", "Label",
// "CommandButton", ...): the widget's "Kind" property when it has one, else
// taken from its Qt class. "" for widgets that are no control of ours.
QString ControlKind(const QWidget* control);
// The control's "Tag" property ("Don't resize me", "Left", "ChangeMe", ...).
QString ControlTag(const QWidget* control);
// The controls of a window in their creation order, each before the controls
// it contains: every named descendant widget that is not a window of its own
// and not one of Qt's internal parts (names beginning "qt_").
QList<QWidget*> FormControls(QWidget* form);

// Moves the window to the screen's top-left corner and stretches it and its
// controls from the 640 x 480 design to the screen's size.
void ScaleFormToScreen(QWidget* form);
ControlLayout RecordControlLayout(QWidget* form);
// Rescales the controls from the layout by the ratio of the present inner size
// to the inner size at load (both in twips), then repaints the background (the
// picture on a window whose backdrop is the picture, when the picture is in
// use).
void ResizeControls(QWidget* form, int initialHeight, int initialWidth,
                    const ControlLayout& layout);

// Inner size of a window in whole twips.
int InnerWidthTwips(const QWidget* form);
int InnerHeightTwips(const QWidget* form);
