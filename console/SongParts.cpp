/*
 * Sorts a song's non-empty parts into parallel label and text lists, one pair per row, which each
 * load fills afresh and box look-ups read by index.
 */
#include "console/SongParts.h"

#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

void SongParts::Clear() {
    m_verseLabels.clear();
    m_verseTexts.clear();
    m_refrainLabels.clear();
    m_refrainTexts.clear();
}

void SongParts::Load(const SongRecord& song) {
    Clear();
    const auto take = [&song](int field, const QString& label, QStringList& labels,
                              QStringList& texts) {
        const QString text = song.Text(field);
        // Leaving out label and text together keeps both lists equally long; BoxAt needs that, as
        // it checks its index against the labels alone.
        if (text.isEmpty())
            return;
        labels << label;
        texts << text;
    };
    for (int n = 1; n <= SongFileLayout::Verses; ++n)
        take(SongFileLayout::Verse(n), QStringLiteral("Verse %1").arg(n), m_verseLabels,
             m_verseTexts);
    for (int n = 1; n <= SongFileLayout::Choruses; ++n) {
        take(SongFileLayout::Chorus(n), QStringLiteral("Chorus %1").arg(n), m_refrainLabels,
             m_refrainTexts);
        take(SongFileLayout::Bridge(n), QStringLiteral("Bridge %1").arg(n), m_refrainLabels,
             m_refrainTexts);
    }
}

SongParts::Box SongParts::BoxAt(Row row, int value, int i) const {
    // The scroll value counts from 1 and the lists from 0: value 2 with box 1 gives index 2, the
    // third part.
    const int index = value - 1 + i;
    if (index < 0 || index >= Count(row))
        return {NoPartLabel(), QString()};
    return {Labels(row)[index], Texts(row)[index]};
}
