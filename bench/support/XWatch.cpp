/*
 * Keeps a record of the windows created directly under the root after Connect, with the times they
 * were mapped, named and drawn, and sends keys whose times can be set against it. Events reach
 * Handle only through WaitFor, on which Pump and the other waits are built, so the record stands
 * still between those calls. Event times are taken when the event is handled, on the clock of Now,
 * which KeyWith uses too. FirstSeenChange goes by the screen's pixels instead of the record.
 */
#include "bench/support/XWatch.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

XWatch::~XWatch() {
    if (m_x)
        xcb_disconnect(m_x);
}

// Milliseconds with a fraction, from a clock that never steps back: 1234567 microseconds give
// 1234.567. It isn't the time of day, so only differences mean anything.
double XWatch::Now() {
    return double(std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count()) /
           1000.0;
}

quint32 XWatch::Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        m_x, xcb_intern_atom(m_x, 0, quint16(std::strlen(name)), name), nullptr);
    const quint32 atom = reply ? reply->atom : 0;
    free(reply);
    return atom;
}

bool XWatch::Connect(const QString& display) {
    m_x = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(m_x))
        return false;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_x, &xcb_damage_id);
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(m_x, &xcb_test_id);
    if (!damage || !damage->present || !test || !test->present)
        return false;
    // The server hands out an extension's event numbers when it starts, so this one is worked out
    // here.
    m_damageEvent = quint8(damage->first_event + XCB_DAMAGE_NOTIFY);
    // The extension expects the version to be agreed before its other requests; the reply itself
    // isn't needed.
    free(xcb_damage_query_version_reply(m_x, xcb_damage_query_version(m_x, 1, 1), nullptr));
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
    m_netWmName = Atom("_NET_WM_NAME");
    m_utf8 = Atom("UTF8_STRING");
    // Reports the root's children being created, mapped, unmapped and destroyed. It only listens,
    // so a window manager can run beside it.
    const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_x, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_x);
    return true;
}

// Tries the UTF-8 name first, then the older one in whatever type it has, and stops at the first
// that isn't empty. When both are missing, the window keeps the name it had. At most 4096 bytes
// are read, as the length is given in units of four.
void XWatch::ReadName(Window& w) {
    for (const auto& [atom, type] : {std::pair{m_netWmName, m_utf8},
                                     std::pair{quint32(XCB_ATOM_WM_NAME), quint32(XCB_ATOM_ANY)}}) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_x, xcb_get_property(m_x, 0, w.id, atom, type, 0, 1024), nullptr);
        const int length = reply ? xcb_get_property_value_length(reply) : 0;
        if (length > 0) {
            w.name =
                QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)), length);
            free(reply);
            return;
        }
        free(reply);
    }
}

// Asks for the events first and reads the state afterwards: the other way round, a change between
// the two would be lost. A change seen both ways does no harm, since Handle ignores a mapping or a
// name it already has.
void XWatch::Track(quint32 id) {
    Window& w = m_windows[id];
    w.id = id;
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_x, id, XCB_CW_EVENT_MASK, &mask);
    // At this level each drawing is reported with its own rectangle, with no need to clear the
    // damage in between.
    xcb_damage_create(m_x, xcb_generate_id(m_x), id, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // The window may have been mapped or named before the watch was set.
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(m_x, xcb_get_window_attributes(m_x, id), nullptr);
    if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && !w.mapped) {
        w.mapped = true;
        w.mappedAt = Now();
        Log(w.mappedAt, w, QStringLiteral("mapped"));
    }
    free(attributes);
    ReadName(w);
    if (!w.name.isEmpty()) {
        w.namedAt = Now();
        Log(w.namedAt, w, QStringLiteral("named ") + w.name);
    }
}

