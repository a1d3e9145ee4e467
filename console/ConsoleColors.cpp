/*
 * Works out each colour afresh on every call, from the application palette or the general
 * settings, so a changed option or palette counts from the next call.
 */
#include "console/ConsoleColors.h"

#include "core/FormLook.h"
#include "settings/clsOptions.h"

#include <QApplication>
#include <QPalette>

QColor ConsoleColors::Text() {
    const GeneralSettings& g = clsOptions::Instance().General;
    return g.UseWindowsDefaults ? QApplication::palette().color(QPalette::Text)
                                : ColorFromValue(g.TextBoxTextColor);
}

QColor ConsoleColors::Label() {
    const GeneralSettings& g = clsOptions::Instance().General;
    // With the desktop's colours, labels follow the palette's button text, not the Text role that
    // Text() uses.
    return g.UseWindowsDefaults ? QApplication::palette().color(QPalette::ButtonText)
                                : ColorFromValue(g.LabelColor);
}

QColor ConsoleColors::Button() {
    const GeneralSettings& g = clsOptions::Instance().General;
    return g.UseWindowsDefaults ? QApplication::palette().color(QPalette::Button)
                                : ColorFromValue(g.ButtonBackgroundColor);
}
