#pragma once

#include <QString>

// The projector window's hidden background picture holder and its font test,
// as the setup file loader uses them. The projector window implements it and
// registers it with clsOptions::SetProjectorPictureHolder; until it does,
// clsOptions keeps the picture in a ProjectorPicture of its own.
class ProjectorPictureHolder {
public:
    virtual ~ProjectorPictureHolder();
    // Loads the picture file; a file that is no readable picture fails and
    // leaves the holder as it was.
    virtual bool LoadPicture(const QString& path) = 0;
    virtual void ClearPicture() = 0;
    // Whether text can be drawn in the named font on this system.
    virtual bool TestFontValidity(const QString& fontName) = 0;
};
