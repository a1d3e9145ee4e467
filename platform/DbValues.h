#pragma once

#include <QVariant>

namespace SQLite {
class Column;
class Statement;
} // namespace SQLite

// How song file values cross between SQLite and the program: Null is an
// invalid QVariant, text a QString, whole numbers qint64, other numbers double,
// dates and times ISO text ("2026-12-14", "10:30:00").
QVariant ColumnValue(const SQLite::Column& column);
void BindValue(SQLite::Statement& statement, int index, const QVariant& value);
