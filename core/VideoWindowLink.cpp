#include "core/VideoWindowLink.h"

#include "core/Dialogs.h"
#include "platform/Prompter.h"
#include "platform/Services.h"

namespace {
class VideoStandIn : public VideoWindowLink {
public:
    void Load() override {}
    bool IsLoaded() const override { return false; }
    bool IsVisible() const override { return false; }
    void Show(QWidget*) override {}
    std::optional<OpenError> OpenMovie(const QString&) override {
        ShowNotBuilt(QStringLiteral("video window"));
        return OpenError{0, QStringLiteral("The video window is not built yet.")};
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

bool VideoWindowLink::Installed() {
    return installed != nullptr;
}

void VideoWindowLink::Install(VideoWindowLink* link) {
    installed = link;
}

void VideoWindowLink::ReportPlayError() {
    Services::prompter().MsgBox(
        QStringLiteral("Could not play the clip. Make sure GStreamer and its plugins "
                       "(gstreamer1.0-plugins-good, gstreamer1.0-libav) are properly installed and "
                       "working correctly and try again."),
        vbExclamation, QStringLiteral("Video play error!"));
}
