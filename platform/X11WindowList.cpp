#include "platform/X11WindowList.h"

#include "platform/RunningCompanions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

namespace {
struct Connection {
    xcb_connection_t* c = nullptr;
    xcb_screen_t* screen = nullptr;
    Connection() {
        if (!std::getenv("DISPLAY"))
            return;
        int screenNumber = 0;
        c = xcb_connect(nullptr, &screenNumber);
        if (!c || xcb_connection_has_error(c)) {
            if (c)
                xcb_disconnect(c);
            c = nullptr;
            return;
        }
        auto it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        screen = it.data;
    }
    ~Connection() {
        if (c)
            xcb_disconnect(c);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
};

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    auto cookie = xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type,
              QByteArray* out) {
    auto cookie = xcb_get_property(c, 0, w, prop, type, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply || reply->type == XCB_ATOM_NONE)
        return false;
    const int len = xcb_get_property_value_length(reply.get());
    *out = QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())), len);
    return true;
}

struct Atoms {
    xcb_atom_t netWmName, utf8String, wmState;
};

bool titleOf(xcb_connection_t* c, const Atoms& a, xcb_window_t w, QString* title) {
    QByteArray bytes;
    if (property(c, w, a.netWmName, a.utf8String, &bytes)) {
        *title = QString::fromUtf8(bytes);
        return true;
    }
    if (property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, &bytes)) {
        *title = QString::fromLatin1(bytes);
        return true;
    }
    return false;
}

// The client window of a top-level: itself when it carries WM_STATE or a
// title, else the first descendant that does (window managers wrap clients in
// frames of their own).
xcb_window_t clientOf(xcb_connection_t* c, const Atoms& a, xcb_window_t w, int depth) {
    QByteArray bytes;
    QString title;
    if (property(c, w, a.wmState, XCB_ATOM_ANY, &bytes) || titleOf(c, a, w, &title))
        return w;
    if (depth == 0)
        return XCB_WINDOW_NONE;
    auto cookie = xcb_query_tree(c, w);
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(c, cookie, nullptr), &std::free);
    if (!tree)
        return XCB_WINDOW_NONE;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int n = xcb_query_tree_children_length(tree.get());
    for (int i = n - 1; i >= 0; --i) {
        xcb_window_t found = clientOf(c, a, children[i], depth - 1);
        if (found != XCB_WINDOW_NONE)
            return found;
    }
    return XCB_WINDOW_NONE;
}

bool isViewable(xcb_connection_t* c, xcb_window_t w) {
    auto cookie = xcb_get_window_attributes(c, w);
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attrs(
        xcb_get_window_attributes_reply(c, cookie, nullptr), &std::free);
    return attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool isIconic(xcb_connection_t* c, const Atoms& a, xcb_window_t w) {
    QByteArray bytes;
    if (!property(c, w, a.wmState, XCB_ATOM_ANY, &bytes) || bytes.size() < 4)
        return false;
    quint32 state = 0;
    std::memcpy(&state, bytes.constData(), 4);
    return state == 3; // IconicState
}
// A request to the window manager about window w, sent to the root window as
// the EWMH conventions ask; a source of 2 says it comes from a tool acting for
// the user, which managers honour.
// A client message of 32-bit items about window w, sent to target: the
// root window for the window manager (as the EWMH conventions ask), or the
// window itself for its own program.
void sendMessage(const Connection& conn, xcb_window_t target, xcb_window_t w, xcb_atom_t type,
                 std::initializer_list<uint32_t> data) {
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = type;
    int i = 0;
    for (uint32_t d : data)
        ev.data.data32[i++] = d;
    const uint32_t mask = target == conn.screen->root ? XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                                                            XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY
                                                      : XCB_EVENT_MASK_NO_EVENT;
    // Checked, so the server has taken the request before the connection
    // closes behind it.
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(conn.c, 0, target, mask, reinterpret_cast<const char*>(&ev));
    std::free(xcb_request_check(conn.c, sent));
}

bool sendToManager(const char* message, quint32 w, std::initializer_list<uint32_t> data) {
    Connection conn;
    if (!conn.c || !conn.screen)
        return false;
    sendMessage(conn, conn.screen->root, w, atom(conn.c, message), data);
    return true;
}

bool maximised(quint32 w, uint32_t action) {
    Connection conn;
    if (!conn.c)
        return false;
    const uint32_t vert = atom(conn.c, "_NET_WM_STATE_MAXIMIZED_VERT");
    const uint32_t horz = atom(conn.c, "_NET_WM_STATE_MAXIMIZED_HORZ");
    return sendToManager("_NET_WM_STATE", w, {action, vert, horz, 2});
}

quint32 rootWindowProperty(const char* name) {
    Connection conn;
    if (!conn.c || !conn.screen)
        return 0;
    QByteArray bytes;
    if (!property(conn.c, conn.screen->root, atom(conn.c, name), XCB_ATOM_WINDOW, &bytes) ||
        bytes.size() < 4)
        return 0;
    quint32 id = 0;
    std::memcpy(&id, bytes.constData(), 4);
    return id;
}
} // namespace

