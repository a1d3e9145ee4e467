/*
 * Converts single values between SQLite and QVariant, one function for each direction, with no
 * state between calls. Reading goes by the type SQLite reports, writing by the type the QVariant
 * holds, so a QDate is written as text and read back as a QString.
 */
#include "platform/DbValues.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

QVariant ColumnValue(const SQLite::Column& column) {
    // SQLiteCpp's type constants are not constant expressions; hence no switch.
    if (column.isInteger())
        return QVariant(qint64(column.getInt64()));
    if (column.isFloat())
        return QVariant(column.getDouble());
    // The byte count goes along, so text with a zero character inside is not cut there.
    if (column.isText())
        return QVariant(
            QString::fromUtf8(static_cast<const char*>(column.getBlob()), column.getBytes()));
    if (column.isBlob())
        return QVariant(QByteArray(static_cast<const char*>(column.getBlob()), column.getBytes()));
    return QVariant();
}

void BindValue(SQLite::Statement& statement, int index, const QVariant& value) {
    // A QVariant with a type but no value also becomes Null.
    if (!value.isValid() || value.isNull()) {
        statement.bind(index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        statement.bind(index, value.toBool() ? 1 : 0);
        return;
    // UInt widens to 64 bits: 4294967295 stays positive.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
        statement.bind(index, static_cast<int64_t>(value.toLongLong()));
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        statement.bind(index, value.toDouble());
        return;
    case QMetaType::QByteArray: {
        // bind copies the bytes, so this local need not outlive the call.
        const QByteArray bytes = value.toByteArray();
        statement.bind(index, bytes.constData(), int(bytes.size()));
        return;
    }
    case QMetaType::QDate:
        statement.bind(index, value.toDate().toString(Qt::ISODate).toStdString());
        return;
    // Milliseconds are dropped: 10:30:00.250 becomes "10:30:00".
    case QMetaType::QTime:
        statement.bind(index, value.toTime().toString(QStringLiteral("HH:mm:ss")).toStdString());
        return;
    case QMetaType::QDateTime:
        statement.bind(index, value.toDateTime().toString(Qt::ISODate).toStdString());
        return;
    // QString lands here; a type without a text form gives empty text, not Null.
    default:
        statement.bind(index, value.toString().toStdString());
        return;
    }
}
