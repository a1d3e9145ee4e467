#include "platform/DbTable.h"

#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbValues.h"

#include <QSet>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <optional>
#include <sqlite3.h>

namespace {
QString describe(const SQLite::Exception& e) {
    return QString::fromUtf8(e.what());
}

// The text with each character folded one for one (the simple folding a
// case-insensitive QString comparison applies), so that comparing the
// folded texts unit by unit orders them as that comparison does.
QString FoldedOneForOne(const QString& text) {
    QString folded;
    folded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        const char32_t f = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(f)) {
            folded.append(QChar(QChar::highSurrogate(f)));
            folded.append(QChar(QChar::lowSurrogate(f)));
        } else {
            folded.append(QChar(char16_t(f)));
        }
    }
    return folded;
}

// Whole-table reads ask for no order: SQLite then answers the ids and titles
// from the title index, a small fraction of the pages the table's own tree
// (every song's lyrics) takes to walk. The stored order is restored here.
void PutInRowIdOrder(QVector<qint64>& ids, QList<QVariantList>& columns) {
    if (std::is_sorted(ids.cbegin(), ids.cend()))
        return;
    QVector<int> order(ids.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&ids](int a, int b) { return ids[a] < ids[b]; });
    QVector<qint64> sortedIds;
    sortedIds.reserve(ids.size());
    for (int i : order)
        sortedIds.append(ids[i]);
    ids = std::move(sortedIds);
    for (QVariantList& column : columns) {
        QVariantList sorted;
        sorted.reserve(column.size());
        for (int i : order)
            sorted.append(std::move(column[i]));
        column = std::move(sorted);
    }
}
} // namespace

DbTable::DbTable(DbConnection& db, const QString& name, Order order) : m_db(db), m_order(order) {
    m_name = m_db.RequireTable(name);
    m_quotedName = DbConnection::QuoteName(m_name);
    m_fields = m_db.ColumnNames(m_name);
    // Opened on its first row; an empty table has none (and is at its end).
}

void DbTable::EnsureLoaded() const {
    if (m_loaded)
        return;
    const_cast<DbTable*>(this)->Load();
    if (m_pendingRow >= 0) {
        const qsizetype at = m_rows.indexOf(m_pendingRow);
        m_pos = at >= 0 ? at : m_rows.size();
        m_pendingRow = -1;
    }
}

int DbTable::RecordCount() const {
    EnsureLoaded();
    return int(m_rows.size());
}

bool DbTable::AtEnd() const {
    EnsureLoaded();
    return m_pos >= m_rows.size();
}

void DbTable::Load() {
    m_loaded = true;
    m_rows.clear();
    ClearCache();
    try {
        if (m_order == StoredOrder) {
            SQLite::Statement query(m_db.Handle(),
                                    ("SELECT rowid FROM " + m_quotedName).toStdString());
            while (query.executeStep())
                m_rows.append(query.getColumn(0).getInt64());
            // The ids come in the order of the index SQLite read them from.
            // Sorted through plain pointers: a million of them through the
            // list's iterators took seconds in the checked build.
            if (!std::is_sorted(m_rows.cbegin(), m_rows.cend()))
                std::sort(m_rows.data(), m_rows.data() + m_rows.size());
            return;
        }
        QVector<qint64> rows;
        QList<QVariantList> titles(1);
        SQLite::Statement query(m_db.Handle(),
                                ("SELECT rowid, " + DbConnection::QuoteName(m_fields.value(0)) +
                                 " FROM " + m_quotedName)
                                    .toStdString());
        while (query.executeStep()) {
            rows.append(query.getColumn(0).getInt64());
            titles[0].append(ColumnValue(query.getColumn(1)));
        }
        // Equal titles keep their stored order.
        PutInRowIdOrder(rows, titles);
        m_rows.reserve(rows.size());
        for (int at : TitleOrderOf(titles[0]))
            m_rows.append(rows[at]);
    } catch (const SQLite::Exception& e) {
        throw DbError(describe(e));
    }
}

