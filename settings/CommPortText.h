#pragma once

#include "settings/SettingLine.h"

#include <QString>

// The serial port line of "PC.dat": 0 (no port chosen), a number n for the
// n-th serial port of the machine (the device ttyS(n-1)), or a device path
// (a USB adapter, or a pseudo-terminal in tests), which no number can name
// on Linux. The setting holds the text, so a path survives a save; a number
// is held without blanks and written with its leading blank as before.
class CommPortText {
public:
    // The port number a text stands for; 0 for none and for a device path.
    static qint16 Number(const QString& text);
    // True for a text that names a device by its path.
    static bool IsDevicePath(const QString& text);
    // True when a port is chosen: a number other than 0, or a device path.
    static bool IsChosen(const QString& text);
    // The setting's text for port number n.
    static QString FromNumber(qint16 n);
    // The device a chosen port opens: "/dev/ttyS(n-1)" for a number n, the
    // path as it stands; empty when none is chosen.
    static QString DeviceName(const QString& text);
    // How the line stands in the file.
    static LineTextForm<QString> Form();
};
