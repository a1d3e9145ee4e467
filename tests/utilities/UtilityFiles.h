#pragma once

#include "platform/DbConnection.h"
#include "platform/DbTable.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <SQLiteCpp/Database.h>

// Small helpers of the companion programs' tests: files as bytes, SQL run on
// a fixture, a table's rows in stored order.
namespace UtilityFiles {

inline QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

inline void Sql(const QString& path, const QString& statement) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    db.exec(statement.toStdString());
}

inline QList<QVariantList> Rows(const QString& path, const QString& table) {
    DbConnection db;
    db.Open(path, DbConnection::ReadOnly);
    DbTable cursor(db, table);
    QList<QVariantList> rows;
    for (bool ok = cursor.MoveFirst(); ok; ok = cursor.MoveNext())
        rows << cursor.Values();
    return rows;
}

// The files of a folder, for "nothing else was left behind".
inline QStringList Files(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A Jet database's header, enough for the program to take the file for one.
inline QByteArray JetHeader() {
    QByteArray bytes("\x00\x01\x00\x00Standard Jet DB\x00", 20);
    bytes.append(QByteArray(2028, '\0'));
    return bytes;
}

} // namespace UtilityFiles