QVector<int> DbTable::TitleOrderOf(const QVariantList& titles) {
    // Sorting here rather than in SQL keeps case folding right beyond ASCII
    // (SQLite's NOCASE folds A-Z only) without a collation the file would
    // then need wherever it is opened. Each title is folded once; the sort
    // then compares the folded texts as they stand, in the order a
    // case-insensitive comparison gives, without folding them again at
    // every comparison.
    struct Entry {
        int at;
        QString key;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(titles.size()));
    for (qsizetype i = 0; i < titles.size(); ++i)
        entries.push_back({int(i), FoldedOneForOne(titles[i].toString())});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.key.compare(b.key, Qt::CaseSensitive) < 0;
    });
    QVector<int> order;
    order.reserve(qsizetype(entries.size()));
    for (const Entry& e : entries)
        order.append(e.at);
    return order;
}

void DbTable::Requery() {
    const qint64 current = HasCurrent() ? m_rows[m_pos] : -1;
    m_pendingRow = -1;
    Load();
    m_afterDelete = false;
    m_editMode = NotEditing;
    if (current < 0 || !MoveToRowId(current))
        m_pos = 0;
}

bool DbTable::HasCurrent() const {
    EnsureLoaded();
    return !m_afterDelete && m_pos >= 0 && m_pos < m_rows.size();
}

qint64 DbTable::RowId() const {
    RequireCurrent();
    return m_rows[m_pos];
}

bool DbTable::MoveFirst() {
    EnsureLoaded();
    CancelUpdate(); // moving away drops an edit not stored
    m_afterDelete = false;
    m_pos = 0;
    return HasCurrent();
}

bool DbTable::MoveLast() {
    EnsureLoaded();
    CancelUpdate(); // moving away drops an edit not stored
    m_afterDelete = false;
    m_pos = m_rows.isEmpty() ? 0 : m_rows.size() - 1;
    return HasCurrent();
}

bool DbTable::MoveNext() {
    EnsureLoaded();
    CancelUpdate(); // moving away drops an edit not stored
    if (m_afterDelete)
        m_afterDelete = false;
    else if (m_pos < m_rows.size())
        ++m_pos;
    return HasCurrent();
}

bool DbTable::MovePrevious() {
    EnsureLoaded();
    CancelUpdate(); // moving away drops an edit not stored
    m_afterDelete = false;
    if (m_pos >= 0)
        --m_pos;
    return HasCurrent();
}

bool DbTable::MoveTo(int position) {
    EnsureLoaded();
    if (position < 0 || position >= m_rows.size())
        return false;
    m_afterDelete = false;
    m_pos = position;
    return true;
}

bool DbTable::MoveToRowId(qint64 rowId) {
    EnsureLoaded();
    const qsizetype at = m_rows.indexOf(rowId);
    return at >= 0 && MoveTo(int(at));
}

bool DbTable::FindFirst(int field, const std::function<bool(const QVariant&)>& match) {
    CheckField(field);
    EnsureLoaded();
    try {
        // One pass over the field in stored order: the stored-order cursor
        // stops at its first match, the title order takes the earliest match
        // in its own order.
        SQLite::Statement query(m_db.Handle(),
                                ("SELECT rowid, " + DbConnection::QuoteName(m_fields[field]) +
                                 " FROM " + m_quotedName + " ORDER BY rowid")
                                    .toStdString());
        QVector<qint64> found;
        while (query.executeStep()) {
            if (!match(ColumnValue(query.getColumn(1))))
                continue;
            const qint64 row = query.getColumn(0).getInt64();
            if (m_order == StoredOrder)
                return MoveToRowId(row);
            found.append(row);
        }
        if (found.isEmpty())
            return false;
        std::sort(found.begin(), found.end());
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            if (std::binary_search(found.begin(), found.end(), m_rows[i]))
                return MoveTo(int(i));
        return false;
    } catch (const SQLite::Exception& e) {
        throw DbError(describe(e));
    }
}

void DbTable::CheckField(int field) const {
    if (field < 0 || field >= m_fields.size())
        throw DbError(QStringLiteral("The table \"%1\" has no field %2.").arg(m_name).arg(field));
}

void DbTable::RequireCurrent() const {
    if (!HasCurrent())
        throw DbError(QStringLiteral("No current record in \"%1\".").arg(m_name));
}

