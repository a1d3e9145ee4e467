#pragma once

#include <QVariantList>

class DbConnection;

// The usage records of one song file, read in one pass a field at a time in
// the order of the "Song name" index (title without regard to case, equal
// titles in stored order): what the usage report counts.
struct UsageRows {
    // As many records as are read: a song file used at forty songs a week
    // for a century holds some 200,000. A file of millions would otherwise
    // hold hundreds of megabytes for a report.
    static constexpr int MaxRows = 500000;

    QVariantList titles;
    QVariantList dates;
    // Empty when the table has no kind field (a version 1.0 file).
    QVariantList kinds;
    bool hasKinds = false;
    bool hasDates = false;
    // The file holds more records than were read.
    bool cut = false;

    int Count() const { return int(titles.size()); }

    // The first MaxRows records in stored order. Throws DbError when the
    // file or its usage table cannot be read.
    static UsageRows Read(DbConnection& db, int maxRows = MaxRows);
};
