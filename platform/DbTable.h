#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class DbConnection;

// A cursor over one table of a song file, with fields read and written by
// position. It keeps only the order of the rows between calls, never an open
// statement, so other connections to the same file can write meanwhile
// (Requery picks their changes up).
//
// Values: Null is an invalid QVariant, text a QString, whole numbers qint64,
// other numbers double. Text() reads Null as the empty text.
//
// Every failure throws DbError.
class DbTable {
public:
    enum Order {
        // The order the rows were stored in.
        StoredOrder,
        // The "Song" index: the first field (the title) without regard to case,
        // equal titles in stored order; an empty or Null title comes first.
        TitleOrder,
    };

    DbTable(DbConnection& db, const QString& name, Order order = StoredOrder);

    // The positions of titles (first fields) in the "Song" index order.
    static QVector<int> TitleOrderOf(const QVariantList& titles);

    QString Name() const { return m_name; }
    int FieldCount() const { return int(m_fields.size()); }
    QStringList FieldNames() const { return m_fields; }

    // Reads the row order again; the current row stays current when it still exists.
    void Requery();
    int RecordCount() const;

    // Whether there is a current row (false before the first, after the last
    // and right after Delete).
    bool HasCurrent() const;
    bool AtStart() const { return m_pos < 0; }
    bool AtEnd() const;
    int Position() const { return int(m_pos); }
    qint64 RowId() const;

    bool MoveFirst();
    bool MoveLast();
    // After Delete, MoveNext goes to the row that followed the deleted one.
    bool MoveNext();
    bool MovePrevious();
    bool MoveTo(int position);
    bool MoveToRowId(qint64 rowId);

    // Moves to the first row, in this cursor's order, whose field matches;
    // false (the position unchanged) when none does.
    bool FindFirst(int field, const std::function<bool(const QVariant&)>& match);

    // Texts read by Values, Field and Text cut to their first limit
    // characters by SQLite itself, so that a field of hundreds of megabytes
    // never reaches the program whole; 0 (the default) reads them whole. A
    // reader that only shows what it reads sets it; copies never do.
    void SetTextLimit(qsizetype limit) {
        m_textLimit = limit;
        ClearCache();
    }

    QVariant Field(int field) const;
    QString Text(int field) const;
    QVariantList Values() const;
    // One field of every row, in this cursor's order: what a song list is
    // filled from (titles, record IDs, categories) without reading whole songs.
    QVariantList FieldValues(int field) const;
    // Several fields of every row in one pass: the list for each field given,
    // in this cursor's order.
    QList<QVariantList> FieldValues(const QList<int>& fields) const;
    // Several fields of every row as text (Null as the empty text, numbers in
    // Text()'s form), in this cursor's order, in one pass over the table:
    // column k holds fields[k] of each row. A search over many fields reads
    // the file once instead of once a field, and makes no value it does not
    // hand back.
    QVector<QStringList> TextColumns(const QVector<int>& fields) const;
    // The same values as UTF-8 bytes, handed to visit a row at a time (the
    // row's position in this cursor's order, k for fields[k], the bytes,
    // which live only for the call); Null values are left out. For a reader
    // that keeps few of the values it looks at.
    using TextVisitor = std::function<void(int position, int k, QByteArrayView utf8)>;
    void VisitTexts(const QVector<int>& fields, const TextVisitor& visit) const;

    // Rows in stored order with several fields each (as FieldValues gives
    // them), reading no further than asked: visit gets each row's values and
    // returns whether to go on. A list that shows at most so many rows costs
    // no more in a table of millions. Needs no row order read first.
    using RowVisitor = std::function<bool(const QVariantList& values)>;
    void VisitStoredRows(const QList<int>& fields, const RowVisitor& visit) const;

    // Editing: AddNew or Edit, SetField for each changed field, then Update.
    // A move before Update drops the edit.
    // Fields left unset by AddNew get the column's default value.
    void AddNew();
    void Edit();
    void SetField(int field, const QVariant& value);
    // Stores the row and makes it current; returns its row id.
    qint64 Update();
    void CancelUpdate();
    bool Editing() const { return m_editMode != NotEditing; }
    void Delete();
    // The row ids in this cursor's order, for DeleteRows.
    QVector<qint64> RowIds() const;
    // Deletes the rows of those ids, a few hundred ids a statement;
    // the cursor then stands before its first row. A caller that wants all of
    // them or none holds a DbTransaction around it.
    void DeleteRows(const QVector<qint64>& rowIds);

    // Appends rows through one prepared statement: each row holds the values
    // of fields, in that order; fields not named take their defaults. The
    // bulk copies (merge, convert) add thousands of rows this way where
    // AddNew and Update would prepare a statement for each. The rows join
    // the cursor's order when it is next read.
    void AddRows(const QVector<int>& fields, const QList<QVariantList>& rows);

private:
    void Load();
    // The row order is read on first use, so a cursor that only adds rows
    // (the usage writer) never reads the whole table.
    void EnsureLoaded() const;
    void CheckField(int field) const;
    void RequireCurrent() const;

    enum EditMode { NotEditing, Adding, EditingRow };
    DbConnection& m_db;
    QString m_name;
    QString m_quotedName;
    Order m_order;
    QStringList m_fields;
    mutable QVector<qint64> m_rows;
    mutable bool m_loaded = false;
    mutable qint64 m_pendingRow = -1; // made current once the order is read
    mutable qsizetype m_pos = 0;
    bool m_afterDelete = false;
    // Rows are read a block at a time around the current position, so walking
    // a table costs a statement per block instead of one per row. Own writes
    // and Requery drop the block; other connections' changes show after Requery.
    void ClearCache() const { m_cache.clear(); }
    mutable QHash<qint64, QVariantList> m_cache;
    qsizetype m_textLimit = 0;
    EditMode m_editMode = NotEditing;
    QVector<int> m_setFields;
    QVariantList m_newValues;
};
