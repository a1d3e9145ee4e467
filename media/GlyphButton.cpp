/*
 * Paints a push button in the style's own look, then draws a symbol over it chosen by the button's
 * text. The text acts as a code and is never shown; one that matches no symbol leaves a blank
 * button.
 */
#include "media/GlyphButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

GlyphButton::GlyphButton(QWidget* parent) : QPushButton(parent) {}

void GlyphButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the option's copy of the caption is cleared; text() still holds the letter that picks
    // the symbol below.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);

    // The symbol's square is half the shorter side, centred: a 40 by 24 button gets a square of 12
    // at (14, 6). The floor of 6 keeps it visible on tiny buttons.
    const int side = std::max(6, std::min(width(), height()) / 2);
    const QRectF box(QPointF((width() - side) / 2.0, (height() - side) / 2.0), QSizeF(side, side));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    auto triangle = [&](qreal left, qreal right, bool pointsRight) {
        QPainterPath path;
        if (pointsRight) {
            path.moveTo(left, box.top());
            path.lineTo(right, box.center().y());
            path.lineTo(left, box.bottom());
        } else {
            path.moveTo(right, box.top());
            path.lineTo(left, box.center().y());
            path.lineTo(right, box.bottom());
        }
        path.closeSubpath();
        p.drawPath(path);
    };
    const qreal bar = side / 5.0;
    const QString glyph = text();
    if (glyph == QLatin1String("4")) {
        triangle(box.left() + bar, box.right(), true);
    } else if (glyph == QLatin1String(";")) {
        // With a side of 12, bar is 2.4: the strokes run from 1.2 to 4.8 and from 7.2 to 10.8,
        // leaving equal margins.
        p.drawRect(QRectF(box.left() + bar / 2, box.top(), bar * 1.5, side));
        p.drawRect(QRectF(box.right() - bar * 2, box.top(), bar * 1.5, side));
    } else if (glyph == QLatin1String("9")) {
        p.drawRect(QRectF(box.left(), box.top(), bar, side));
        triangle(box.left() + bar, box.right(), false);
    } else if (glyph == QLatin1String(":")) {
        triangle(box.left(), box.right() - bar, true);
        p.drawRect(QRectF(box.right() - bar, box.top(), bar, side));
    }
}
