#pragma once

#include "settings/SettingLine.h"

#include <QString>
#include <vector>

// The serial projector control, the settings file "PC.dat": the codes sent
// for each command and the port's parameters; one value, its fields in the
// file's line order.
struct SerialControlSettings {
    QString PCPowerOn;
    QString PCPowerOff;
    QString PCBlank;
    QString PCFreeze;
    QString PCVGA1Input;
    QString PCVGA2Input;
    QString PCVideo1Input;
    QString PCVideo2Input;
    // The port as its line holds it: see CommPortText.
    QString PCComPort = QStringLiteral("0");
    QString PCBaudRate;
    QString PCParity;
    qint16 PCDataBits = 0;
    qint16 PCStopBits = 0;
    QString PCUnFreeze;
    QString PCUnBlank;

    static QString FileName() { return QStringLiteral("PC.dat"); }
    static const std::vector<SettingLine<SerialControlSettings>>& Lines();
};
