#include "projector/PieceList.h"

QString PieceList::Item(int k) const {
    if (k < 0 || size_t(k) >= m_slots.size())
        return {};
    return m_slots[size_t(k)];
}

void PieceList::SetItem(int k, const QString& text) {
    if (k < 0)
        return;
    if (size_t(k) >= m_slots.size())
        m_slots.resize(size_t(k) + 1);
    m_slots[size_t(k)] = text;
}

void PieceList::AppendToItem(int k, const QString& text) {
    if (k < 0)
        return;
    if (size_t(k) >= m_slots.size())
        m_slots.resize(size_t(k) + 1);
    m_slots[size_t(k)] += text;
}