QVariantList DbTable::Values() const {
    RequireCurrent();
    const qint64 row = m_rows[m_pos];
    const auto cached = m_cache.constFind(row);
    if (cached != m_cache.constEnd())
        return *cached;
    constexpr qsizetype blockSize = 128;
    const qsizetype first = std::max<qsizetype>(0, m_pos - blockSize / 4);
    const qsizetype last = std::min<qsizetype>(m_rows.size(), first + blockSize);
    QStringList marks;
    for (qsizetype i = first; i < last; ++i)
        marks << QStringLiteral("?");
    ClearCache();
    // With a limit, each text is cut by SQLite itself (the limit the first
    // parameter), so that no more of it reaches the program.
    QString columns = QStringLiteral("*");
    if (m_textLimit > 0) {
        QStringList cut;
        for (const QString& field : m_fields) {
            const QString name = DbConnection::QuoteName(field);
            cut << QStringLiteral(
                       "CASE WHEN typeof(%1) = 'text' THEN substr(%1, 1, ?1) ELSE %1 END")
                       .arg(name);
        }
        columns = cut.join(QStringLiteral(", "));
    }
    const int firstRowMark = m_textLimit > 0 ? 2 : 1;
    try {
        SQLite::Statement query(m_db.Handle(),
                                ("SELECT rowid, " + columns + " FROM " + m_quotedName +
                                 " WHERE rowid IN (" + marks.join(QLatin1Char(',')) + ")")
                                    .toStdString());
        if (m_textLimit > 0)
            query.bind(1, static_cast<int64_t>(m_textLimit));
        for (qsizetype i = first; i < last; ++i)
            query.bind(int(i - first + firstRowMark), static_cast<int64_t>(m_rows[i]));
        // The block holds as many rows as fit in a few megabytes besides the
        // row asked for: a file of songs of many megabytes each would
        // otherwise hold gigabytes for one song.
        constexpr qint64 blockBytes = qint64(16) << 20;
        qint64 bytes = 0;
        while (query.executeStep()) {
            const qint64 id = query.getColumn(0).getInt64();
            qint64 rowBytes = 0;
            for (int i = 1; i < query.getColumnCount(); ++i) {
                // Only texts and blobs are asked their size: asking a number
                // would turn it into text.
                const SQLite::Column column = query.getColumn(i);
                if (column.isText() || column.isBlob())
                    rowBytes += column.getBytes();
            }
            if (id != row && bytes + rowBytes > blockBytes)
                continue;
            bytes += rowBytes;
            QVariantList values;
            for (int i = 1; i < query.getColumnCount(); ++i)
                values.append(ColumnValue(query.getColumn(i)));
            m_cache.insert(id, values);
        }
    } catch (const SQLite::Exception& e) {
        ClearCache();
        throw DbError(describe(e));
    }
    const auto found = m_cache.constFind(row);
    if (found == m_cache.constEnd())
        throw DbError(QStringLiteral("The record was deleted from \"%1\".").arg(m_name));
    return *found;
}

QVariantList DbTable::FieldValues(int field) const {
    return FieldValues(QList<int>{field}).value(0);
}

QList<QVariantList> DbTable::FieldValues(const QList<int>& fields) const {
    for (int field : fields)
        CheckField(field);
    EnsureLoaded();
    QString columns = QStringLiteral("rowid");
    for (int field : fields)
        columns += QStringLiteral(", ") + DbConnection::QuoteName(m_fields[field]);
    // One pass; each row of this cursor's order is then found by its id
    // among the ids read, put in order first.
    QVector<qint64> ids;
    ids.reserve(m_rows.size());
    QList<QVariantList> stored(fields.size());
    for (QVariantList& list : stored)
        list.reserve(m_rows.size());
    try {
        SQLite::Statement query(m_db.Handle(),
                                ("SELECT " + columns + " FROM " + m_quotedName).toStdString());
        while (query.executeStep()) {
            ids.append(query.getColumn(0).getInt64());
            for (qsizetype f = 0; f < fields.size(); ++f)
                stored[f].append(ColumnValue(query.getColumn(int(f) + 1)));
        }
    } catch (const SQLite::Exception& e) {
        throw DbError(describe(e));
    }
    PutInRowIdOrder(ids, stored);
    if (m_order == StoredOrder && ids == m_rows)
        return stored;
    QList<QVariantList> values(fields.size());
    for (QVariantList& list : values)
        list.reserve(m_rows.size());
    for (qint64 row : m_rows) {
        const auto at = std::lower_bound(ids.cbegin(), ids.cend(), row);
        // A row another connection deleted since the order was read is Null.
        const bool found = at != ids.cend() && *at == row;
        // Each stored value goes to one row only, so it can be moved.
        for (qsizetype f = 0; f < fields.size(); ++f)
            values[f].append(found ? std::move(stored[f][at - ids.cbegin()]) : QVariant());
    }
    return values;
}

