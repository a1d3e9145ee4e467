#pragma once

#include "songs/SongFileLayout.h"

#include <QString>

// Writes song files of many made-up songs for tests and benchmarks: titles in
// no particular stored order, verses, choruses, categories, hymnal numbers,
// record IDs 1 to count and a tracking row of count. A version 1.0 file has
// the 38-field layout and marker 0 in every row.
class SongFileGenerator {
public:
    // path must not exist yet. Throws DbError.
    static void Write(const QString& path, int count,
                      SongFileLayout::Version version = SongFileLayout::Version15);
    // The title generated for record ID id (1 to count).
    static QString TitleOf(int id);
};