std::vector<X11WindowList::Window> X11WindowList::TopLevelWindows() {
    std::vector<Window> result;
    Connection conn;
    if (!conn.c || !conn.screen)
        return result;
    const Atoms a{atom(conn.c, "_NET_WM_NAME"), atom(conn.c, "UTF8_STRING"),
                  atom(conn.c, "WM_STATE")};
    auto cookie = xcb_query_tree(conn.c, conn.screen->root);
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(conn.c, cookie, nullptr), &std::free);
    if (!tree)
        return result;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int n = xcb_query_tree_children_length(tree.get());
    // The tree lists the root's children bottom first.
    for (int i = n - 1; i >= 0; --i) {
        const xcb_window_t top = children[i];
        const xcb_window_t client = clientOf(conn.c, a, top, 2);
        if (client == XCB_WINDOW_NONE)
            continue;
        Window w;
        w.id = client;
        titleOf(conn.c, a, client, &w.title);
        w.minimised = isIconic(conn.c, a, client);
        w.visible = isViewable(conn.c, top) && isViewable(conn.c, client);
        result.push_back(w);
    }
    return result;
}

bool X11WindowList::Close(quint32 id) {
    Connection conn;
    if (!conn.c || !conn.screen || id == 0)
        return false;
    sendMessage(conn, id, id, atom(conn.c, "WM_PROTOCOLS"),
                {atom(conn.c, "WM_DELETE_WINDOW"), XCB_CURRENT_TIME});
    return true;
}

bool X11WindowList::Activate(quint32 id) {
    Connection conn;
    if (!conn.c || !conn.screen)
        return false;
    const xcb_window_t w = id;
    xcb_map_window(conn.c, w);
    const uint32_t above[] = {XCB_STACK_MODE_ABOVE};
    xcb_configure_window(conn.c, w, XCB_CONFIG_WINDOW_STACK_MODE, above);
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = atom(conn.c, "_NET_ACTIVE_WINDOW");
    ev.data.data32[0] = 2; // a request from a pager-like tool, honoured by most managers
    ev.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(conn.c, 0, conn.screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(conn.c);
    return true;
}

// A conforming manager names its own check window on the root.
bool X11WindowList::WindowManagerRuns() {
    return rootWindowProperty("_NET_SUPPORTING_WM_CHECK") != 0;
}

quint32 X11WindowList::ActiveWindow() {
    return rootWindowProperty("_NET_ACTIVE_WINDOW");
}

std::optional<X11WindowList::Placement> X11WindowList::PlacementOf(quint32 id) {
    Connection conn;
    if (!conn.c || !conn.screen || id == 0)
        return std::nullopt;
    const auto geometryCookie = xcb_get_geometry(conn.c, id);
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(conn.c, geometryCookie, nullptr), &std::free);
    if (!geometry)
        return std::nullopt;
    const auto placeCookie = xcb_translate_coordinates(conn.c, id, conn.screen->root, 0, 0);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> place(
        xcb_translate_coordinates_reply(conn.c, placeCookie, nullptr), &std::free);
    if (!place)
        return std::nullopt;
    Placement result;
    result.Area = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    QByteArray states;
    if (property(conn.c, id, atom(conn.c, "_NET_WM_STATE"), XCB_ATOM_ATOM, &states)) {
        const xcb_atom_t vert = atom(conn.c, "_NET_WM_STATE_MAXIMIZED_VERT");
        const xcb_atom_t horz = atom(conn.c, "_NET_WM_STATE_MAXIMIZED_HORZ");
        bool hasVert = false, hasHorz = false;
        for (qsizetype i = 0; i + 4 <= states.size(); i += 4) {
            xcb_atom_t state = 0;
            std::memcpy(&state, states.constData() + i, 4);
            hasVert = hasVert || state == vert;
            hasHorz = hasHorz || state == horz;
        }
        result.Maximised = hasVert && hasHorz;
    }
    const Atoms a{atom(conn.c, "_NET_WM_NAME"), atom(conn.c, "UTF8_STRING"),
                  atom(conn.c, "WM_STATE")};
    titleOf(conn.c, a, id, &result.Title);
    return result;
}

