#include "core/VideoWindowLink.h"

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
        return OpenError{0, QStringLiteral("There is no video window.")};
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

void VideoWindowLink::ReportPlayError(const QString& path, const OpenError& error) {
    QString text = QStringLiteral("Could not play the video clip ") + path + QLatin1Char('.');
    if (!error.Description.isEmpty())
        text += QLatin1Char(' ') + error.Description.trimmed();
    if (error.Number == 53)
        text += QStringLiteral("\r\nMake sure the file exists and try again.");
    else
        text += QStringLiteral(
            "\r\nThe GStreamer plugins that play this kind of clip may be missing on this "
            "system. Install the packages gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad "
            "and gstreamer1.0-libav and try again.");
    Services::prompter().MsgBox(text, vbExclamation, QStringLiteral("Video play error!"));
}
