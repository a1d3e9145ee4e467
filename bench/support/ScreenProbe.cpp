/*
 * Reads pixels of the root window over an xcb connection and compares them with a colour or
 * another picture. Connect must succeed before Grab or WaitUntil, which use the connection and
 * root window it stores. WaitUntil repeats Grab and hands each picture that could be read to the
 * caller's test, for which the two static comparisons serve.
 */
#include "bench/support/ScreenProbe.h"

#include "bench/support/XWatch.h"

#include <cstdlib>
#include <cstring>
#include <thread>
#include <xcb/xcb.h>

ScreenProbe::~ScreenProbe() {
    // xcb_connect returns an object even when it fails, and that one has to be released here too.
    if (m_x)
        xcb_disconnect(m_x);
}

bool ScreenProbe::Connect(const QString& display) {
    m_x = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(m_x))
        return false;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
    return true;
}

QImage ScreenProbe::Grab(const QRect& area) {
    // The request waits for its answer. An area reaching beyond the screen is refused by the
    // server, which gives no reply and so a null image.
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        m_x,
        xcb_get_image(m_x, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, qint16(area.x()), qint16(area.y()),
                      quint16(area.width()), quint16(area.height()), ~0u),
        nullptr);
    QImage image;
    // A 24-bit screen comes as 32 bits a pixel, blue first: Qt's RGB32.
    if (reply && reply->depth == 24 &&
        xcb_get_image_data_length(reply) >= area.width() * area.height() * 4) {
        image = QImage(area.size(), QImage::Format_RGB32);
        for (int y = 0; y < area.height(); ++y)
            std::memcpy(image.scanLine(y), xcb_get_image_data(reply) + y * area.width() * 4,
                        size_t(area.width()) * 4);
    }
    // The reply belongs to the caller; free accepts null as well.
    free(reply);
    return image;
}

double ScreenProbe::WaitUntil(const QRect& area, const std::function<bool(const QImage&)>& fits,
                              int timeoutMs, const std::function<void()>& between) {
    const double end = XWatch::Now() + timeoutMs;
    // The area is read at least once, even with a timeout of 0. A lost connection ends the wait
    // early.
    do {
        const QImage now = Grab(area);
        // Taken after the pixels have arrived but before the test runs, so the test's own cost
        // stays out of the result.
        const double at = XWatch::Now();
        if (!now.isNull() && fits(now))
            return at;
        if (between)
            between();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (XWatch::Now() < end && !xcb_connection_has_error(m_x));
    return -1;
}

bool ScreenProbe::AllNear(const QImage& image, const QColor& colour, int tolerance) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - colour.red()) > tolerance ||
                std::abs(qGreen(p) - colour.green()) > tolerance ||
                std::abs(qBlue(p) - colour.blue()) > tolerance)
                return false;
        }
    // A null image has no rows and passes the loops unchecked, so it is turned down here.
    return !image.isNull();
}

bool ScreenProbe::Same(const QImage& a, const QImage& b, int tolerance) {
    if (a.size() != b.size() || a.isNull())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // With a tolerance of 8, channel values 200 and 208 still match; 200 and 209 do not.
            if (std::abs(qRed(p) - qRed(q)) > tolerance ||
                std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance)
                return false;
        }
    return true;
}
