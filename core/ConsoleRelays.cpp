#include "core/ConsoleRelays.h"

void ConsoleRelays::Detach(const LinkedConsole& console) {
    if (m_console == &console)
        m_console = nullptr;
}

void ConsoleRelays::StopPlayback() {
    if (m_console)
        m_console->StopPlayback();
}

void ConsoleRelays::PlaySound(const QString& path) {
    if (m_console)
        m_console->PlaySound(path);
}

void ConsoleRelays::LaunchOtherProjDisplay(const QString& path, QWidget* owner) {
    if (m_console)
        m_console->LaunchOtherProjDisplay(path, owner);
}

void ConsoleRelays::LaunchPPTProjDisplay(const QString& path, QWidget* owner) {
    if (m_console)
        m_console->LaunchPPTProjDisplay(path, owner);
}

void ConsoleRelays::SlideResAutoDetect() {
    if (m_console)
        m_console->SlideResAutoDetect();
}
