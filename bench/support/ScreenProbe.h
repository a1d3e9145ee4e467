#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

struct xcb_connection_t;

// What the screen shows, read back from the X server as the audience would
// see it: the root window's pixels, every window on top included. A player
// draws its frames into windows of its own (nested ones too) that the
// program's windows know nothing of; only the screen tells when a frame is
// up. Its own connection, so that reading pixels leaves the events of an
// XWatch on the same display in order.
class ScreenProbe {
public:
    ScreenProbe() = default;
    ~ScreenProbe();
    ScreenProbe(const ScreenProbe&) = delete;
    ScreenProbe& operator=(const ScreenProbe&) = delete;

    bool Connect(const QString& display);
    // The screen's pixels in the area; a null image when they could not be read.
    QImage Grab(const QRect& area);
    // Reads the area about every millisecond until what it shows fits, at
    // most timeoutMs: the time (XWatch::Now) of the first reading that fit,
    // -1 when none did. Between readings, between() runs for about a
    // millisecond (an XWatch handling its events, so that their times stay
    // true); without it the probe sleeps.
    double WaitUntil(const QRect& area, const std::function<bool(const QImage&)>& fits,
                     int timeoutMs, const std::function<void()>& between = {});

    // Every pixel within tolerance of the colour in each channel.
    static bool AllNear(const QImage& image, const QColor& colour, int tolerance = 48);
    // The same picture, pixel by pixel within the tolerance (a picture
    // painted again may come out a level off where it was scaled).
    static bool Same(const QImage& a, const QImage& b, int tolerance = 8);

private:
    xcb_connection_t* m_x = nullptr;
    quint32 m_root = 0;
};