std::vector<quint32> X11WindowList::ClientWindows() {
    std::vector<quint32> result;
    Connection conn;
    if (!conn.c || !conn.screen)
        return result;
    QByteArray bytes;
    if (!property(conn.c, conn.screen->root, atom(conn.c, "_NET_CLIENT_LIST_STACKING"),
                  XCB_ATOM_WINDOW, &bytes))
        return result;
    // Listed bottom first.
    for (qsizetype i = bytes.size() / 4 - 1; i >= 0; --i) {
        quint32 id = 0;
        std::memcpy(&id, bytes.constData() + i * 4, 4);
        result.push_back(id);
    }
    return result;
}

namespace {
template <typename T> using X11Reply = std::unique_ptr<T, decltype(&std::free)>;

// The connection the projector window asks over at the first frame of a
// transition: connecting afresh (the handshake, the atoms interned) took the
// step its time on a busy server. Kept for the program's run, made again
// once broken or when $DISPLAY names another server; the questions asked on
// it take their errors with their replies, so nothing piles up unread.
class KeptConnection {
public:
    static KeptConnection& Get() {
        static KeptConnection kept;
        return kept;
    }
    ~KeptConnection() { Drop(); }
    // Connected, with its atoms; false without an X server.
    bool Ready() {
        const char* display = std::getenv("DISPLAY");
        if (m_c && (xcb_connection_has_error(m_c) || !display || m_display != display))
            Drop();
        if (m_c || !display)
            return m_c != nullptr;
        int screenNumber = 0;
        m_c = xcb_connect(display, &screenNumber);
        if (!m_c || xcb_connection_has_error(m_c)) {
            Drop();
            return false;
        }
        m_display = display;
        auto it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        Root = it.rem ? it.data->root : xcb_window_t(XCB_WINDOW_NONE);
        const auto intern = [this](const char* name) {
            return xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name);
        };
        const auto stacking = intern("_NET_CLIENT_LIST_STACKING");
        const auto pid = intern("_NET_WM_PID");
        Stacking = Atom(stacking);
        Pid = Atom(pid);
        if (Root == XCB_WINDOW_NONE || Stacking == XCB_ATOM_NONE || Pid == XCB_ATOM_NONE) {
            Drop();
            return false;
        }
        return true;
    }
    xcb_connection_t* C() const { return m_c; }
    // The reply to a request made on the connection, owned; its error (the
    // window asked after went meanwhile) is let go. The error is read once
    // the reply has been taken.
    template <typename T> static X11Reply<T> Take(T* reply, xcb_generic_error_t** error) {
        std::free(*error);
        *error = nullptr;
        return X11Reply<T>(reply, &std::free);
    }
    xcb_window_t Root = XCB_WINDOW_NONE;
    xcb_atom_t Stacking = XCB_ATOM_NONE, Pid = XCB_ATOM_NONE;

private:
    KeptConnection() = default;
    xcb_atom_t Atom(xcb_intern_atom_cookie_t cookie) {
        xcb_generic_error_t* error = nullptr;
        const X11Reply<xcb_intern_atom_reply_t> reply =
            Take(xcb_intern_atom_reply(m_c, cookie, &error), &error);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    void Drop() {
        if (m_c)
            xcb_disconnect(m_c);
        m_c = nullptr;
        m_display.clear();
    }
    xcb_connection_t* m_c = nullptr;
    std::string m_display;
};
} // namespace

