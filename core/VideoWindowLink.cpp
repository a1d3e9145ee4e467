#include "core/VideoWindowLink.h"

#include "platform/Prompter.h"
#include "platform/Services.h"

bool VideoWindowLink::StandIn::Exists() const {
    return false;
}

void VideoWindowLink::StandIn::Load() {}

bool VideoWindowLink::StandIn::IsLoaded() const {
    return false;
}

bool VideoWindowLink::StandIn::IsVisible() const {
    return false;
}

void VideoWindowLink::StandIn::Show(QWidget*) {}

std::optional<VideoWindowLink::OpenError> VideoWindowLink::StandIn::OpenMovie(const QString&,
                                                                              LateError) {
    return OpenError{0, QStringLiteral("There is no video window.")};
}

void VideoWindowLink::StandIn::SetFocus() {}

bool VideoWindowLink::StandIn::Playing() const {
    return false;
}

void VideoWindowLink::StandIn::Command1() {}

void VideoWindowLink::StandIn::Command4() {}

void VideoWindowLink::StandIn::Unload() {}

void VideoWindowLink::ReportPlayError(const QString& path, const OpenError& error) {
    QString text = QStringLiteral("Could not play the video clip ") + path + QLatin1Char('.');
    if (!error.Description.isEmpty())
        text += QLatin1Char(' ') + error.Description.trimmed();
    if (error.Number == 53)
        text += QStringLiteral("\r\nMake sure the file exists and try again.");
    else if (PluginMissing(error.Description))
        text += QStringLiteral(
            "\r\nThe GStreamer plug-in that plays this kind of clip is missing on this "
            "system. Install the packages gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, "
            "gstreamer1.0-plugins-ugly and gstreamer1.0-libav and try again.");
    Services::prompter().MsgBox(text, vbExclamation, QStringLiteral("Video play error!"));
}

// GStreamer's own words for a format it has no plug-in for ("Your GStreamer
// installation is missing a plug-in.", "No decoder available for type ..."),
// which the player passes on as they come.
bool VideoWindowLink::PluginMissing(const QString& reason) {
    return reason.contains(QLatin1String("missing a plug-in"), Qt::CaseInsensitive) ||
           reason.contains(QLatin1String("missing plug-in"), Qt::CaseInsensitive) ||
           reason.contains(QLatin1String("No decoder available"), Qt::CaseInsensitive);
}
