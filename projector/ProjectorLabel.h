#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// A label of the projector window held as a value: caption, font, colours
// and a box measured with the font's metrics at 96 dots an inch. The song
// information labels carry the look of the title, author and copyright lines;
// the message line is one too. An auto-sized label takes the size of its
// caption; a word-wrapped one keeps its width and takes the height of the
// wrapped caption; any other keeps its width and takes one line's height.
class ProjectorLabel {
public:
    enum Sizing { FixedWidth, AutoSize, WordWrap };

    ProjectorLabel(const QString& caption, const QString& fontName, double pointSize, bool bold,
                   Sizing sizing, double width = 0);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    const QFont& Font() const { return m_font; }
    void SetFont(const QFont& font);
    double FontSize() const { return m_font.pointSizeF(); }
    // Sizes below one point are taken as one point: a label on a monitor of
    // no width must still have a font.
    void SetFontSize(double points);

    QColor ForeColor() const { return m_foreColor; }
    void SetForeColor(const QColor& color) { m_foreColor = color; }
    QColor BackColor() const { return m_backColor; }
    void SetBackColor(const QColor& color) { m_backColor = color; }
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent) { m_transparent = transparent; }
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    double Left() const { return m_left; }
    double Top() const { return m_top; }
    double Width() const { return m_width; }
    double Height() const { return m_height; }
    void SetLeft(double left) { m_left = left; }
    void SetTop(double top) { m_top = top; }
    void SetWidth(double width);

    // Width of one line of text in this label's font.
    double TextWidth(const QString& text) const;

private:
    void Measure();

    QString m_caption;
    QFont m_font;
    Sizing m_sizing;
    QColor m_foreColor = Qt::black;
    QColor m_backColor = Qt::white;
    bool m_transparent = true;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    bool m_visible = false;
    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    double m_height = 0;
};
