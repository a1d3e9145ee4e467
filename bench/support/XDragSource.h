#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <atomic>
#include <thread>

struct xcb_connection_t;

// A file dragged from another program and dropped on a window, as a file
// manager does it over the X drag-and-drop protocol (XDND): the window is
// told of the drag entering and moving over it, answers whether the place
// under the pointer takes the drop, asks for the dragged data (the file's
// URL) and says when it has finished with the drop. Its own connection: the
// drop's data is handed over by a thread of its own while the caller watches
// the screen.
class XDragSource {
public:
    XDragSource() = default;
    ~XDragSource();
    XDragSource(const XDragSource&) = delete;
    XDragSource& operator=(const XDragSource&) = delete;

    bool Connect(const QString& display);
    // Drags the file over the window (a top-level window that takes drops)
    // until a place in the area (root coordinates) takes it, the last place
    // that did tried first; false when none did or the window did not answer.
    bool DragOver(quint32 window, const QRect& area, const QString& path);
    // Stays over that place for ms, moving a pixel to and fro as a hand
    // does before it lets go.
    void Hover(int ms);
    // Drops it there: the time the drop went to the server. The data goes
    // over as the window asks for it until it has finished with the drop.
    double Drop();
    // Waits for the window to finish with the last drop; whether it took it.
    bool Finished();

private:
    quint32 Atom(const char* name);
    quint32 ServerTime();
    void SendTo(quint32 window, quint32 type, quint32 d1, quint32 d2, quint32 d3, quint32 d4);
    // Handles the window's messages (handing over the data when asked) until
    // the one of the type comes or timeoutMs passes; its second word, or -1.
    qint64 AwaitMessage(quint32 type, int timeoutMs);
    bool Accepts(const QPoint& at);

    xcb_connection_t* m_x = nullptr;
    quint32 m_root = 0;
    quint32 m_source = 0;
    quint32 m_target = 0;
    quint32 m_time = 0;
    QString m_path;
    QPoint m_place;
    bool m_placeKnown = false;
    std::thread m_handover;
    std::atomic<bool> m_taken{false};
    struct Atoms {
        quint32 aware, enter, position, status, leave, drop, finished, selection, copy, uriList,
            targets, atom;
    } m_a{};
};
