#pragma once

#include <array>

// Which of the console's controls has the focus, as their focus events
// mark them. Enter acts on the control that had it when it was pressed, and
// ">>" keeps a non-song item's ">" as it was while the queue list has it.
class ConsoleFocus {
public:
    enum class Control { QueueList, SongList, TypeAhead, Stanza, Refrain };

    // index is the box of a row of part boxes, 0 to 2; the lists and the
    // type-ahead box take none.
    bool Has(Control control, int index = 0) const;
    void Mark(Control control, bool focused, int index = 0);

private:
    bool& Tag(Control control, int index);

    bool m_queueList = false;
    bool m_songList = false;
    bool m_typeAhead = false;
    std::array<bool, 3> m_stanza{};
    std::array<bool, 3> m_refrain{};
};
