/*
 * Plays the source's side of a drag over an X connection of its own. After Connect, DragOver
 * claims the drag selection, announces the file and tries places until the window accepts one;
 * Hover repeats that place, and Drop sends the drop. The window's answers all come in through
 * AwaitMessage, which also serves its requests for the data meanwhile. Once dropped, that reading
 * moves to the m_handover thread, so the caller leaves this object alone until Finished, or the
 * next DragOver, has joined it.
 */
#include "bench/support/XDragSource.h"

#include "bench/support/XWatch.h"

#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <xcb/xcb.h>

namespace {
// The protocol's version spoken, the one Qt speaks.
constexpr quint32 Version = 5;
// The wait for the answer to one tried place; running out of it counts as a refusal of that place.
constexpr int AnswerMs = 5000;
} // namespace

// The thread reads from m_x, so it has to end before the connection is closed; destroying it while
// joinable would also end the program. After an unanswered drop this can wait out the thread's 30
// seconds.
XDragSource::~XDragSource() {
    if (m_handover.joinable())
        m_handover.join();
    if (m_x)
        xcb_disconnect(m_x);
}

// Creates the atom when the server doesn't know the name yet; 0 means that no reply came.
quint32 XDragSource::Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        m_x, xcb_intern_atom(m_x, 0, quint16(std::strlen(name)), name), nullptr);
    const quint32 atom = reply ? reply->atom : 0;
    free(reply);
    return atom;
}

// A failed connection still leaves m_x set, since xcb returns an object even then, and the
// destructor releases it.
bool XDragSource::Connect(const QString& display) {
    m_x = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(m_x))
        return false;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
    // Filled by position: the order must match the members of Atoms, as a swapped pair would
    // compile and send the wrong messages.
    m_a = {Atom("XdndAware"),     Atom("XdndEnter"),     Atom("XdndPosition"),
           Atom("XdndStatus"),    Atom("XdndLeave"),     Atom("XdndDrop"),
           Atom("XdndFinished"),  Atom("XdndSelection"), Atom("XdndActionCopy"),
           Atom("text/uri-list"), Atom("TARGETS"),       Atom("ATOM")};
    // An unmapped window of its own: the drag's source and the owner of
    // the dragged data. Its property changes give the server's time.
    m_source = xcb_generate_id(m_x);
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_x, XCB_COPY_FROM_PARENT, m_source, m_root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, m_source, m_a.aware, XCB_ATOM_ATOM, 32, 1,
                        &Version);
    xcb_flush(m_x);
    return true;
}

// Writing no bytes is enough, because the server reports the replaced property with its own time.
// Other events read on the way are thrown away, so this is called before the drag is announced,
// when no answer is due. A broken connection ends the loop and leaves XCB_CURRENT_TIME.
quint32 XDragSource::ServerTime() {
    const char byte = 0;
    xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, m_source, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        0, &byte);
    xcb_flush(m_x);
    quint32 time = XCB_CURRENT_TIME;
    while (xcb_generic_event_t* event = xcb_wait_for_event(m_x)) {
        const bool property = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        if (property)
            time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
        free(event);
        if (property)
            break;
    }
    return time;
}

// The first word names the source window, so that the target knows whom to answer; d1 to d4 fill
// the other four. With no event mask the server delivers the message to the client that created
// the window. The flush sends it at once, which the time returned by Drop relies on.
void XDragSource::SendTo(quint32 window, quint32 type, quint32 d1, quint32 d2, quint32 d3,
                         quint32 d4) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    message.data.data32[0] = m_source;
    message.data.data32[1] = d1;
    message.data.data32[2] = d2;
    message.data.data32[3] = d3;
    message.data.data32[4] = d4;
    xcb_send_event(m_x, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(m_x);
}

