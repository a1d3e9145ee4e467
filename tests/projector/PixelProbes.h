#pragma once

#include "projector/ColorNumber.h"

#include <QImage>

// Probing drawn pixels: a few plain colours, a pixel without its alpha, and
// whole-image tests.
namespace probes {
inline const QRgb Black = qRgb(0, 0, 0);
inline const QRgb White = qRgb(255, 255, 255);
inline const QRgb Red = qRgb(255, 0, 0);
inline const QRgb Green = qRgb(0, 255, 0);
inline const QRgb Blue = qRgb(0, 0, 255);
inline const QRgb Yellow = qRgb(255, 255, 0);

// The colour as the settings keep it.
inline qint32 number(QRgb rgb) {
    return NumberFromColor(QColor(rgb));
}

inline QRgb at(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000;
}

// Close to a colour, channel by channel.
inline bool near(QRgb pixel, QRgb color, int tolerance = 12) {
    return qAbs(qRed(pixel) - qRed(color)) <= tolerance &&
           qAbs(qGreen(pixel) - qGreen(color)) <= tolerance &&
           qAbs(qBlue(pixel) - qBlue(color)) <= tolerance;
}

// Every pixel one colour (probed on a grid and at the far corner).
inline bool all(const QImage& image, QRgb color) {
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            if (at(image, x, y) != color)
                return false;
        }
    }
    return at(image, image.width() - 1, image.height() - 1) == color;
}

// Some pixel of that colour.
inline bool contains(const QImage& image, QRgb color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (at(image, x, y) == color)
                return true;
        }
    }
    return false;
}
} // namespace probes