bool X11WindowList::OtherProgramAbove(quint32 id, const QRect& area,
                                      std::vector<quint32>* mayCover) {
    KeptConnection& kept = KeptConnection::Get();
    if (id == 0 || !kept.Ready())
        return false;
    xcb_connection_t* c = kept.C();
    xcb_generic_error_t* error = nullptr;
    const X11Reply<xcb_get_property_reply_t> list = kept.Take(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, kept.Root, kept.Stacking, XCB_ATOM_WINDOW, 0, 4096), &error),
        &error);
    if (!list || list->type != XCB_ATOM_WINDOW || list->format != 32)
        return false;
    const auto* managed = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / 4;
    if (mayCover)
        std::erase_if(*mayCover, [&](quint32 w) {
            return std::find(managed, managed + count, w) == managed + count;
        });
    // Listed bottom first: what stands above the window comes after it.
    const xcb_window_t* own = std::find(managed, managed + count, xcb_window_t(id));
    if (own == managed + count)
        return false;
    // Everything about the windows above is asked at once, then the replies
    // are read: one wait for the server, however many windows there are.
    struct Asked {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_property_cookie_t pid;
        xcb_get_geometry_cookie_t geometry;
        xcb_translate_coordinates_cookie_t place;
    };
    std::vector<Asked> asked;
    for (const xcb_window_t* w = own + 1; w != managed + count; ++w)
        asked.push_back({xcb_get_window_attributes(c, *w),
                         xcb_get_property(c, 0, *w, kept.Pid, XCB_ATOM_CARDINAL, 0, 1),
                         xcb_get_geometry(c, *w),
                         xcb_translate_coordinates(c, *w, kept.Root, 0, 0)});
    std::vector<Above> above;
    above.reserve(asked.size());
    for (const Asked& a : asked) {
        const auto attributes =
            kept.Take(xcb_get_window_attributes_reply(c, a.attributes, &error), &error);
        const auto pid = kept.Take(xcb_get_property_reply(c, a.pid, &error), &error);
        const auto geometry = kept.Take(xcb_get_geometry_reply(c, a.geometry, &error), &error);
        const auto place = kept.Take(xcb_translate_coordinates_reply(c, a.place, &error), &error);
        Above window;
        window.viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        if (pid && pid->type == XCB_ATOM_CARDINAL &&
            xcb_get_property_value_length(pid.get()) >= 4) {
            quint32 process = 0;
            std::memcpy(&process, xcb_get_property_value(pid.get()), 4);
            window.process = process;
        }
        if (geometry && place)
            window.place = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
        above.push_back(window);
    }
    std::vector<qint64> ours = RunningCompanions::Pids();
    ours.push_back(::getpid());
    return OtherProgramCovers(above, area, ours);
}

bool X11WindowList::UnmapOwnedBy(quint32 id, qint64 process) {
    KeptConnection& kept = KeptConnection::Get();
    if (id == 0 || process <= 0 || !kept.Ready())
        return false;
    xcb_connection_t* c = kept.C();
    xcb_generic_error_t* error = nullptr;
    const auto pid =
        kept.Take(xcb_get_property_reply(
                      c, xcb_get_property(c, 0, id, kept.Pid, XCB_ATOM_CARDINAL, 0, 1), &error),
                  &error);
    if (!pid || pid->type != XCB_ATOM_CARDINAL || pid->format != 32 ||
        xcb_get_property_value_length(pid.get()) != 4 ||
        qint64(*static_cast<const uint32_t*>(xcb_get_property_value(pid.get()))) != process)
        return false;
    // Checked, so that an error (the window gone meanwhile) is taken here
    // and does not wait on the connection.
    std::free(xcb_request_check(c, xcb_unmap_window_checked(c, id)));
    return true;
}

bool X11WindowList::OtherProgramCovers(const std::vector<Above>& above, const QRect& area,
                                       const std::vector<qint64>& own) {
    return std::any_of(above.begin(), above.end(), [&](const Above& window) {
        const bool ours =
            window.process != 0 && std::find(own.begin(), own.end(), window.process) != own.end();
        return window.viewable && !ours && window.place.intersects(area);
    });
}

qint64 X11WindowList::ProcessOf(quint32 id) {
    Connection conn;
    if (!conn.c || id == 0)
        return 0;
    QByteArray bytes;
    if (!property(conn.c, id, atom(conn.c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, &bytes) ||
        bytes.size() < 4)
        return 0;
    quint32 pid = 0;
    std::memcpy(&pid, bytes.constData(), 4);
    return pid;
}

bool X11WindowList::ShowNormal(quint32 id) {
    return maximised(id, 0); // _NET_WM_STATE_REMOVE
}

bool X11WindowList::Maximise(quint32 id) {
    return maximised(id, 1); // _NET_WM_STATE_ADD
}

// Flags 0xF00 say that x, y, width and height are all given; gravity 0 keeps
// the window's own.
bool X11WindowList::MoveTo(quint32 id, int x, int y, int width, int height) {
    return sendToManager(
        "_NET_MOVERESIZE_WINDOW", id,
        {0xF00u | (2u << 12), uint32_t(x), uint32_t(y), uint32_t(width), uint32_t(height)});
}
