#include "projector/ProjectorSettingsLink.h"

#include "projector/DisplaySettings.h"
#include "projector/PageCache.h"
#include "projector/ProjectorShowingPublisher.h"
#include "settings/ProjectorLook.h"
#include "settings/SettingsGroup.h"
#include "settings/clsOptions.h"

namespace {
std::unique_ptr<clsProjector>& TheInstance() {
    static std::unique_ptr<clsProjector> instance;
    return instance;
}
} // namespace

std::unique_ptr<clsProjector> ProjectorSettingsLink::Engine(clsOptions& options,
                                                            MonitorSource* monitorSource) {
    auto engine = std::make_unique<clsProjector>(SourceOf(options), monitorSource);
    engine->Keep(std::make_unique<ProjectorSettingsLink>(*engine, options));
    return engine;
}

clsProjector::DisplaySource ProjectorSettingsLink::SourceOf(const clsOptions& options) {
    return [&options](const ProjectorConsole& console) {
        return DisplaySettings::Of(options, console);
    };
}

ProjectorSettingsLink::ProjectorSettingsLink(clsProjector& engine, clsOptions& options)
    : m_engine(engine), m_options(options) {
    m_engine.SetDisplaySource(SourceOf(m_options));
    m_engine.SetSetUpListener([this] { AdjustFontSizeToMonitor(); });
    m_options.SetProjectorEngine(&m_engine);
    m_options.SetProjectorPictureHolder(&m_engine);
    // Pages composed in a look or with song information lines no longer
    // set up would never be asked for again: they go at once instead of
    // holding memory until the forecasts have replaced them.
    for (SettingsGroup group : {SettingsGroup::Look, SettingsGroup::Misc, SettingsGroup::General})
        m_connections.push_back(QObject::connect(&m_options, clsOptions::SignalOf(group),
                                                 &m_engine.Publisher(),
                                                 [this] { m_engine.Pages().Clear(); }));
}

ProjectorSettingsLink::~ProjectorSettingsLink() {
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
    m_options.SetProjectorEngine(nullptr);
    m_options.SetProjectorPictureHolder(nullptr);
    m_engine.SetSetUpListener(nullptr);
}

void ProjectorSettingsLink::AdjustFontSizeToMonitor() {
    if (!m_options.AdjustedFontSizeToScreenRes)
        return;
    m_options.Set(&ProjectorLook::PreferredFontSize, m_options.AdjustFontSizeForProjectorRes());
    DisplaySettings display = m_engine.Display();
    display.Look.PreferredFontSize = m_options.Look.PreferredFontSize;
    m_engine.SetDisplay(display);
}

// The program's single engine is the one bound to the program's settings: it
// is made here, beside the link, so that the engine itself needs no settings
// object.
clsProjector& clsProjector::Instance() {
    auto& instance = TheInstance();
    if (!instance)
        instance = ProjectorSettingsLink::Engine(clsOptions::Instance());
    return *instance;
}

clsProjector* clsProjector::ExistingInstance() {
    return TheInstance().get();
}

void clsProjector::ReleaseInstance() {
    TheInstance().reset();
}
