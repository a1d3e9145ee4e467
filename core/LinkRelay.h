#pragma once

// What a relay to a window that exists only while it is open keeps: the
// window attached now, and the link's stand-in that answers while none is.
// A window attaches itself as it is made and detaches as it goes; a window
// going after another took its place leaves the newer one attached.
template <class Link> class LinkRelay {
public:
    void Attach(Link& window) { m_window = &window; }
    void Detach(const Link* window) {
        if (m_window == window)
            m_window = nullptr;
    }
    bool Attached() const { return m_window != nullptr; }

protected:
    Link& Target() {
        if (m_window)
            return *m_window;
        return m_standIn;
    }
    const Link& Target() const {
        if (m_window)
            return *m_window;
        return m_standIn;
    }

private:
    Link* m_window = nullptr;
    typename Link::StandIn m_standIn;
};
