#pragma once

#include <QDate>
#include <QString>

class DbConnection;

// Deleting usage records from a song file, all of them or those of a period,
// in one transaction: a failure on the way deletes nothing.
class UsagePurge {
public:
    // Every usage record. Returns the number deleted; throws DbError.
    static int PurgeAll(DbConnection& db);
    // The records dated from begin to end, both days included; a record
    // without a date, or with one that does not read, stays. Returns the
    // number deleted; throws DbError.
    static int PurgeByDate(DbConnection& db, const QDate& begin, const QDate& end);
};
