/*
 * Builds a single projector engine on demand and ties it to clsOptions through three small
 * adapters: one forwards the engine's settings calls to clsOptions, the other two let clsOptions
 * query the engine and load a picture into its window. Projector() creates the set and registers
 * the links; Release() withdraws them before destroying it, and a later Projector() call builds a
 * fresh set. The monitor source is kept apart from the engine, so it outlasts Release() and is
 * read only when an engine is built.
 */
#include "app/ProgramProjector.h"

#include "core/FileIcon.h"
#include "projector/ProjectorSettings.h"
#include "projector/clsMonitor.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/ApplyOptions.h"
#include "settings/ProjectorEngineState.h"
#include "settings/ProjectorPicture.h"
#include "settings/ProjectorPictureHolder.h"
#include "settings/clsOptions.h"

#include <memory>

namespace {

// The engine's settings are the settings object's.
class OptionsProjectorSettings : public ProjectorSettings {
public:
    qint16 PreferredMaxLines() const override { return O().PreferredMaxLines(); }
    qint16 PreferredMinLines() const override { return O().PreferredMinLines(); }
    bool TopDown() const override { return O().TopDown(); }
    qint16 ProjectorDisplay() const override { return O().ProjectorDisplay(); }
    QString ProjectorTitleAuthorFrame() const override { return O().ProjectorTitleAuthorFrame(); }
    QString ProjectorBackgroundImageFileName() const override {
        return O().ProjectorBackgroundImageFileName();
    }
    bool UseBackgroundImage() const override { return O().UseBackgroundImage(); }
    QString DefaultFontName() const override { return O().DefaultFontName(); }
    bool DefaultFontBold() const override { return O().DefaultFontBold(); }
    bool DefaultFontItalic() const override { return O().DefaultFontItalic(); }
    qint32 PreferredFontSize() const override { return O().PreferredFontSize(); }
    // The one call here that writes: a size set by the engine goes straight into clsOptions.
    void SetPreferredFontSize(qint32 size) override { O().SetPreferredFontSize(size); }
    bool AdjustedFontSizeToScreenRes() const override { return O().AdjustedFontSizeToScreenRes(); }
    qint16 AdjustFontSizeForProjectorRes() const override {
        return O().AdjustFontSizeForProjectorRes();
    }

private:
    static clsOptions& O() { return clsOptions::Instance(); }
};

// What the settings read of the engine.
class EngineState : public ProjectorEngineState {
public:
    explicit EngineState(clsProjector& engine) : m_engine(engine) {}
    bool InitializedSuccessfuly() const override { return m_engine.InitializedSuccessfuly(); }
    int ProjectorMonitorNumber() const override { return m_engine.ProjectorMonitorNumber(); }
    int ProjectorMonitorWidth() const override { return m_engine.ProjectorMonitor()->Width(); }

private:
    clsProjector& m_engine;
};

// The projector window's background picture holder. The engine makes a new
// window at each set-up, so the holder is looked up every time.
class WindowPictureHolder : public ProjectorPictureHolder {
public:
    explicit WindowPictureHolder(clsProjector& engine) : m_engine(engine) {}
    bool LoadPicture(const QString& path) override {
        // A file that is no picture leaves the holder as it was.
        PictureBox& box = m_engine.Window().Picture1;
        // QImage shares its data, so this copy costs little and still holds the old picture if the
        // failed load changes the box.
        const QImage before = box.Image();
        if (box.LoadPicture(path))
            return true;
        box.Image() = before;
        return false;
    }
    void ClearPicture() override { m_engine.Window().Picture1.ClearPicture(); }
    bool TestFontValidity(const QString& fontName) override {
        return ProjectorPicture::FontIsInstalled(fontName);
    }

private:
    clsProjector& m_engine;
};

// Members are destroyed in reverse order: holder and state, which refer to the projector, go
// before it, and settings, which the projector is built with, goes last.
struct Engine {
    OptionsProjectorSettings settings;
    std::unique_ptr<clsProjector> projector;
    std::unique_ptr<EngineState> state;
    std::unique_ptr<WindowPictureHolder> holder;
};

std::unique_ptr<Engine>& TheEngine() {
    static std::unique_ptr<Engine> engine;
    return engine;
}

MonitorSource*& Monitors() {
    static MonitorSource* source = nullptr;
    return source;
}

} // namespace

clsProjector& ProgramProjector::Projector() {
    auto& engine = TheEngine();
    if (!engine) {
        // The slot is filled before the projector is made, so Exists() is already true while the
        // clsProjector constructor runs.
        engine = std::make_unique<Engine>();
        engine->projector = std::make_unique<clsProjector>(engine->settings, Monitors());
        engine->state = std::make_unique<EngineState>(*engine->projector);
        engine->holder = std::make_unique<WindowPictureHolder>(*engine->projector);
        // clsOptions gets plain pointers; the Engine keeps ownership, so Release() must replace
        // them with null before it goes.
        clsOptions::Instance().SetProjectorEngine(engine->state.get());
        clsOptions::Instance().SetProjectorPictureHolder(engine->holder.get());
        // Captures nothing and looks up the engine and its window at each call, since a set-up
        // replaces the window.
        SetProjectorPointerSetter([](const QString& iconFile, int iconIndex) {
            clsProjector& p = ProgramProjector::Projector();
            PictureBox& icon = p.Window().picIcon;
            // An empty box gets a 32 by 32 surface for the icon to be drawn on.
            if (icon.IsEmpty())
                icon.Resize(32, 32);
            // Without a drawable icon the box is cleared, so the previous one does not linger;
            // SetPointer() runs either way.
            if (!DrawFileIcon(iconFile, iconIndex, icon.Image()))
                icon.Clear();
            p.SetPointer();
        });
    }
    return *engine->projector;
}

// Looks without creating, unlike Projector().
bool ProgramProjector::Exists() {
    return TheEngine() != nullptr;
}

void ProgramProjector::SetMonitorSource(MonitorSource* source) {
    Monitors() = source;
}

void ProgramProjector::Release() {
    auto& engine = TheEngine();
    if (!engine)
        return;
    // Withdrawn first: a call through the setter ends in Projector(), which would build a new
    // engine after the release.
    SetProjectorPointerSetter({});
    clsOptions::Instance().SetProjectorEngine(nullptr);
    clsOptions::Instance().SetProjectorPictureHolder(nullptr);
    engine.reset();
}
