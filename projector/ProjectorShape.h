#pragma once

#include <QColor>

// A filled shape of the projector window: the frame colour of the title and
// author block is kept in one, which the setup window shows and hides.
class ProjectorShape {
public:
    QColor FillColor() const { return m_fill; }
    void SetFillColor(const QColor& color) { m_fill = color; }
    QColor BorderColor() const { return m_border; }
    void SetBorderColor(const QColor& color) { m_border = color; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

private:
    QColor m_fill = Qt::black;
    QColor m_border = Qt::black;
    bool m_visible = false;
};
