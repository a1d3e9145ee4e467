#include "core/VideoWindowLink.h"

#include "core/Dialogs.h"

namespace {
class VideoStandIn : public VideoWindowLink {
public:
    void Load() override {}
    bool IsLoaded() const override { return false; }
    bool IsVisible() const override { return false; }
    void Show(QWidget*) override {}
    QString OpenMovie(const QString&) override {
        ShowNotBuilt(QStringLiteral("video window"));
        return QStringLiteral("The video window is not built yet.");
    }
    void SetFocus() override {}
    bool Playing() const override { return false; }
    void Command1() override {}
    void Command4() override {}
    void Unload() override {}
};

VideoWindowLink* installed = nullptr;
} // namespace

VideoWindowLink& VideoWindowLink::Instance() {
    static VideoStandIn standIn;
    return installed ? *installed : standIn;
}

void VideoWindowLink::Install(VideoWindowLink* link) {
    installed = link;
}
