/*
 * Keeps one text per verse slot in a single table shared by the whole program; Text and SetText
 * check the slot first and throw std::out_of_range for a bad one.
 */
#include "core/BibleVerseTexts.h"

#include <array>
#include <stdexcept>

namespace {
std::array<QString, BibleVerseTexts::Slots>& Table() {
    // Built at the first call.
    static std::array<QString, BibleVerseTexts::Slots> texts;
    return texts;
}

void CheckSlot(int slot) {
    if (!BibleVerseTexts::ValidSlot(slot))
        throw std::out_of_range("Bible verse slot outside 0 to 50");
}
} // namespace

QString BibleVerseTexts::Text(int slot) {
    CheckSlot(slot);
    return Table()[size_t(slot)];
}

void BibleVerseTexts::SetText(int slot, const QString& text) {
    CheckSlot(slot);
    Table()[size_t(slot)] = text;
}

void BibleVerseTexts::Clear() {
    for (QString& text : Table())
        text.clear();
}
