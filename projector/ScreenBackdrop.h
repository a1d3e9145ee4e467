#pragma once

#include <QString>

struct ProjectorLook;

// What the text of a screen stands on: the background picture or gradient,
// and the frame around it. The song look, the verse look, the composed
// screen's look and the mini view's sketch all carry these same fields.
struct ScreenBackdrop {
    bool UseBackgroundImage = false;
    QString BackgroundImageFileName = QStringLiteral("None");
    QString GradientType = QStringLiteral("None");
    qint32 GradientColor = 0;
    bool UseFrame = false;
    qint32 FrameColor = 0;

    // Whether the background is the picture in the shared picture slot.
    bool ShowsBackgroundPicture() const {
        return BackgroundImageFileName != QLatin1String("None") && UseBackgroundImage;
    }

    // The backdrop a projector look names.
    static ScreenBackdrop OfLook(const ProjectorLook& look);

    bool operator==(const ScreenBackdrop&) const = default;
};
