#pragma once

#include "core/VideoWindowLink.h"

// The video panel as the console and the queue list editor reach it: loaded
// on first use (and again after it closed).
class VideoWindowOpener : public VideoWindowLink {
public:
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
