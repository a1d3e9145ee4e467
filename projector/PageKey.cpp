/*
 * Builds the value by which composed pages are compared, and judges from that value alone whether
 * a page may be composed ahead.
 */
#include "projector/PageKey.h"

#include "projector/Gradient.h"

#include <QFileInfo>

PageKey PageKey::Of(const ScreenRequest& request, const QSize& size) {
    PageKey key;
    key.Request = request;
    // With the pointer cleared, keys compare the picture by cacheKey, not by address.
    key.Request.BackgroundPicture = nullptr;
    key.Size = size;
    if (request.BackgroundPicture && !request.BackgroundPicture->isNull())
        key.PictureKey = request.BackgroundPicture->cacheKey();
    key.PictureFile = request.Look.BackgroundImageFileName;
    if (request.Look.ShowsBackgroundPicture()) {
        const QFileInfo file(key.PictureFile);
        if (file.exists())
            key.PictureModified = file.lastModified();
    }
    return key;
}

// PictureKey 0 means Of found no picture or a null one.
bool PageKey::ComposesWhole() const {
    const ScreenLook& look = Request.Look;
    if (look.ShowsBackgroundPicture())
        return PictureKey != 0 && !Size.isEmpty();
    // A gradient of no type the composer knows paints nothing either.
    return (look.GradientType == QLatin1String("None") || IsGradientType(look.GradientType)) &&
           !Size.isEmpty();
}
