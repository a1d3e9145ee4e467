#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <memory>

class ImageSurface;

// What the verse wrap needs of the projector window: a font to set, the
// window's inner width in pixels and the width of a text in the font set.
// Tests install a measurer of their own; the default measures as the
// projector's drawing surface does.
class VerseMeasurer {
public:
    virtual ~VerseMeasurer();
    virtual void SetFont(const QFont& font) = 0;
    virtual int ScaleWidth() const = 0;
    virtual int TextWidth(const QString& text) const = 0;

    static VerseMeasurer& Current();
    // nullptr puts the default back.
    static void Set(VerseMeasurer* measurer);
};

// The projector's own measure: its picture's width (the projector width
// setting, then 800, while it has none) and its surface's text widths at 96
// dots an inch.
class ProjectorVerseMeasurer : public VerseMeasurer {
public:
    ProjectorVerseMeasurer();
    ~ProjectorVerseMeasurer() override;
    void SetFont(const QFont& font) override;
    int ScaleWidth() const override;
    int TextWidth(const QString& text) const override;

private:
    // One surface for every measure of a wrap: a wrap measures each line
    // once a word.
    QImage m_image;
    std::unique_ptr<ImageSurface> m_surface;
};
