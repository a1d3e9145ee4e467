#pragma once

#include "setups/CommPort.h"

#include <QString>

class clsOptions;

// The projector control window's rules: its ten commands, each opening the
// serial port with the stored port and line settings, sending its code as
// one block of 32 bytes and closing the port again, with every message of
// the way. The window and the engine's flash-freeze press through here.
class ProjectorControl {
public:
    enum class Command {
        PowerOn,
        PowerOff,
        Blank,
        UnBlank,
        Freeze,
        UnFreeze,
        VGA1,
        VGA2,
        Video1,
        Video2,
    };

    explicit ProjectorControl(clsOptions& options);

    // Opens the port. An empty (or "0") port takes the stored one into
    // port; empty settings take the stored line settings into settings.
    // "OK" when the port is open, else "No comm port selected." or the
    // failure's description, each shown already.
    QString OpenCommPort(QString& port, QString& settings);
    // The whole command with its messages; the port is closed after it.
    void Run(Command command);

    // The serial line (the port settings window closes it after its
    // test-open).
    CommPort MSComm1;

private:
    clsOptions& m_options;
};
