#pragma once

#include <QVariantList>

class DbConnection;

// The usage records of one song file, read in one pass a field at a time in
// the order of the "Song name" index (title without regard to case, equal
// titles in stored order): what the usage report counts.
struct UsageRows {
    QVariantList titles;
    QVariantList dates;
    // Empty when the table has no kind field (a version 1.0 file).
    QVariantList kinds;
    bool hasKinds = false;
    bool hasDates = false;

    int Count() const { return int(titles.size()); }

    // Throws DbError when the file or its usage table cannot be read.
    static UsageRows Read(DbConnection& db);
};