// The event stays the caller's to free. One time is taken for the whole call, so a delay before
// the event is read counts into it.
void XWatch::Handle(void* e) {
    auto* event = static_cast<xcb_generic_event_t*>(e);
    const quint8 type = event->response_type & 0x7f;
    const double now = Now();
    // Kept out of the switch because the number is known only at run time, and a case label needs
    // a constant.
    if (type == m_damageEvent) {
        auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        auto w = m_windows.find(d->drawable);
        if (w != m_windows.end()) {
            // Logs just the first drawing after each mapping: with the window mapped at 100 and
            // last drawn at 90, a drawing at 105 is logged and one at 110 isn't. The record below
            // takes them all.
            if (w->mapped && (w->damages.isEmpty() || w->damages.last().at < w->mappedAt))
                Log(now, *w, QStringLiteral("drawn"));
            w->damages.append({now, QRect(d->area.x, d->area.y, d->area.width, d->area.height)});
        }
        return;
    }
    switch (type) {
    case XCB_CREATE_NOTIFY: {
        auto* c = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (c->parent == m_root)
            Track(c->window);
        break;
    }
    case XCB_MAP_NOTIFY: {
        auto* m = reinterpret_cast<xcb_map_notify_event_t*>(event);
        auto w = m_windows.find(m->window);
        // A mapping is reported twice, through the root and through the window itself; the check
        // lets only the first set the time.
        if (w != m_windows.end() && !w->mapped) {
            w->mapped = true;
            w->mappedAt = now;
            Log(now, *w, QStringLiteral("mapped"));
        }
        break;
    }
    case XCB_UNMAP_NOTIFY: {
        auto* u = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
        auto w = m_windows.find(u->window);
        if (w != m_windows.end() && w->mapped) {
            w->mapped = false;
            Log(now, *w, QStringLiteral("unmapped"));
        }
        break;
    }
    case XCB_DESTROY_NOTIFY:
        // Pointers that Find gave out for this window end here.
        m_windows.remove(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
        break;
    case XCB_PROPERTY_NOTIFY: {
        auto* p = reinterpret_cast<xcb_property_notify_event_t*>(event);
        auto w = m_windows.find(p->window);
        if (w != m_windows.end() && (p->atom == m_netWmName || p->atom == XCB_ATOM_WM_NAME)) {
            const QString before = w->name;
            ReadName(*w);
            // Programs may set the same name again, or set both name properties; only a real
            // change moves the time.
            if (w->name != before) {
                w->namedAt = now;
                Log(now, *w, QStringLiteral("named ") + w->name);
            }
        }
        break;
    }
    // Errors from requests on a window that has just gone also arrive as events, of type 0, and
    // are passed over here.
    default:
        break;
    }
}

// Handles everything queued before testing the condition, so the test sees the newest record. A
// timeout of 0 still does this once. Without a condition it runs for the full time and returns
// false.
bool XWatch::WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    const double end = Now() + timeoutMs;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_x)) {
            Handle(event);
            free(event);
        }
        if (condition && condition())
            return true;
        const double left = end - Now();
        if (left <= 0 || xcb_connection_has_error(m_x))
            return false;
        pollfd fd{xcb_get_file_descriptor(m_x), POLLIN, 0};
        poll(&fd, 1, int(left) + 1);
    }
}

void XWatch::Pump(int ms) {
    WaitFor(nullptr, ms);
}

// Quiet counts from the call or from the last drawing that Sizeable accepts, whichever is later.
// With quietMs 400 the looks come about every 101 ms: after a drawing at 250, the one at 606 finds
// 356 ms of quiet and the one at 707 ends the wait. Running out of time returns in the same way,
// and an unknown window counts as never drawn.
void XWatch::WaitUntilQuiet(quint32 window, int quietMs, int timeoutMs) {
    const double end = Now() + timeoutMs;
    const double since = Now();
    const auto lastDrawn = [this, window, since] {
        double last = since;
        for (const Damage& d : m_windows.value(window).damages)
            if (Sizeable(d.area))
                last = std::max(last, d.at);
        return last;
    };
    while (Now() < end) {
        Pump(quietMs / 4 + 1);
        if (Now() - lastDrawn() >= quietMs)
            return;
    }
}

// Drawings already recorded count too, so since can be a time that KeyWith returned earlier. They
// are stored in the order handled, which makes the first match the earliest. Unlike
// WaitUntilQuiet, it takes a drawing of any size; -1 means none came.
double XWatch::FirstDrawn(quint32 window, double since, int timeoutMs) {
    double drawn = -1;
    WaitFor(
        [&] {
            for (const Damage& d : m_windows.value(window).damages)
                if (d.at >= since) {
                    drawn = d.at;
                    return true;
                }
            return false;
        },
        timeoutMs);
    return drawn;
}

