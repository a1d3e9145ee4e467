#pragma once

#include <QImage>
#include <QtGlobal>

// The video panel's volume bar: a wedge 14 pixels wide and 43 high, full
// volume at the top. A press or drag at a height sets the player's volume in
// hundredths of a decibel, from 0 at the top to -8500 at the bottom.
class VolumeBar {
public:
    static constexpr int Width = 14;
    static constexpr int Height = 43;

    // y kept within the scale: 0 to Height.
    static int Clamp(int y);
    // The volume in hundredths of a decibel for a pointer at height y: the
    // whole part of y x 2.33, times -85.
    static qint32 VolumeAt(int y);
    // The linear factor an audio output takes for that volume: 1 at 0, near
    // silence at -8500.
    static float LinearVolume(qint32 hundredthsOfDecibel);
    // The scale picture: on every even row a white line flush with the right
    // edge, falling evenly from the full width at the top to under a pixel at
    // the bottom, its slanted end shaded grey.
    static QImage ScalePicture();
};
