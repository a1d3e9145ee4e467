#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

// A picture box of another window that the projector output draws into: the
// console's mini view, the hidden sample box of the file dialog's preview,
// the queue editor's preview box. It is held as a value (an image with the
// drawing state a picture box keeps: colours, font, pen width and current
// position) so the drawing rules run without a window; the window that owns
// it shows Image().
//
// Coordinates are in the box's unit: pixels, or twips (15 to a pixel at 96
// dots an inch) as the console's boxes use. The box has no border, so its
// outer size and its scale size are the same.
class PreviewBox {
public:
    // What the box is for. The mini view is the only box that takes the
    // Bible look while a passage shows; the file preview sizes the song
    // information lines by its own font.
    enum class Role { MiniView, FilePreview, Other };
    enum class Unit { Pixel, Twip };
    static constexpr double TwipsPerPixel = 15.0;

    explicit PreviewBox(Role role = Role::Other, int widthPixels = 0, int heightPixels = 0);

    Role BoxRole() const { return m_role; }
    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }
    int PixelWidth() const { return m_image.width(); }
    int PixelHeight() const { return m_image.height(); }
    // A new drawing of that size in the back colour; what was drawn is lost.
    void Resize(int widthPixels, int heightPixels);

    Unit ScaleMode() const { return m_unit; }
    void SetScaleMode(Unit unit) { m_unit = unit; }
    double ScaleWidth() const { return ToUnit(m_image.width()); }
    double ScaleHeight() const { return ToUnit(m_image.height()); }
    double Width() const { return ScaleWidth(); }
    double Height() const { return ScaleHeight(); }
    double ToUnit(double pixels) const;
    double ToPixels(double units) const;

    QColor ForeColor() const { return m_foreColor; }
    void SetForeColor(const QColor& color) { m_foreColor = color; }
    QColor BackColor() const { return m_backColor; }
    // A new back colour clears the box to it, as a picture box does.
    void SetBackColor(const QColor& color);
    int DrawWidth() const { return m_drawWidth; }
    void SetDrawWidth(int pixels) { m_drawWidth = pixels < 1 ? 1 : pixels; }

    const QFont& Font() const { return m_font; }
    void SetFont(const QFont& font) { m_font = font; }
    double FontSize() const { return m_font.pointSizeF(); }
    void SetFontSize(double points);

    double CurrentX() const { return m_currentX; }
    double CurrentY() const { return m_currentY; }
    void SetCurrentX(double x) { m_currentX = x; }
    void SetCurrentY(double y) { m_currentY = y; }

    // Paints the whole box in the back colour; the current position goes
    // back to the top-left corner.
    void Cls();
    // Size of one line of text in the box's font, in the box's unit.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    // Writes the text with its top-left corner at the current position, in
    // the fore colour and without painting its background; the position
    // then goes to x = 0, one text height further down.
    void Print(const QString& text);
    // The outline of the rectangle between two corners (box units) in the
    // fore colour and the pen width.
    void DrawBox(double x1, double y1, double x2, double y2);
    // Draws the whole picture stretched into the rectangle (box units).
    void PaintPicture(const QImage& picture, double x, double y, double width, double height);

private:
    Role m_role;
    Unit m_unit = Unit::Pixel;
    QImage m_image;
    QColor m_foreColor = Qt::black;
    QColor m_backColor = Qt::black;
    QFont m_font;
    int m_drawWidth = 1;
    double m_currentX = 0;
    double m_currentY = 0;
};