// The pointer leads into m_windows, so use it before events are handled again.
const XWatch::Window* XWatch::Find(const std::function<bool(const Window&)>& fits) const {
    for (const Window& w : m_windows)
        if (w.mapped && fits(w))
            return &w;
    return nullptr;
}

// The time of mapping outlives an unmapping, so windows now hidden are found as well, until they
// are destroyed.
const XWatch::Window* XWatch::FindEverMapped(const std::function<bool(const Window&)>& fits) const {
    for (const Window& w : m_windows)
        if (w.mappedAt >= 0 && fits(w))
            return &w;
    return nullptr;
}

QRect XWatch::Geometry(quint32 id) const {
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(m_x, xcb_get_geometry(m_x, id), nullptr);
    // The geometry's own position is relative to the parent, which may be a window manager's
    // frame, so the corner is translated to the root. If either reply fails, the rectangle stays
    // null.
    xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
        m_x, xcb_translate_coordinates(m_x, id, m_root, 0, 0), nullptr);
    QRect r;
    if (g && t)
        r = QRect(t->dst_x, t->dst_y, g->width, g->height);
    free(g);
    free(t);
    return r;
}

// Read from the root, so it holds what is visible there, whichever window drew it. The bytes are
// in the server's own layout, good for comparing two looks at the same area. Empty when the server
// refuses, as for an area off the screen.
QByteArray XWatch::ScreenPixels(const QRect& area) const {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        m_x,
        xcb_get_image(m_x, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, qint16(area.x()), qint16(area.y()),
                      quint16(area.width()), quint16(area.height()), ~0u),
        nullptr);
    QByteArray pixels;
    if (image)
        pixels = QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(image)),
                            xcb_get_image_data_length(image));
    free(image);
    return pixels;
}

// Here before must come from ScreenPixels for the same area. A failed look is skipped, not taken
// for a change.
double XWatch::FirstSeenChange(const QRect& area, const QByteArray& before, int timeoutMs) {
    double seen = -1;
    const double end = Now() + timeoutMs;
    // Each look is a round trip to the server, which keeps the looks as
    // close together as the server answers; a change is dated when the look
    // that saw it was asked for.
    while (Now() < end && seen < 0) {
        Pump(0);
        const double asked = Now();
        const QByteArray now = ScreenPixels(area);
        if (!now.isEmpty() && now != before)
            seen = asked;
    }
    return seen;
}

// The table is flat, with the same number of entries for each key: from keycode 8 with 7 entries
// each, keycode 10 has 14 to 20. Every shift level is searched, but the level isn't reported. 0
// means that no key has the symbol.
quint8 XWatch::KeycodeOf(quint32 keysym) {
    const xcb_setup_t* setup = xcb_get_setup(m_x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        m_x, xcb_get_keyboard_mapping(m_x, setup->min_keycode, quint8(count)), nullptr);
    quint8 code = 0;
    if (map) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        const int per = map->keysyms_per_keycode;
        for (int k = 0; k < count && !code; ++k)
            for (int s = 0; s < per; ++s)
                if (syms[k * per + s] == keysym) {
                    code = quint8(setup->min_keycode + k);
                    break;
                }
        free(map);
    }
    return code;
}

// Both keycodes are looked up first, as those round trips would otherwise fall into the measured
// time. The time is taken once the press is flushed, before the release. The modifier goes down
// first and comes up last, so it covers the whole stroke; 0 sends the key alone.
double XWatch::KeyWith(quint32 modifier, quint32 keysym) {
    const quint8 code = KeycodeOf(keysym);
    const quint8 held = modifier ? KeycodeOf(modifier) : 0;
    if (held)
        xcb_test_fake_input(m_x, XCB_KEY_PRESS, held, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(m_x, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(m_x);
    const double sent = Now();
    xcb_test_fake_input(m_x, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    if (held)
        xcb_test_fake_input(m_x, XCB_KEY_RELEASE, held, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(m_x);
    return sent;
}
