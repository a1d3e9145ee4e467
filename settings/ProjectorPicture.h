#pragma once

#include "settings/ProjectorPictureHolder.h"

#include <QImage>

// A picture holder that keeps the picture as an image in memory and tests a
// font against the fonts installed here. The projector window can use one as
// its own holder.
class ProjectorPicture : public ProjectorPictureHolder {
public:
    bool LoadPicture(const QString& path) override;
    void ClearPicture() override;
    bool TestFontValidity(const QString& fontName) override;

    const QImage& Picture() const { return m_picture; }
    QString PictureFile() const { return m_file; }

    // A font counts as installed when the system resolves its name to that
    // family or to a metric-compatible stand-in configured for it (Arial,
    // Times New Roman and Courier New come out as the Liberation fonts).
    static bool FontIsInstalled(const QString& fontName);

private:
    QImage m_picture;
    QString m_file;
};
