#pragma once

#include "projector/EngineCompanion.h"
#include "projector/clsProjector.h"

#include <QMetaObject>
#include <memory>
#include <vector>

class clsOptions;
class MonitorSource;

// Binds a projector engine to a settings object for the engine's life, kept
// beside the engine: the engine draws from the settings (with its console's
// modes) as they stand at the start of each outermost call, it is the
// settings' projector engine and background picture holder, the pages it
// composed ahead go when the look or the display choices change, and each
// time the projector window is set up on a monitor the settings get the
// automatic font size for that monitor when they want one.
class ProjectorSettingsLink : public EngineCompanion {
public:
    // An engine over the settings with its link kept beside it.
    static std::unique_ptr<clsProjector> Engine(clsOptions& options,
                                                MonitorSource* monitorSource = nullptr);
    // What an engine over the settings draws with, read afresh at each call.
    static clsProjector::DisplaySource SourceOf(const clsOptions& options);

    ProjectorSettingsLink(clsProjector& engine, clsOptions& options);
    ~ProjectorSettingsLink() override;
    ProjectorSettingsLink(const ProjectorSettingsLink&) = delete;
    ProjectorSettingsLink& operator=(const ProjectorSettingsLink&) = delete;

private:
    // The settings work the automatic font size out from the monitor just
    // set up; the engine draws with it from now on, in the call under way
    // too.
    void AdjustFontSizeToMonitor();

    clsProjector& m_engine;
    clsOptions& m_options;
    std::vector<QMetaObject::Connection> m_connections;
};