void DbTable::VisitStoredRows(const QList<int>& fields, const RowVisitor& visit) const {
    for (int field : fields)
        CheckField(field);
    QStringList names;
    for (int field : fields)
        names << DbConnection::QuoteName(m_fields[field]);
    if (names.isEmpty())
        return;
    try {
        SQLite::Statement query(m_db.Handle(), ("SELECT " + names.join(QLatin1Char(',')) +
                                                " FROM " + m_quotedName + " ORDER BY rowid")
                                                   .toStdString());
        QVariantList values;
        while (query.executeStep()) {
            values.clear();
            for (int k = 0; k < fields.size(); ++k)
                values.append(ColumnValue(query.getColumn(k)));
            if (!visit(values))
                return;
        }
    } catch (const SQLite::Exception& e) {
        throw DbError(describe(e));
    }
}

QVector<QStringList> DbTable::TextColumns(const QVector<int>& fields) const {
    QVector<QStringList> columns(fields.size());
    for (QStringList& column : columns)
        column.resize(RecordCount());
    VisitTexts(fields, [&columns](int position, int k, QByteArrayView utf8) {
        columns[k][position] = QString::fromUtf8(utf8);
    });
    return columns;
}

void DbTable::VisitTexts(const QVector<int>& fields, const TextVisitor& visit) const {
    for (int field : fields)
        CheckField(field);
    EnsureLoaded();
    if (fields.isEmpty())
        return;
    // Each row's position in this cursor's order, by its row id: a table of
    // row ids without large gaps (the usual song file) is looked up directly.
    qint64 largest = 0;
    for (qint64 row : m_rows)
        largest = std::max(largest, row);
    const bool dense = largest <= 4 * qint64(m_rows.size()) + 1024;
    std::vector<int> byRow;
    QHash<qint64, int> positions;
    if (dense)
        byRow.assign(size_t(largest + 1), -1);
    else
        positions.reserve(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (dense && m_rows[i] >= 0)
            byRow[size_t(m_rows[i])] = int(i);
        else if (!dense)
            positions.insert(m_rows[i], int(i));
    }
    const auto positionOf = [&](qint64 row) {
        if (dense)
            return row >= 0 && row <= largest ? byRow[size_t(row)] : -1;
        return positions.value(row, -1);
    };
    QStringList names;
    for (int field : fields)
        names << DbConnection::QuoteName(m_fields[field]);
    try {
        SQLite::Statement query(m_db.Handle(), ("SELECT rowid, " + names.join(QLatin1Char(',')) +
                                                " FROM " + m_quotedName)
                                                   .toStdString());
        while (query.executeStep()) {
            const int at = positionOf(query.getColumn(0).getInt64());
            // A row stored since the order was read is not in this cursor.
            if (at < 0)
                continue;
            for (int k = 0; k < fields.size(); ++k) {
                // Most fields of a song are empty: they cost no column object.
                if (query.isColumnNull(k + 1))
                    continue;
                const SQLite::Column value = query.getColumn(k + 1);
                if (value.isText()) {
                    visit(at, k,
                          QByteArrayView(static_cast<const char*>(value.getBlob()),
                                         value.getBytes()));
                } else {
                    const QByteArray text = ColumnValue(value).toString().toUtf8();
                    visit(at, k, text);
                }
            }
        }
    } catch (const SQLite::Exception& e) {
        throw DbError(describe(e));
    }
}

