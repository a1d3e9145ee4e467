#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// What the live console and the queue list editor use of the video panel:
// loading it, showing it owned by their window, opening a clip, its focus,
// its play/pause and Close buttons and whether a clip plays. The panel's
// opener implements it; the program hands it to the windows that use it.
class VideoWindowLink {
public:
    class StandIn;

    virtual ~VideoWindowLink() = default;
    // Whether there is a panel at all: without one, the menus and the
    // previews open nothing and say nothing.
    virtual bool Exists() const { return true; }
    // Loads the panel (hidden) when it is not loaded.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsVisible() const = 0;
    // Modeless, owned by owner.
    virtual void Show(QWidget* owner) = 0;
    struct OpenError {
        int Number = 0;
        QString Description;
    };
    using LateError = std::function<void(const OpenError&)>;
    // Loads the clip (the panel loaded first when it is not): nothing when
    // done or under way, else the error (53: no such file). The player loads
    // the clip meanwhile: a failure then goes to late, in a step of its own.
    virtual std::optional<OpenError> OpenMovie(const QString& path, LateError late = {}) = 0;
    virtual void SetFocus() = 0;
    virtual bool Playing() const = 0;
    // The play/pause button and the Close button, pressed.
    virtual void Command1() = 0;
    virtual void Command4() = 0;
    // Unloads the panel without its Close button's macro event.
    virtual void Unload() = 0;

    // "Video play error!": the clip at path could not be opened, for the
    // reason given. Only where GStreamer says a plug-in is missing does the
    // message name the packages that carry the plug-ins: an empty, damaged
    // or hung clip is no matter of installing anything.
    static void ReportPlayError(const QString& path, const OpenError& error);
    // Whether GStreamer's words for a failure say that a plug-in for the
    // clip is missing.
    static bool PluginMissing(const QString& reason);
};

// Without a video panel no clip plays.
class VideoWindowLink::StandIn final : public VideoWindowLink {
public:
    bool Exists() const override;
    void Load() override;
    bool IsLoaded() const override;
    bool IsVisible() const override;
    void Show(QWidget* owner) override;
    std::optional<OpenError> OpenMovie(const QString& path, LateError late = {}) override;
    void SetFocus() override;
    bool Playing() const override;
    void Command1() override;
    void Command4() override;
    void Unload() override;
};
