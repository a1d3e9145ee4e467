/*
 * Covers one screen with a plain blue window and draws the title across its top. The constructor
 * and each resize work out the title's point size from the current width, and painting uses the
 * stored size, so a repaint measures the title only to centre it.
 */
#include "utilities/common/frmBackdrop.h"
#include "platform/LongLines.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {
QFont titleFont(int points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    return font;
}
} // namespace

frmBackdrop::frmBackdrop(const QString& caption, QScreen* screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_title(caption) {
    setObjectName(QStringLiteral("frmBackdrop"));
    setWindowTitle(OneLine(caption));
    setFont(titleFont(8));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without a window manager a window asked onto a screen stays at 0,0:
    // the screen's own rectangle is set explicitly.
    if (screen)
        setGeometry(screen->geometry());
    // A hidden widget gets its resize event only when it is shown, so TitleSize() needs the size
    // worked out here.
    m_pointSize = TitlePointSize(m_title, width());
}

int frmBackdrop::TitlePointSize(const QString& title, int width) {
    int points = 80;
    do {
        // Lowered before the test, so 79 is the first size measured; at 1 the loop ends even if
        // the title is still too wide.
        --points;
    } while (points > 1 && QFontMetrics(titleFont(points)).horizontalAdvance(title) > width);
    return points;
}

void frmBackdrop::resizeEvent(QResizeEvent* event) {
    m_pointSize = TitlePointSize(m_title, width());
    QWidget::resizeEvent(event);
}

void frmBackdrop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 255));
    const QFont font = titleFont(m_pointSize);
    const int titleWidth = QFontMetrics(font).horizontalAdvance(m_title);
    painter.setFont(font);
    painter.setPen(QColor(0, 255, 255));
    // The point is the text's baseline: the ascent as y sets the top of the letters at the
    // window's edge. A title wider than the window gets a negative x and loses as much on the left
    // as on the right.
    painter.drawText(QPoint((width() - titleWidth) / 2, QFontMetrics(font).ascent()), m_title);
}

void frmBackdrop::mousePressEvent(QMouseEvent* event) {
    if (Clicked)
        Clicked();
    QWidget::mousePressEvent(event);
}