// Reads what is queued before looking at the clock, so an answer that has already come is found
// even at the deadline. Client messages of another type are dropped. The second word is unsigned
// and the result wider, so -1 can't be mistaken for an answer.
qint64 XDragSource::AwaitMessage(quint32 type, int timeoutMs) {
    const double end = XWatch::Now() + timeoutMs;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_x)) {
            // The top bit marks events sent by another client, as XDND's messages are; without the
            // mask they would match no kind.
            const quint8 kind = event->response_type & 0x7f;
            qint64 answer = -1;
            bool came = false;
            if (kind == XCB_SELECTION_REQUEST) {
                auto* r = reinterpret_cast<xcb_selection_request_event_t*>(event);
                // The data as the window asks for it: the file's URL, or the
                // list of the forms it comes in.
                xcb_atom_t property = r->property ? r->property : r->target;
                if (r->target == m_a.uriList) {
                    const QByteArray url = QUrl::fromLocalFile(m_path).toEncoded() + "\r\n";
                    xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, r->requestor, property,
                                        m_a.uriList, 8, quint32(url.size()), url.constData());
                } else if (r->target == m_a.targets) {
                    const quint32 forms[] = {m_a.targets, m_a.uriList};
                    xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, r->requestor, property,
                                        m_a.atom, 32, 2, forms);
                } else {
                    // A form that isn't offered still gets a reply, with no property in it, so
                    // that the asking window doesn't wait for one.
                    property = XCB_NONE;
                }
                // Sent after the property is written, since this notice tells the window that the
                // data is there to read.
                xcb_selection_notify_event_t notify{};
                notify.response_type = XCB_SELECTION_NOTIFY;
                notify.time = r->time;
                notify.requestor = r->requestor;
                notify.selection = r->selection;
                notify.target = r->target;
                notify.property = property;
                xcb_send_event(m_x, 0, r->requestor, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&notify));
                xcb_flush(m_x);
            } else if (kind == XCB_CLIENT_MESSAGE) {
                auto* m = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (m->type == type) {
                    came = true;
                    answer = m->data.data32[1];
                }
            }
            free(event);
            if (came)
                return answer;
        }
        const double left = end - XWatch::Now();
        if (left <= 0 || xcb_connection_has_error(m_x))
            return -1;
        pollfd fd{xcb_get_file_descriptor(m_x), POLLIN, 0};
        // Rounded up: with 0.4 ms left, a wait of 0 would make the loop spin until the deadline.
        poll(&fd, 1, int(left) + 1);
    }
}

// Packs the root coordinates into one word, x in the upper half: (300, 200) becomes 300 * 65536 +
// 200 = 19661000. The lowest bit of the answer's second word says whether the place takes the
// drop. Waiting for each answer keeps a single position message under way.
bool XDragSource::Accepts(const QPoint& at) {
    SendTo(m_target, m_a.position, 0, quint32(at.x() << 16 | at.y()), m_time, m_a.copy);
    const qint64 status = AwaitMessage(m_a.status, AnswerMs);
    return status >= 0 && (status & 1);
}

// An earlier drop is waited for first, because its thread reads the same connection and takes the
// file's path from m_path. On success the drag is left open over the window for Hover and Drop.
bool XDragSource::DragOver(quint32 window, const QRect& area, const QString& path) {
    if (m_handover.joinable())
        m_handover.join();
    m_target = window;
    m_path = path;
    m_time = ServerTime();
    // Claimed before the window hears of the drag, as it asks the selection's owner for the data.
    xcb_set_selection_owner(m_x, m_source, m_a.selection, m_time);
    // Up to three forms go in the message itself.
    SendTo(m_target, m_a.enter, Version << 24, m_a.uriList, 0, 0);
    if (m_placeKnown && area.contains(m_place) && Accepts(m_place))
        return true;
    // Across the area in steps smaller than any place that takes drops.
    constexpr int step = 24;
    // Starts half a step in: an area 96 wide from x = 100 is tried at 112, 136, 160 and 184. One
    // of 13 pixels or less either way isn't scanned at all.
    for (int y = area.top() + step / 2; y < area.bottom(); y += step)
        for (int x = area.left() + step / 2; x < area.right(); x += step)
            if (Accepts(QPoint(x, y))) {
                m_place = QPoint(x, y);
                m_placeKnown = true;
                return true;
            }
    // Closes the drag for the window, which would otherwise still take it to be going on.
    SendTo(m_target, m_a.leave, 0, 0, 0, 0);
    return false;
}

// Needs a place found by DragOver. The answers are waited for but not judged, and the last pause
// is cut to the time left.
void XDragSource::Hover(int ms) {
    const double end = XWatch::Now() + ms;
    for (int step = 0; XWatch::Now() < end; ++step) {
        Accepts(m_place + QPoint(step % 2, 0));
        const double pause = std::min(20.0, end - XWatch::Now());
        if (pause > 0)
            poll(nullptr, 0, int(pause));
    }
}

// Follows a DragOver that returned true; that call also joined the previous thread, and assigning
// over a joinable one would end the program. The time is taken before the thread starts, so its
// start-up isn't counted. The message carries the time with which the selection was claimed.
double XDragSource::Drop() {
    m_taken = false;
    SendTo(m_target, m_a.drop, 0, m_time, 0, 0);
    const double sent = XWatch::Now();
    m_handover = std::thread([this] {
        const qint64 finished = AwaitMessage(m_a.finished, 30000);
        m_taken = finished >= 0 && (finished & 1);
    });
    return sent;
}

// Blocks until the thread ends, at most about 30 seconds after the drop; no answer in that time
// counts as not taken. Asking again gives the same result.
bool XDragSource::Finished() {
    if (m_handover.joinable())
        m_handover.join();
    return m_taken;
}
