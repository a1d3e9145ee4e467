/*
 * Turns a JetSource's catalogue and table rows into one flat run of bytes, and such bytes back
 * into lists. The writing side appends counts and texts; for rows the caller joins RowsStart, one
 * Row per row and RowsEnd in that order, or sends Unreadable alone. The reading side walks the
 * reply once with a Cursor, whose position and tally are shared by its methods, and gives up at
 * the first thing that does not fit. Both sides must keep the same order of fields.
 */
#include "platform/JetReply.h"

#include "platform/JetSource.h"

#include <QtEndian>

namespace {
const QByteArray Start("CJR1");
const QByteArray End("END1");
constexpr quint32 Null = 0xFFFFFFFF;

void PutCount(QByteArray& out, quint32 count) {
    char bytes[4];
    qToLittleEndian<quint32>(count, bytes);
    out.append(bytes, 4);
}

void PutValue(QByteArray& out, const QVariant& value) {
    // An empty text is written as count 0 and a null as the marker alone, so the two stay apart.
    // Other types go out as their text and are read back as strings.
    if (!value.isValid() || value.isNull()) {
        PutCount(out, Null);
        return;
    }
    const QByteArray text = value.toString().toUtf8();
    PutCount(out, quint32(text.size()));
    out.append(text);
}

void PutNames(QByteArray& out, const QStringList& names) {
    PutCount(out, quint32(names.size()));
    for (const QString& name : names)
        PutValue(out, name);
}

// Reads a reply front to back. Every count is checked against the bytes
// left before anything is made of it, and nothing is reserved ahead from a
// count, so a false count costs no memory.
class Cursor {
public:
    explicit Cursor(const QByteArray& reply) : m_reply(reply) {}

    bool Starts() { return Take(Start); }
    // The end marker and nothing after it.
    bool Ends() { return Take(End) && m_at == m_reply.size(); }

    std::optional<quint8> Byte() {
        if (m_at + 1 > m_reply.size())
            return std::nullopt;
        return quint8(m_reply.at(m_at++));
    }
    std::optional<quint32> Count() {
        if (m_at + 4 > m_reply.size())
            return std::nullopt;
        const quint32 count = qFromLittleEndian<quint32>(m_reply.constData() + m_at);
        m_at += 4;
        return count;
    }
    // A value; false when the reply ends inside it or holds too many.
    bool Value(QVariant& value) {
        const std::optional<quint32> count = Count();
        // Nulls are tallied as well: they take only four bytes of the reply but still make a
        // QVariant.
        if (!count || !Tally())
            return false;
        if (*count == Null) {
            value = QVariant();
            return true;
        }
        // Compared with the bytes left rather than added to m_at; past this check the count also
        // fits a qsizetype.
        if (*count > quint64(m_reply.size() - m_at))
            return false;
        value = QString::fromUtf8(m_reply.constData() + m_at, qsizetype(*count));
        m_at += qsizetype(*count);
        return true;
    }
    bool Name(QString& name) {
        QVariant value;
        // An empty name passes, a null one does not.
        if (!Value(value) || value.isNull())
            return false;
        name = value.toString();
        return true;
    }
    bool Names(quint32 count, QStringList& names) {
        // A false count ends at the first name the reply cannot supply, since each name takes at
        // least four bytes.
        for (quint32 i = 0; i < count; ++i) {
            QString name;
            if (!Name(name))
                return false;
            names << name;
        }
        return true;
    }

    // Counts one more thing made of the reply (a value, a row); false past the most.
    bool Tally() { return ++m_made <= JetReply::MaxValues; }

private:
    bool Take(const QByteArray& marker) {
        // mid() gives fewer bytes near the end, so a marker cut short compares unequal.
        if (m_reply.mid(m_at, marker.size()) != marker)
            return false;
        m_at += marker.size();
        return true;
    }
    // Held by reference: the reply must outlive the cursor.
    const QByteArray& m_reply;
    qsizetype m_at = 0;
    qint64 m_made = 0;
};
} // namespace

