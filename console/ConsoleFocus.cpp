/*
 * Keeps a focus flag per control and per part box; Has and Mark both go through Tag, so they reach
 * the same flag.
 */
#include "console/ConsoleFocus.h"

#include <stdexcept>

bool& ConsoleFocus::Tag(Control control, int index) {
    switch (control) {
    case Control::QueueList:
        return m_queueList;
    case Control::SongList:
        return m_songList;
    case Control::TypeAhead:
        return m_typeAhead;
    case Control::Stanza:
        // at() checks the index: 3, or a negative turned huge by the cast, throws
        // std::out_of_range.
        return m_stanza.at(std::size_t(index));
    case Control::Refrain:
        return m_refrain.at(std::size_t(index));
    }
    throw std::invalid_argument("focus control");
}

bool ConsoleFocus::Has(Control control, int index) const {
    return const_cast<ConsoleFocus*>(this)->Tag(control, index);
}

void ConsoleFocus::Mark(Control control, bool focused, int index) {
    Tag(control, index) = focused;
}
