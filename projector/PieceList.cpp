/*
 * Stores texts in a vector that grows when a slot past its end is written, independently of the
 * count.
 */
#include "projector/PieceList.h"

#include <algorithm>

const QString& PieceList::Item(int k) const {
    // Static, so the returned reference outlives the call.
    static const QString empty;
    if (k < 0 || size_t(k) >= m_slots.size())
        return empty;
    return m_slots[size_t(k)];
}

void PieceList::SetItem(int k, const QString& text) {
    if (k < 0)
        return;
    if (size_t(k) >= m_slots.size())
        m_slots.resize(size_t(k) + 1);
    m_slots[size_t(k)] = text;
}

void PieceList::InsertItem(int position, const QString& text) {
    if (position < 1)
        return;
    if (position <= m_count) {
        // With count 3 and position 2, slots 2 and 3 move to 3 and 4, so five elements are needed.
        if (m_slots.size() < size_t(m_count) + 2)
            m_slots.resize(size_t(m_count) + 2);
        std::move_backward(m_slots.begin() + position, m_slots.begin() + m_count + 1,
                           m_slots.begin() + m_count + 2);
    }
    SetItem(position, text);
}

void PieceList::AppendToItem(int k, const QString& text) {
    if (k < 0)
        return;
    if (size_t(k) >= m_slots.size())
        m_slots.resize(size_t(k) + 1);
    m_slots[size_t(k)] += text;
}