QByteArray JetReply::Catalogue(const JetSource& source) {
    QByteArray out = Start;
    const QStringList tables = source.Tables();
    PutCount(out, quint32(tables.size()));
    for (const QString& table : tables) {
        PutValue(out, table);
        // A table whose fields cannot be read still gets its index list, which ReadCatalogue
        // expects either way.
        if (const std::optional<QStringList> fields = source.Fields(table))
            PutNames(out, *fields);
        else
            PutCount(out, Null);
        PutNames(out, source.Indexes(table));
    }
    return out + End;
}

QByteArray JetReply::RowsStart(int columns) {
    QByteArray out = Start;
    out.append('\1');
    PutCount(out, quint32(columns));
    return out;
}

// The number of values must equal the columns given to RowsStart; the row does not carry its own
// count, and a different number would shift all that follows.
QByteArray JetReply::Row(const QVariantList& values) {
    QByteArray out(1, '\1');
    for (const QVariant& value : values)
        PutValue(out, value);
    return out;
}

QByteArray JetReply::RowsEnd() {
    // Built by length, as a zero byte in a plain string literal would end it.
    return QByteArray(1, '\0') + End;
}

QByteArray JetReply::Unreadable() {
    return Start + QByteArray(1, '\0') + End;
}

std::optional<QList<JetReply::Table>> JetReply::ReadCatalogue(const QByteArray& reply) {
    if (reply.size() > MaxBytes)
        return std::nullopt;
    Cursor in(reply);
    const std::optional<quint32> count = in.Starts() ? in.Count() : std::nullopt;
    if (!count)
        return std::nullopt;
    QList<Table> tables;
    for (quint32 t = 0; t < *count; ++t) {
        Table table;
        const std::optional<quint32> fields = in.Name(table.name) ? in.Count() : std::nullopt;
        if (!fields)
            return std::nullopt;
        if (*fields != Null) {
            // Set before the names are read, so that a table with no fields differs from one whose
            // fields are unknown.
            table.fields = QStringList();
            if (!in.Names(*fields, *table.fields))
                return std::nullopt;
        }
        const std::optional<quint32> indexes = in.Count();
        if (!indexes || !in.Names(*indexes, table.indexes))
            return std::nullopt;
        tables << table;
    }
    if (!in.Ends())
        return std::nullopt;
    return tables;
}

std::optional<std::optional<QList<QVariantList>>> JetReply::ReadRows(const QByteArray& reply) {
    if (reply.size() > MaxBytes)
        return std::nullopt;
    Cursor in(reply);
    const std::optional<quint8> readable = in.Starts() ? in.Byte() : std::nullopt;
    if (!readable || *readable > 1)
        return std::nullopt;
    if (*readable == 0) {
        if (!in.Ends())
            return std::nullopt;
        // The outer optional is filled and the inner one empty: a well-formed reply about an
        // unreadable table.
        return std::optional<QList<QVariantList>>();
    }
    const std::optional<quint32> columns = in.Count();
    if (!columns)
        return std::nullopt;
    QList<QVariantList> rows;
    for (;;) {
        const std::optional<quint8> more = in.Byte();
        if (!more || *more > 1)
            return std::nullopt;
        if (*more == 0)
            break;
        // The row counts beside its values: with 3 columns each row adds 4, so 500,000 rows reach
        // MaxValues. It also bounds rows of no columns, which take one byte each.
        if (!in.Tally())
            return std::nullopt;
        QVariantList row;
        for (quint32 c = 0; c < *columns; ++c) {
            QVariant value;
            if (!in.Value(value))
                return std::nullopt;
            row << value;
        }
        rows << row;
    }
    if (!in.Ends())
        return std::nullopt;
    return std::optional<QList<QVariantList>>(rows);
}
