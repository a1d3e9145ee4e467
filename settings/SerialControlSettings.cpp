/*
 * Builds the table that ties each line of the serial control file to a field, its default and its
 * text form. Rows stand in line order, so one inserted in the middle would shift the meaning of
 * the lines after it.
 */
#include "settings/SerialControlSettings.h"

#include "settings/CommPortText.h"

// A row without a form gets PlainTextForm of its field's type.
#define LINE_OF(name, ...)                                                                         \
    SettingLine<SerialControlSettings>(&SerialControlSettings::name, __VA_ARGS__)

const std::vector<SettingLine<SerialControlSettings>>& SerialControlSettings::Lines() {
    // Built on the first call and shared afterwards.
    static const std::vector<SettingLine<SerialControlSettings>> lines = {
        LINE_OF(PCPowerOn, QString()),
        LINE_OF(PCPowerOff, QString()),
        LINE_OF(PCBlank, QString()),
        LINE_OF(PCFreeze, QString()),
        LINE_OF(PCVGA1Input, QString()),
        LINE_OF(PCVGA2Input, QString()),
        LINE_OF(PCVideo1Input, QString()),
        LINE_OF(PCVideo2Input, QString()),
        LINE_OF(PCComPort, QStringLiteral("0"), CommPortText::Form()),
        LINE_OF(PCBaudRate, QStringLiteral("9600")),
        LINE_OF(PCParity, QStringLiteral("N")),
        LINE_OF(PCDataBits, 8),
        LINE_OF(PCStopBits, 1),
        LINE_OF(PCUnFreeze, QString()),
        LINE_OF(PCUnBlank, QString()),
    };
    return lines;
}

#undef LINE_OF
