#pragma once

#include <QString>
#include <QVariant>

class DbConnection;

// Issues record IDs: the number in "Record ID tracking" plus 1, written back
// in the settings files' number form (" 58"). IDs are never reused, so a
// delete never lowers the tracking value. The song editor's New Song and merge
// both issue through here.
class RecordIdIssuer {
public:
    // The next ID. Must run inside the caller's transaction, together with the
    // insert of the record that gets the ID, so a failure loses neither.
    // A missing tracking row, a value that does not begin with a number, or a
    // value below the largest ID in "Song list" issues the largest ID + 1.
    static qint64 IssueNext(DbConnection& db);
    // count IDs in a row, the tracking value written once with the last of
    // them: what issuing them one by one would leave. Returns the first.
    static qint64 IssueNext(DbConnection& db, int count);
    // The largest record ID in "Song list", compared by number; 0 for none.
    static qint64 LargestRecordId(DbConnection& db);
    static QString FormatId(qint64 id);
};
