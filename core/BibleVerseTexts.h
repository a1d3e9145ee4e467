#pragma once

#include <QString>

// The verse texts of the Bible verse items of the queue being edited or shown.
// In the editors' lists a verse item carries only a slot number ("-7 3"); its
// text lives here, shared by the queue list editor and the live console. There
// are 51 slots, 0 to 50; a slot outside them throws std::out_of_range, so a
// damaged code can never reach past the table.
class BibleVerseTexts {
public:
    static constexpr int Slots = 51;

    static QString Text(int slot);
    static void SetText(int slot, const QString& text);
    static bool ValidSlot(int slot) { return slot >= 0 && slot < Slots; }
    // Empties every slot.
    static void Clear();
};
