/*
 * Ties the visual preferences to the lines of their file through one ordered table of members and
 * defaults.
 */
#include "settings/GeneralSettings.h"

#include <limits>

namespace {

// Colours of the operator windows follow the desktop (system colours:
// 0x80000000 plus the colour index).
constexpr qint32 kSystemColour = std::numeric_limits<qint32>::min();

// "No picture" has always been written as a single blank.
LineTextForm<QString> BlankForNoPicture() {
    // Parsing stays that of plain text; only writing differs, turning "" into " " and leaving
    // other names as they are.
    return {PlainTextForm<QString>().parse,
            [](const QString& name) { return name.isEmpty() ? QStringLiteral(" ") : name; }};
}

} // namespace

#define LINE_OF(name, ...) SettingLine<GeneralSettings>(&GeneralSettings::name, __VA_ARGS__)

// Entry order is the line order of the file, so moving an entry makes existing files load into the
// wrong members. System colours come out negative: kSystemColour + 15 is 0x8000000F, held as
// -2147483633.
const std::vector<SettingLine<GeneralSettings>>& GeneralSettings::Lines() {
    // Built on the first call and then shared by reference.
    static const std::vector<SettingLine<GeneralSettings>> lines = {
        LINE_OF(UseWindowsDefaults, true),
        LINE_OF(UseFormBackgroundImage, false),
        LINE_OF(BackgroundImageFileName, QString(), BlankForNoPicture())
            .Marks(SavedFlag::Projector),
        LINE_OF(FormBackgroundColor, kSystemColour + 15).Marks(SavedFlag::General),
        LINE_OF(TextBoxTextColor, kSystemColour + 8).Marks(SavedFlag::General),
        LINE_OF(TextBackgroundColor, kSystemColour + 5).Marks(SavedFlag::General),
        LINE_OF(TextBoxFontName, QStringLiteral("Arial")).Marks(SavedFlag::General),
        LINE_OF(textBoxFontBold, false).Marks(SavedFlag::General),
        LINE_OF(TextBoxFontSize, 10).Marks(SavedFlag::General),
        LINE_OF(TextBoxFontItalic, false),
        LINE_OF(ButtonBackgroundColor, kSystemColour + 15).Marks(SavedFlag::General),
        LINE_OF(MouseOnly, false),
        LINE_OF(LabelColor, kSystemColour + 18).Marks(SavedFlag::General),
    };
    return lines;
}

#undef LINE_OF
