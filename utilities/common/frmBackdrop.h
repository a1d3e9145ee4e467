#pragma once

#include <QWidget>
#include <functional>

class QScreen;

// The blue full-screen backdrop merge and convert show behind their dialogs:
// no border or title bar, the program's title line in cyan Arial across the
// top at the largest whole-point size below 80 at which it fits the width.
// It paints itself from its title, so it redraws whatever covered it.
class frmBackdrop : public QWidget {
    Q_OBJECT
public:
    // caption: the window's title (and the line drawn); screen: the screen it
    // covers, the primary one when null.
    explicit frmBackdrop(const QString& caption, QScreen* screen = nullptr);

    // The size the title is drawn at: from 80 points down, one point a step,
    // the first size (79 at the most) at which the title's width in Arial
    // is no more than width; 1 at the least.
    static int TitlePointSize(const QString& title, int width);
    int TitleSize() const { return m_pointSize; }

    // What a click on the backdrop does (merge gives its window the focus).
    std::function<void()> Clicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_title;
    int m_pointSize = 79;
};
