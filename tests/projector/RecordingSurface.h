#pragma once

#include "projector/ScreenSurface.h"

#include <QList>

// A surface that draws nothing and notes every operation, with simple
// metrics: a text is as many pixels wide per character as its font has
// points, and a line is twice the points high (or lineHeight when set).
class RecordingSurface : public ScreenSurface {
public:
    struct Op {
        QString kind; // "clear", "picture", "gradient", "fill", "box", "line", "text"
        QPointF from, to;
        QColor color;
        int pen = 0;
        QString text;
        QVector<TextCopy> copies;
        int points = 0;
        GradientRequest gradient;
    };

    RecordingSurface(int width, int height) : m_width(width), m_height(height) {}

    QList<Op> ops;
    int lineHeight = 0;

    int ScaleWidth() const override { return m_width; }
    int ScaleHeight() const override { return m_height; }
    void SetFont(const QFont& font) override { m_font = font; }
    QFont Font() const override { return m_font; }
    int TextWidth(const QString& text) const override {
        return int(text.size()) * m_font.pointSize();
    }
    int TextHeight(const QString&) const override {
        return lineHeight > 0 ? lineHeight : 2 * m_font.pointSize();
    }
    void Clear(const QColor& color) override { Add("clear", {}, {}, color); }
    void PaintPicture(const QImage&) override { Add("picture"); }
    void PaintGradient(const GradientRequest& g) override { Add("gradient").gradient = g; }
    void FillBox(const QPointF& from, const QPointF& to, const QColor& color) override {
        Add("fill", from, to, color);
    }
    void Box(const QPointF& from, const QPointF& to, const QColor& color, int pen) override {
        Add("box", from, to, color, pen);
    }
    void Line(const QPointF& from, const QPointF& to, const QColor& color, int pen) override {
        Add("line", from, to, color, pen);
    }
    void WriteText(const QString& text, const QVector<TextCopy>& copies) override {
        Op& op = Add("text");
        op.text = text;
        op.copies = copies;
        op.points = m_font.pointSize();
    }

    QList<Op> Of(const QString& kind) const {
        QList<Op> found;
        for (const Op& op : ops)
            if (op.kind == kind)
                found.append(op);
        return found;
    }
    // Where the text itself (the last copy) of each written line stands.
    QList<QPointF> TextPositions() const {
        QList<QPointF> at;
        for (const Op& op : Of("text"))
            at.append(op.copies.last().At);
        return at;
    }

private:
    Op& Add(const QString& kind, const QPointF& from = {}, const QPointF& to = {},
            const QColor& color = {}, int pen = 0) {
        Op op;
        op.kind = kind;
        op.from = from;
        op.to = to;
        op.color = color;
        op.pen = pen;
        ops.append(op);
        return ops.last();
    }

    int m_width;
    int m_height;
    QFont m_font;
};
