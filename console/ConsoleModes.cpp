#include "console/ConsoleModes.h"

bool ConsoleModes::Ticked(Mode mode) const {
    return const_cast<ConsoleModes*>(this)->Field(mode);
}

bool& ConsoleModes::Field(Mode mode) {
    switch (mode) {
    case Mode::RS232Freeze:
        return m_rs232Freeze;
    case Mode::DisableTransitions:
        return m_disableTransitions;
    case Mode::Slideshow:
        return m_slideshow;
    case Mode::PlayMacro:
        return m_playMacro;
    case Mode::PlayInPrimary:
        return m_playInPrimary;
    case Mode::RecordMacro:
        return m_recordMacro;
    case Mode::ProjectorControl:
        return m_projectorControl;
    }
    return m_recordMacro;
}

void ConsoleModes::Set(Mode mode, bool ticked) {
    Store(mode, ticked, Origin::Controller);
}

void ConsoleModes::TakeTick(Mode mode, bool ticked) {
    Store(mode, ticked, Origin::Menu);
}

void ConsoleModes::Watch(Listener listener) {
    m_listeners.Add(std::move(listener));
}

void ConsoleModes::Store(Mode mode, bool ticked, Origin origin) {
    Field(mode) = ticked;
    m_listeners.Notify(mode, ticked, origin);
}
