#include "media/VolumeBar.h"

#include <algorithm>
#include <cmath>

int VolumeBar::Clamp(int y) {
    return std::clamp(y, 0, Height);
}

qint32 VolumeBar::VolumeAt(int y) {
    return qint32(std::trunc(Clamp(y) * 2.33)) * -85;
}

float VolumeBar::LinearVolume(qint32 hundredthsOfDecibel) {
    // Decibels of amplitude: -20 dB is a tenth.
    return float(std::pow(10.0, double(std::min(hundredthsOfDecibel, 0)) / 100.0 / 20.0));
}

QImage VolumeBar::ScalePicture() {
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (int row = 0; row < Height; row += 2) {
        const double length = Width * (1.0 - double(row) / Height);
        const int whole = int(length);
        for (int i = 0; i < whole; ++i)
            picture.setPixel(Width - 1 - i, row, qRgb(255, 255, 255));
        // The part of a pixel left over at the slanted end, as a grey.
        const int grey = int(std::lrint((length - whole) * 255));
        if (whole < Width && grey > 0)
            picture.setPixel(Width - 1 - whole, row, qRgb(grey, grey, grey));
    }
    return picture;
}
