#pragma once

#include <QString>
#include <vector>

// Numbered text slots from 1 with a count: the lines of a text being paged,
// or its screens. A slot above the count may still hold a text (the paging's
// break lines can be put there); reading a slot never stored gives "".
class PieceList {
public:
    int Count() const { return m_count; }
    void SetCount(int count) { m_count = count; }

    const QString& Item(int k) const;
    void SetItem(int k, const QString& text);
    // Moves the texts of slots position to the count one slot on and puts
    // text into slot position; the count stays as it is.
    void InsertItem(int position, const QString& text);
    // Appends to slot k: used to build a screen line by line.
    void AppendToItem(int k, const QString& text);

private:
    std::vector<QString> m_slots; // index 0 is slot 0, never used
    int m_count = 0;
};
