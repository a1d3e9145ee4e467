#pragma once

#include <QHash>
#include <QRect>
#include <QString>
#include <QVector>
#include <functional>
#include <utility>

struct xcb_connection_t;

// What an outside observer of an X server sees of a program's windows, read
// from the server itself: every window made a child of the root (each
// top-level window a program creates), its name, when it was mapped and
// every area drawn into it (the DAMAGE extension). Keys go in through the
// XTEST extension, as a keyboard's do. Times are milliseconds on the
// monotonic clock of Now(), taken as the events arrive.
class XWatch {
public:
    struct Damage {
        double at;
        QRect area;
    };
    struct Window {
        quint32 id = 0;
        QString name;
        // The times it was last mapped and last renamed; -1 before.
        double mappedAt = -1;
        double namedAt = -1;
        bool mapped = false;
        QVector<Damage> damages;
    };

    XWatch() = default;
    ~XWatch();
    XWatch(const XWatch&) = delete;
    XWatch& operator=(const XWatch&) = delete;

    // Connects to the display and watches the root window for new windows.
    // False when the server lacks DAMAGE or XTEST.
    bool Connect(const QString& display);
    static double Now();

    // Forgets the windows seen so far (a program that ended).
    void Forget() { m_windows.clear(); }
    // Handles the server's events until the condition holds or timeoutMs
    // passes; whether it holds.
    bool WaitFor(const std::function<bool()>& condition, int timeoutMs);
    // Handles events for ms milliseconds.
    void Pump(int ms);
    // Handles events until the window is drawn into at or after since, at
    // most timeoutMs; when it was, -1 when not.
    double FirstDrawn(quint32 window, double since, int timeoutMs);
    // Handles events until the window is not drawn into for quietMs (small
    // areas, such as a blinking text cursor, left out), at most timeoutMs.
    void WaitUntilQuiet(quint32 window, int quietMs, int timeoutMs);

    // The first mapped window that fits; nullptr when none.
    const Window* Find(const std::function<bool(const Window&)>& fits) const;
    // The same among every window mapped since it was made, shown still or
    // not (a window that came and went between two looks).
    const Window* FindEverMapped(const std::function<bool(const Window&)>& fits) const;
    // Where the window's inside is on the screen.
    QRect Geometry(quint32 id) const;
    // The pixels the screen shows in the area, whatever window they are
    // of; empty when they cannot be read.
    QByteArray ScreenPixels(const QRect& area) const;
    // Handles events while it looks at the area on the screen until its
    // pixels differ from before, at most timeoutMs; when they first did, -1
    // when not. What a window draws where another covers it is not seen.
    double FirstSeenChange(const QRect& area, const QByteArray& before, int timeoutMs);

    // Presses and releases the key of an X keysym (with Control held when
    // control is set); the time the press went to the server.
    double Key(quint32 keysym, bool control = false) {
        return KeyWith(control ? ControlKey : 0, keysym);
    }
    // The same with the modifier key of a keysym held (none when 0).
    double KeyWith(quint32 modifier, quint32 keysym);
    static constexpr quint32 ControlKey = 0xffe3; // Control_L
    static constexpr quint32 AltKey = 0xffe9;     // Alt_L

    // While on, what happens to the windows is kept in the order it comes:
    // each map and unmap, each new name and the first drawing after each
    // map, so that a start can be followed window by window.
    struct Event {
        double at;
        quint32 id;
        QString what;
    };
    void SetLogging(bool on) { m_logging = on; }
    QVector<Event> TakeLog() { return std::exchange(m_log, {}); }

    // Whether an area is more than a text cursor's blink (Qt redraws a box
    // a few pixels either side of the cursor).
    static bool Sizeable(const QRect& area) { return area.width() > 16 && area.height() > 4; }

private:
    void Handle(void* event);
    void Track(quint32 id);
    void ReadName(Window& w);
    quint32 Atom(const char* name);
    quint8 KeycodeOf(quint32 keysym);
    void Log(double at, const Window& w, const QString& what) {
        if (m_logging)
            m_log.append({at, w.id, what});
    }

    xcb_connection_t* m_x = nullptr;
    quint32 m_root = 0;
    quint8 m_damageEvent = 0;
    quint32 m_netWmName = 0;
    quint32 m_utf8 = 0;
    QHash<quint32, Window> m_windows;
    bool m_logging = false;
    QVector<Event> m_log;
};
