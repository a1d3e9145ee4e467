#pragma once

#include "core/ProjectorControlWindow.h"
#include "settings/clsOptions.h"

#include <QStringList>

// The projector control window as the console reaches it: what was
// pressed, and where it was opened and left.
class FakeControlWindow : public ProjectorControlWindow {
public:
    bool Open(QWidget*, qint32 left, qint32 top) override {
        log << QStringLiteral("open %1,%2").arg(left).arg(top);
        open = true;
        return true;
    }
    void Close(qint32& left, qint32& top) override {
        log << QStringLiteral("close");
        left = leftAtClose;
        top = topAtClose;
        open = false;
    }
    void PressFreeze() override { log << QStringLiteral("Freeze"); }
    void PressUnfreeze() override { log << QStringLiteral("Unfreeze"); }

    // Two codes and a port: what the flash-freeze mode needs to come on.
    static void SetUpSerialControl() {
        SerialControlSettings& serial = clsOptions::Instance().Serial;
        serial.PCFreeze = QStringLiteral("&HC1 &H05");
        serial.PCUnFreeze = QStringLiteral("&HC1 &H06");
        serial.PCComPort = QStringLiteral("1");
    }

    QStringList log;
    bool open = false;
    qint32 leftAtClose = 300;
    qint32 topAtClose = 450;
};
