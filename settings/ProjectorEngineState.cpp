/*
 * Reads the primary screen's width from Qt as the default an engine may override.
 */
#include "settings/ProjectorEngineState.h"

#include <QGuiApplication>
#include <QScreen>

ProjectorEngineState::~ProjectorEngineState() = default;

int ProjectorEngineState::PrimaryScreenWidth() const {
    return PrimaryScreenWidthOfSystem();
}

int ProjectorEngineState::PrimaryScreenWidthOfSystem() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the width is 0, so callers must allow for it.
    return screen ? screen->geometry().width() : 0;
}