QVariant DbTable::Field(int field) const {
    CheckField(field);
    return Values().value(field);
}

QString DbTable::Text(int field) const {
    const QVariant v = Field(field);
    return v.isValid() ? v.toString() : QString();
}

void DbTable::AddNew() {
    m_editMode = Adding;
    m_setFields.clear();
    m_newValues.clear();
}

void DbTable::Edit() {
    RequireCurrent();
    m_editMode = EditingRow;
    m_setFields.clear();
    m_newValues.clear();
}

void DbTable::SetField(int field, const QVariant& value) {
    CheckField(field);
    if (m_editMode == NotEditing)
        throw DbError(QStringLiteral("Field %1 of \"%2\" set without Edit or AddNew.")
                          .arg(field)
                          .arg(m_name));
    const qsizetype at = m_setFields.indexOf(field);
    if (at >= 0) {
        m_newValues[at] = value;
        return;
    }
    m_setFields.append(field);
    m_newValues.append(value);
}

void DbTable::CancelUpdate() {
    m_editMode = NotEditing;
    m_setFields.clear();
    m_newValues.clear();
}

qint64 DbTable::Update() {
    if (m_editMode == NotEditing)
        throw DbError(QStringLiteral("Update of \"%1\" without Edit or AddNew.").arg(m_name));
    qint64 row = -1;
    try {
        if (m_editMode == Adding) {
            QString sql = QStringLiteral("INSERT INTO ") + m_quotedName;
            if (m_setFields.isEmpty()) {
                sql += QStringLiteral(" DEFAULT VALUES");
            } else {
                QStringList names, marks;
                for (int f : m_setFields) {
                    names << DbConnection::QuoteName(m_fields[f]);
                    marks << QStringLiteral("?");
                }
                sql += QStringLiteral(" (") + names.join(QLatin1Char(',')) +
                       QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) +
                       QLatin1Char(')');
            }
            SQLite::Statement insert(m_db.Handle(), sql.toStdString());
            for (int i = 0; i < m_setFields.size(); ++i)
                BindValue(insert, i + 1, m_newValues[i]);
            insert.exec();
            row = m_db.Handle().getLastInsertRowid();
        } else {
            row = m_rows[m_pos];
            if (!m_setFields.isEmpty()) {
                QStringList sets;
                for (int f : m_setFields)
                    sets << DbConnection::QuoteName(m_fields[f]) + QStringLiteral(" = ?");
                SQLite::Statement update(m_db.Handle(),
                                         (QStringLiteral("UPDATE ") + m_quotedName +
                                          QStringLiteral(" SET ") + sets.join(QLatin1Char(',')) +
                                          QStringLiteral(" WHERE rowid = ?"))
                                             .toStdString());
                int i = 0;
                for (; i < m_setFields.size(); ++i)
                    BindValue(update, i + 1, m_newValues[i]);
                update.bind(i + 1, static_cast<int64_t>(row));
                if (update.exec() == 0)
                    throw DbError(
                        QStringLiteral("The record was deleted from \"%1\".").arg(m_name));
            }
        }
    } catch (const SQLite::Exception& e) {
        throw DbError(describe(e));
    }
    const bool titleSet = m_setFields.contains(0);
    const bool emptyTitle = !titleSet || m_newValues[m_setFields.indexOf(0)].toString().isEmpty();
    const bool adding = m_editMode == Adding;
    CancelUpdate();
    ClearCache();
    m_afterDelete = false;
    // An edit that leaves the title keeps the order; so does a new row without
    // a title, which goes after the rows without one (the song editor's New
    // Song, on a list of thousands). Otherwise the order is read again and the
    // row stays current.
    if (m_loaded && ((!adding && !titleSet) || (adding && emptyTitle))) {
        if (adding) {
            qsizetype at = m_order == StoredOrder ? m_rows.size() : 0;
            while (m_order == TitleOrder && at < m_rows.size() && (m_pos = at, Text(0).isEmpty()))
                ++at;
            m_rows.insert(at, row);
            m_pos = at;
        }
        return row;
    }
    m_loaded = false;
    m_pendingRow = row;
    return row;
}

