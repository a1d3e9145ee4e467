#pragma once

#include <QImage>
#include <QSize>

// Pictures the size of a whole monitor (a 1920 x 1080 frame is 8 MB). Fresh
// memory reaches the program a page at a time, each page on its first touch,
// which on a virtual machine costs far more than filling it: the first frame
// the projector lays out spent most of its time there. A frame from here is
// asked of the system in large pages where it offers them (transparent huge
// pages "madvise"), a few faults instead of two thousand; a small picture,
// or a system without them, gets ordinary memory.
class FrameMemory {
public:
    // A picture of that size and format, every pixel filled with colour.
    static QImage Filled(const QSize& size, QImage::Format format, const QColor& colour);
    // The least size, in bytes, that large pages are asked for.
    static constexpr qsizetype LargeFrom = 2 * 1024 * 1024;
};