void DbTable::Delete() {
    RequireCurrent();
    const qint64 row = m_rows[m_pos];
    try {
        SQLite::Statement remove(
            m_db.Handle(), ("DELETE FROM " + m_quotedName + " WHERE rowid = ?").toStdString());
        remove.bind(1, static_cast<int64_t>(row));
        remove.exec();
    } catch (const SQLite::Exception& e) {
        throw DbError(describe(e));
    }
    m_rows.remove(m_pos);
    ClearCache();
    m_afterDelete = true;
    m_editMode = NotEditing;
}

QVector<qint64> DbTable::RowIds() const {
    EnsureLoaded();
    return m_rows;
}

void DbTable::DeleteRows(const QVector<qint64>& rowIds) {
    CancelUpdate();
    if (rowIds.isEmpty())
        return;
    // A statement takes up to a chunk of ids at a time: a few hundred steps
    // for a hundred thousand rows instead of one for each.
    constexpr qsizetype chunk = 500;
    const auto statement = [this](qsizetype count) {
        QString marks = QStringLiteral("?");
        for (qsizetype i = 1; i < count; ++i)
            marks += QStringLiteral(", ?");
        return ("DELETE FROM " + m_quotedName + " WHERE rowid IN (" + marks + ")").toStdString();
    };
    try {
        const qsizetype first = std::min(chunk, rowIds.size());
        SQLite::Statement full(m_db.Handle(), statement(first));
        for (qsizetype from = 0; from < rowIds.size(); from += chunk) {
            const qsizetype count = std::min(chunk, rowIds.size() - from);
            // The last, shorter chunk has a statement of its own.
            std::optional<SQLite::Statement> rest;
            if (count != first)
                rest.emplace(m_db.Handle(), statement(count));
            SQLite::Statement& remove = rest ? *rest : full;
            for (qsizetype i = 0; i < count; ++i)
                remove.bind(int(i) + 1, static_cast<int64_t>(rowIds[from + i]));
            remove.exec();
            remove.reset();
        }
    } catch (const SQLite::Exception& e) {
        // What was deleted before the failure is the caller's transaction's
        // to roll back; the order is read again, so it matches the file.
        m_loaded = false;
        ClearCache();
        throw DbError(describe(e));
    }
    EnsureLoaded();
    const QSet<qint64> gone(rowIds.begin(), rowIds.end());
    m_rows.removeIf([&gone](qint64 row) { return gone.contains(row); });
    ClearCache();
    m_pos = -1;
    m_afterDelete = false;
}

void DbTable::AddRows(const QVector<int>& fields, const QList<QVariantList>& rows) {
    if (rows.isEmpty())
        return;
    QStringList names, marks;
    for (int f : fields) {
        CheckField(f);
        names << DbConnection::QuoteName(m_fields[f]);
        marks << QStringLiteral("?");
    }
    const QString sql =
        fields.isEmpty()
            ? QStringLiteral("INSERT INTO ") + m_quotedName + QStringLiteral(" DEFAULT VALUES")
            : QStringLiteral("INSERT INTO ") + m_quotedName + QStringLiteral(" (") +
                  names.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                  marks.join(QLatin1Char(',')) + QLatin1Char(')');
    const qint64 current = m_loaded && HasCurrent() ? m_rows[m_pos] : -1;
    CancelUpdate();
    ClearCache();
    // The order is read again on next use, the current row staying current.
    auto reread = [this, current] {
        m_loaded = false;
        m_pendingRow = current;
        m_afterDelete = false;
    };
    try {
        SQLite::Statement insert(m_db.Handle(), sql.toStdString());
        for (const QVariantList& row : rows) {
            if (row.size() != fields.size())
                throw DbError(QStringLiteral("A row for \"%1\" holds the wrong number of values.")
                                  .arg(m_name));
            for (int i = 0; i < fields.size(); ++i)
                BindValue(insert, i + 1, row[i]);
            insert.exec();
            insert.reset();
        }
    } catch (const SQLite::Exception& e) {
        reread();
        throw DbError(describe(e));
    }
    reread();
}
